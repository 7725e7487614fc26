#pragma once

#include <string>
#include <string_view>
#include <vector>

// One whole BMP file for each page, in page order.
using PageImages = std::vector<std::string>;

// Turns PDF documents into monochrome pictures through Ghostscript, the program `gs`.
class ConvertPDFtoBMP {
public:
    // Every page, at the resolution of the current printer model. Empty when Ghostscript is missing and
    // when it cannot read the document. Blocks until Ghostscript has ended.
    PageImages ConvertPDF(const char* path);
};

// Cuts the BMP files out of Ghostscript's output, where they lie between its messages: the first `pages`
// of them, or all when `pages` is not positive. Empty when one of those is cut short.
PageImages ParseBMP(std::string_view data, int pages);
