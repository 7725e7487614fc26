// A text job as an application's call makes it, over the shipped library's own system layer: the
// settings file on disk, the terminal probe and the log as they are on a device.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Printers/Type_Printer.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Utils.h"

namespace {

constexpr int kLines = 40;
constexpr const char* kReceiptLine = "001 7891234567895 CAFÉ TORRADO 500G <b>18,90</b>\n";

std::string receipt() {
    std::string text;
    for (int line = 0; line < kLines; ++line) text += kReceiptLine;
    return text;
}

// A storage folder of its own, with the settings of a USB printer and the log switched as asked.
class Storage {
public:
    explicit Storage(bool logOn) {
        char name[] = "/tmp/tq880-bench-XXXXXX";
        if (mkdtemp(name) == nullptr) throw std::runtime_error("no folder for the settings");
        folder_ = name;
        std::filesystem::create_directory(folder_ + "/TAVRO");
        std::ofstream(folder_ + "/TAVRO/CONVERSOR.ini")
            << "[SISTEMA]\nLOG=" << (logOn ? 1 : 0) << "\n[TQ880]\nMETODO_DE_COMUNICACAO=USB\n";
        setenv("EXTERNAL_STORAGE", folder_.c_str(), 1);
    }
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage() { std::filesystem::remove_all(folder_); }

private:
    std::string folder_;
};

// The log's console lines go nowhere while it lasts, as they do in an application.
class Silence {
public:
    Silence() : out_(dup(STDOUT_FILENO)), err_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Silence(const Silence&) = delete;
    Silence& operator=(const Silence&) = delete;
    ~Silence() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(out_, STDOUT_FILENO);
        dup2(err_, STDERR_FILENO);
        close(out_);
        close(err_);
    }

private:
    int out_;
    int err_;
};

// The exported call: job start with its reload of the settings, the render and the hand-back.
void TextJobCall(benchmark::State& state) {
    const Storage storage(state.range(0) != 0);
    const Silence silence;
    std::string text = receipt();
    std::string out(4 * text.size(), '\0');
    for (auto _ : state) {
        int size = static_cast<int>(out.size());
        const int length = TQ880_iImprimirTexto(text.data(), out.data(), &size, TQ880_USB_VENDOR_TQ880);
        if (length <= 0 || size == RET_BUFFER_INSUFICIENTE) state.SkipWithError("the job was not rendered");
    }
}

// The yardstick: the same text rendered by a new engine, with the settings and the model in place.
void TextJobRenderAlone(benchmark::State& state) {
    const Storage storage(state.range(0) != 0);
    const Silence silence;
    MasterController::getInstance()->lerArquivoINI();
    Type_Printer::GetInstance("TQ-880");
    const std::string text = receipt();
    std::string out(4 * text.size(), '\0');
    for (auto _ : state) {
        int size = static_cast<int>(out.size());
        ImprimeTexto().tratarTexto_Gravar_Disco(Utils::utf8toascii(text.c_str()).c_str(), out.data(), &size);
        if (size != RET_SUCESSO) state.SkipWithError("the job was not rendered");
    }
}

BENCHMARK(TextJobCall)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextJobRenderAlone)->ArgName("log")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
