// CKv2DShotPointConverter: levels, the shot-point file and one fixed-column
// line per vertex in the UKOOA or the SEG-P1 layout.
#include "Kv2DShotPointConverter.h"

#include "KvDb2DItem.h"
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"

#include "KvConvText_p.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using kvconv::Left;
using kvconv::Right;
using kvconv::Whole;

namespace
{

struct Angle
{
    int degrees = 0, minutes = 0;
    double seconds = 0.0;
};

Angle Split(double value)
{
    Angle a;
    CKvUtilLLdrv::GetDegMinSec(value, a.degrees, a.minutes, a.seconds);
    a.degrees = std::abs(a.degrees);
    return a;
}

// UKOOA seconds with one decimal.  Seconds that come to 60.0 at one
// decimal (59.96) carry into the minutes, and 60 minutes into the degrees,
// as the split carries at two decimals: no angle is written with 60
// seconds.
std::string Tenths(Angle& a)
{
    long long tenths = std::llround(a.seconds * 10.0);
    if (tenths >= 600) {
        tenths -= 600;
        if (++a.minutes == 60) {
            a.minutes = 0;
            ++a.degrees;
        }
    }
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// SEG-P1 seconds: hundredths with an implied point and no leading zero
// (45.37 -> 4537).  The seconds are rounded to hundredths already: their
// digits are taken from the rounded count, not from truncated products
// that the binary fraction would leave one short.
std::string HundredthsDigits(double seconds)
{
    const long long hundredths = std::llround(seconds * 100.0);
    return std::to_string(hundredths / 100) + std::to_string(hundredths / 10 % 10) + std::to_string(hundredths % 10);
}

} // namespace

CKv2DShotPointConverter::CKv2DShotPointConverter(E2dAsciiType type) : m_eAsciiType(type) {}

CKv2DShotPointConverter::~CKv2DShotPointConverter() = default;

bool CKv2DShotPointConverter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    return kind == 1 ? Open2DFile() : true;
}

bool CKv2DShotPointConverter::V_Close(int kind, int, int)
{
    // The close reports whether the file could be written.
    return kind == 3 ? Close2DFile() : true;
}

bool CKv2DShotPointConverter::Open2DFile()
{
    const std::string suffix = BuildExportFileMoniker();
    if (m_eLayer != L_2D_SHOTPOINTS)
        return true;
    if (m_bFileOpen)
        return true;
    m_strFileName = ClaimFileName(m_strMapName + "_" + "shotpoint" + suffix + ".txt");
    if (!CreateExportFile(m_ofs2D, m_strFileName, "Fail to create 2D ASCII file - "))
        return false;
    m_bFileOpen = true;
    V_AddHeaderInfo(&m_ofs2D.Stream());
    return true;
}

bool CKv2DShotPointConverter::Close2DFile()
{
    return CommitExportFile(m_ofs2D, m_bFileOpen, "2D ASCII");
}

bool CKv2DShotPointConverter::Convert2DItem(CKvDataItem* item)
{
    auto* line = dynamic_cast<CKvDb2DItem*>(item);
    if (!line || !m_bFileOpen || (m_eAsciiType != E2D_UKOOA && m_eAsciiType != E2D_SEGP1))
        return true;
    const std::vector<CKvDispPoint> points = line->GetPointsList();
    const std::vector<int> numbers = line->GetPointNum();
    const std::vector<std::string> reshot = line->GetReshot();
    const std::vector<int> water = line->GetWaterDepth();
    const int projection = m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;
    std::string year = line->GetYearShot();
    if (year.size() == 4)
        year = year.substr(2);
    const std::string number = line->GetLineNum();
    const std::string version = std::to_string(line->GetVersion());
    // The vertex lists run together: the lines stop at the shortest.
    const size_t count = std::min({points.size(), numbers.size(), reshot.size(), water.size()});
    for (size_t i = 0; i < count; ++i) {
        const double latitude = points[i].GetX(), longitude = points[i].GetY();
        Angle lat = Split(latitude), lon = Split(longitude);
        const std::string ns = latitude >= 0.0 ? "N" : "S", ew = longitude >= 0.0 ? "E" : "W";
        double x = 0.0, y = 0.0;
        CKvUtilLLdrv::LLdrv(latitude, longitude, &x, &y, projection, 0, 1, 100.0f, 0.0f, 0.0f);
        const std::string grid = Right(Whole(x), 8) + Right(Whole(y), 8) + Right(std::to_string(water[i]), 5);
        std::string text;
        if (m_eAsciiType == E2D_UKOOA) {
            const std::string latSeconds = Tenths(lat), lonSeconds = Tenths(lon);
            text = Left(number, 16) + Right(std::to_string(numbers[i]), 7) + Left(reshot[i], 1) +
                   Right(std::to_string(lat.degrees), 3) + Right(std::to_string(lat.minutes), 2) +
                   Right(latSeconds, 4) + ns + Right(std::to_string(lon.degrees), 3) +
                   Right(std::to_string(lon.minutes), 2) + Right(lonSeconds, 4) + ew + grid + std::string(15, ' ') +
                   version;
        } else {
            text = " " + Left(number, 16) + Right(std::to_string(numbers[i]), 8) + Left(reshot[i], 1) +
                   Right(std::to_string(lat.degrees), 2) + Right(std::to_string(lat.minutes), 2) +
                   Right(HundredthsDigits(lat.seconds), 4) + ns + Right(std::to_string(lon.degrees), 3) +
                   Right(std::to_string(lon.minutes), 2) + Right(HundredthsDigits(lon.seconds), 4) + ew + grid +
                   Right(year, 2) + "  1" + " 0" + " 0" + " 0" + "   " + version;
        }
        m_ofs2D.Line(text);
    }
    return true;
}
