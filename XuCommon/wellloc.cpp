// Well location from area, block and offsets and back: the block search
// export (getwellb8_n), compwelloc and its variant for outside callers
// DiziWellLocByAreaBlkExt.  Offsets are whole feet from the north (N) or
// south line and from the east (E) or west line of the block's bounding
// box on the grid of the zone in ll2.
#include "blocksearch_p.h"
#include "xucommon_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kAreaChars = 5;
constexpr double kBoxSentinel = 999999999.0;
constexpr int kStatusNotFound = -1;
constexpr int kStatusNoCorner = -5;

enum Corner { kNE = 0, kSE = 1, kSW = 2, kNW = 3 };

struct Box
{
    double xmin = kBoxSentinel;
    double xmax = -kBoxSentinel;
    double ymin = kBoxSentinel;
    double ymax = -kBoxSentinel;
};

Box GridBox(const Block& b)
{
    Box box;
    for (std::size_t i = 0; i < b.lat.size(); ++i) {
        const GridPoint p = ToGrid(b.lat[i], b.lon[i]);
        box.xmin = std::min(box.xmin, p.x);
        box.xmax = std::max(box.xmax, p.x);
        box.ymin = std::min(box.ymin, p.y);
        box.ymax = std::max(box.ymax, p.y);
    }
    return box;
}

bool HasNorth(const Block& b) { return b.corners[kNE] || b.corners[kNW]; }
bool HasSouth(const Block& b) { return b.corners[kSE] || b.corners[kSW]; }
bool HasEast(const Block& b) { return b.corners[kNE] || b.corners[kSE]; }
bool HasWest(const Block& b) { return b.corners[kSW] || b.corners[kNW]; }

// The work of compwelloc on plain values.
struct Request
{
    int mode = 0;
    int kind = 1;
    std::string area;
    int block = 0;
    std::string ext;
    double lat = 0.0;
    double lon = 0.0;
    double x = 0.0;
    double y = 0.0;
    int nsDistance = 0;
    char nsLetter = ' ';
    int ewDistance = 0;
    char ewLetter = ' ';
    int status = 0;
};

// Puts back slots 3 (when it was not 0), 4 and 5 of ll2.
class ConversionGuard
{
public:
    ConversionGuard() : m_direction(ll2[2]), m_in(ll2[3]), m_out(ll2[4]) {}
    ~ConversionGuard()
    {
        if (m_direction != 0)
            ll2[2] = m_direction;
        ll2[3] = m_in;
        ll2[4] = m_out;
    }

private:
    int m_direction;
    int m_in;
    int m_out;
};

// Search statuses -1 and -3 end the work with -1 and -5.
bool Usable(const Block& b, Request& r)
{
    if (b.status == kBlockNotFound) {
        r.status = kStatusNotFound;
        return false;
    }
    if (b.status == kBlockUnusable) {
        r.status = kStatusNoCorner;
        return false;
    }
    return true;
}

void LocationFromOffsets(Request& r, const Logon* logon)
{
    const Block b = SearchByBlock(r.area.substr(0, kAreaChars), r.block, r.ext, logon);
    if (!Usable(b, r))
        return;
    const bool north = r.nsLetter == 'N';
    const bool east = r.ewLetter == 'E';
    if (!(north ? HasNorth(b) : HasSouth(b)) || !(east ? HasEast(b) : HasWest(b))) {
        r.status = kStatusNoCorner;
        return;
    }
    const Box box = GridBox(b);
    const double refX = east ? box.xmax : box.xmin;
    const double refY = north ? box.ymax : box.ymin;
    r.y = std::round(north ? refY - r.nsDistance : refY + r.nsDistance);
    r.x = std::round(east ? refX - r.ewDistance : refX + r.ewDistance);
    ToGeographic(r.x, r.y, r.lat, r.lon);
    r.status = 0;
}

void OffsetsFromLocation(Request& r, const Logon* logon)
{
    if (r.mode == 1) {
        const GridPoint p = ToGrid(r.lat, r.lon);
        r.x = p.x;
        r.y = p.y;
    } else {
        ToGeographic(r.x, r.y, r.lat, r.lon);
    }
    const Block b = SearchByPoint(r.lat, r.lon, logon);
    if (!Usable(b, r))
        return;
    r.area = b.area;
    r.block = b.number;
    r.ext = b.ext;
    if (r.kind == 2)
        return;

    const Box box = GridBox(b);
    const double h = std::fabs(box.ymax - box.ymin) / 2.0;
    const double w = std::fabs(box.xmax - box.xmin) / 2.0;
    bool north = !(r.y < box.ymin + h);
    if (north && !HasNorth(b))
        north = false;
    else if (!north && !HasSouth(b))
        north = true;
    bool east = !(r.x < box.xmin + w);
    if (east && !HasEast(b))
        east = false;
    else if (!east && !HasWest(b))
        east = true;
    r.nsLetter = north ? 'N' : 'S';
    r.ewLetter = east ? 'E' : 'W';
    const double refX = east ? box.xmax : box.xmin;
    const double refY = north ? box.ymax : box.ymin;
    r.nsDistance = static_cast<int>(std::trunc(std::fabs(refY - r.y)));
    r.ewDistance = static_cast<int>(std::trunc(std::fabs(refX - r.x)));
}

void Locate(Request& r, const Logon* logon)
{
    ConversionGuard guard;
    if (r.mode == 3) {
        if (r.kind != 2)
            LocationFromOffsets(r, logon);
    } else if (r.mode == 1 || r.mode == 2) {
        OffsetsFromLocation(r, logon);
    }
}

char FirstChar(const char* field, const int* width)
{
    return field && Width(width) > 0 ? field[0] : ' ';
}

} // namespace

extern "C" {

void getwellb8_n(double* lat, double* lon, const int* kind, char* area, const int* alen, int* block, char* ext,
                 const int* elen, int* nvert, const int* /*unused1*/, const int* /*unused2*/, double* vlat,
                 double* vlon, int* corners, int* status)
{
    Block b;
    if (kind && *kind == 2) {
        AssignField(area, Width(alen), "");
        *block = 0;
        AssignField(ext, Width(elen), "");
        b = SearchByPoint(*lat, *lon, nullptr);
    } else {
        b = SearchByBlock(std::string(CText(area, std::min(Width(alen), kAreaChars))), *block,
                          std::string(CText(ext, Width(elen))), nullptr);
    }
    *status = b.status;
    if (b.status == kBlockNotFound)
        return;
    AssignField(area, Width(alen), b.area);
    *block = b.number;
    AssignField(ext, Width(elen), b.ext);
    *nvert = static_cast<int>(b.lat.size());
    std::copy(b.lat.begin(), b.lat.end(), vlat);
    std::copy(b.lon.begin(), b.lon.end(), vlon);
    std::copy(b.corners, b.corners + 4, corners);
}

void compwelloc(const int* mode, const int* kind, char* area, const int* alen, int* block, char* ext, const int* elen,
                double* lat, double* lon, double* x, double* y, int* nsdist, char* nslet, const int* nslen,
                int* ewdist, char* ewlet, const int* ewlen, int* status)
{
    Request r;
    r.mode = *mode;
    r.kind = kind ? *kind : 1;
    r.area = std::string(CText(area, Width(alen)));
    r.block = *block;
    r.ext = std::string(CText(ext, Width(elen)));
    r.lat = *lat;
    r.lon = *lon;
    r.x = *x;
    r.y = *y;
    r.nsDistance = *nsdist;
    r.nsLetter = FirstChar(nslet, nslen);
    r.ewDistance = *ewdist;
    r.ewLetter = FirstChar(ewlet, ewlen);
    r.status = *status;
    Locate(r, nullptr);

    *status = r.status;
    *lat = r.lat;
    *lon = r.lon;
    *x = r.x;
    *y = r.y;
    if (r.mode == 1 || r.mode == 2) {
        AssignField(area, Width(alen), r.area);
        *block = r.block;
        AssignField(ext, Width(elen), r.ext);
        *nsdist = r.nsDistance;
        *ewdist = r.ewDistance;
        if (Width(nslen) > 0)
            *nslet = r.nsLetter;
        if (Width(ewlen) > 0)
            *ewlet = r.ewLetter;
    }
}

void DiziWellLocByAreaBlkExt(const int* zone, const int* mode, const int* kind, char* area, int* block, char* ext,
                             double* lat, double* lon, double* x, double* y, int* nsdist, char* nslet, int* ewdist,
                             char* ewlet, int* status, const char* user, const char* password, const char* service,
                             char* out1, char* out2, char* out3, char* out4)
{
    constexpr std::size_t kAreaBuffer = 6;
    constexpr std::size_t kExtBuffer = 3;
    ll2[0] = *zone;
    const Logon logon{std::string(CText(user)), std::string(CText(password)), std::string(CText(service))};
    Request r;
    r.mode = *mode;
    r.kind = kind ? *kind : 1;
    r.area = std::string(CText(area, kAreaBuffer - 1));
    r.block = *block;
    r.ext = std::string(CText(ext, kExtBuffer - 1));
    r.lat = *lat;
    r.lon = *lon;
    r.x = *x;
    r.y = *y;
    r.nsDistance = *nsdist;
    r.nsLetter = nslet ? *nslet : ' ';
    r.ewDistance = *ewdist;
    r.ewLetter = ewlet ? *ewlet : ' ';
    r.status = *status;
    Locate(r, &logon);

    *status = r.status;
    *lat = r.lat;
    *lon = r.lon;
    *x = r.x;
    *y = r.y;
    if (r.mode == 1 || r.mode == 2) {
        CopyTerminated(area, kAreaBuffer, r.area);
        *block = r.block;
        CopyTerminated(ext, kExtBuffer, r.ext);
        *nsdist = r.nsDistance;
        *ewdist = r.ewDistance;
        *nslet = r.nsLetter;
        *ewlet = r.ewLetter;
    }
    for (char* out : {out1, out2, out3, out4})
        if (out)
            *out = '\0';
}

} // extern "C"
