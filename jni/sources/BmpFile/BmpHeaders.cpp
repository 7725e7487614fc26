/*
 * Reads the headers of a BMP file by path and lists or byte-swaps them. The work on fields goes
 * through forEachField, so reading, reversal and listing share the order that the structs give.
 * Each query opens the file anew, and a file that ends early leaves starting values in place.
 */
#include "BmpFile/BmpHeaders.h"

#include <algorithm>

#include "BmpFile/BmpFormat.h"
#include "BmpFile/BmpWarnings.h"
#include "Platform/Handles.h"

namespace {

template <typename Header>
void reverseFields(Header& header) {
    header.forEachField([](const char*, auto& field) {
        auto* bytes = reinterpret_cast<unsigned char*>(&field);
        std::reverse(bytes, bytes + sizeof field);
    });
}

// `Number` decides how a field reads: a biHeight of 0xFFFFFFF6 prints as -10 with std::int32_t and
// as 4294967286 with std::uint32_t.
template <typename Number, typename Header>
void listFieldsAs(Header header) {
    header.forEachField([](const char* name, auto field) {
        bmpconsole::print(name, ": ", static_cast<Number>(field), '\n');
    });
    bmpconsole::print('\n');
}

FileHandle openForHeaders(const char* path) {
    FileHandle file(std::fopen(path, "rbe"));
    if (!file) {
        bmpconsole::error("Cannot initialize from file ", path,
                          ".\nFile cannot be opened or does not exist.");
    }
    return file;
}

}  // namespace

void BMFH::SwitchEndianess() {
    reverseFields(*this);
}

void BMIH::SwitchEndianess() {
    reverseFields(*this);
}

void BMFH::display() const {
    listFieldsAs<std::int32_t>(*this);
}

void BMIH::display() const {
    listFieldsAs<std::int32_t>(*this);
}

BMFH GetBMFH(const char* path) {
    BMFH header;
    if (const FileHandle file = openForHeaders(path)) {
        bmpformat::readHeader(bmpformat::streamSource(file.get()), header);
    } else {
        header.bfType = 0;
    }
    return header;
}

BMIH GetBMIH(const char* path) {
    BMIH header;
    if (const FileHandle file = openForHeaders(path)) {
        const bmpformat::ByteSource read = bmpformat::streamSource(file.get());
        bmpformat::skip(read, kBmpFileHeaderSize);
        bmpformat::readHeader(read, header);
    }
    return header;
}

// Gives 0 when the file does not open or ends before the field, since biBitCount starts at 0.
int GetBitmapColorDepth(const char* path) {
    return GetBMIH(path).biBitCount;
}

void DisplayBitmapInfo(const char* path) {
    // Without this test, a missing file would be reported twice and starting values listed.
    if (!openForHeaders(path)) return;
    bmpconsole::print("File information for file ", path, ":\n\nBITMAPFILEHEADER:\n");
    listFieldsAs<std::uint32_t>(GetBMFH(path));
    bmpconsole::print("BITMAPINFOHEADER:\n");
    listFieldsAs<std::uint32_t>(GetBMIH(path));
}
