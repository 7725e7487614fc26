#pragma once

#include <vector>

#include "BmpFile/BmpFile.h"

// Grey levels run from black to white.
constexpr double kBlackLevel = 0.0;
constexpr double kMiddleLevel = 127.0;
constexpr double kWhiteLevel = 255.0;

// The order of the sum is part of the result: (127, 127, 127) comes out just below 127, and prints.
constexpr double greyLevel(const RGBApixel& pixel) {
    return pixel.Red * 0.299 + pixel.Green * 0.587 + pixel.Blue * 0.114;
}

enum class Shading {
    Dithered,  // black and white only, by Floyd-Steinberg error diffusion
    Plain,     // each pixel's own level
};

// The grey levels of a bitmap, one row at a time from the top. It holds two rows, never the picture.
class GreyRows {
public:
    GreyRows(const BMP& bitmap, Shading shading);

    // The next row, valid until the next call. Call it at most once for each row of the bitmap.
    const double* next();

private:
    void load(int y, std::vector<double>& levels) const;
    void diffuse();

    const BMP& bitmap_;
    Shading shading_;
    int y_ = 0;
    // Both have a spare cell at each end, for the shares of error that fall off the picture.
    std::vector<double> row_;
    std::vector<double> below_;
};

// The grey levels of a whole bitmap, addressed table[x][y].
class GreyTable {
public:
    GreyTable() = default;
    GreyTable(const BMP& bitmap, Shading shading);
    GreyTable(GreyTable&&) = default;
    GreyTable& operator=(GreyTable&&) = default;

    const double* operator[](int x) const { return columns_[x]; }
    double** columns() { return columns_.data(); }

private:
    std::vector<double> levels_;
    std::vector<double*> columns_;
};
