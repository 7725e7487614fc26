#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Protocol/ImprimeTexto.h"
#include "RQ/MasterController.h"
#include "TQ880.h"
#include "Utils/Text.h"
#include "support/LibraryTest.h"
#include "support/Paper.h"
#include "support/Pictures.h"
#include "support/StandInPrinter.h"

// The tests of the receipts state what they expect as markup, which can be read, and compare the
// printer bytes of that markup with those of the real call.

constexpr const char* kCsc = "SEGREDO-DE-EXEMPLO-0042";

// New contents for elements of a document. "dest/xNome" is the first xNome from <dest> on, and "@Id"
// the first attribute of that name.
using Edits = std::vector<std::pair<std::string, std::string>>;

inline std::string samplePath(const std::string& name) {
    return SOURCE_DIR "/examples/documents/" + name;
}

inline std::string sample(const std::string& name, const Edits& edits = {}) {
    std::string xml = contentOf(samplePath(name));
    const auto after = [&](const std::string& text, std::size_t from) {
        const std::size_t found = xml.find(text, from);
        if (found == std::string::npos) throw std::invalid_argument(name + " has no " + text);
        return found + text.size();
    };
    for (const auto& [path, content] : edits) {
        const std::size_t slash = path.find('/');
        const std::size_t from = slash == std::string::npos ? 0 : after("<" + path.substr(0, slash), 0);
        const std::string leaf = path.substr(slash + 1);
        const bool isAttribute = leaf[0] == '@';
        const std::size_t start = after(isAttribute ? leaf.substr(1) + "=\"" : "<" + leaf + ">", from);
        xml.replace(start, xml.find(isAttribute ? "\"" : "</" + leaf + ">", start) - start, content);
    }
    return xml;
}

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// A full line with the value at its right edge. The label is UTF-8.
inline std::string row(const std::string& label, const std::string& value, std::size_t width = 56) {
    return label + std::string(width - toLatin1(label).size() - value.size(), ' ') + value;
}

// The arguments of a receipt call.
struct Call {
    Call layout(int value) const { return with(&Call::tipo, value); }
    Call copies(int value) const { return with(&Call::via, value); }
    Call paid(const char* value) const { return with(&Call::valorPago, value); }
    Call token(const char* value) const { return with(&Call::cIdToken, value); }
    Call secret(const char* value) const { return with(&Call::csc, value); }
    Call anonymous() const { return with(&Call::dadosConsumidor, false); }
    Call protocol(const char* number, const char* time) const {
        return with(&Call::nProt, number).with(&Call::dhRecbto, time);
    }

    template <typename Value>
    Call with(Value Call::*argument, Value value) const {
        Call changed = *this;
        changed.*argument = value;
        return changed;
    }

    const char* nProt = nullptr;
    const char* dhRecbto = nullptr;
    int tipo = 0;
    const char* cIdToken = "000001";
    const char* csc = kCsc;
    int via = 0;
    bool dadosConsumidor = true;
    const char* valorPago = nullptr;
};

enum class Model { TQ880, TQ440, Vorel };

// Each model's paper, and the columns of a receipt's lines on it: condensed, but on the VRL-QT50, which
// prints receipts in its normal font.
struct ModelPaper {
    Model model;
    PaperWidth paper;
    std::size_t columns;
};

constexpr ModelPaper kModelPapers[] = {
    {Model::TQ880, kTq880Paper, 56}, {Model::TQ440, kTq440Paper, 64}, {Model::Vorel, kVorelPaper, 48}};

// A variation of a sample document, and a stretch of the markup that it must print.
struct Variation {
    Edits edits;
    std::string markup;
    Call call = {};
};

class Receipts : public LibraryTest {
protected:
    // `alignmentFeed` is the value of ENTER_ALINHAMENTO under which this kind of receipt prints.
    explicit Receipts(std::string document = "nfce.xml", char alignmentFeed = '1')
        : document_(std::move(document)), alignmentFeed_(alignmentFeed) {
        use(Model::TQ880);
    }

    void use(Model model) {
        if (model == Model::Vorel && !serialPrinter) serialPrinter.emplace("SERIAL");
        sandbox.configure({{"METODO_DE_COMUNICACAO", model == Model::Vorel ? "SERIAL" : "USB"}});
        vendorId = model == Model::TQ440 ? TQ880_USB_VENDOR_TQ440 : TQ880_USB_VENDOR_TQ880;
    }

    // Configures a logo and answers its path.
    std::string useLogo(int width = 90) {
        const std::string path = sandbox.write("logo.bmp", bmpFile(speckles(width, 24)));
        sandbox.configure({{"PATH_LOGO_XML", path}});
        return path;
    }

    int callWithPath(const char* path, const Call& c, char* out, int* size) {
        const auto text = [](const char* constant) { return const_cast<char*>(constant); };
        return TQ880_iImprimirXML_NFCe(text(path), c.nProt, text(c.dhRecbto), c.tipo, text(c.cIdToken),
                                       text(c.csc), c.via, c.dadosConsumidor, text(c.valorPago), out, size,
                                       vendorId);
    }

    // The result of a call that must neither write nor ask for more room.
    int refusal(const std::string& xml, const Call& call = {}) {
        const std::string untouched(50000, '?');
        std::string out = untouched;
        int size = static_cast<int>(out.size());
        const int result = callWithPath(sandbox.write("cupom.xml", xml).c_str(), call, out.data(), &size);
        EXPECT_TRUE(size == static_cast<int>(out.size()) && out == untouched);
        return result;
    }

    // Prints in two passes, as an application does, and checks that they agree.
    std::string print(const std::string& xml, const Call& call = {}) {
        const std::string path = sandbox.write("cupom.xml", xml);
        int size = 0;
        const int needed = callWithPath(path.c_str(), call, nullptr, &size);
        EXPECT_EQ(size, RET_BUFFER_INSUFICIENTE) << "the result was " << needed;

        size = std::max(needed, 0);
        std::vector<char> out(static_cast<std::size_t>(size));
        EXPECT_EQ(callWithPath(path.c_str(), call, out.data(), &size), needed);
        EXPECT_EQ(size, RET_SUCESSO);
        return {out.begin(), out.end()};
    }

    std::string printSample(const Edits& edits = {}, const Call& call = {}) {
        return print(sample(document_, edits), call);
    }

    std::vector<std::string> logOf(const Edits& edits, const Call& call = {}) {
        sandbox.configure({{"SISTEMA/LOG", "1"}});
        const std::string path = sandbox.write("cupom.xml", sample(document_, edits));
        int size = 0;
        return logLines(consoleOf([&] { callWithPath(path.c_str(), call, nullptr, &size); }).out);
    }

    // The job that UTF-8 markup gives on the model of the last call. Its header tag prints `header`.
    std::string jobOf(const std::string& markup, const std::string& header = "NULL") const {
        const CFG saved = settings();
        settings().enterAutomatico = '1';
        settings().enterAlinhamento = alignmentFeed_;
        settings().textoCabecalho = toLatin1(header);
        settings().logAtivo = '0';
        std::string job(50000, '\0');
        int size = static_cast<int>(job.size());
        const int length =
            ImprimeTexto().tratarTexto_Gravar_Disco(toLatin1(markup).c_str(), job.data(), &size);
        settings() = saved;
        if (length <= 0) throw std::invalid_argument("bad markup: " + markup);
        return job.substr(0, static_cast<std::size_t>(length));
    }

    // The same without the code-page command and the final line feed.
    std::string bytesOf(const std::string& markup, const std::string& header = "NULL") const {
        const std::string job = jobOf(markup, header);
        return job.substr(3, job.size() - 4);
    }

    void expectIn(const std::string& job, const std::string& markup,
                  const std::string& header = "NULL") const {
        EXPECT_THAT(job, testing::HasSubstr(bytesOf(markup, header))) << "as markup: " << markup;
    }

    void expectEach(const std::vector<Variation>& variations) {
        for (const Variation& each : variations) expectIn(printSample(each.edits, each.call), each.markup);
    }

    std::optional<StandInPrinter> serialPrinter;
    int vendorId = 0;

private:
    std::string document_;
    char alignmentFeed_;
};
