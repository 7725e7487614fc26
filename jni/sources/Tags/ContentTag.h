#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Protocol/ProtocolGeneric.h"

// A tag that takes all that stands between its two texts as its content.
class ContentTag : public ProtocolTagGeneric {
protected:
    using ProtocolTagGeneric::ProtocolTagGeneric;

    // findParameter, which also notes where the content is.
    std::optional<std::string_view> findContent(std::size_t maxLength = markup::kAnyLength) {
        const auto content = findParameter(maxLength);
        conteudo = behindOpening();
        tamConteudo = content ? static_cast<int>(content->size()) : 0;
        return content;
    }

    // The content as the printer is to get it.
    std::string unquotedContent() const {
        return markup::unquote(std::string_view(conteudo, tamConteudo), quoting);
    }

    // Inside the input of the conversion under way.
    const char* conteudo = nullptr;
    int tamConteudo = 0;
};
