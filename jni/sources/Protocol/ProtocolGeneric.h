#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Protocol/InputSearch.h"
#include "Protocol/QuotedText.h"
#include "Utils/Log.h"

// A tag of the markup: it knows its two texts and turns them into command bytes.
//
// The engine calls getBytes at the opening text or getBytes2 at the closing one, copies getSize bytes
// from the result and goes on tamAbertura or tamFechamento characters later. A tag that cannot give
// its bytes answers one of the error texts in their place, and the job ends with that code.
class ProtocolGeneric {
public:
    static constexpr const char* kInvalidParameter = "-99";
    static constexpr const char* kNoData = "-27";
    // The most that a tag's parameter can make it give. Only the header may go beyond it.
    static constexpr std::size_t kBufferSize = 10000;
    // The closing text of a tag whose opening text is a whole pair. It never matches at a '<'.
    static constexpr std::string_view kOnePiece = "1";

    ProtocolGeneric() = default;
    // The texts are literals: the tag keeps no copy of them.
    ProtocolGeneric(std::string_view opening, std::string_view closing);
    ProtocolGeneric(const ProtocolGeneric&) = delete;
    ProtocolGeneric& operator=(const ProtocolGeneric&) = delete;
    virtual ~ProtocolGeneric() = default;

    // A result stays valid until the next call on the same tag.
    virtual const char* getBytes() { return mybytes.c_str(); }
    virtual int getSize() { return mysize; }
    virtual const char* getBytes2() { return mybytes.c_str(); }

    // Starts afresh, with empty texts and a zeroed buffer.
    void inicializaBytes();

    std::string_view tagAbertura;
    std::string_view tagFechamento;
    int tamAbertura = 0;
    int tamFechamento = 0;
    std::string mybytes;
    int mysize = 0;
    markup::Quoting quoting = markup::Quoting::Off;

protected:
    // Makes `bytes` the result. The opening text consumes `swallowed` more characters with it.
    const char* answer(std::string_view bytes, std::size_t swallowed = 0);
    const char* answerNothing() { return answer(""); }
    // Logs `message` and makes the text `error` the result.
    const char* refuse(const char* error, std::string_view message, LogLevel level = LOG_LEVEL_ERROR);

    // The input right behind the opening text; null when no input position is set.
    const char* behindOpening() const;
    // From there up to the closing text, if that begins within `maxLength` characters.
    std::optional<std::string_view> findParameter(std::size_t maxLength = markup::kAnyLength) const;
    // The number behind the opening text, as atoi reads it, given what findParameter found.
    int numberIn(std::optional<std::string_view> parameter) const;
    // Whether a number is from 1 to 255, as a command's one-byte argument must be.
    static constexpr bool isByteValue(int number) { return number >= 1 && number <= 255; }

    // Logs one DEBUG line for each message that is not null.
    static void trace(const char* function, std::initializer_list<const char*> messages);
};

// Holds, for all tags of the process, where the engine stands in its input.
class ProtocolTagGeneric : public ProtocolGeneric {
public:
    using ProtocolGeneric::ProtocolGeneric;

    // Called before each conversion, with the position of the tag's '<'.
    static void SetBytesCb(const char* position) { ptAux = position; }
    // Called at the start of each job, with its whole text.
    static void SetBytesIni(const char* text);
    // Takes `skipline` from the ENTER_ALINHAMENTO setting.
    static void check_skipline(int position);

    // `bytes`, behind a line feed while `skipline` is set.
    static std::string onFreshLine(const std::string& bytes);

    static inline const char* ptAux = nullptr;
    static inline const char* ptAux_all = nullptr;
    static inline bool skipline = true;
    // Changes with every job, so that a tag can tell whether a position it remembers still holds.
    static inline unsigned jobNumber = 0;
};

// The drawer pulse, as a command with no tag texts.
class ProtocolAbrirGaveta : public ProtocolGeneric {
public:
    const char* getBytes() override;
};

// A cut between two initialisations, as a command with no tag texts.
class ProtocolGuilhotina : public ProtocolGeneric {
public:
    const char* getBytes() override;
};

// A place for a debugger to stop and look at a buffer. It has no effect.
void Dump(void* buffer, int count);
