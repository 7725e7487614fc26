#include <cstdlib>

#include "Library/ShippedLibrary.h"
#include "TQ880.h"
#include "Utils/Utils.h"
#include "support/Pictures.h"
#include "support/StandInPrinter.h"

namespace {

const std::string kSent = "[3100]";
const std::string kFailed = "[3000]";

std::string array(const std::string& bytes) {
    return '[' + Utils::string_to_hex(bytes) + ']';
}

std::string padded(std::string text, std::size_t size) {
    text.resize(size);
    return array(text);
}

// An array argument of `size` dots, and the same array as the driver shows it when nothing was written.
std::string dots(std::size_t size) {
    return repeated("2E", size);
}

std::string untouched(std::size_t size) {
    return '[' + dots(size) + ']';
}

class Java : public ShippedLibrary {
protected:
    struct Call {
        std::string line;
        std::string answer;
    };

    // Makes the calls in one JVM. A warning of -Xcheck:jni would show as a line too many.
    void expectAnswers(const std::vector<Call>& calls) {
        std::string script;
        std::string expected;
        for (const Call& call : calls) {
            script += call.line + '\n';
            expected += call.answer + '\n';
        }
        const CommandResult run =
            runOnDevice("java -Xcheck:jni -XX:-UsePerfData -Djava.library.path=" BUILD_DIR ":" BUILD_DIR
                        "/tests/Library -cp " BUILD_DIR "/tests/Library/driver.jar Driver " +
                        sandbox.write("calls.txt", script));
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output, expected);
    }
};

TEST_F(Java, OverUsbAJobComesBackAsItsBytes) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    const std::string file = sandbox.write("a.txt", "<b>é</b>");
    const std::string latin1 = sandbox.write("latin1.txt", latin1Of("SÃO <b>LÂMINA</b>"));
    expectAnswers({
        {"iImprimirTexto|<b>é</b>|0|7306", "[1B74101B4501E91B4500]"},
        {"iImprimirTexto|<b>é</b>|0|1155", "[1B74191B4501E91B4500]"},
        {"iImprimirArquivo|" + file + "|7306", "[1B74101B4501E91B45000A]"},
        {"iImprimirArquivo|" + latin1 + "|7306", "[1B741053C34F201B45014CC24D494E411B45000A]"},
        {"iAcionarGaveta|7306", "[1B700096FF]"},
        {"regCodePageAutomatico|0|7306", "[1B7400]"},
        {"regTabulacao|8,16|7306", "[1B44081000]"},
        {"regEnterFinal|1", "1"},
        {"iImprimirTexto|a|0|7306", "[1B7410610A]"},
        {"iImprimirTexto||0|7306", kFailed},
        {"iImprimirTexto|a|0|1", kFailed},
        {"iImprimeCheque|a|b|c|d|e|f", "0"},
    });
}

TEST_F(Java, ImagesAndReceiptsComeBackAsTheCFunctionsMakeThem) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    const auto fromC = [](auto function, auto... arguments) {
        std::string out(100000, '\0');
        int capacity = static_cast<int>(out.size());
        const int length = function(arguments..., out.data(), &capacity, 7306);
        EXPECT_GT(length, 0);
        return array(out.substr(0, static_cast<std::size_t>(length)));
    };
    // A grey picture, and a contingency receipt without its protocol, so that every argument shows.
    std::string image = sandbox.write("a.bmp", bmpFile(16, 16, [](int x, int) { return 0x101010u * x; }));
    std::string xml =
        "<NFe><infNFe><ide><tpEmis>9</tpEmis></ide><dest><CPF>12345678909</CPF><xNome>Zé</xNome></dest>"
        "<total><ICMSTot><vNF>1.00</vNF></ICMSTot></total></infNFe></NFe>";
    std::string file = sandbox.write("a.xml", xml);
    char time[] = "2024-03-05T09:07:05-03:00", token[] = "000001", csc[] = "CSC", paid[] = "5.00";
    const std::string rest = "|135|2024-03-05T09:07:05-03:00|0|000001|CSC|1|true|";

    expectAnswers({
        {"iImprimirBMP|" + image + "|7306", fromC(TQ880_iImprimirBMP, image.data())},
        {"iImprimirImagem|" + image + "|7306", fromC(TQ880_iImprimirImagem, image.data())},
        {"iCarregarBMPMemoria|" + image + "|1|7306", fromC(TQ880_iCarregarBMPMemoria, image.data(), 1)},
        {"iImprimirBMPMemoria|7306", "[1C700100]"},
        {"iImprimirBMPMemoria|1155", kFailed},
        {"iImprimirXML|" + file + rest + "7306",
         fromC(TQ880_iImprimirXML, file.data(), "135", time, 0, token, csc, 1, true)},
        {"iImprimirXMLString|" + xml + "|null|null|1|000001|CSC|0|false|7306",
         fromC(TQ880_iImprimirXMLString, xml.data(), nullptr, nullptr, 1, token, csc, 0, false)},
        {"iImprimirXML_NFCe|" + file + rest + "5.00|7306",
         fromC(TQ880_iImprimirXML_NFCe, file.data(), "135", time, 0, token, csc, 1, true, paid)},
    });
}

TEST_F(Java, OverUsbTheApplicationCarriesTheStatusQuery) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    expectAnswers({
        {"rConsultaStatusImpressora|1|1|null", "[1004020000]"},
        {"rConsultaStatusImpressora|9|1|null", "null"},
        {"LerBit_Status|3|1|40|" + dots(40), "12 [40] " + padded("Fim de papel", 40)},
        {"LerBit_Status|3|1|40|" + dots(3), "12 [40] " + array("Fim")},
        {"LerBit_Status|9|1|40|" + dots(3), "-99 [40] " + untouched(3)},
        {"LerBit_Status|3|1||" + dots(3), "-99 [] " + untouched(3)},
    });
}

class JavaOverLink : public Java, public testing::WithParamInterface<std::string> {};

TEST_P(JavaOverLink, TheLibrarySendsAndAsksThePrinter) {
    StandInPrinter printer(GetParam());
    sandbox.useLinkTo(printer);
    sandbox.write("storage/TAVRO/status", "1\n");
    expectAnswers({
        {"fecharPorta", "0"},
        {"iImprimirTexto|<b>é</b>|0|0", kSent},
        {"iImprimirTexto||0|0", kFailed},
        {"ModeloImpressora|" + dots(10) + "|0", "1 " + padded(GetParam() == "SERIAL" ? "P27" : "TQ-880", 10)},
        {"fecharPorta", "1"},
        {"ConsultaNumeroSerie|" + dots(15) + "|0", "1 " + padded("_0123456789", 15)},
        {"rConsultaStatusCompleto|" + dots(117), "0 " + untouched(117)},
        {"rStatusGaveta|" + dots(30), "0 " + untouched(30)},
        {"eBuscarPortaVelocidade", "1"},
        {"iImprimeCheque|a|b|c|d|e|null", "1"},
        {"Consulta_UltimaImpressao", "1"},
    });
    EXPECT_EQ(printer.take(), hex("10 05 02  1B 74 10 1B 45 01 E9 1B 45 00  1B 40 1D 49 44 1B 40"));
}

INSTANTIATE_TEST_SUITE_P(, JavaOverLink, testing::Values("SERIAL", "ETHERNET"));

TEST_F(Java, OverSerialTheLengthOfTheStatusAnswerTellsTheOutcome) {
    StandInPrinter printer("SERIAL");
    printer.replies.erase(hex("10 04 01"));
    sandbox.useLinkTo(printer);
    expectAnswers({
        {"rConsultaStatusImpressora|3|1|" + dots(30), "[00] " + padded("Papel Ok", 30)},
        {"rConsultaStatusImpressora|2|1|" + dots(30), "[] " + padded("", 30)},
        {"rConsultaStatusImpressora|3|2|" + dots(30), "null " + untouched(30)},
        {"rConsultaStatusImpressora|3|1|" + dots(29), "ArrayIndexOutOfBoundsException"},
    });
}

TEST_F(Java, NullsShortArraysAndAMissingPrinterGiveTheUsualFailures) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "ETHERNET"}});
    expectAnswers({
        {"iImprimirTexto|a|0|0", kFailed},
        {"rConsultaStatusImpressora|3|1|" + dots(30), "null " + untouched(30)},
        {"ConsultaNumeroSerie|" + dots(15) + "|0", "0 " + untouched(15)},
        {"ConsultaNumeroSerie|" + dots(14) + "|0", "-27 " + untouched(14)},
        {"ModeloImpressora|" + dots(9) + "|0", "-27 " + untouched(9)},
        {"rConsultaStatusCompleto|" + dots(116), "-27 " + untouched(116)},
        {"rStatusGaveta|" + dots(29), "-27 " + untouched(29)},
        {"iImprimirTexto|null|0|0", kFailed},
        {"iCarregarBMPMemoria|null|0|0", kFailed},
        {"iImprimirXML|null|null|null|0|null|null|0|false|0", kFailed},
        {"iImprimirXML_NFCe|null|null|null|0|null|null|0|false|null|0", kFailed},
        {"regCodePageAutomatico|null|0", kFailed},
        {"regEnterFinal|null", "-99"},
        {"ModeloImpressora|null|0", "-99"},
        {"ConsultaNumeroSerie|null|0", "-99"},
        {"LerBit_Status|1|1|null|null", "-99"},
        {"rConsultaStatusImpressora|3|1|null", "null"},
    });
}

TEST_F(Java, AJobThatGrowsBetweenThePassesFails) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    // Each pass opens the file anew, and the second one finds more in it.
    const std::string file = sandbox.write("grows.txt", "a");
    sandbox.write("grows.txt.later", "a more");
    const struct Changing {
        explicit Changing(const std::string& path) { setenv("CHANGING_FILE", path.c_str(), 1); }
        ~Changing() { unsetenv("CHANGING_FILE"); }
    } changing(file);
    expectAnswers({{"iImprimirArquivo|" + file + "|7306", kFailed}});
}

TEST_F(Java, TheCallbackOutlivesTheCallThatSavedItsObject) {
    sandbox.configure({{"METODO_DE_COMUNICACAO", "USB"}});
    expectAnswers({
        {"callback", "nothing"},
        {"eBuscarPortaVelocidade", "0"},
        {"callback", "first second"},
        {"replace", "released"},
    });
}

}  // namespace
