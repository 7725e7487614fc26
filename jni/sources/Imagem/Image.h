#pragma once

#include <string>
#include <vector>

#include "BmpFile/BmpFile.h"
#include "Imagem/GreyLevels.h"

struct ImageCommand {
    std::vector<unsigned char> bytes;
    int length = 0;  // 0 when there is no command
};

// The base of the image printers: it loads one picture at a time and turns it into grey levels or into
// GS 8 L graphics.
class Image {
public:
    Image() = default;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image() = default;

    // ---- Loading

    bool loadBitmap(const char* path);
    // Loads the file, and logs when it is no readable BMP.
    bool checkPathFile(const char* path);
    // Whether the path has ".bmp" in it; logs when it has not.
    bool checkExtensionFile(const char* path) const;

    // The size of the picture last loaded, whatever the path.
    int getWidth(const char* /*path*/) const { return bmp.TellWidth(); }
    int getHeight(const char* /*path*/) const { return bmp.TellHeight(); }
    int getWidth(const BMP& bitmap) const { return bitmap.TellWidth(); }
    int getHeight(const BMP& bitmap) const { return bitmap.TellHeight(); }

    // ---- Grey tables, addressed gray[x][y]. Each is the object's, and lasts until its next one.

    // Not dithered. A file that does not load gives the table of what the reader left.
    double** getPixelsImage(const char* path);
    // Dithered. Null when one of the two checks fails, and when there is no memory for the table.
    double** converToGrayScale(const char* path);
    double** converToGrayScale(const BMP& bitmap);

    // ---- GS 8 L graphics. Empty for a file that does not load or a size that the printer does not take.

    // Not dithered.
    ImageCommand onlyCommand_GS8l(const char* path);
    // Dithered; empty also for a path without ".bmp".
    ImageCommand command_GS8l(const char* path);

    // Send the graphics over the open connection, dithered and plain, and wait six seconds for the printer.
    // RET_SUCESSO; RET_ERRO_IMAGEM or RET_FALHA when a check fails; 0 when they did not go out whole.
    int printColorBitmap(const char* path);
    int printBitmap(const char* path);

    // The data of the command alone, from a grey table.
    std::vector<unsigned char> matcommand_GS8l(const double* const* table, int rows, int width) const;
    int matcommand_GSAsterisco(const char* /*path*/) const { return 0; }

    int getXL(int n) const { return n % 256; }
    int getXH(int n) const { return n / 256; }
    int getYL(int n) const { return getXL(n); }
    int getYH(int n) const { return getXH(n); }

protected:
    // The graphics of the picture last loaded; empty for a size that the printer does not take.
    std::string loadedGraphics(Shading shading) const;

private:
    double** makeTable(const BMP& bitmap, Shading shading);
    bool loadForCommand(const char* function, const char* path);
    int sendGraphics(const char* function, const char* path, Shading shading);

    BMP bmp;
    GreyTable gray;
};
