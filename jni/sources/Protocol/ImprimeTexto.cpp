#include "Protocol/ImprimeTexto.h"

#include <algorithm>
#include <cstring>

#include "Platform/System.h"
#include "Printers/Type_Printer.h"
#include "Protocol/PrinterChecks.h"
#include "Protocol/SkippedLineFeed.h"
#include "RQ/MasterController.h"
#include "RQ/PrinterController.h"
#include "TQ880.h"
#include "Tags/AllTags.h"
#include "Utils/EscPos.h"
#include "Utils/Files.h"
#include "Utils/Log.h"
#include "Utils/OutputBuffer.h"

using markup::isAt;

struct ImprimeTexto::Voice {
    const char* function;
    const char* controlByteDropped;
};

namespace {

constexpr const char* kNoModel = "ImprimeTexto: A Impressora n�o est� definida.";
constexpr const char* kNoText = "ImprimeTexto: Par�metro inv�lido. nenhum caracterer encontrado.";
constexpr const char* kStarting = "ImprimeTexto: INICIANDO A IMPRESSÃO DO TEXTO.";
constexpr const char* kNoCommands = "ImprimeTexto: Não permitido enviar comandos.";

struct TagError {
    const char* text;
    int code;
    const char* message;
};

constexpr TagError kTagErrors[] = {
    {"-1", RET_FALHA, "ImprimeTexto: Erro de atualização de chave, não foi possível enviar o método."},
    {ProtocolGeneric::kInvalidParameter, RET_PARAMETRO_INVALIDO, "ImprimeTexto: Parametro inválido."},
    {"0", RET_ERRO_COMUNICACAO, "ImprimeTexto: Erro de comunicação, não foi possível enviar o método."},
    {ProtocolGeneric::kNoData, RET_ERRO_GENERICO,
     "ImprimeTexto: Erro genérico, não foi possível enviar o método."},
};

const TagError* errorIn(const char* result) {
    for (const TagError& error : kTagErrors) {
        if (std::strcmp(result, error.text) == 0) return &error;
    }
    return nullptr;
}

std::string_view textOrEmpty(const char* text) {
    return text == nullptr ? "" : text;
}

bool isPlain(char c) {
    return c != '<' && !markup::isControl(c);
}

bool startsAlignment(const char* position) {
    return isAt(position, "<ce>") || isAt(position, "<ad>") || isAt(position, "<tc>");
}

std::string codePageCommand(Type_Printer& model) {
    return {model.getCommandCodePage(), kModelCommandLength};
}

int deliver(const char* function, const std::string& job, char* out, int* ioSize, bool skiplineAtStart) {
    LOG_FOR(function, LOG_LEVEL_INFO, "Tamanho texto original = " << *ioSize);
    LOG_FOR(function, LOG_LEVEL_INFO, "Finalizou o BUFFER lenght = " << job.size());
    const int length = copyToCaller(job, out, ioSize);
    if (length <= 0) return length;

    if (*ioSize == RET_BUFFER_INSUFICIENTE) {
        LOG_FOR(function, LOG_LEVEL_INFO,
                "Tamanho alocado menor que o esperado retornando total do buffer..");
        LOG_FOR(function, LOG_LEVEL_INFO, "Tamanho a ser alocado = " << length);
        // The caller comes back with this much room, and a leading <mg> must then give the same bytes.
        ProtocolTagGeneric::skipline = skiplineAtStart;
    } else {
        *ioSize = RET_SUCESSO;
    }
    return length;
}

void storeCodePageSettingAgain() {
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr || !isFlagOn(settings().codepageAutomatico)) return;
    char unusedCommand[] = "000000";
    model->regCodePageAutomatico("1", unusedCommand);
}

}  // namespace

ImprimeTexto::ImprimeTexto() : ImprimeTexto(markup::Quoting::Off) {}

ImprimeTexto::ImprimeTexto(markup::Quoting quoting) : listaTags(makeAllTags()), quoting_(quoting) {
    for (const auto& tag : listaTags) {
        tag->quoting = quoting;
        initials_ += tag->tagAbertura[1];
    }
}

ImprimeTexto::~ImprimeTexto() = default;

int ImprimeTexto::tratarTexto_Gravar_Disco(const char* texto, char* out, int* ioSize) {
    const std::string_view text = textOrEmpty(texto);
    LOG_INFO("Tamanho texto original copia = " << *ioSize);
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr) {
        LOG_ERROR(kNoModel);
        return RET_ERRO_COMUNICACAO;
    }
    if (text.empty()) {
        LOG_ERROR(kNoText);
        return RET_PARAMETRO_INVALIDO;
    }
    if (text.size() > kMaxTextLength) {
        LOG_ERROR("ImprimeTexto: Par�metro inv�lido. Mais de 500000 caracteres.");
        return RET_PARAMETRO_INVALIDO;
    }

    LOG_INFO("ImprimeTexto: INICIANDO A IMPRESSAO DO TEXTO EM ARQUIVO");
    const bool skiplineAtStart = ProtocolTagGeneric::skipline;
    std::string job = codePageCommand(*model);
    const int result =
        scan(text, text.size(), job, {__func__, "ImprimeTexto: N�o permitido enviar comandos."});
    return result == RET_SUCESSO ? deliver(__func__, job, out, ioSize, skiplineAtStart) : result;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is exported.
int ImprimeTexto::tratarTextoNFCe(char* texto, std::string qrCode, char* out, int* ioSize) {
    constexpr std::string_view kQrCaption = "Leitor QR Code";
    Type_Printer* model = Type_Printer::GetInstance();
    if (model == nullptr) {
        LOG_ERROR(kNoModel);
        return RET_ERRO_COMUNICACAO;
    }
    if (ioSize == nullptr) {
        LOG_ERROR(kNoText);
        return RET_PARAMETRO_INVALIDO;
    }

    LOG_INFO(kStarting);
    const std::string_view text = textOrEmpty(texto);
    const bool skiplineAtStart = ProtocolTagGeneric::skipline;
    std::string job = codePageCommand(*model);
    const int result = scan(text, text.size(), job, {__func__, kNoCommands});
    if (result != RET_SUCESSO) return result;

    const std::size_t caption = job.find(kQrCaption);
    if (caption != std::string::npos)
        job.insert(std::min(caption + kQrCaption.size() + 1, job.size()), qrCode);
    return deliver(__func__, job, out, ioSize, skiplineAtStart);
}

int ImprimeTexto::tratarTexto(const char* texto, int length) {
    constexpr int kAttempts = 2;
    GetTimeout();
    const std::string_view text = textOrEmpty(texto);
    // Callers say "all of it" with the number zero or with its digit.
    const std::size_t wanted = length == 0 || length == '0' ? text.size() : std::max(length, 0);
    if (wanted == 0) {
        LOG_ERROR("ImprimeTexto: Parâmetro inválido. nenhum caracterer encontrado.");
        return RET_PARAMETRO_INVALIDO;
    }
    if (wanted > kMaxTextLength) {
        LOG_ERROR("ImprimeTexto: Parâmetro inválido. Mais de 500000 caracteres.");
        return RET_PARAMETRO_INVALIDO;
    }

    LOG_INFO(kStarting);
    std::string job;
    const int result = scan(text, std::min(wanted, text.size()), job, {__func__, kNoCommands});
    if (result == RET_ERRO_COMUNICACAO && isFlagOn(settings().enterAutomatico)) {
        return PrinterController::getInstance()->sendAll("\n") ? RET_SUCESSO : RET_ERRO_COMUNICACAO;
    }
    if (result != RET_SUCESSO) return result;

    storeCodePageSettingAgain();
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (PrinterController::getInstance()->sendAll(job)) {
            LOG_INFO("ImprimeTexto->tratarTexto(): Sucesso ao imprimir o texto: " << text);
            Criar_ArqStatus("1");
            return RET_SUCESSO;
        }
        LOG_ERROR("ImprimeTexto: Não foi possível enviar o texto para a impressão. tentativa: " << attempt);
    }
    return RET_ERRO_COMUNICACAO;
}

int ImprimeTexto::scan(std::string_view text, std::size_t length, std::string& job, const Voice& voice) {
    ProtocolTagGeneric::SetBytesIni(text.data());
    SkippedLineFeed skipped(text);
    job.reserve(job.size() + length + 1);

    for (std::size_t position = 0; position < length;) {
        const char* here = text.data() + position;
        std::size_t consumed = 1;
        if (isPlain(*here)) {
            consumed = std::find_if_not(here, text.data() + length, isPlain) - here;
            job.append(here, consumed);
        } else if (*here == '<') {
            if (startsAlignment(here)) {
                ProtocolTagGeneric::check_skipline(static_cast<int>(position));
                skipped.lookAheadFrom(position);
            }
            const int result = convertTag(here, &job);
            if (result <= 0) return result;
            consumed = result;
        } else if (const char c = markup::unquote(*here, quoting_); c == '\n' || c == '\r' || c == '<') {
            if (!skipped.isAt(position)) job += c;
        } else {
            LOG_FOR(voice.function, LOG_LEVEL_ERROR, voice.controlByteDropped);
        }
        position += consumed;
    }
    if (isFlagOn(settings().enterAutomatico)) job += escpos::LF;
    return RET_SUCESSO;
}

int ImprimeTexto::convertTag(const char* position, std::string* output) {
    ProtocolTagGeneric::SetBytesCb(position);
    ultimosBytes = nullptr;

    const char initial = position[isAt(position, "</") ? 2 : 1];
    for (auto i = initials_.find(initial); i != std::string::npos; i = initials_.find(initial, i + 1)) {
        ProtocolGeneric& tag = *listaTags[i];
        const bool opens = isAt(position, tag.tagAbertura);
        if (!opens && !isAt(position, tag.tagFechamento)) continue;

        LOG_INFO((opens ? "TAG ABERTURA: " : "TAG FECHAMENTO: ")
                 << (opens ? tag.tagAbertura : tag.tagFechamento));
        ultimosBytes = opens ? tag.getBytes() : tag.getBytes2();
        ultimoTamanho = tag.getSize();
        if (const TagError* error = errorIn(ultimosBytes)) {
            LOG_ERROR(error->message);
            return error->code;
        }
        if (ultimoTamanho > 0) output->append(ultimosBytes, ultimoTamanho);
        return opens ? tag.tamAbertura : tag.tamFechamento;
    }
    *output += '<';
    return 1;
}

std::string ImprimeTexto::LerArqBytes() {
    return readFile(platform::fixedPath("/sdcard/TAVRO/printer.dat")).value_or("");
}
