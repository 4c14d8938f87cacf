// NADCON datum shifts between NAD27 and NAD83.
//
// The shifts come from the National Geodetic Survey's NADCON grids: per
// area a pair of binary files of latitude shifts (".las") and longitude
// shifts (".los", positive west), in arc-seconds.  Both files share one
// layout of fixed records of (NC + 1) * 4 bytes, little-endian:
//   record 0      56 bytes of text, 8 bytes of program name, NC, NR, NZ as
//                 int32, XMIN, DX, YMIN, DY, ANGLE as float32 (degrees)
//   record r>=1   4 unused bytes, then NC float32 shifts of row r, columns
//                 west to east; rows run south to north.
// A forward shift interpolates bilinearly between the four grid nodes around
// the point (NADCON's own method); the inverse iterates the forward shift.
//
// The seven areas are searched in a fixed order, so the small Alaskan
// islands come before Alaska itself.  Area headers are read once per
// initialisation; the grid pair of the area in use stays mapped until
// another area is needed or NadconClean() runs.
#include "gdrv.h"

#include "gdrv_internal.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kAreaCount = 7;
constexpr const char* kAreaNames[kAreaCount] = {"conus", "hawaii", "prvi", "stlrnc", "stgeorge", "stpaul", "alaska"};

// Status values of the two shift functions.
constexpr int kStatusShifted = 0;
constexpr int kStatusOutside = 1;    // no grid area holds the point
constexpr int kStatusNoShift = 2;    // grid files unreadable, or the inverse did not converge

constexpr int kInversePasses = 10;
constexpr double kInverseTolerance = 1e-9; // degrees

constexpr size_t kHeaderBytes = 96;
constexpr int32_t kMaxGridDimension = 1 << 20;

uint32_t LoadLE32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

float LoadFloat(const unsigned char* p)
{
    return std::bit_cast<float>(LoadLE32(p));
}

struct GridHeader
{
    int32_t nc = 0;   // columns
    int32_t nr = 0;   // rows
    int32_t nz = 0;
    float xmin = 0;   // longitude of the first column, degrees east
    float dx = 0;
    float ymin = 0;   // latitude of the first row
    float dy = 0;
    float angle = 0;

    bool operator==(const GridHeader&) const = default;
};

// The grid area as the search and the interpolation need it.
struct Area
{
    double xmin = 0;
    double xmax = 0;
    double ymin = 0;
    double ymax = 0;
    double dx = 0;   // |DX|
    double dy = 0;   // |DY|
    int nc = 0;
    int nr = 0;
};

// A grid file mapped read-only.
class MappedGrid
{
public:
    ~MappedGrid() { Close(); }

    // Maps the file when it holds at least `needed` bytes.
    bool Open(const std::string& path, uint64_t needed)
    {
        Close();
        const int fd = kvfs::OpenFd(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0 && needed > 0 && static_cast<uint64_t>(st.st_size) >= needed;
        if (ok) {
            void* map = ::mmap(nullptr, static_cast<size_t>(needed), PROT_READ, MAP_PRIVATE, fd, 0);
            ok = map != MAP_FAILED;
            if (ok) {
                m_data = static_cast<const unsigned char*>(map);
                m_size = static_cast<size_t>(needed);
            }
        }
        kvfs::CloseFd(fd);
        return ok;
    }

    void Close()
    {
        if (m_data)
            ::munmap(const_cast<unsigned char*>(m_data), m_size);
        m_data = nullptr;
        m_size = 0;
    }

    float At(size_t offset) const { return LoadFloat(m_data + offset); }

private:
    const unsigned char* m_data = nullptr;
    size_t m_size = 0;
};

struct NadconState
{
    Area areas[kAreaCount];
    int openArea = -1;
    MappedGrid las;
    MappedGrid los;
    bool initPending = true;
};

NadconState& State()
{
    static NadconState state;
    return state;
}

std::string GridPath(int area, const char* extension)
{
    const std::string relative = std::string("\\template\\") + kAreaNames[area] + extension;
    return gdrv::HomeFile(relative.c_str());
}

enum class HeaderRead { Ok, Missing, Unusable };

HeaderRead ReadHeader(const std::string& path, GridHeader& header)
{
    FILE* file = kvfs::OpenFile(path, "rb");
    if (!file)
        return HeaderRead::Missing;
    unsigned char bytes[kHeaderBytes];
    const bool complete = std::fread(bytes, 1, kHeaderBytes, file) == kHeaderBytes;
    std::fclose(file);
    if (!complete)
        return HeaderRead::Unusable;
    header.nc = static_cast<int32_t>(LoadLE32(bytes + 64));
    header.nr = static_cast<int32_t>(LoadLE32(bytes + 68));
    header.nz = static_cast<int32_t>(LoadLE32(bytes + 72));
    header.xmin = LoadFloat(bytes + 76);
    header.dx = LoadFloat(bytes + 80);
    header.ymin = LoadFloat(bytes + 84);
    header.dy = LoadFloat(bytes + 88);
    header.angle = LoadFloat(bytes + 92);
    return HeaderRead::Ok;
}

void ReportMissing(const std::string& path)
{
    const std::string text = path + " not found.  Conversions may not be computed.";
    KvShowMessage(text.c_str(), "File not Found", KV_MB_OK | KV_MB_ICONWARNING);
}

// A header whose grid can be addressed: at least two nodes each way, finite
// non-zero spacings, and a size that fits the record arithmetic.
bool Addressable(const GridHeader& h)
{
    return h.nc >= 2 && h.nr >= 2 && h.nc <= kMaxGridDimension && h.nr <= kMaxGridDimension &&
           std::isfinite(h.xmin) && std::isfinite(h.ymin) && std::isfinite(h.dx) && std::isfinite(h.dy) &&
           h.dx != 0.0f && h.dy != 0.0f;
}

Area AreaFromHeader(const GridHeader& h)
{
    Area area;
    area.xmin = h.xmin;
    area.xmax = h.xmin + (h.nc - 1) * static_cast<double>(h.dx);
    area.ymin = h.ymin;
    area.ymax = h.ymin + (h.nr - 1) * static_cast<double>(h.dy);
    area.dx = std::fabs(static_cast<double>(h.dx));
    area.dy = std::fabs(static_cast<double>(h.dy));
    area.nc = h.nc;
    area.nr = h.nr;
    return area;
}

// Reads the headers of every area; an area whose files are missing, short
// or disagree stays all zero and so never holds a point.
void LoadAreaTable(NadconState& state)
{
    for (int i = 0; i < kAreaCount; ++i) {
        state.areas[i] = Area();
        const std::string lasPath = GridPath(i, ".las");
        const std::string losPath = GridPath(i, ".los");
        GridHeader las;
        GridHeader los;
        const HeaderRead lasRead = ReadHeader(lasPath, las);
        if (lasRead == HeaderRead::Missing)
            ReportMissing(lasPath);
        const HeaderRead losRead = ReadHeader(losPath, los);
        if (losRead == HeaderRead::Missing)
            ReportMissing(losPath);
        if (lasRead == HeaderRead::Ok && losRead == HeaderRead::Ok && las == los && Addressable(las))
            state.areas[i] = AreaFromHeader(las);
    }
}

int FindArea(const NadconState& state, double x, double y)
{
    for (int i = 0; i < kAreaCount; ++i) {
        const Area& a = state.areas[i];
        if (a.xmin < x && x < a.xmax && a.ymin < y && y < a.ymax)
            return i;
    }
    return -1;
}

void CloseGrids(NadconState& state)
{
    state.las.Close();
    state.los.Close();
    state.openArea = -1;
}

bool OpenArea(NadconState& state, int area)
{
    if (state.openArea == area)
        return true;
    CloseGrids(state);
    const Area& a = state.areas[area];
    const uint64_t needed = static_cast<uint64_t>(a.nr + 1) * static_cast<uint64_t>(a.nc + 1) * 4u;
    if (!state.las.Open(GridPath(area, ".las"), needed) || !state.los.Open(GridPath(area, ".los"), needed)) {
        CloseGrids(state);
        return false;
    }
    state.openArea = area;
    return true;
}

// Bilinear interpolation between nodes (row, col), (row, col + 1),
// (row + 1, col) and (row + 1, col + 1); rows and columns count from 1.
double Interpolate(const MappedGrid& grid, int nc, int row, int col, double fc, double fr)
{
    const size_t record = static_cast<size_t>(nc + 1) * 4u;
    const size_t base = static_cast<size_t>(row) * record + static_cast<size_t>(col) * 4u;
    const double t1 = grid.At(base);
    const double t2 = grid.At(base + 4);
    const double t3 = grid.At(base + record);
    const double t4 = grid.At(base + record + 4);
    return t1 + (t2 - t1) * fc + (t3 - t1) * fr + (t4 - t3 - t2 + t1) * fc * fr;
}

enum class Shift { Done, Outside, Unreadable };

// NAD27 to NAD83 at (x longitude, y latitude), degrees.
Shift ForwardShift(double x, double y, double& xOut, double& yOut)
{
    NadconState& state = State();
    if (state.initPending) {
        LoadAreaTable(state);
        state.initPending = false;
    }
    const int area = FindArea(state, x, y);
    if (area < 0)
        return Shift::Outside;
    if (!OpenArea(state, area))
        return Shift::Unreadable;

    const Area& a = state.areas[area];
    const double c = (x - a.xmin) / a.dx + 1.0;
    const double r = (y - a.ymin) / a.dy + 1.0;
    // A point just inside the last column or row can round onto it; the cell
    // below it then gives the same value at fraction 1.
    const int col = std::min(static_cast<int>(c), a.nc - 1);
    const int row = std::min(static_cast<int>(r), a.nr - 1);
    const double fc = c - col;
    const double fr = r - row;

    const double latShift = Interpolate(state.las, a.nc, row, col, fc, fr);
    const double lonShift = Interpolate(state.los, a.nc, row, col, fc, fr);
    yOut = y + latShift / 3600.0;
    xOut = x - lonShift / 3600.0;
    return Shift::Done;
}

int StatusOf(Shift shift)
{
    switch (shift) {
    case Shift::Done:
        return kStatusShifted;
    case Shift::Outside:
        return kStatusOutside;
    case Shift::Unreadable:
        break;
    }
    return kStatusNoShift;
}

} // namespace

extern "C" void Nadcon27To83(double longitude, double latitude, double* longitudeOut, double* latitudeOut,
                             int* status)
{
    double x = 0;
    double y = 0;
    const Shift shift = ForwardShift(longitude, latitude, x, y);
    if (shift == Shift::Done) {
        *longitudeOut = x;
        *latitudeOut = y;
    }
    *status = StatusOf(shift);
}

// Fixed-point iteration: move the estimate by the miss of its forward shift
// until the shifted estimate meets the target.  An estimate outside every
// area stays outside on the next pass, so the search ends there.
extern "C" void Nadcon83To27(double longitude, double latitude, double* longitudeOut, double* latitudeOut,
                             int* status)
{
    *status = kStatusShifted;
    double ex = longitude;
    double ey = latitude;
    for (int pass = 0; pass < kInversePasses; ++pass) {
        double px = 0;
        double py = 0;
        const Shift shift = ForwardShift(ex, ey, px, py);
        if (shift != Shift::Done) {
            *status = StatusOf(shift);
            break;
        }
        const double dx = std::fabs(longitude - px);
        const double dy = std::fabs(latitude - py);
        if (dx <= kInverseTolerance && dy <= kInverseTolerance) {
            *longitudeOut = ex;
            *latitudeOut = ey;
            return;
        }
        if (dx > kInverseTolerance)
            ex += longitude - px;
        if (dy > kInverseTolerance)
            ey += latitude - py;
        if (pass == kInversePasses - 1)
            *status = kStatusNoShift;
    }
    *longitudeOut = longitude;
    *latitudeOut = latitude;
}

extern "C" void NadconClean(void)
{
    NadconState& state = State();
    CloseGrids(state);
    for (Area& area : state.areas)
        area = Area();
    state.initPending = true;
}
