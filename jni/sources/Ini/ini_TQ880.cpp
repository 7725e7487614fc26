/*
 * Moves the settings between the INI file and a CFG record. Loading goes from the file into the
 * shared Load_Ini store and from there into the record, after the directory and a default file
 * have been made where they are missing. Saving goes from the record straight to the file through
 * writeProfile and bypasses the store. So a value written by SalvarINI or setValChave reaches
 * getValChave only after another load.
 */
#include "Ini/ini_TQ880.h"

#include <fcntl.h>

#include <string>
#include <vector>

#include "Ini/IniStore.h"
#include "Ini/Profile.h"
#include "Platform/Handles.h"
#include "Utils/Files.h"
#include "Utils/Log.h"
#include "Utils/Utils.h"

namespace {

constexpr const char* kSystem = "SISTEMA";
constexpr const char* kPrinter = "TQ880";
constexpr const char* kNfce = "NFCE";
constexpr const char* kSat = "SAT";

// The keys are indented, which the load accepts but the line searches of Profile.cpp do not match.
// NULL is ordinary text here: it is loaded as those letters and does not mean an absent value.
constexpr std::string_view kDefaultFile =
    "\n\r"
    "[SISTEMA]\n\r"
    "   LOG = 0\n\r"
    "[TQ880]\n\r"
    "   PORTA = /dev/ttyS1\n\r"
    "   VELOCIDADE = 115200\n\r"
    "   CODEPAGE_AUTOMATICO = 1\n\r"
    "   ENTERAUTOMATICO = 0\n\r"
    "   ENTER_ALINHAMENTO = 0\n\r"
    "   TABULACAO = NULL\n\r"
    "   METODO_DE_COMUNICACAO = SERIAL\n\r"
    "   TAMANHO_QRCODE = 3\n\r"
    "   IP_E_PORTA = NULL\n\r"
    "   ALTURA_CABECALHO = 4\n\r"
    "   CABECALHO = NULL\n\r"
    "   PATH_LOGO_XML = NULL\n\r"
    "   GUILHOTINA_PDF = 0\n\r"
    "   GUILHOTINA_CUPOM = 1\n\r"
    "   TIMEOUT = 30000\n\r"
    "   ESPACAMENTO_XML = 4\n\r"
    "[NFCE]\n\r"
    "   WS_CONSULTA_QRCODE = NULL\n\r"
    "   URL_CONSULTA = NULL\n\r"
    "   INFO_DETALHE_VENDA = NULL\n\r"
    "[SAT]\n\r"
    "   VALOR_TRIBUTOS = 0\n\r"
    "   INFO_DETALHE_VENDA = NULL\n\r";

// ---- From a value to a field

template <typename Table, typename Matches>
int indexOrZero(const Table& table, Matches matches) {
    // Position 0 stands both for the first name and for no match, so a caller cannot tell an
    // unknown value from the first entry.
    const auto found = std::find_if(table.begin(), table.end(), matches);
    return found == table.end() ? 0 : static_cast<int>(found - table.begin());
}

int portIndex(std::string_view value) {
    // The table's name has to begin with the value, not the reverse. The first such name wins, and
    // an empty value therefore gives 0.
    return indexOrZero(Portslinux, [&](const char* name) { return startsWith(name, value); });
}

int speedIndex(std::string_view value) {
    // Compared as numbers, so the spelling around the digits does not have to agree.
    return indexOrZero(Velocidades, [&](const char* name) { return leadingInt(name) == leadingInt(value); });
}

char flagOf(std::string_view value) {
    // Only the first character is kept, so NULL becomes 'N'. The zero character marks a missing or
    // empty value, on which front() must not be called.
    return value.empty() ? '\0' : value.front();
}

// Reads the store and not the file, so a key that is absent from the file just loaded keeps the
// value of an earlier load. Text fields copy and cut what they are given, which lets the record
// outlive the views: NULL in the two characters of guilhotinaPdf stays as "NU". The two fields
// without a key are left alone.
void fillFromStore(CFG& cfg) {
    cfg.indicePorta = portIndex(storedValue(kPrinter, "PORTA"));
    cfg.indiceVelocidade = speedIndex(storedValue(kPrinter, "VELOCIDADE"));
    cfg.tamanhoQrcode = leadingInt(storedValue(kPrinter, "TAMANHO_QRCODE"));
    cfg.enterAutomatico = flagOf(storedValue(kPrinter, "ENTERAUTOMATICO"));
    cfg.enterAlinhamento = flagOf(storedValue(kPrinter, "ENTER_ALINHAMENTO"));
    cfg.codepageAutomatico = flagOf(storedValue(kPrinter, "CODEPAGE_AUTOMATICO"));
    cfg.listaTabulacao = storedValue(kPrinter, "TABULACAO");
    cfg.logAtivo = flagOf(storedValue(kSystem, "LOG"));
    cfg.metodoDeComunicacao = storedValue(kPrinter, "METODO_DE_COMUNICACAO");
    cfg.ipEPorta = storedValue(kPrinter, "IP_E_PORTA");
    cfg.alturaCabecalho = storedValue(kPrinter, "ALTURA_CABECALHO");
    cfg.textoCabecalho = storedValue(kPrinter, "CABECALHO");
    cfg.pathLogoXml = storedValue(kPrinter, "PATH_LOGO_XML");
    cfg.guilhotinaCupom = storedValue(kPrinter, "GUILHOTINA_CUPOM");
    cfg.guilhotinaPdf = storedValue(kPrinter, "GUILHOTINA_PDF");
    cfg.timeout = storedValue(kPrinter, "TIMEOUT");
    cfg.espacamentoXml = storedValue(kPrinter, "ESPACAMENTO_XML");
    cfg.urlConsulta = storedValue(kNfce, "URL_CONSULTA");
    cfg.wsConsultaQrcode = storedValue(kNfce, "WS_CONSULTA_QRCODE");
    cfg.infoDetalheVendaNfce = storedValue(kNfce, "INFO_DETALHE_VENDA");
    cfg.valorTributos = storedValue(kSat, "VALOR_TRIBUTOS");
    cfg.infoDetalheVendaSat = storedValue(kSat, "INFO_DETALHE_VENDA");
}

// ---- From a field to a value

template <typename Table>
std::string_view nameOrEmpty(const Table& table, int index) {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // An index outside the table gives an empty name.
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[index] : "";
}

std::string_view portName(const CFG& cfg) {
    // The same index means different ports: the link method decides which table it points into.
    return cfg.metodoDeComunicacao.text() == kLinkUsb ? nameOrEmpty(usblinux, cfg.indicePorta)
                                                      : nameOrEmpty(Portslinux, cfg.indicePorta);
}

std::string_view flagText(char flag) {
    return flag == '0' ? "0" : "1";
}

// A field two characters wide holds the value "NULL" as "NU".
std::string_view unlessNull(const TextField<2>& field, std::string_view replacement) {
    return field.text() == "NU" ? replacement : field.text();
}

std::string_view unlessEmpty(std::string_view text, std::string_view replacement) {
    return text.empty() ? replacement : text;
}

bool saveRecord(const char* path, const CFG& cfg) {
    // Needs a name of its own: the entries hold views, and a temporary string would be gone before
    // writeProfile reads it.
    const std::string qrCodeSize = std::to_string(cfg.tamanhoQrcode);
    // The views point into `cfg`, which must stay unchanged until the write is done. The speed
    // index is clamped, so -1 saves the first speed and anything above kSpeedIndex115200 saves
    // that one. The "NU" of a cutter field goes back as the value the default file has, and "NU"
    // in a detail field as the full NULL.
    std::vector<ProfileEntry> entries = {
        {kPrinter, "PORTA", portName(cfg)},
        {kPrinter, "VELOCIDADE", Velocidades[std::clamp(cfg.indiceVelocidade, 0, kSpeedIndex115200)]},
        {kPrinter, "CODEPAGE_AUTOMATICO", flagText(cfg.codepageAutomatico)},
        {kPrinter, "ENTERAUTOMATICO", flagText(cfg.enterAutomatico)},
        {kPrinter, "ENTER_ALINHAMENTO", flagText(cfg.enterAlinhamento)},
        {kPrinter, "TABULACAO", cfg.listaTabulacao.text()},
        {kPrinter, "METODO_DE_COMUNICACAO", cfg.metodoDeComunicacao.text()},
        {kPrinter, "TAMANHO_QRCODE", qrCodeSize},
        {kPrinter, "IP_E_PORTA", cfg.ipEPorta.text()},
        {kPrinter, "ALTURA_CABECALHO", cfg.alturaCabecalho.text()},
        {kPrinter, "CABECALHO", cfg.textoCabecalho.text()},
        {kPrinter, "PATH_LOGO_XML", cfg.pathLogoXml.text()},
        {kPrinter, "GUILHOTINA_PDF", unlessNull(cfg.guilhotinaPdf, "0")},
        {kPrinter, "GUILHOTINA_CUPOM", unlessNull(cfg.guilhotinaCupom, "1")},
        {kPrinter, "TIMEOUT", unlessEmpty(cfg.timeout.text(), "30000")},
        {kPrinter, "ESPACAMENTO_XML", unlessEmpty(cfg.espacamentoXml.text(), "4")},
        {kNfce, "WS_CONSULTA_QRCODE", cfg.wsConsultaQrcode.text()},
        {kNfce, "URL_CONSULTA", cfg.urlConsulta.text()},
        {kNfce, "INFO_DETALHE_VENDA", unlessNull(cfg.infoDetalheVendaNfce, "NULL")},
        {kSat, "INFO_DETALHE_VENDA", unlessNull(cfg.infoDetalheVendaSat, "NULL")},
        {kSat, "VALOR_TRIBUTOS", cfg.valorTributos.text() == "S" ? "1" : cfg.valorTributos.text()},
    };
    // flagText writes 1 for anything but '0', so an empty flag would switch the log on. With other
    // characters the LOG line in the file is left as it is.
    if (cfg.logAtivo == 'S' || cfg.logAtivo == '1' || cfg.logAtivo == '0') {
        entries.push_back({kSystem, "LOG", flagText(cfg.logAtivo)});
    }
    // All entries go in one call, so a single value with a line break in it leaves the whole file
    // unsaved.
    return writeProfile(path, entries);
}

}  // namespace

bool checkFileExists(const char* path) {
    LOG_NUMBERED(35, LOG_LEVEL_INFO, "INI::Checando path");
    // The test is whether the file opens for reading, so one that exists without read permission
    // counts as missing.
    if (FileDescriptor(open(path, O_RDONLY | O_CLOEXEC)).isOpen()) return true;
    LOG_NUMBERED(42, LOG_LEVEL_INFO, "INI::Checando path false");
    return false;
}

int createFileOfConfiguration(const char* path) {
    return writeFile(path, kDefaultFile) ? 1 : 0;
}

// The answer is 1 on every path: a directory or file that could not be made shows only in the log
// or in the values. When the file cannot be read, the record is filled from what the store already
// held.
int CarregarINI(const char* path, CFG* cfg, const char* dir) {
    if (!Utils::isDirectory(dir, "TAVRO")) {
        LOG_NUMBERED(201, LOG_LEVEL_INFO, "Criando diretorio.");
        // A failed attempt is repeated once in the else branch, and the error is logged only if
        // that fails too. The load goes on either way.
        if (Utils::create(dir, "TAVRO")) {
            LOG_NUMBERED(208, LOG_LEVEL_INFO, "diretorio criado.");
        } else if (!Utils::create(dir, "TAVRO")) {
            LOG_NUMBERED(205, LOG_LEVEL_ERROR, "FALHA AO CRIAR O DIRETORIO TAVRO");
        }
    }
    if (!checkFileExists(path)) createFileOfConfiguration(path);

    loadIntoStore(path);
    fillFromStore(*cfg);
    return 1;
}

int SalvarINI(const char* path, const CFG* cfg) {
    // When there is no file, the default one is written and the values in `cfg` are not.
    if (!checkFileExists(path)) return createFileOfConfiguration(path);
    return saveRecord(path, *cfg) ? 1 : 0;
}

void cleanValues(CFG* cfg) {
    CFG cleared;
    // These two fields have no key in the file, so no load could bring them back once they were
    // cleared.
    cleared.modoGaveta = cfg->modoGaveta;
    cleared.qtdLinhasGuilhotina = cfg->qtdLinhasGuilhotina;
    *cfg = cleared;
}

// Leaves a record in which, besides the two fields that cleanValues keeps, only the link method is
// set. A caller that needs other settings must run CarregarINI afterwards.
void LerComunicacao(const char* path, CFG* cfg) {
    cleanValues(cfg);
    loadIntoStore(path);
    cfg->metodoDeComunicacao = storedValue(kPrinter, "METODO_DE_COMUNICACAO");
}

void getValChave(const char* section, const char* key, char* out, unsigned len) {
    // `len` does not count the terminator, so `out` needs len + 1 bytes: with 4, "SERIAL" puts
    // "SERI" in out[0] to out[3] and the zero in out[4]. get_private_profile_string counts it in.
    out[storedValue(section, key).copy(out, len)] = '\0';
}

int setValChave(const char* section, const char* key, const char* value, const char* path) {
    return write_private_profile_string(section, key, value, path);
}
