#include "support/Pictures.h"

#include <random>
#include <stdexcept>

#include "support/Hex.h"

namespace {

std::string_view take(std::string_view& job, std::size_t size) {
    if (job.size() < size) throw std::runtime_error("the image command is cut short");
    const std::string_view taken = job.substr(0, size);
    job.remove_prefix(size);
    return taken;
}

bool takeIf(std::string_view& job, std::string_view digits) {
    const std::string expected = hex(digits);
    if (job.substr(0, expected.size()) != expected) return false;
    job.remove_prefix(expected.size());
    return true;
}

int takeNumber(std::string_view& job, int size) {
    int number = 0;
    for (int i = 0; i < size; ++i) number |= static_cast<unsigned char>(take(job, 1)[0]) << 8 * i;
    return number;
}

std::string takeDots(std::string_view& job, int bytes) {
    std::string dots;
    for (const char byte : take(job, bytes)) {
        for (int bit = 0x80; bit != 0; bit >>= 1) dots += (byte & bit) != 0 ? '#' : '.';
    }
    return dots;
}

Picture takeRows(std::string_view& job, int bytesPerRow, int height) {
    Picture picture;
    for (int y = 0; y < height; ++y) picture.push_back(takeDots(job, bytesPerRow));
    return picture;
}

Picture takeColumns(std::string_view& job, int width, int bytesPerColumn) {
    Picture picture(8 * bytesPerColumn);
    for (int x = 0; x < width; ++x) {
        const std::string column = takeDots(job, bytesPerColumn);
        for (std::size_t y = 0; y < column.size(); ++y) picture[y] += column[y];
    }
    return picture;
}

Picture takeGraphics(std::string_view& job) {
    std::string_view body = take(job, takeNumber(job, 4));
    if (!takeIf(body, "30 70 30 01 01 31")) throw std::runtime_error("not plain monochrome graphics");
    const int width = takeNumber(body, 2);
    const int height = takeNumber(body, 2);
    const Picture picture = takeRows(body, (width + 7) / 8, height);
    if (!body.empty()) throw std::runtime_error("the graphics' length does not match their size");
    return resized(picture, width, height);
}

Picture takeBands(std::string_view& job) {
    Picture picture;
    do {
        const Picture band = takeColumns(job, takeNumber(job, 2), 3);
        picture.insert(picture.end(), band.begin(), band.end());
    } while (takeIf(job, "0A") && takeIf(job, "1B 2A 21"));
    return picture;
}

}  // namespace

Picture speckles(int width, int height) {
    std::mt19937 random(880);
    Picture picture(height);
    for (std::string& row : picture) {
        for (int x = 0; x < width; ++x) row += random() % 2 == 0 ? '#' : '.';
    }
    return picture;
}

Picture resized(Picture picture, int width, int height) {
    picture.resize(height);
    for (std::string& row : picture) row.resize(width, '.');
    return picture;
}

std::string littleEndian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string bmpFile(int width, int height, const Colors& colors) {
    std::string rows;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) rows += littleEndian(colors(x, y), 3);
        rows.append(width % 4, '\0');
    }
    return "BM" + littleEndian(54 + rows.size(), 4) + hex("00000000 36000000 28000000") +
           littleEndian(width, 4) + littleEndian(height, 4) + hex("0100 1800") + std::string(24, '\0') + rows;
}

std::string bmpFile(const Picture& picture) {
    return bmpFile(static_cast<int>(picture[0].size()), static_cast<int>(picture.size()),
                   [&](int x, int y) { return picture[y][x] == '#' ? 0x000000 : 0xFFFFFF; });
}

Picture takeImage(std::string_view& job) {
    if (takeIf(job, "1D 38 4C")) return takeGraphics(job);
    if (takeIf(job, "1B 2A 21")) return takeBands(job);

    const bool isRaster = takeIf(job, "1D 76 30 00");
    if (!isRaster && !takeIf(job, "1C 71 01")) throw std::runtime_error("no image command");
    const int across = takeNumber(job, 2);
    const int down = takeNumber(job, 2);
    return isRaster ? takeRows(job, across, down) : takeColumns(job, 8 * across, down);
}
