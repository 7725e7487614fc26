#include "support/Hex.h"

#include <iconv.h>

#include <cctype>
#include <stdexcept>

std::string hex(std::string_view digits) {
    std::string bytes;
    std::string pair;
    for (const char c : digits) {
        if (c == ' ') continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument("no hexadecimal digit");
        pair += c;
        if (pair.size() < 2) continue;
        bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
        pair.clear();
    }
    if (!pair.empty()) throw std::invalid_argument("odd number of hexadecimal digits");
    return bytes;
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string result;
    result.reserve(text.size() * times);
    while (times-- > 0) result += text;
    return result;
}

std::string latin1Of(std::string_view utf8) {
    const iconv_t converter = iconv_open("ISO-8859-1", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no iconv for ISO-8859-1");
    std::string in(utf8);
    std::string latin1(in.size(), '\0');
    char* from = in.data();
    char* to = latin1.data();
    std::size_t left = in.size();
    std::size_t room = latin1.size();
    const std::size_t converted = iconv(converter, &from, &left, &to, &room);
    iconv_close(converter);
    if (converted == static_cast<std::size_t>(-1)) throw std::invalid_argument("not Latin-1 text");
    latin1.resize(latin1.size() - room);
    return latin1;
}
