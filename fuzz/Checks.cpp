/*
 * Drives a fuzz target and gives it shared helpers. For each input the library is restarted before
 * the target's fuzz() runs, while one sandbox, and the files in it, lasts for the whole process.
 * Targets cut their choices and texts off the input, pick a model and pass their render call to
 * renderChecked(). A broken rule ends in require(), which aborts the process.
 */
#include "Checks.h"

#include <cstdio>
#include <cstdlib>

#include "Printers/Type_Printer.h"
#include "TQ880.h"
#include "support/FakeSystem.h"
#include "support/Pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Sandbox sandbox;
    Sandbox::restartLibrary();
    fakeSystem().takeSleeps();
    fuzz(sandbox, {reinterpret_cast<const char*>(data), size});
    return 0;
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

unsigned takeByte(std::string_view& input) {
    if (input.empty()) return 0;
    const auto byte = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    return byte;
}

std::vector<std::string> fields(std::string_view input, std::size_t count) {
    std::vector<std::string> all(count);
    for (std::string& field : all) {
        // Without a zero byte the field takes all that is left, and the min keeps remove_prefix
        // within the view. "ab", two zero bytes and "c" give "ab", "" and "c".
        field = input.substr(0, input.find('\0'));
        input.remove_prefix(std::min(field.size() + 1, input.size()));
    }
    return all;
}

void chooseModel(unsigned choice) {
    constexpr const char* kMarkers[] = {"TQ-880", "TQ440", "VRL-QT50", "("};
    Type_Printer::GetInstance(kMarkers[choice % std::size(kMarkers)]);
}

const std::string& logoPath(const Sandbox& sandbox) {
    // Written on the first call only; later calls answer the same path, whichever sandbox they
    // pass.
    static const std::string path = sandbox.write("logo.bmp", bmpFile(speckles(13, 27)));
    return path;
}

std::string renderChecked(const std::function<int(char* out, int* ioSize)>& render) {
    int capacity = 0;
    const int needed = render(nullptr, &capacity);
    if (needed < 1) {
        require(capacity == 0, "a refusal leaves the capacity alone");
        return {};
    }
    require(capacity == RET_BUFFER_INSUFICIENTE, "a job does not fit into no room");

    // Vectors of the exact size, so that the address sanitizer sees a write past the capacity.
    const std::vector<char> untouched(static_cast<std::size_t>(needed - 1), '.');
    std::vector<char> tooSmall = untouched;
    // One byte short must behave like no room at all: the same size is answered and the dots
    // filled in beforehand survive.
    capacity = needed - 1;
    require(render(tooSmall.data(), &capacity) == needed, "two sizing passes agree");
    require(capacity == RET_BUFFER_INSUFICIENTE && tooSmall == untouched,
            "a job that does not fit is not copied");

    std::vector<char> job(static_cast<std::size_t>(needed));
    capacity = needed;
    require(render(job.data(), &capacity) == needed && capacity != RET_BUFFER_INSUFICIENTE,
            "the sizing and the copying pass agree");
    return {job.begin(), job.end()};
}
