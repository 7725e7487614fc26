/*
 * Converts text between encodings, reads files and facts about them, and fills masks, all in
 * static operations that need no object. The operations on wide paths turn them into multibyte
 * form through toMultibyte first and give up when that yields nothing. LoadUtf8FileToString opens
 * its file through wfopen and sizes its buffer with GetSizeOfFile. The one shared state is wc,
 * which getWchar replaces on each call and the destructor of a Utils object frees.
 */
#include "Utils/Utils.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "Platform/Handles.h"
#include "Platform/System.h"
#include "Utils/Log.h"
#include "Utils/Text.h"

std::unique_ptr<wchar_t[]> Utils::wc;

namespace {

// Nothing when the text has no multibyte form, or one too long for a path: a part of a path would
// name another file.
std::optional<std::string> toMultibyte(const wchar_t* text) {
    char converted[1024];
    const std::size_t length = std::wcstombs(converted, text, sizeof converted);
    // wcstombs answers the largest size_t for a character it cannot convert, and 1024 when no room
    // was left for the terminator, so one comparison covers both.
    if (length >= sizeof converted) return std::nullopt;
    return std::string(converted, length);
}

}  // namespace

Utils::~Utils() {
    wc.reset();
}

void Utils::sleep(unsigned long n) {
    if (n > 0) platform::sleep(std::chrono::milliseconds(10) * n);
}

std::string Utils::utf8toascii(const char* in) {
    return toLatin1(in);
}

void Utils::utf8toascii(char* out, const char* in, int n) {
    if (*in == '\0' || n <= 0) return;
    // copy stops at n bytes and returns how many it wrote, so the fill starts right behind them
    // and has nothing to do when the text takes all n.
    const std::size_t copied = toLatin1(in).copy(out, static_cast<std::size_t>(n));
    std::fill(out + copied, out + n, '\0');
}

std::string Utils::asciiToUtf8(const std::string& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            // Bytes 80 to BF keep their low six bits behind C2, and C0 to FF behind C3: E9 becomes
            // C3 A9.
            utf8 += byte < 0xC0 ? '\xC2' : '\xC3';
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

std::string Utils::string_to_hex(const std::string& bytes) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        // A char may be negative, and the mask drops the sign bits that the shift brings in.
        hex += kDigits[(c >> 4) & 0x0F];
        hex += kDigits[c & 0x0F];
    }
    return hex;
}

std::string Utils::mascara(const char* value, const char* mask) {
    constexpr std::size_t kMaxLength = 99;
    std::string masked;
    // The mask advances on each turn but the value only at a '#': 12345678901 in ###.###.###-##
    // gives 123.456.789-01.
    for (; *mask != '\0' && *value != '\0' && masked.size() < kMaxLength; ++mask) {
        masked += *mask == '#' ? *value++ : *mask;
    }
    return masked;
}

std::string Utils::LerArqtxt(const std::string& path) {
    const FileHandle file(std::fopen(path.c_str(), "rbe"));
    if (!file) return kMissingFileText;

    std::string text;
    char piece[512];
    while (std::fgets(piece, sizeof piece, file.get()) != nullptr) text += piece;
    return text;
}

bool Utils::isDirectory(const std::string& path) {
    struct stat status {};
    // stat follows symbolic links, so a link to a directory counts as one.
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Utils::isDirectory(const std::string& dir, const std::string& name) {
    return isDirectory(dir + '/' + name);
}

bool Utils::create(const std::string& path) {
    return mkdir(path.c_str(), 0775) == 0;
}

bool Utils::create(const std::string& dir, const std::string& name) {
    return create(dir + '/' + name);
}

std::FILE* Utils::wfopen(const wchar_t* path, const wchar_t* mode) {
    const auto narrowPath = toMultibyte(path);
    const auto narrowMode = toMultibyte(mode);
    return narrowPath && narrowMode ? std::fopen(narrowPath->c_str(), narrowMode->c_str()) : nullptr;
}

wchar_t* Utils::getWchar(const char* text) {
    const std::size_t length = std::strlen(text);
    // No character takes less than one byte, so the byte count is room enough. make_unique zeroes
    // the array and mbstowcs writes at most length characters, which leaves the last one as
    // terminator.
    wc = std::make_unique<wchar_t[]>(length + 1);
    std::mbstowcs(wc.get(), text, length);
    return wc.get();
}

int Utils::GetSizeOfFile(const std::wstring& path) {
    const auto narrowPath = toMultibyte(path.c_str());
    struct stat status {};
    if (!narrowPath || stat(narrowPath->c_str(), &status) != 0 || status.st_size > INT_MAX) return -1;
    return static_cast<int>(status.st_size);
}

std::string Utils::LoadUtf8FileToString(const std::wstring& path) {
    const auto trace = [](int first, int last) {
        constexpr int kLines[] = {453, 455, 462, 464, 468, 470, 472, 474, 477, 479, 482};
        for (int pass = first; pass <= last; ++pass) {
            LOG_AS(LOG_LEVEL_INFO, "LoadUtf8FileToString", kLines[pass - 1], "pass " << pass);
        }
    };

    trace(1, 2);
    const FileHandle file(wfopen(path.c_str(), L"re"));
    if (!file) return {};

    trace(3, 4);
    // The -1 of a failed size query becomes 0 here; cast directly, it would ask for an enormous
    // string.
    std::string content(static_cast<std::size_t>(std::max(GetSizeOfFile(path), 0)), '\0');
    if (!content.empty()) {
        // fread may deliver less than the size promised, and the resize drops the unread zeros.
        content.resize(std::fread(content.data(), 1, content.size(), file.get()));
        trace(5, 8);
    }
    trace(9, 11);
    return content;
}
