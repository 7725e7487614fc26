#include "Protocol/ProtocolGeneric.h"

#include "RQ/MasterController.h"
#include "Utils/EscPos.h"
#include "Utils/Text.h"

ProtocolGeneric::ProtocolGeneric(std::string_view opening, std::string_view closing)
    : tagAbertura(opening),
      tagFechamento(closing),
      tamAbertura(static_cast<int>(opening.size())),
      tamFechamento(closing == kOnePiece ? 0 : static_cast<int>(closing.size())) {}

void ProtocolGeneric::inicializaBytes() {
    tagAbertura = tagFechamento = "";
    mybytes.assign(kBufferSize, '\0');
}

const char* ProtocolGeneric::answer(std::string_view bytes, std::size_t swallowed) {
    mybytes.assign(bytes);
    mysize = static_cast<int>(bytes.size());
    tamAbertura = static_cast<int>(tagAbertura.size() + swallowed);
    return mybytes.c_str();
}

const char* ProtocolGeneric::refuse(const char* error, std::string_view message, LogLevel level) {
    constexpr int kErrorTextSize = 4;
    LOG_FOR("getBytes", level, message);
    mysize = kErrorTextSize;
    tamAbertura = static_cast<int>(tagAbertura.size());
    return error;
}

const char* ProtocolGeneric::behindOpening() const {
    const char* position = ProtocolTagGeneric::ptAux;
    return position == nullptr ? nullptr : position + tagAbertura.size();
}

std::optional<std::string_view> ProtocolGeneric::findParameter(std::size_t maxLength) const {
    return markup::textUpTo(behindOpening(), tagFechamento, maxLength);
}

int ProtocolGeneric::numberIn(std::optional<std::string_view> parameter) const {
    // Without a parameter the job is about to end, so the rest of the input is measured only once.
    return leadingInt(parameter ? *parameter : std::string_view(behindOpening()));
}

void ProtocolGeneric::trace(const char* function, std::initializer_list<const char*> messages) {
    if (!isLogging()) return;
    for (const char* message : messages) {
        if (message != nullptr) LOG_FOR(function, LOG_LEVEL_DEBUG, message);
    }
}

void ProtocolTagGeneric::SetBytesIni(const char* text) {
    ptAux_all = text;
    ++jobNumber;
}

void ProtocolTagGeneric::check_skipline(int /*position*/) {
    skipline = isFlagOn(settings().enterAlinhamento);
}

std::string ProtocolTagGeneric::onFreshLine(const std::string& bytes) {
    return skipline ? escpos::LF + bytes : bytes;
}

const char* ProtocolAbrirGaveta::getBytes() {
    return answer(escpos::drawerPulse());
}

const char* ProtocolGuilhotina::getBytes() {
    return answer(escpos::initialize() + escpos::cut() + escpos::initialize());
}

void Dump(void* /*buffer*/, int /*count*/) {}
