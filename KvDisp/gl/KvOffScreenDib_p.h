// Device-independent bitmaps of the off-screen renderer: a picture packed
// as a Windows DIB (a 40-byte BITMAPINFOHEADER followed by the pixel rows,
// bottom row first, each padded to 4 bytes) and the bitmap file that puts a
// 14-byte file header before it.  All fields little-endian, written one by
// one.  True-colour pictures only: 24 bits (blue, green, red) or 32 bits
// (blue, green, red, 0), no colour table.
#pragma once

#include <cstdint>
#include <string>

class QImage;

namespace kvdib {

constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr int FILE_HEADER_SIZE = 14;
constexpr int INFO_HEADER_SIZE = 40;

// The packed DIB of a picture at 24 or 32 bits a pixel; empty for a null
// picture, another bit count or compression BI_BITFIELDS.
std::string DDBToDIB(const QImage& image, std::uint32_t compression, int bitCount);

// The bitmap file of a packed DIB: "BM", file size, two reserved words,
// pixel offset (14 + header size + 4 x colour-table entries), then the DIB.
// Empty for an empty or short DIB.
std::string BitmapFile(const std::string& dib);

// Writes the bitmap file through a temporary renamed into place; false for
// no DIB or a file that cannot be written (`error`: the file layer's why).
bool WriteDIB(const std::string& file, const std::string& dib, std::string* error = nullptr);

} // namespace kvdib
