#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "Protocol/QuotedText.h"

// The one way in which the renderers read a document. Its texts come quoted: they keep their length,
// and in markup they print as text and never become a tag or a printer command. They are quoted after
// parsing, since a character reference can spell any byte. Whatever is missing reads as empty.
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

    // For hashing only: never put these into markup.
    std::string_view unquotedText(const char* child) const { return node_.child_value(child); }
    std::string_view unquotedAttribute(const char* name) const { return node_.attribute(name).as_string(); }

private:
    pugi::xml_node node_;
};
