// The shape loaders' readers on arbitrary files: the input holds a .shp, a
// .shx and a .dbf (two 4-byte little-endian lengths, then the .shp and .shx
// bytes, the rest the .dbf), written to a private folder.  Every field of
// every record is read in every type, every shape with its parts; the
// vertex ranges must stay within the shape's vertices.
#include "shape_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

constexpr int kMaxShapes = 2000;
constexpr int kMaxRecords = 2000;

const std::string& Folder();

void RemoveFolder()
{
    for (const char* ext : {".shp", ".shx", ".dbf"})
        std::remove((Folder() + "/input" + ext).c_str());
    rmdir(Folder().c_str());
}

// A private folder for the files of one input, removed at exit (its name
// outlives the static destructors, which run before the exit handler).
const std::string& Folder()
{
    static const std::string* folder = [] {
        char pattern[] = "/tmp/fuzz-shape-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made)
            std::abort();
        std::atexit(RemoveFolder);
        return new std::string(made);
    }();
    return *folder;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

uint32_t Length(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    size_t shpSize = Length(data), shxSize = Length(data + 4);
    const uint8_t* rest = data + 8;
    size_t left = size - 8;
    shpSize = std::min(shpSize, left);
    shxSize = std::min(shxSize, left - shpSize);
    const std::string base = Folder() + "/input";
    WriteFile(base + ".shp", rest, shpSize);
    WriteFile(base + ".shx", rest + shpSize, shxSize);
    WriteFile(base + ".dbf", rest + shpSize + shxSize, left - shpSize - shxSize);

    xudbmgr::shape::DbfTable dbf;
    if (dbf.Open(base + ".dbf")) {
        long long sum = 0;
        for (int r = 0; r < std::min(dbf.RecordCount(), kMaxRecords); ++r)
            for (int j = 0; j < dbf.FieldCount(); ++j)
                sum += static_cast<long long>(dbf.String(r, j).size()) + dbf.Integer(r, j) +
                       static_cast<long long>(dbf.Double(r, j) != 0);
        (void)sum;
    }
    xudbmgr::shape::ShpFile shp;
    if (shp.Open(base + ".shp")) {
        xudbmgr::shape::Shape shape;
        for (int i = 0; i < std::min(shp.EntityCount(), kMaxShapes); ++i) {
            if (!shp.Read(i, shape))
                continue;
            if (shape.x.size() != shape.y.size())
                std::abort();
            long long outside = 0;
            double total = 0;
            for (const xudbmgr::shape::Run& r : shape.Runs(&outside)) {
                if (r.first < 0 || r.count < 0 || r.first + r.count > shape.Vertices() || outside < 0)
                    std::abort();
                for (int j = r.first; j < r.first + r.count; ++j)
                    total += shape.x[static_cast<size_t>(j)] + shape.y[static_cast<size_t>(j)];
            }
            (void)total;
        }
    }
    return 0;
}
