// A 24-bit BMP file, 576 dots wide, into each command family and as the header's logo. The argument is its
// height.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "HeapPeak.h"
#include "Imagem/ImagemColor.h"
#include "Imagem/ImagemPB.h"
#include "Imagem/ImagemTQ440.h"
#include "Printers/Type_Printer.h"
#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"
#include "Utils/Files.h"
#include "support/Pictures.h"
#include "support/Sandbox.h"

namespace {

// A multiple of 8, so a row packs into 72 whole bytes, and its 1728 bytes of 24-bit pixels need no
// BMP padding.
constexpr int kWidth = 576;
constexpr int kGraphicsHeadSize = 17;

using Render = int (*)(const char* path, char* out, int* ioSize);

// The yardstick: one read of the file, diffusion in doubles over two rolling rows, packing.
int plainLoop(const char* path, char* out, int* /*ioSize*/) {
    const std::string file = readFile(path).value();
    // The pixels start after 54 bytes of headers, and the height follows from the file's size
    // alone.
    const int height = static_cast<int>(file.size() - 54) / (3 * kWidth);
    const auto load = [&](int y, std::vector<double>& levels) {
        // BMP stores the bottom row first, so row 0 is the last one in the file. Each pixel is
        // blue, green, red.
        const auto* pixel = reinterpret_cast<const unsigned char*>(&file[54 + (height - 1 - y) * 3 * kWidth]);
        for (int x = 0; x < kWidth; ++x, pixel += 3)
            levels[x] = pixel[2] * 0.299 + pixel[1] * 0.587 + pixel[0] * 0.114;
    };
    std::vector<double> row(kWidth);
    std::vector<double> below(kWidth);
    // Dots are only ORed in below, so bits left from an earlier run would stay set.
    std::memset(out, 0, kWidth / 8 * height);
    load(0, below);
    for (int y = 0; y < height; ++y) {
        // `below` already holds this row's levels plus the error spread from the row above. The
        // load then overwrites the finished row; after the last row there is none to load, and
        // what is spread into `below` is never read.
        row.swap(below);
        if (y + 1 < height) load(y + 1, below);
        for (int x = 0; x < kWidth; ++x) {
            const bool isDot = row[x] < 127.0;
            // The error is the level minus what was printed: level 100 becomes a dot and passes on
            // 100, level 200 stays white and passes on -55.
            const double error = row[x] - (isDot ? 0.0 : 255.0);
            // The leftmost dot is the highest bit: x = 10 sets 0x20 in the row's second byte.
            if (isDot) out[(y * kWidth + x) / 8] |= static_cast<char>(0x80 >> x % 8);
            // The four shares add up to 16/16, but those that would fall outside the picture are
            // dropped.
            if (x + 1 < kWidth) row[x + 1] += error * 7 / 16.0;
            if (x > 0) below[x - 1] += error * 3 / 16.0;
            below[x] += error * 5 / 16.0;
            if (x + 1 < kWidth) below[x + 1] += error / 16.0;
        }
    }
    return kWidth / 8 * height;
}

int ditheredGraphics(const char* path, char* out, int* ioSize) {
    return ImagemColor().imprimeBitmapColor(path, out, ioSize);
}

int thresholdGraphics(const char* path, char* out, int* ioSize) {
    return ImagemPB().imprimeBitmap(path, out, ioSize);
}

int thresholdRaster(const char* path, char* out, int* ioSize) {
    return ImagemPB().iImprime_WindowsMode(path, out, ioSize);
}

int ditheredBands(const char* path, char* out, int* ioSize) {
    return ImagemTQ440().imprimeBitmap_440(path, 0, out, ioSize);
}

int headerLogo(const char* path, char* out, int* ioSize) {
    Type_Printer::GetInstance("TQ-880");
    // The logo reaches the engine through the header setting, so the path must be in place before
    // the text asks for the header.
    settings().textoCabecalho = std::string("<logo>") + path + "</logo>";
    return ImprimeTexto().tratarTexto_Gravar_Disco("<cabecalho></cabecalho>", out, ioSize);
}

// Gradients with some grain, like a photograph.
std::string writePhotograph(const Sandbox& sandbox, int height) {
    return sandbox.write("photo.bmp", bmpFile(kWidth, height, [](unsigned x, unsigned y) {
                             // The mask keeps four bits in each colour byte, so the grain shifts a
                             // channel by at most 15. It depends on x and y alone, which gives
                             // every run the same picture.
                             const unsigned grain = (x * 2654435761U ^ y * 40503U) >> 13 & 0x0F0F0F;
                             return (x * 255 / kWidth << 16 | y / 4 % 256 << 8 | (x + y) / 3 % 256) ^ grain;
                         }));
}

bool givesThePlainLoopsDots(const std::string& path, const std::string& graphics) {
    std::string dots(graphics.size(), '\0');
    dots.resize(plainLoop(path.c_str(), dots.data(), nullptr));
    // Compares only the bytes after the command's head, and only as many as the plain loop made;
    // whatever follows them in the buffer is ignored.
    return graphics.compare(kGraphicsHeadSize, dots.size(), dots) == 0;
}

void PrintImage(benchmark::State& state, Render render) {
    const Sandbox sandbox;
    const int height = static_cast<int>(state.range(0));
    const std::string path = writePhotograph(sandbox, height);
    std::string out(2 * kWidth * height, '\0');
    const auto print = [&] {
        // Set afresh for each run, because a render may overwrite it with a negative code.
        int capacity = static_cast<int>(out.size());
        if (render(path.c_str(), out.data(), &capacity) <= 0 || capacity < 0)
            state.SkipWithError("not rendered");
    };

    {
        // Made after the picture and the output buffer, so that only the render's own memory
        // counts, and gone before the timed loop, so that no sizes are added up there.
        const HeapPeak peak;
        print();
        state.counters["peak_bytes_per_pixel"] = static_cast<double>(peak.bytes()) / (kWidth * height);
    }
    // `out` still holds the job of the untimed run. An error set here keeps the timed loop from
    // running.
    if (render == ditheredGraphics && !givesThePlainLoopsDots(path, out)) state.SkipWithError("other dots");

    for (auto _ : state) print();
    state.SetItemsProcessed(state.iterations() * kWidth * height);
}

void heights(benchmark::internal::Benchmark* benchmark) {
    // Each height is four times the one before, so a render that is linear in the height takes
    // about four times as long at each step.
    benchmark->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(PrintImage, plainLoop, plainLoop)->Apply(heights);
BENCHMARK_CAPTURE(PrintImage, ditheredGraphics, ditheredGraphics)->Apply(heights);
BENCHMARK_CAPTURE(PrintImage, thresholdGraphics, thresholdGraphics)->Apply(heights);
BENCHMARK_CAPTURE(PrintImage, thresholdRaster, thresholdRaster)->Apply(heights);
BENCHMARK_CAPTURE(PrintImage, ditheredBands, ditheredBands)->Apply(heights);
BENCHMARK_CAPTURE(PrintImage, headerLogo, headerLogo)->Apply(heights);

}  // namespace
