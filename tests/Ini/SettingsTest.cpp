#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "Ini/ini_TQ880.h"
#include "RQ/MasterController.h"
#include "support/LibraryTest.h"
#include "support/Process.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string kDefaultPrinterKeys =
    "   PORTA = /dev/ttyS1\n   VELOCIDADE = 115200\n   CODEPAGE_AUTOMATICO = 1\n   ENTERAUTOMATICO = 0\n"
    "   ENTER_ALINHAMENTO = 0\n   TABULACAO = NULL\n   METODO_DE_COMUNICACAO = SERIAL\n"
    "   TAMANHO_QRCODE = 3\n   IP_E_PORTA = NULL\n   ALTURA_CABECALHO = 4\n   CABECALHO = NULL\n"
    "   PATH_LOGO_XML = NULL\n   GUILHOTINA_PDF = 0\n   GUILHOTINA_CUPOM = 1\n   TIMEOUT = 30000\n"
    "   ESPACAMENTO_XML = 4\n";
const std::string kDefaultNfceKeys =
    "   WS_CONSULTA_QRCODE = NULL\n   URL_CONSULTA = NULL\n   INFO_DETALHE_VENDA = NULL\n";
const std::string kDefaultSatKeys = "   VALOR_TRIBUTOS = 0\n   INFO_DETALHE_VENDA = NULL\n";

std::string defaultFile() {
    std::string text;
    for (const char c : "\n[SISTEMA]\n   LOG = 0\n[TQ880]\n" + kDefaultPrinterKeys + "[NFCE]\n" +
                            kDefaultNfceKeys + "[SAT]\n" + kDefaultSatKeys) {
        text += c == '\n' ? "\n\r" : std::string(1, c);
    }
    return text;
}

class Settings : public LibraryTest {
protected:
    static MasterController& master() { return *MasterController::getInstance(); }

    void startWith(const std::string& file) {
        Sandbox::restartLibrary();
        sandbox.write("storage/TAVRO/CONVERSOR.ini", file);
        master().lerArquivoINI();
    }
};

TEST_F(Settings, StorageIsTheTerminalsCardOrTheVariableOrSdcard) {
    EXPECT_EQ(master().getPath(), sandbox.storage() + "/TAVRO/CONVERSOR.ini");
    fakeSystem().isVorelTerminal = true;
    EXPECT_EQ(master().getDir(), sandbox.path("mnt/external_sd"));
    fakeSystem().isVorelTerminal = false;
    unsetenv("EXTERNAL_STORAGE");
    EXPECT_EQ(master().getDir(), sandbox.path("sdcard"));
}

TEST_F(Settings, FirstLoadWritesTheDefaultFileAndPrintsNothing) {
    const Console console = consoleOf([] { EXPECT_TRUE(master().lerArquivoINI()); });

    EXPECT_EQ(console.out + console.err, "");
    EXPECT_EQ(contentOf(sandbox.iniPath()), defaultFile());
    EXPECT_EQ(defaultFile().size(), 575u);
    const CFG& cfg = settings();
    EXPECT_THAT((std::array{cfg.indicePorta, cfg.indiceVelocidade, cfg.tamanhoQrcode}), ElementsAre(0, 7, 3));
    EXPECT_EQ((std::string{cfg.enterAutomatico, cfg.enterAlinhamento, cfg.codepageAutomatico, cfg.logAtivo}),
              "0010");
    EXPECT_EQ(cfg.metodoDeComunicacao.text(), "SERIAL");
    EXPECT_EQ(cfg.infoDetalheVendaSat.text(), "NU");
}

TEST_F(Settings, SaveAddsEachKeyAtTheEndOfItsSectionOnce) {
    master().lerArquivoINI();
    ASSERT_TRUE(master().salvarArquivoINI());
    settings().enterAutomatico = '1';
    ASSERT_TRUE(master().salvarArquivoINI());

    EXPECT_EQ(
        contentOf(sandbox.iniPath()),
        "\n[SISTEMA]\n   LOG = 0\nLOG=0\n[TQ880]\n" + kDefaultPrinterKeys +
            "PORTA=/dev/ttyS1\nVELOCIDADE=115200\nCODEPAGE_AUTOMATICO=1\nENTERAUTOMATICO=1\n"
            "ENTER_ALINHAMENTO=0\nTABULACAO=NULL\nMETODO_DE_COMUNICACAO=SERIAL\nTAMANHO_QRCODE=3\n"
            "IP_E_PORTA=NULL\nALTURA_CABECALHO=4\nCABECALHO=NULL\nPATH_LOGO_XML=NULL\nGUILHOTINA_PDF=0\n"
            "GUILHOTINA_CUPOM=1\nTIMEOUT=30000\nESPACAMENTO_XML=4\n[NFCE]\n" +
            kDefaultNfceKeys +
            "WS_CONSULTA_QRCODE=NULL\nURL_CONSULTA=NULL\nINFO_DETALHE_VENDA=NULL\n[SAT]\n" + kDefaultSatKeys +
            "INFO_DETALHE_VENDA=NULL\nVALOR_TRIBUTOS=0\n");
}

TEST_F(Settings, EachValueComesBackFromALoadAndASaveByItsFieldsRule) {
    const struct {
        std::string section, key, inFile, saved;
    } cases[] = {
        {"TQ880", "PORTA", "/dev/usb/lp2", "/dev/ttyS1"},
        {"TQ880", "VELOCIDADE", "9600", "9600"},
        {"TQ880", "VELOCIDADE", "1234", "DETECTAR"},
        {"TQ880", "TAMANHO_QRCODE", "+7x", "7"},
        {"TQ880", "ENTER_ALINHAMENTO", "", "1"},
        {"TQ880", "CODEPAGE_AUTOMATICO", "0x", "0"},
        {"TQ880", "TABULACAO", "8,16,24,32,40,48,56,64", "8,16,24,32,40,48,56,"},
        {"TQ880", "IP_E_PORTA", "10.0.0.7:9100", "10.0.0.7:9100"},
        {"TQ880", "ALTURA_CABECALHO", "12", "12"},
        {"TQ880", "CABECALHO", repeated("\xFF=;#", 300), repeated("\xFF=;#", 250)},
        {"TQ880", "PATH_LOGO_XML", "/a b.bmp", "/a b.bmp"},
        {"TQ880", "GUILHOTINA_PDF", "NULL", "0"},
        {"TQ880", "GUILHOTINA_CUPOM", "NULL", "1"},
        {"TQ880", "TIMEOUT", "", "30000"},
        {"TQ880", "ESPACAMENTO_XML", "", "4"},
        {"NFCE", "URL_CONSULTA", "http://a/?b=c", "http://a/?b=c"},
        {"NFCE", "WS_CONSULTA_QRCODE", "http://q", "http://q"},
        {"NFCE", "INFO_DETALHE_VENDA", "1", "1"},
        {"SAT", "INFO_DETALHE_VENDA", "0", "0"},
        {"SAT", "VALOR_TRIBUTOS", "S", "1"},
        {"SISTEMA", "LOG", "Sim", "1"},
        {"SISTEMA", "LOG", "sim", "sim"},
    };
    for (const auto& c : cases) {
        consoleOf([&] {
            startWith('[' + c.section + "]\n" + c.key + '=' + c.inFile + '\n');
            master().salvarArquivoINI();
        });
        EXPECT_THAT(contentOf(sandbox.iniPath()),
                    testing::StartsWith('[' + c.section + "]\n" + c.key + '=' + c.saved + '\n'));
    }
}

TEST_F(Settings, PortAndSpeedAreSavedByTheTableOfTheLink) {
    const auto saved = [&](const char* link) {
        startWith("");
        settings().metodoDeComunicacao = link;
        settings().indicePorta = 3;
        settings().indiceVelocidade = 8;
        master().salvarArquivoINI();
        return contentOf(sandbox.iniPath());
    };
    EXPECT_THAT(saved("USB"), HasSubstr("PORTA=/dev/usb/lp3\nVELOCIDADE=115200\n"));
    EXPECT_THAT(saved("SERIAL"), HasSubstr("\nPORTA=\n"));
}

TEST_F(Settings, ReloadDropsUnsavedChangesButKeepsKeylessFieldsAndRemovedKeys) {
    startWith("[tq880]\n timeout = 500\nTAMANHO_QRCODE=4\n");
    settings().tamanhoQrcode = 9;
    settings().modoGaveta = '1';
    settings().qtdLinhasGuilhotina = "12";
    sandbox.write("storage/TAVRO/CONVERSOR.ini", "[TQ880]\nTAMANHO_QRCODE=5\nMETODO_DE_COMUNICACAO=USB\n");

    master().lerArquivoINI();
    EXPECT_EQ(settings().tamanhoQrcode, 5);
    EXPECT_EQ(settings().timeout.text(), "500");
    char value[3] = "xx";
    getValChave("TQ880", "TIMEOUT", value, 2);
    EXPECT_STREQ(value, "50");

    LerComunicacao(sandbox.iniPath().c_str(), &settings());
    EXPECT_EQ(settings().metodoDeComunicacao.text(), "USB");
    EXPECT_EQ(settings().timeout.text(), "");
    EXPECT_EQ(settings().modoGaveta, '1');
    EXPECT_EQ(settings().qtdLinhasGuilhotina.text(), "12");
}

TEST_F(Settings, TheNextLoadReadsWhatWasSavedHoweverTheFileIsLaidOut) {
    const std::string files[] = {
        "[TQ880]\nTIMEOUT=1\n\nTIMEOUT=2\n",
        "[TQ880]\nTIMEOUT=1\n   timeout = 2\n",
        "[TQ880]\nTIMEOUT=1\n[SAT]\n[ tq880 ]\nTIMEOUT=2\n",
        "[TQ880]\n  [NFCE]\nURL_CONSULTA=x\n",
        "[tq880]\nTIMEOUT=2",
        "\xEF\xBB\xBF[TQ880]\r\nTIMEOUT=2\r\n",
        "[TQ880]\n" + std::string(8, '\0'),
    };
    for (const std::string& file : files) {
        startWith(file);
        settings().timeout = "777";
        ASSERT_TRUE(master().salvarArquivoINI()) << file;

        Sandbox::restartLibrary();
        master().lerArquivoINI();
        EXPECT_EQ(settings().timeout.text(), "777") << file;
    }
}

TEST_F(Settings, ZeroBytesInTheFileLoseNoKeyAfterThem) {
    std::string file =
        "[TQ880]\nTIMEOUT=500\n@@@IP_E_PORTA=10.0.0.7:9100\nMETODO_DE_COMUNICACAO=ETHERNET\n"
        "[NF@CE]\nURL_CONSULTA=www.sefaz.test\n[SAT]\nVALOR_TRIBUTOS=1@\n";
    std::replace(file.begin(), file.end(), '@', '\0');
    startWith(file);
    EXPECT_EQ(settings().timeout.text(), "500");
    EXPECT_EQ(settings().ipEPorta.text(), "10.0.0.7:9100");
    EXPECT_EQ(settings().metodoDeComunicacao.text(), "ETHERNET");
    EXPECT_EQ(settings().urlConsulta.text(), "www.sefaz.test");
    EXPECT_EQ(settings().valorTributos.text(), "1");

    ASSERT_TRUE(master().salvarArquivoINI());
    Sandbox::restartLibrary();
    master().lerArquivoINI();
    EXPECT_EQ(settings().ipEPorta.text(), "10.0.0.7:9100");
    EXPECT_EQ(settings().urlConsulta.text(), "www.sefaz.test");
    EXPECT_EQ(settings().valorTributos.text(), "1");
}

TEST_F(Settings, SaveWithoutAFileWritesTheDefaults) {
    sandbox.configure({{"TIMEOUT", "5"}});
    std::filesystem::remove(sandbox.iniPath());
    EXPECT_TRUE(master().salvarArquivoINI());
    EXPECT_EQ(contentOf(sandbox.iniPath()), defaultFile());
}

TEST_F(Settings, AFullDiskFailsTheSaveAndLeavesTheFileAlone) {
    master().lerArquivoINI();
    {
        const FullDisk full(100);
        EXPECT_FALSE(master().salvarArquivoINI());
    }
    EXPECT_EQ(contentOf(sandbox.iniPath()), defaultFile());
    EXPECT_EQ(runCommand("ls " + sandbox.path("storage/TAVRO")).output, "CONVERSOR.ini\n");
}

TEST_F(Settings, ADefaultFileCutShortIsNotLeftBehind) {
    {
        const FullDisk full(100);
        EXPECT_TRUE(master().lerArquivoINI());
    }
    master().lerArquivoINI();
    EXPECT_EQ(contentOf(sandbox.iniPath()), defaultFile());
}

TEST_F(Settings, SaveKeepsThePermissions) {
    master().lerArquivoINI();
    chmod(sandbox.iniPath().c_str(), 0664);
    ASSERT_TRUE(master().salvarArquivoINI());
    struct stat status {};
    stat(sandbox.iniPath().c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0664u);
}

TEST_F(Settings, WritesThatFailAreReportedAndLogged) {
    setenv("EXTERNAL_STORAGE", sandbox.path("missing").c_str(), 1);
    settings().logAtivo = '1';

    const Console console = consoleOf([] {
        EXPECT_FALSE(master().criarArquivoINI());
        EXPECT_FALSE(master().salvarArquivoINI());
        EXPECT_TRUE(master().lerArquivoINI());
    });

    EXPECT_THAT(console.out, HasSubstr(" criarArquivoINI: 131\t**FALHA AO CRIAR O CONVERSOR.ini\n"));
    EXPECT_THAT(console.out, HasSubstr(" salvarArquivoINI: 120\t**FALHA AO SALVAR O CONVERSOR.ini.\n"));
    EXPECT_THAT(logLines(console.out), Contains("ERROR CarregarINI: FALHA AO CRIAR O DIRETORIO TAVRO"));
}

}  // namespace
