#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Pictures into the library and out of it, made and decoded without any of its code.

// Rows from the top: '#' is a printed dot, '.' is paper.
using Picture = std::vector<std::string>;

// An irregular pattern, the same at every call, in which a shifted or mirrored dot shows.
Picture speckles(int width, int height);

// Cut, or filled with paper, to that size.
Picture resized(Picture picture, int width, int height);

// The colour of pixel (x, y) as 0xRRGGBB.
using Colors = std::function<std::uint32_t(int x, int y)>;

// The bytes of a 24-bit BMP file.
std::string bmpFile(int width, int height, const Colors& colors);
std::string bmpFile(const Picture& picture);

// `value` as `size` bytes, the lowest first.
std::string littleEndian(std::uint32_t value, int size);

// Takes the image command at the start of `job` off it, and answers its dots, padding included. It knows
// GS 8 L, GS v 0, FS q and ESC * 33. A band takes the line feed behind it, if any, and with that the
// bands that follow at once. Throws on anything else, and on a command that is cut short.
Picture takeImage(std::string_view& job);
