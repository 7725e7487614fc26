/*
 * Converts between BMP pixels and plain numbers, so that a test can paint an image and compare it
 * in one expression.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "BmpFile/BmpFile.h"

// Pixels as numbers, 0xAARRGGBB, which compare and print easily.
using Pixels = std::vector<std::uint32_t>;

inline std::uint32_t number(RGBApixel pixel) {
    // Alpha is widened first, because a promoted int shifted by 24 could reach the sign bit.
    return std::uint32_t{pixel.Alpha} << 24 | pixel.Red << 16 | pixel.Green << 8 | pixel.Blue;
}

inline RGBApixel pixel(std::uint32_t number) {
    return {std::uint8_t(number), std::uint8_t(number >> 8), std::uint8_t(number >> 16),
            std::uint8_t(number >> 24)};
}

// Row by row from the top.
inline Pixels pixelsOf(const BMP& image) {
    Pixels pixels;
    for (int y = 0; y < image.TellHeight(); ++y) {
        for (int x = 0; x < image.TellWidth(); ++x) pixels.push_back(number(image.GetPixel(x, y)));
    }
    return pixels;
}

// The list must fill whole rows, since the height is rounded down.
inline void paint(BMP& image, int width, const Pixels& pixels) {
    const int count = static_cast<int>(pixels.size());
    image.SetSize(width, count / width);
    for (int i = 0; i < count; ++i) *image(i % width, i / width) = pixel(pixels[i]);
}
