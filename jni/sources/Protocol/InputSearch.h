#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

// Searching in a job's zero-terminated input. Nothing here measures the input or reads past its end:
// what a search costs depends only on how far it goes.
namespace markup {

constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

inline bool isAt(const char* position, std::string_view text) {
    return std::strncmp(position, text.data(), text.size()) == 0;
}

// The text from `start` up to the first `closing`; nothing when the input ends, or `maxLength`
// characters go by, before it.
inline std::optional<std::string_view> textUpTo(const char* start, std::string_view closing,
                                                std::size_t maxLength = kAnyLength) {
    for (std::size_t length = 0; length <= maxLength && start[length] != '\0'; ++length) {
        if (start[length] == closing.front() && isAt(start + length, closing)) {
            return std::string_view(start, length);
        }
    }
    return std::nullopt;
}

}  // namespace markup
