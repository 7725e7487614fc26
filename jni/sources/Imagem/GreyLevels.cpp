#include "Imagem/GreyLevels.h"

#include <algorithm>

GreyRows::GreyRows(const BMP& bitmap, Shading shading)
    : bitmap_(bitmap), shading_(shading), row_(bitmap.TellWidth() + 2) {
    if (shading == Shading::Dithered) {
        below_.resize(row_.size());
        load(0, below_);
    }
}

const double* GreyRows::next() {
    if (shading_ == Shading::Plain) {
        load(y_++, row_);
    } else {
        row_.swap(below_);
        if (++y_ < bitmap_.TellHeight()) load(y_, below_);
        diffuse();
    }
    return &row_[1];
}

void GreyRows::load(int y, std::vector<double>& levels) const {
    const RGBApixel* const pixels = bitmap_.row(y);
    std::transform(pixels, pixels + bitmap_.TellWidth(), &levels[1],
                   [](RGBApixel pixel) { return greyLevel(pixel); });
}

// The shares are added to the levels themselves, in the order in which they arise. Summing them apart
// would round differently and move dots.
void GreyRows::diffuse() {
    double* const row = &row_[1];
    double* const below = &below_[1];
    const int width = bitmap_.TellWidth();
    double fromLeft = 0.0;
    for (int x = 0; x < width; ++x) {
        const double level = row[x] + fromLeft;
        const double shade = level < kMiddleLevel ? kBlackLevel : kWhiteLevel;
        const double error = level - shade;
        row[x] = shade;
        fromLeft = error * 7 / 16.0;
        below[x - 1] += error * 3 / 16.0;
        below[x] += error * 5 / 16.0;
        below[x + 1] += error / 16.0;
    }
}

GreyTable::GreyTable(const BMP& bitmap, Shading shading)
    : levels_(static_cast<std::size_t>(bitmap.TellWidth()) * bitmap.TellHeight()),
      columns_(bitmap.TellWidth()) {
    const int height = bitmap.TellHeight();
    for (std::size_t x = 0; x < columns_.size(); ++x) columns_[x] = &levels_[x * height];

    GreyRows rows(bitmap, shading);
    for (int y = 0; y < height; ++y) {
        const double* level = rows.next();
        for (double* column : columns_) column[y] = *level++;
    }
}
