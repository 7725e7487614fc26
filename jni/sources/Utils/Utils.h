#pragma once

#include <cstdio>
#include <memory>
#include <string>

// Helpers that the whole library shares. Every operation is static.
class Utils {
public:
    // What LerArqtxt answers in place of the content.
    static constexpr const char* kMissingFileText = "Erro : Arquivo nao existe";

    // Frees the buffer of getWchar.
    ~Utils();

    // Waits n x 10 ms.
    static void sleep(unsigned long n);

    // UTF-8 to Latin-1: sequences longer than two bytes pass as they are.
    static std::string utf8toascii(const char* in);
    // The same into `n` bytes, zero-filled and not terminated when full. An empty `in` writes nothing.
    static void utf8toascii(char* out, const char* in, int n);
    // Latin-1 to UTF-8.
    static std::string asciiToUtf8(const std::string& text);
    static std::string string_to_hex(const std::string& bytes);

    // Fills each '#' of `mask` from `value`, and stops where either ends.
    static std::string mascara(const char* value, const char* mask);

    // The number at the start of `text`, with '.' as its decimal point; 0 when there is none.
    static double Convert_StringtoDouble(const std::string& text);
    // Rounds to cents by the ABNT rule: an exact half goes to the even cent. Negative amounts are cut.
    static double arredondarAbnt(double x);
    static double truncar2Casa(double x);
    // The n-th decimal digit of x, with the sign of x.
    static int valorCasaDecimal(double x, int n);

    // The text of a file, or kMissingFileText when it does not open.
    static std::string LerArqtxt(const std::string& path);
    static bool isDirectory(const std::string& path);
    static bool isDirectory(const std::string& dir, const std::string& name);
    // Makes a directory; false also when it exists already.
    static bool create(const std::string& path);
    static bool create(const std::string& dir, const std::string& name);

    // Sends ESC t 16, or ESC t 0, over the open connection; true when it went out.
    static bool setCodePageAutomatico(bool on);

    // The caller closes the file.
    static std::FILE* wfopen(const wchar_t* path, const wchar_t* mode);
    // Valid until the next call, or until a Utils object ends.
    static wchar_t* getWchar(const char* text);
    // -1 when the file cannot be examined.
    static int GetSizeOfFile(const std::wstring& path);
    // The bytes of a file as they are; empty when it does not open.
    static std::string LoadUtf8FileToString(const std::wstring& path);

    static std::unique_ptr<wchar_t[]> wc;
};
