#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Protocol/ProtocolGeneric.h"
#include "Tags/Messages.h"

// A tag whose opening text always gives the same bytes, or none, and whose closing text gives nothing.
class FixedTag : public ProtocolGeneric {
public:
    const char* getBytes() override { return answer(bytes_); }
    const char* getBytes2() override { return answerNothing(); }

protected:
    FixedTag(std::string_view opening, std::string_view closing, std::string bytes = {})
        : ProtocolGeneric(opening, closing), bytes_(std::move(bytes)) {}

private:
    const std::string bytes_;
};

// The same, with its steps in the log.
class TracedFixedTag : public FixedTag {
public:
    const char* getBytes() override {
        trace(__func__, {said::kCleared, said::kLoading, said::kReturning});
        return FixedTag::getBytes();
    }
    const char* getBytes2() override {
        trace(__func__, {said::kReturning});
        return FixedTag::getBytes2();
    }

protected:
    using FixedTag::FixedTag;
};
