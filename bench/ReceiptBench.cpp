#include <benchmark/benchmark.h>
#include <malloc.h>

#include <pugixml.hpp>
#include <string>

#include "TQ880.h"
#include "support/Sandbox.h"

namespace {

constexpr int kMostItems = 990;  // that an NFC-e may have

// Otherwise the allocator hands the memory back after some runs and not after others, and page faults
// swamp one side of the comparison or the other.
void keepFreedMemory() {
    constexpr int kThreshold = 32 << 20;
    mallopt(M_TRIM_THRESHOLD, kThreshold);
    mallopt(M_MMAP_THRESHOLD, kThreshold);
}

// The sample NFC-e with so many items. `withTaxes` gives each the further elements of an issued
// document, which the parser must read and the receipt does not print.
std::string nfceWith(int items, bool withTaxes) {
    const std::string codes = "<cEAN>7890000000017</cEAN><NCM>09012100</NCM><CFOP>5102</CFOP>";
    const std::string taxes =
        "<imposto><vTotTrib>4.10</vTotTrib><ICMS><ICMS00><orig>0</orig><CST>00</CST><modBC>3</modBC>"
        "<vBC>29.00</vBC><pICMS>12.00</pICMS><vICMS>3.48</vICMS></ICMS00></ICMS></imposto>";
    std::string list;
    for (int item = 1; item <= items; ++item) {
        list +=
            "<det nItem=\"" + std::to_string(item) + "\"><prod><cProd>100245</cProd>" +
            "<xProd>Café torrado e moído tradicional 500g</xProd>" + (withTaxes ? codes : "") +
            "<uCom>UN</uCom><qCom>2.0000</qCom><vUnCom>14.5000000000</vUnCom><vProd>29.00</vProd></prod>" +
            (withTaxes ? taxes : "") + "</det>";
    }
    std::string xml = contentOf(SOURCE_DIR "/examples/documents/nfce.xml");
    const std::size_t start = xml.find("<det ");
    return xml.replace(start, xml.find("<total>") - start, list);
}

// The whole call, its own parse and the job start included. The pause and the terminal probe take no
// time here.
void NfceRender(benchmark::State& state, bool withTaxes) {
    keepFreedMemory();
    const Sandbox sandbox;
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    std::string xml = nfceWith(static_cast<int>(state.range(0)), withTaxes);
    char token[] = "000001";
    char csc[] = "SEGREDO-DE-EXEMPLO-0042";
    std::string out(xml.size() + 10000, '\0');
    for (auto _ : state) {
        int size = static_cast<int>(out.size());
        const int length = TQ880_iImprimirXMLString(xml.data(), nullptr, nullptr, 0, token, csc, 0, true,
                                                    out.data(), &size, TQ880_USB_VENDOR_TQ880);
        if (length <= 0 || size == RET_BUFFER_INSUFICIENTE)
            state.SkipWithError("the receipt was not rendered");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The yardstick: NfceRender may take ten times as long.
void NfceParseOnly(benchmark::State& state, bool withTaxes) {
    keepFreedMemory();
    const std::string xml = nfceWith(static_cast<int>(state.range(0)), withTaxes);
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_string(xml.c_str())) state.SkipWithError("the document was not parsed");
    }
}

BENCHMARK_CAPTURE(NfceParseOnly, issued, true)->Arg(kMostItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NfceRender, issued, true)
    ->Arg(kMostItems / 10)
    ->Arg(kMostItems / 2)
    ->Arg(kMostItems)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NfceParseOnly, bare, false)->Arg(kMostItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NfceRender, bare, false)->Arg(kMostItems)->Unit(benchmark::kMicrosecond);

}  // namespace
