#include "Xml/XmlElement.h"

#include "Utils/Text.h"

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

// A Latin-1 document's text may end in the byte C3, as "MAÇÃ" does: nothing follows it to fold with.
std::string folded(const char* text) {
    return toLatin1(text, LastLead::Keep);
}

// CR LF and a lone CR become `lineEnd`; with `blanks`, so do a line feed and a tab, as in an attribute.
std::string normalised(std::string text, char lineEnd, bool blanks) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == kCarriageReturn) {
            c = lineEnd;
            if (i + 1 < text.size() && text[i + 1] == kLineFeed) ++i;
        } else if (blanks && (c == kLineFeed || c == '\t')) {
            c = ' ';
        }
        text[kept++] = c;
    }
    text.resize(kept);
    return text;
}

}  // namespace

std::string XmlElement::unquotedText(const char* child) const {
    return normalised(folded(node_.child_value(child)), kLineFeed, false);
}

std::string XmlElement::unquotedAttribute(const char* name) const {
    return normalised(folded(node_.attribute(name).as_string()), ' ', true);
}
