#include <benchmark/benchmark.h>

#include <string>

#include "Printers/Type_Printer.h"
#include "Protocol/ImprimeTexto.h"
#include "support/Hex.h"
#include "support/Sandbox.h"

namespace {

constexpr const char* kReceiptLine = "001 7891234567895 CAFE TORRADO 500G <b>18,90</b>\n";

// As many copies of `piece` as fit the benchmark's length in front of `tail`.
std::string textOf(const benchmark::State& state, const std::string& piece, const std::string& tail = "") {
    return repeated(piece, (state.range(0) - tail.size()) / piece.size()) + tail;
}

// One job as an application's call makes it: a new engine, and the bytes copied out.
void Markup(benchmark::State& state, const char* piece, const char* tail) {
    const Sandbox sandbox;
    sandbox.configure({});
    Type_Printer::GetInstance("TQ-880");
    const std::string text = textOf(state, piece, tail);
    std::string out(4 * text.size(), '\0');
    for (auto _ : state) {
        int size = static_cast<int>(out.size());
        ImprimeTexto().tratarTexto_Gravar_Disco(text.c_str(), out.data(), &size);
        if (size != 1) state.SkipWithError("the job was not rendered");
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

// The yardstick for Markup/receipt. It keeps its buffer, so that the allocator does not flatter the engine.
void MarkupPlainAppend(benchmark::State& state) {
    const std::string text = textOf(state, kReceiptLine);
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (const char c : text) out += c;
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void MarkupNewEngine(benchmark::State& state) {
    for (auto _ : state) {
        ImprimeTexto engine;
        benchmark::DoNotOptimize(engine);
    }
}

// Ten times the text must take at most 15 times as long.
void shortAndLong(benchmark::internal::Benchmark* run) {
    run->Arg(ImprimeTexto::kMaxTextLength / 10)
        ->Arg(ImprimeTexto::kMaxTextLength)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(MarkupNewEngine);
BENCHMARK(MarkupPlainAppend)->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, receipt, kReceiptLine, "")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, rightAlignOnly, "<ad>", "")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, farCentreEnd, "<ce>", "</ce>")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, endlessClosingTags, "</<ce></ce>", "")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, farSpacingEnd, "<cespl>1", "</cespl>")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, bracketsOnly, "<", "")->Apply(shortAndLong);
BENCHMARK_CAPTURE(Markup, smallQrCodes, "<qrcode>abc</qrcode>", "")->Apply(shortAndLong);

}  // namespace
