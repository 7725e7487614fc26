#pragma once

#include <pugixml.hpp>
#include <string>

#include "Protocol/QuotedText.h"

// The one way in which the renderers read a document. The document is parsed as it came, in UTF-8 or
// Latin-1, so that a character reference reads as the letter it names, and each text is folded to Latin-1
// as it is read. Texts come quoted too: in markup they print as text and never become a tag or a printer
// command. Both happen after parsing, since a character reference can spell any byte. Whatever is missing
// reads as empty.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(pugi::xml_node node) : node_(node) {}

    explicit operator bool() const { return !node_.empty(); }

    XmlElement operator[](const char* child) const { return XmlElement(node_.child(child)); }
    XmlElement firstChild() const { return XmlElement(node_.first_child()); }
    // The next sibling of the same name.
    XmlElement next() const { return XmlElement(node_.next_sibling(node_.name())); }

    std::string text(const char* child) const { return markup::quote(unquotedText(child)); }
    std::string attribute(const char* name) const { return markup::quote(unquotedAttribute(name)); }

    // In Latin-1, for hashing only: never put these into markup.
    std::string unquotedText(const char* child) const;
    std::string unquotedAttribute(const char* name) const;

private:
    pugi::xml_node node_;
};
