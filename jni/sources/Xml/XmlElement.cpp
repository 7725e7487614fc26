/*
 * Folds to Latin-1 what pugixml returns, which is an empty string for anything missing.
 */
#include "Xml/XmlElement.h"

#include "Utils/Text.h"

std::string XmlElement::unquotedText(const char* child) const {
    return toLatin1(node_.child_value(child));
}

std::string XmlElement::unquotedAttribute(const char* name) const {
    return toLatin1(node_.attribute(name).as_string());
}
