#pragma once

#include <cstddef>
#include <string_view>

// Finds the line feed that the engine drops after a centred text. "</ce>" ends its line itself, so a
// line feed right behind it, or behind the closing tags that follow it, would leave an empty line.
//
// Each part of the text is searched once, however many alignment tags ask.
class SkippedLineFeed {
public:
    explicit SkippedLineFeed(std::string_view text) : text_(text) {}

    // Chooses the line feed for an alignment tag at `position`. Positions only move forward.
    void lookAheadFrom(std::size_t position);

    bool isAt(std::size_t position) const { return position == skipped_; }

private:
    static constexpr std::size_t kNone = std::string_view::npos;

    std::size_t behindClosingTags(std::size_t position) const;

    std::string_view text_;
    std::size_t searchedTo_ = 0;  // just behind the last "</ce>" found, or the end of the text
    std::size_t walkedTo_ = 0;    // just behind the closing tags that follow it
    std::size_t skipped_ = kNone;
};
