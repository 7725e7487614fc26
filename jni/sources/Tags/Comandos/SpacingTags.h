#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Protocol/ProtocolGeneric.h"
#include "Tags/ContentTag.h"

// The tags that make room, each by the numbers between its two texts.

// Takes any number but 0.
class CountTag : public ProtocolTagGeneric {
public:
    // The first and the last are null for a tag that logs no such line.
    struct Messages {
        const char* starting;
        const char* noData;
        const char* zero;
        const char* tooLong;
        const char* returning;
    };

    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }

protected:
    CountTag(std::string_view opening, std::string_view closing, const Messages& messages)
        : ProtocolTagGeneric(opening, closing), messages_(messages) {}

    // Nothing when the count is too large.
    virtual std::optional<std::string> bytesFor(int count) const = 0;

private:
    const Messages messages_;
};

// A run of blanks. The closing text gives a zero byte.
class Tag_sp : public CountTag {
public:
    Tag_sp();
    const char* getBytes2() override;

private:
    std::optional<std::string> bytesFor(int count) const override;
};

// A run of 1E bytes.
class TagSN : public CountTag {
public:
    TagSN();

private:
    std::optional<std::string> bytesFor(int count) const override;
};

// Feeds the paper by dots.
class Tag_slm : public CountTag {
public:
    Tag_slm();

private:
    std::optional<std::string> bytesFor(int count) const override;
};

// Feeds the paper by 1 to 255 lines.
class EnterCustom : public ContentTag {
public:
    EnterCustom() : ContentTag("<sl>", "</sl>") {}
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }
};

// Sets the line spacing to 1 to 255 dots. It consumes as many characters as the value has digits; the
// rest of the parameter prints as text.
class Tag_cespl : public ProtocolTagGeneric {
public:
    Tag_cespl() : ProtocolTagGeneric("<cespl>", "</cespl>") {}
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }

private:
    std::optional<std::string_view> findFarParameter();

    const char* conteudo = nullptr;
    // Many tags can share one far closing text, which is then searched for only once.
    std::string_view searched_;
    unsigned searchedJob_ = 0;
};

// Sets the left and right margins, in columns.
class Tag_mg : public ProtocolGeneric {
public:
    Tag_mg() : ProtocolGeneric("<mg>", "</mg>") {}
    const char* getBytes() override;
    const char* getBytes2() override { return answerNothing(); }

    // Reads "L;R" or "L|R" into the two `values`. A piece that reads as 0 is no value. False unless there
    // are exactly two, the last piece is one of them, and no piece has more than four characters.
    static bool validaConteudo(std::string_view parameter, int* values);
};
