#include <sys/stat.h>

#include "TQ880.h"
#include "support/LibraryTest.h"
#include "support/Process.h"
#include "support/StandInPrinter.h"

using testing::ElementsAre;

namespace {

class Interface : public LibraryTest {
protected:
    // Prints a text whose job, with its code-page command, is `length` bytes long.
    static int printJobOf(std::size_t length) {
        // Three bytes go to the code-page command, so a job of 5 carries the text xx. A length
        // below 3 would wrap around, as size_t is unsigned.
        std::string text(length - 3, 'x');
        std::string out(length, '\0');
        int capacity = static_cast<int>(length);
        return TQ880_iImprimirTexto(text.data(), out.data(), &capacity, 0);
    }
};

TEST_F(Interface, AJobIsSentOnlyOnceItFits) {
    for (const char* link : {"SERIAL", "ETHERNET"}) {
        Sandbox::restartLibrary();
        StandInPrinter printer(link);
        sandbox.useLinkTo(printer);
        char text[] = "<b>é</b>";
        std::string out(10, '.');

        // The job needs 10 bytes: 3 for the code page, 3 to switch bold on, 1 for the converted
        // letter and 3 to switch it off. With 0, 9 or -1 the call returns that need and overwrites
        // the capacity with -2, so a caller must set it again before retrying.
        for (int capacity : {0, 9, -1}) {
            EXPECT_EQ(TQ880_iImprimirTexto(text, capacity > 0 ? out.data() : nullptr, &capacity, 0), 10);
            EXPECT_EQ(capacity, -2);
        }
        // A buffer one byte short is left untouched rather than partly filled, and nothing goes to
        // the printer.
        EXPECT_EQ(out, "..........");
        EXPECT_EQ(printer.take(), "");

        int capacity = 10;
        EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &capacity, 0), 10);
        // The leading 10 05 02 is the setup sent on connecting. It isn't part of the job, so the
        // result stays 10.
        EXPECT_EQ(printer.take(), hex("10 05 02  1B 74 10  1B 45 01 E9 1B 45 00"));
        EXPECT_FALSE(printer.isConnected());
    }
}

TEST_F(Interface, TheLinkAndTheVendorIdChooseTheModel) {
    const struct {
        const char* link;
        int vendor, result;
        const char* out;
    } cases[] = {{"USB", 7306, 4, "1B 74 10 41"},
                 {"USB", 1155, 4, "1B 74 19 41"},
                 {"USB", 1156, 0, "2E 2E 2E 2E"},
                 {"usb", 7306, 0, "2E 2E 2E 2E"}};
    for (const auto& c : cases) {
        sandbox.configure({{"METODO_DE_COMUNICACAO", c.link}});
        char text[] = "A";
        std::string out = "....";
        int capacity = 4;
        EXPECT_EQ(TQ880_iImprimirTexto(text, out.data(), &capacity, c.vendor), c.result);
        EXPECT_EQ(out, hex(c.out));
    }
}

TEST_F(Interface, SerialJobsArePacedByTheirLength) {
    StandInPrinter printer("SERIAL");
    sandbox.useLinkTo(printer);
    // 5000 is the last length with the short pauses; one byte more brings the longer ones.
    EXPECT_EQ(printJobOf(5000), 5000);
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(100, 100, 100));
    EXPECT_EQ(printJobOf(5001), 5001);
    EXPECT_THAT(fakeSystem().takeSleeps(), ElementsAre(500, 700, 700, 700, 700, 700));
    // The extra 3 bytes are the setup, sent for the first job and not repeated for the second.
    EXPECT_EQ(printer.take().size(), 3u + 5000 + 5001);
}

TEST_F(Interface, AJobBrokenOffFailsAndTheNextOnePrints) {
    for (const char* link : {"SERIAL", "ETHERNET"}) {
        // Runs each link once with a printer that hangs up and once with one that stops reading.
        for (const auto breakDown : {&StandInPrinter::hangUpAfter, &StandInPrinter::stallAfter}) {
            Sandbox::restartLibrary();
            StandInPrinter printer(link);
            sandbox.useLinkTo(printer);

            (printer.*breakDown)(3000);
            // The job is far longer than the 3000 bytes the printer takes, so it breaks off
            // midway. The result is 0, not the number of bytes that got through.
            EXPECT_EQ(printJobOf(400000), 0) << link;

            printer.comeBack();
            EXPECT_EQ(printJobOf(5), 5) << link;
            // Exactly five bytes: nothing left over from the broken job and no second setup in
            // front of the new one.
            EXPECT_EQ(printer.take(), hex("1B 74 10") + "xx");
        }
    }
}

TEST_F(Interface, ALongJobReachesASlowTcpPrinterIntact) {
    StandInPrinter printer("ETHERNET");
    sandbox.connectTo(printer);
    // 2 kB a second: far more than 20 seconds for the job, and for the socket's buffer to drain.
    printer.bytesPerTurn = 2;
    // At 2 kB a second, 400000 bytes take 200 seconds of simulated time, so a fixed limit on the
    // whole job would cut it short.
    EXPECT_EQ(printJobOf(400000), 400000);
    // Comparing inside EXPECT_TRUE keeps a mismatch from dumping two 400 kB strings into the test
    // output.
    EXPECT_TRUE(printer.take() == hex("1B 74 10") + std::string(399997, 'x'));
}

TEST_F(Interface, TheVorelPrinterTakesStoredImageCallsAndGetsNothing) {
    StandInPrinter printer("SERIAL");
    char path[] = "logo.bmp";
    char out[4] = {};
    int capacity = sizeof out;
    EXPECT_EQ(TQ880_iCarregarBMPMemoria(path, 0, out, &capacity, 0), 1);
    EXPECT_EQ(TQ880_iImprimirBMPMemoria(out, 0), 1);
    EXPECT_EQ(printer.take(), "");
}

TEST_F(Interface, OnlyTheNameQueryLeavesTheConnectionOpen) {
    StandInPrinter printer("ETHERNET");
    sandbox.useLinkTo(printer);
    // The query runs while the argument is evaluated, before the body, so isConnected() tells how
    // that query left the link.
    const auto staysOpenAfter = [&](int /*result*/) {
        printer.take();
        return printer.isConnected();
    };
    char out[30];
    EXPECT_FALSE(staysOpenAfter(TQ880_eBuscarPortaVelocidade()));
    EXPECT_FALSE(staysOpenAfter(TQ880_rConsultaStatusCompleto(out, 0)));
    EXPECT_FALSE(staysOpenAfter(TQ880_ConsultaNumeroSerie(out, 0)));
    EXPECT_TRUE(staysOpenAfter(TQ880_ModeloImpressora(out, 0)));
    // Comes after the name query on purpose of the check: the link is open at this point, so this
    // call must have closed it.
    EXPECT_FALSE(staysOpenAfter(TQ880_iImprimeCheque(out, out, out, out, out, out, 0)));
}

TEST_F(Interface, AMissingArgumentIsRefused) {
    char text[30] = "1";
    int capacity = sizeof text;
    // These five share one signature, which lets a single loop leave out each pointer in turn.
    for (const auto job : {TQ880_iImprimirTexto, TQ880_iImprimirArquivo, TQ880_iImprimirBMP,
                           TQ880_iImprimirImagem, TQ880_regTabulacao}) {
        EXPECT_THAT((std::array{job(nullptr, text, &capacity, 0), job(text, nullptr, &capacity, 0),
                                job(text, text, nullptr, 0)}),
                    testing::Each(-99));
    }
    // Each call lacks one pointer. The text 1 is a flag that regCodePageAutomatico accepts, so
    // there the null alone causes the refusal.
    const int results[] = {
        TQ880_iCarregarBMPMemoria(nullptr, 0, text, &capacity, 0),
        TQ880_iImprimirXML(nullptr, text, text, 0, text, text, 0, true, text, &capacity, 0),
        TQ880_iImprimirXML_NFCe(text, text, text, 0, text, text, 0, true, text, text, nullptr, 0),
        TQ880_iImprimirXMLString(text, text, text, 0, text, text, 0, true, nullptr, &capacity, 0),
        TQ880_iImprimirBMPMemoria(nullptr, 0),
        TQ880_iAcionarGaveta(nullptr, 0),
        TQ880_regCodePageAutomatico(nullptr, text, 0),
        TQ880_regCodePageAutomatico(text, nullptr, 0),
        TQ880_regEnterFinal(nullptr, 0),
        TQ880_ModeloImpressora(nullptr, 0),
        TQ880_ConsultaNumeroSerie(nullptr, 0),
        TQ880_rConsultaStatusImpressora(1, 1, nullptr, text),
        TQ880_LerBit_Status(1, 1, nullptr, text),
        TQ880_LerBit_Status(1, 1, text, nullptr),
    };
    EXPECT_THAT(results, testing::Each(-99));
}

TEST_F(Interface, TheLastPrintStatusIsTheFirstCharacterOfItsFile) {
    EXPECT_EQ(TQ880_Consulta_UltimaImpressao(), -1);
    // Only 0 and 1 count as a status; the line break after the 1 is ignored.
    const std::pair<const char*, int> cases[] = {{"", -1}, {"2", -1}, {"0", 0}, {"1\n", 1}};
    for (const auto& [content, result] : cases) {
        sandbox.write("storage/TAVRO/status", content);
        EXPECT_EQ(TQ880_Consulta_UltimaImpressao(), result) << content;
    }

    chmod(sandbox.path("storage/TAVRO/status").c_str(), 0444);
    // Root ignores permission bits, so the read-only mode has an effect only once root rights are
    // dropped.
    const WithoutRoot user;
    EXPECT_EQ(TQ880_Consulta_UltimaImpressao(), 1);
    // The file is looked up below this variable's directory, so without it the status is unknown
    // even though the file still exists.
    unsetenv("EXTERNAL_STORAGE");
    EXPECT_EQ(TQ880_Consulta_UltimaImpressao(), -1);
}

TEST_F(Interface, TheCallsWithAFixedResultGiveIt) {
    // The null arguments show that these calls don't refuse a missing one, unlike those above.
    const int results[] = {TQ880_rStatusGaveta(nullptr, 0),
                           TQ880_regLinhasGuilhotina(nullptr),
                           TQ880_regModoGaveta(nullptr),
                           TQ880_regVelocidade(nullptr),
                           TQ880_rStatusGuilhotina(),
                           TQ880_regPortaComunicacao(nullptr),
                           TQ880_iConfigurarGuilhotina(nullptr, nullptr)};
    EXPECT_THAT(results, ElementsAre(0, 0, 1, 0, 1, 0, 0));
}

TEST_F(Interface, TheLogFollowsAJobStepByStep) {
    StandInPrinter printer("SERIAL");
    sandbox.connectTo(printer);
    // Moves the clock on after connecting, so that the job meets the 40-second branch that logs
    // PASSOU 40 SEGUNDOS.
    fakeSystem().advance(std::chrono::seconds(40));
    // Captures and discards whatever is printed while logging is switched on, leaving only the
    // job's own lines for the comparison.
    consoleOf([&] { sandbox.configure({{"SISTEMA/LOG", "1"}}); });

    char out[5];
    EXPECT_THAT(logLines(consoleOf([&] { TQ880_iAcionarGaveta(out, 0); }).out),
                testing::ElementsAreArray({
                    "INFO checkFileExists: INI::Checando path",
                    "INFO lerArquivoINI: LEITURA DO CONVERSOR.ini OK...",
                    "INFO Start_Printer: TQ880DLL VERSAO: 00.02.00.09",
                    "INFO TQ880_iAcionarGaveta: Acionar Gaveta...",
                    "INFO Enviar_Buffer: Enviando buffer via = SERIAL",
                    "INFO connect: PrinterController::connect::Instanciando::SERIAL",
                    "INFO connectSerial: Metodo de comunicao: SERIAL.",
                    "INFO startCommunication: PrinterSerial::startCommunication():Abrir a porta.",
                    "INFO time_out_status: PrinterController::controlTimeStatus(): PASSOU 40 SEGUNDOS .",
                    "INFO startCommunication: PrinterUsb::startCommunication():Passou pelo timeout e "
                    "verificou ptr inst impressora.",
                    "INFO startCommunication: PrinterUsb::startCommunication():Passou pelo timeout sem "
                    "verificar o ptr inst.",
                    "INFO write_text: ImprimeTexto->tratarTexto(): Size texto= 5",
                    "INFO write_text: Enviando dados : Size texto= 5",
                    "INFO write_text: dados enviados= 5",
                    "INFO write_text: ImprimeTexto->tratarTexto(): wrote = 5",
                    "INFO Enviar_Buffer: Sucesso ao enviar buffer.",
                }));
}

}  // namespace
