#include "Xml/XmlElement.h"

#include "Utils/Text.h"

namespace {

bool isLineEndOrTab(char c) {
    return c == '\r' || c == '\n' || c == '\t';
}

// A Latin-1 document's text may end in the byte C3, as "MAÇÃ" does: nothing follows it to fold with.
std::string folded(const char* text) {
    return toLatin1(text, LastLead::Keep);
}

}  // namespace

std::string XmlElement::forParser(std::string_view document) {
    std::string prepared;
    prepared.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i) {
        if (!leadsLatin1Pair(document[i]) || i + 1 == document.size()) {
            prepared += document[i];
        } else if (isLineEndOrTab(document[i + 1])) {
            prepared += toLatin1(document.substr(i++, 2));
        } else {
            // Left for the text's own fold, which pairs the bytes the same way.
            prepared.append(document, i++, 2);
        }
    }
    return prepared;
}

std::string XmlElement::unquotedText(const char* child) const {
    return folded(node_.child_value(child));
}

std::string XmlElement::unquotedAttribute(const char* name) const {
    return folded(node_.attribute(name).as_string());
}
