#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes that pairs of hexadecimal digits stand for; blanks are ignored: hex("1B 45 01").
std::string hex(std::string_view digits);

std::string repeated(std::string_view text, std::size_t times);

// UTF-8 text in ISO-8859-1, as the C library's iconv converts it.
std::string latin1Of(std::string_view utf8);
