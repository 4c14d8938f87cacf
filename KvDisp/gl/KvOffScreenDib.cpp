// Packing pictures as Windows device-independent bitmaps and writing them
// as bitmap files.
#include "KvOffScreenDib_p.h"

#include "kvfs.h"

#include <QImage>

namespace {

void Put16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t Get32(const std::string& in, size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<size_t>(i)]);
    return value;
}

// Colour-table entries a header announces: 2 to the bit count up to 8 bits.
std::uint32_t ColourEntries(std::uint16_t bitCount)
{
    return bitCount <= 8 ? (1u << bitCount) : 0u;
}

} // namespace

namespace kvdib {

std::string DDBToDIB(const QImage& image, std::uint32_t compression, int bitCount)
{
    if (image.isNull() || compression == BI_BITFIELDS || compression != BI_RGB ||
        (bitCount != 24 && bitCount != 32))
        return std::string();
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(rgb.width());
    const std::uint32_t height = static_cast<std::uint32_t>(rgb.height());
    const std::uint32_t stride = ((width * static_cast<std::uint32_t>(bitCount) + 31) & ~31u) / 8;

    std::string dib;
    dib.reserve(INFO_HEADER_SIZE + static_cast<size_t>(stride) * height);
    Put32(dib, INFO_HEADER_SIZE);
    Put32(dib, width);
    Put32(dib, height); // positive: the bottom row comes first
    Put16(dib, 1);      // planes
    Put16(dib, static_cast<std::uint16_t>(bitCount));
    Put32(dib, compression);
    Put32(dib, stride * height); // image size
    Put32(dib, 0);               // pixels per metre, x and y
    Put32(dib, 0);
    Put32(dib, 0); // colours used
    Put32(dib, 0); // colours important

    const int bytesPerPixel = bitCount / 8;
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::string row;
        row.reserve(stride);
        for (std::uint32_t x = 0; x < width; ++x) {
            row.push_back(static_cast<char>(qBlue(line[x])));
            row.push_back(static_cast<char>(qGreen(line[x])));
            row.push_back(static_cast<char>(qRed(line[x])));
            if (bytesPerPixel == 4)
                row.push_back('\0');
        }
        row.resize(stride, '\0');
        dib += row;
    }
    return dib;
}

std::string BitmapFile(const std::string& dib)
{
    if (dib.size() < static_cast<size_t>(INFO_HEADER_SIZE))
        return std::string();
    const std::uint32_t headerSize = Get32(dib, 0);
    const std::uint16_t bitCount =
        static_cast<std::uint16_t>(static_cast<unsigned char>(dib[14]) | (static_cast<unsigned char>(dib[15]) << 8));
    std::string file;
    file.reserve(FILE_HEADER_SIZE + dib.size());
    file += "BM";
    Put32(file, static_cast<std::uint32_t>(dib.size() + FILE_HEADER_SIZE));
    Put16(file, 0);
    Put16(file, 0);
    Put32(file, FILE_HEADER_SIZE + headerSize + 4 * ColourEntries(bitCount));
    file += dib;
    return file;
}

bool WriteDIB(const std::string& file, const std::string& dib, std::string* error)
{
    const std::string bytes = BitmapFile(dib);
    if (bytes.empty() || file.empty())
        return false;
    return kvfs::WriteFileAtomic(kvfs::NativePath(file), bytes, error);
}

} // namespace kvdib
