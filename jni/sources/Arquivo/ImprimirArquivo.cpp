/*
 * Checks a path, loads the file, removes its zero bytes and passes the converted text to the
 * markup engine. Each check that fails logs its reason and returns RET_PARAMETRO_INVALIDO, so the
 * engine sees only text that has passed them all.
 */
#include "Arquivo/ImprimirArquivo.h"

#include <algorithm>

#include "TQ880.h"
#include "Utils/Files.h"
#include "Utils/Log.h"
#include "Utils/Text.h"
#include "Utils/Utils.h"

namespace {

constexpr std::size_t kMaxPathLength = 3000;

bool namesTextFile(std::string_view path) {
    return contains(path, ".txt") || contains(path, ".xml") || contains(path, ".log") ||
           contains(path, ".ini");
}

int refuse(const char* message) {
    LOG_FOR("PrintFile", LOG_LEVEL_ERROR, message);
    return RET_PARAMETRO_INVALIDO;
}

}  // namespace

int ImprimirArquivo::PrintFile(const char* path, char* out, int* ioSize) {
    LOG_INFO("ImprimirArquivo: Iniciando");
    const std::string name = path;
    if (name.size() > kMaxPathLength) return refuse("ImprimirArquivo: Caminho do arquivo muito grande.");
    if (name.empty()) return refuse("ImprimirArquivo: Especificar caminho do arquivo.");
    if (!namesTextFile(name)) {
        return refuse(
            "ImprimirArquivo: O arquivo n�o � um aquivo de texto (.txt), (.xml) ou (.log) ou (.ini)");
    }

    // With its added line feed, a file of this many bytes is past the limit already.
    std::optional<std::string> text = readFile(name, ImprimeTexto::kMaxTextLength);
    LOG_INFO("ImprimirArquivo: Objeto do arquivo criado");
    if (!text) {
        return refuse(
            "ImprimirArquivo: N�o foi poss�vel abrir o arquivo especificado. Caminho errado ou arquivo "
            "corrompido");
    }
    LOG_INFO("ImprimirArquivo: Lendo Arquivo");
    *text += '\n';
    // The size is taken before zero bytes are removed, so they count towards the limit.
    if (text->size() > ImprimeTexto::kMaxTextLength) return refuse("ImprimirArquivo: Arquivo muito grande.");
    // The engine drops control bytes, but would take a zero byte for the end of the text.
    text->erase(std::remove(text->begin(), text->end(), '\0'), text->end());
    // An empty file, or one of zero bytes only, is down to the added line feed here. A file
    // holding one line feed has two and is printed.
    if (*text == "\n") return refuse("ImprimirArquivo: Arquivo sem dados.");

    LOG_INFO("ImprimirArquivo: Imprimindo Arquivo");
    // The converted string is a temporary that lives until the engine returns.
    return texto.tratarTexto_Gravar_Disco(Utils::utf8toascii(text->c_str()).c_str(), out, ioSize);
}
