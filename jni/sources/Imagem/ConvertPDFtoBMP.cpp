#include "Imagem/ConvertPDFtoBMP.h"

#include <optional>

#include "BmpFile/BmpFormat.h"
#include "Platform/ChildProcess.h"
#include "Printers/CurrentModel.h"

namespace {

constexpr int kAllPages = 0;

const char* resolutionOption(int printerType) {
    return printerType == TIPO_TQ_440 || printerType == TIPO_KMV ? "-r180x180" : "-r170";
}

// Ghostscript drops the blanks in front of an argument, and then takes '-' for an option, '@' for a file
// of options and '%' for a device, of which "%pipe%" runs a command.
std::string asFileArgument(const std::string& path) {
    const bool isMisread = path.find_first_of("-@% \t\n\v\f\r") == 0;
    return isMisread ? "./" + path : path;
}

// The size of the BMP file that `data` begins with. Messages are text, and so lack the NUL bytes that
// the fields tested here must have.
std::optional<std::size_t> sizeOfImageAt(std::string_view data) {
    const bmpformat::ByteSource read = [&data](char* buffer, int size) {
        const std::size_t taken = data.copy(buffer, size);
        data.remove_prefix(taken);
        return taken == static_cast<std::size_t>(size);
    };
    BMFH file;
    BMIH info;
    const bool isImage = bmpformat::readHeader(read, file) && bmpformat::readHeader(read, info) &&
                         file.bfReserved1 == 0 && file.bfReserved2 == 0 && info.biPlanes == 1 &&
                         file.bfOffBits >= kBmpHeadersSize && file.bfSize >= file.bfOffBits;
    return isImage ? std::optional<std::size_t>(file.bfSize) : std::nullopt;
}

}  // namespace

PageImages ConvertPDFtoBMP::ConvertPDF(const char* path) {
    const std::string output =
        platform::outputOf({"gs", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bmpmono", "-dBitsPerSample=1",
                            "-dTextFormat=1", resolutionOption(currentPrinterType()), "-dTextAlphaBits=4",
                            "-dGraphicsAlphaBits=4", "-sOutputFile=%stdout", asFileArgument(path)});
    return ParseBMP(output, kAllPages);
}

PageImages ParseBMP(std::string_view data, int pages) {
    PageImages images;
    while (pages <= 0 || static_cast<int>(images.size()) < pages) {
        const std::size_t start = data.find("BM");
        if (start == std::string_view::npos) break;
        data.remove_prefix(start);

        const std::optional<std::size_t> size = sizeOfImageAt(data);
        // The reader would fill the missing rows with white, and a part of the page would pass for all of it.
        if (size && *size > data.size()) return {};
        if (size) images.emplace_back(data.substr(0, *size));
        data.remove_prefix(size.value_or(1));
    }
    return images;
}
