#include "Protocol/SkippedLineFeed.h"

#include "Utils/Text.h"

void SkippedLineFeed::lookAheadFrom(std::size_t position) {
    constexpr std::string_view kCentreEnd = "</ce>";
    if (position < searchedTo_) return;

    const std::size_t found = text_.find(kCentreEnd, position);
    if (found == kNone) {
        searchedTo_ = text_.size();
        skipped_ = kNone;
        return;
    }
    searchedTo_ = found + kCentreEnd.size();
    // From inside the closing tags walked last, a walk ends at the same place.
    if (searchedTo_ > walkedTo_) walkedTo_ = behindClosingTags(searchedTo_);
    skipped_ = startsWith(text_.substr(walkedTo_), "\n") ? walkedTo_ : kNone;
}

std::size_t SkippedLineFeed::behindClosingTags(std::size_t position) const {
    while (startsWith(text_.substr(position), "</")) {
        const std::size_t end = text_.find('>', position);
        if (end == kNone) return text_.size();
        position = end + 1;
    }
    return position;
}
