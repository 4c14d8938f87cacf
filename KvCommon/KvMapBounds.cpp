// CKvMapBounds: degree/minute/second texts of the corners, extents, and the
// conversion of one set of corners into the other.
#include "KvMapBounds.h"

#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kGridTolerance = 0.009;
constexpr double kDegreeTolerance = 9e-9;

// Degrees and seconds read as decimal numbers, minutes as a whole number;
// a text that is no number reads as 0.
double DegreesFromTexts(const std::string& d, const std::string& m, const std::string& s)
{
    const long minutes = std::strtol(m.c_str(), nullptr, 10);
    const int wholeMinutes = minutes > 1000000 ? 1000000 : minutes < -1000000 ? -1000000 : static_cast<int>(minutes);
    double result = 0.0;
    CKvUtilLLdrv::GetDegDeg(result, std::atof(d.c_str()), wholeMinutes, std::atof(s.c_str()));
    return result;
}

// Degrees and minutes as plain integers, seconds with six decimals.  A
// value between -1 and 0 writes its degrees as "-0" so that the sign
// survives reading the texts back.
void TextsFromDegrees(double value, std::string& d, std::string& m, std::string& s)
{
    int degrees = 0, minutes = 0;
    double seconds = 0.0;
    CKvUtilLLdrv::GetDegMinSec(value, degrees, minutes, seconds);
    d = degrees == 0 && value < 0.0 ? "-0" : std::to_string(degrees);
    m = std::to_string(minutes);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", seconds);
    s = buffer;
}

int UnitsFlag(bool feet)
{
    return feet ? 0 : 1;
}

} // namespace

CKvMapBounds::CKvMapBounds() = default;

CKvMapBounds::~CKvMapBounds() = default;

void CKvMapBounds::SetMinLL(const std::string& latD, const std::string& latM, const std::string& latS,
                            const std::string& lonD, const std::string& lonM, const std::string& lonS)
{
    m_minLL.SetY(DegreesFromTexts(latD, latM, latS));
    m_minLL.SetX(DegreesFromTexts(lonD, lonM, lonS));
}

void CKvMapBounds::SetMaxLL(const std::string& latD, const std::string& latM, const std::string& latS,
                            const std::string& lonD, const std::string& lonM, const std::string& lonS)
{
    m_maxLL.SetY(DegreesFromTexts(latD, latM, latS));
    m_maxLL.SetX(DegreesFromTexts(lonD, lonM, lonS));
}

void CKvMapBounds::GetMinLL(std::string& latD, std::string& latM, std::string& latS, std::string& lonD,
                            std::string& lonM, std::string& lonS)
{
    TextsFromDegrees(m_minLL.GetY(), latD, latM, latS);
    TextsFromDegrees(m_minLL.GetX(), lonD, lonM, lonS);
}

void CKvMapBounds::GetMaxLL(std::string& latD, std::string& latM, std::string& latS, std::string& lonD,
                            std::string& lonM, std::string& lonS)
{
    TextsFromDegrees(m_maxLL.GetY(), latD, latM, latS);
    TextsFromDegrees(m_maxLL.GetX(), lonD, lonM, lonS);
}

void CKvMapBounds::GetWidthHeightLL(std::string& hD, std::string& hM, std::string& hS, std::string& wD,
                                    std::string& wM, std::string& wS)
{
    TextsFromDegrees(m_maxLL.GetY() - m_minLL.GetY(), hD, hM, hS);
    TextsFromDegrees(m_maxLL.GetX() - m_minLL.GetX(), wD, wM, wS);
}

void CKvMapBounds::UpdateLLMax(const std::string& hD, const std::string& hM, const std::string& hS,
                               const std::string& wD, const std::string& wM, const std::string& wS)
{
    UpdateLLMax(DegreesFromTexts(hD, hM, hS), DegreesFromTexts(wD, wM, wS));
}

void CKvMapBounds::UpdateLLMax(double height, double width)
{
    m_maxLL.SetY(m_minLL.GetY() + height);
    m_maxLL.SetX(m_minLL.GetX() + width);
}

void CKvMapBounds::UpdateXYMax(const std::string& width, const std::string& height)
{
    UpdateXYMax(std::atof(width.c_str()), std::atof(height.c_str()));
}

void CKvMapBounds::UpdateXYMax(double width, double height)
{
    m_maxXY.SetX(m_minXY.GetX() + width);
    m_maxXY.SetY(m_minXY.GetY() + height);
}

void CKvMapBounds::PopulateXY()
{
    CKvUtilLLdrv::SetRectLat(m_dRectifyingLat);
    CKvUtilLLdrv::SetRectLon(m_dRectifyingLon);
    const int units = UnitsFlag(m_bFeet);
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    CKvUtilLLdrv::LLdrv(m_minLL.GetY(), m_minLL.GetX(), &minX, &minY, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(m_maxLL.GetY(), m_maxLL.GetX(), &maxX, &maxY, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    const bool same = std::fabs(minX - m_minXY.GetX()) <= kGridTolerance &&
                      std::fabs(minY - m_minXY.GetY()) <= kGridTolerance &&
                      std::fabs(maxX - m_maxXY.GetX()) <= kGridTolerance &&
                      std::fabs(maxY - m_maxXY.GetY()) <= kGridTolerance;
    if (same)
        return;
    m_minXY.SetX(minX);
    m_minXY.SetY(minY);
    m_maxXY.SetX(maxX);
    m_maxXY.SetY(maxY);
}

void CKvMapBounds::PopulateLL()
{
    CKvUtilLLdrv::SetRectLat(m_dRectifyingLat);
    CKvUtilLLdrv::SetRectLon(m_dRectifyingLon);
    const int units = UnitsFlag(m_bFeet);
    double minLat = 0.0, minLon = 0.0, maxLat = 0.0, maxLon = 0.0;
    CKvUtilLLdrv::XYdrv(m_minXY.GetX(), m_minXY.GetY(), &minLat, &minLon, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::XYdrv(m_maxXY.GetX(), m_maxXY.GetY(), &maxLat, &maxLon, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    const bool same = std::fabs(minLon - m_minLL.GetX()) <= kDegreeTolerance &&
                      std::fabs(minLat - m_minLL.GetY()) <= kDegreeTolerance &&
                      std::fabs(maxLon - m_maxLL.GetX()) <= kDegreeTolerance &&
                      std::fabs(maxLat - m_maxLL.GetY()) <= kDegreeTolerance;
    if (same)
        return;
    m_minLL.SetX(minLon);
    m_minLL.SetY(minLat);
    m_maxLL.SetX(maxLon);
    m_maxLL.SetY(maxLat);
}

double CKvMapBounds::GetMapCenterAngle()
{
    if (m_bXYBounded)
        return 0.0;
    const double centralLon = (m_maxLL.GetX() + m_minLL.GetX()) * 0.5;
    const int units = UnitsFlag(m_bFeet);
    double upperX = 0.0, upperY = 0.0, lowerX = 0.0, lowerY = 0.0;
    CKvUtilLLdrv::LLdrv(m_maxLL.GetY(), centralLon, &upperX, &upperY, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    CKvUtilLLdrv::LLdrv(m_minLL.GetY(), centralLon, &lowerX, &lowerY, m_nPrimeProj, units, 1, 100.0f, 0.0f, 0.0f);
    const CKvDispPoint lower(lowerX, lowerY, 0.0, true);
    const CKvDispPoint upper(upperX, upperY, 0.0, true);
    return CKvUtilGeo::FindAngle(lower, upper) - 90.0;
}

void CKvMapBounds::SetMapName(const std::string& name)
{
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        m_strMapName.clear();
        return;
    }
    m_strMapName = name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void CKvMapBounds::ResetABEVec()
{
    m_vecPickArea.clear();
    m_vecPickBlock.clear();
    m_vecPickExt.clear();
}

std::vector<std::pair<std::string, std::string>> CKvMapBounds::GetPickedBlocks() const
{
    // a pick of one block keeps no block for ALL; several picks pair up
    std::vector<std::pair<std::string, std::string>> picked;
    for (size_t i = 0; i < m_vecPickArea.size(); ++i) {
        const std::string block = i < m_vecPickBlock.size() ? m_vecPickBlock[i] : std::string();
        picked.emplace_back(m_vecPickArea[i], block == "ALL" ? std::string() : block);
    }
    return picked;
}
