// The bounds block of a map: one "KEY value" line per field of the map's
// bounds, in a fixed order.  It is read by position, line by line: only the
// optional "US_FT_MAP" and "MAP_PICKCUSTOMFLG" keys and the pick lines' keys
// are compared, and a line whose value is not what its place asks for is
// named and gives 0.  A line that is no bounds line at all (one word alone,
// or bytes that are no text) is named and passed over.  From "MAX_LAT" on,
// floating-point numbers are written in fixed notation with six decimals,
// and the stream is left in that state for whatever follows in the file.
#include "KvSettingsManager.h"
#include "KvSettingsReader_p.h"

#include <cmath>
#include <istream>
#include <ostream>

namespace {

// A value of the pick texts: "#" stands for an empty text.
std::string OrHash(const std::string& text, bool blankToo)
{
    if (text.empty() || (blankToo && text == " "))
        return "#";
    return text;
}

bool IsPickKey(const std::string& key)
{
    return key == "PICKED_AREA" || key == "PICKED_BLOCK" || key == "PICKED_EXT";
}

// A number truncated toward zero; 0 when it does not fit an int.
int Truncate(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.0)
        return 0;
    return static_cast<int>(value);
}

} // namespace

bool CKvSettingsManager::SaveNewBounds(std::ostream& out, bool forVersion5)
{
    CKvMapBounds& b = m_mapBounds;
    out << "PRIMARY_PROJECTION " << b.GetPrimeProj() << '\n';
    out << "SECONDARY_PROJECTION " << b.GetSecProj() << '\n';
    out << "XY_BOUNDED " << (m_bXYBounded ? 1 : 0) << '\n';
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.setf(std::ios::showpoint);
    out.precision(6);
    out << "MAX_LAT " << b.GetLatMax() << '\n';
    out << "MAX_LON " << b.GetLonMax() << '\n';
    out << "MAX_DEPTH " << b.GetDepthMax() << '\n';
    out << "MIN_LAT " << b.GetLatMin() << '\n';
    out << "MIN_LON " << b.GetLonMin() << '\n';
    out << "MIN_DEPTH " << b.GetDepthMin() << '\n';
    out << "MAX_X " << b.GetXMax() << '\n';
    out << "MAX_Y " << b.GetYMax() << '\n';
    out << "MAX_Z " << b.GetZMax() << '\n';
    out << "MIN_X " << b.GetXMin() << '\n';
    out << "MIN_Y " << b.GetYMin() << '\n';
    out << "MIN_Z " << b.GetZMin() << '\n';
    out << "SCALE " << b.GetScale() << '\n';
    if (!forVersion5)
        out << "US_FT_MAP " << (b.GetFeet() ? 1 : 0) << '\n';
    out << "MAP_WIDTH " << OrHash(b.GetPickMapWidth(), false) << '\n';
    out << "MAP_HEIGHT " << OrHash(b.GetPickMapHeight(), false) << '\n';
    out << "MAP_PERCENT " << OrHash(b.GetPickMapPercent(), true) << '\n';
    out << "MAP_PICK1FLG " << (b.GetPickOneFlag() ? 1 : 0) << '\n';
    out << "MAP_PICKMULTFLG " << (b.GetPickMultFlag() ? 1 : 0) << '\n';
    out << "MAP_PICKWINFLG " << (b.GetPickWinFlag() ? 1 : 0) << '\n';
    out << "MAP_PICKCUSTOMFLG " << (b.GetCustomMapFlag() ? 1 : 0) << '\n';
    const std::vector<std::string> areas = b.GetPickArea();
    out << "NUM_OF_PICKED_AREA " << static_cast<unsigned>(areas.size()) << '\n';
    for (const std::string& area : areas)
        out << "PICKED_AREA " << area << '\n';
    for (const std::string& block : b.GetPickBlock())
        out << "PICKED_BLOCK " << block << '\n';
    for (const std::string& ext : b.GetPickExt())
        out << "PICKED_EXT " << OrHash(ext, true) << '\n';
    const bool rectified = b.GetProjZoneCode() == 99;
    out << "UTM_ZONE " << b.GetProjZoneCode() << '\n';
    out << "UTM_RECTSPEC " << (rectified && b.GetRectSpec() ? 1 : 0) << '\n';
    out << "UTM_RECTLAT " << (rectified ? b.GetRectifyingLat() : 0.0) << '\n';
    out << "UTRM_RECTLON " << (rectified ? b.GetRectifyingLon() : 0.0) << '\n';
    return true;
}

bool CKvSettingsManager::ReadBoundsBlock(CKvSettingsLines& lines)
{
    const size_t before = lines.Text().Unread();
    CKvMapBounds& b = m_mapBounds;
    b.SetPrimeProj(lines.Int());
    b.SetSecProj(lines.Int());
    m_bXYBounded = lines.Int() != 0;
    b.SetXYBounded(m_bXYBounded);
    b.SetLatMax(lines.Double());
    b.SetLonMax(lines.Double());
    b.SetDepthMax(lines.Double());
    b.SetLatMin(lines.Double());
    b.SetLonMin(lines.Double());
    b.SetDepthMin(lines.Double());
    b.SetXMax(lines.Double());
    b.SetYMax(lines.Double());
    b.SetZMax(lines.Double());
    b.SetXMin(lines.Double());
    b.SetYMin(lines.Double());
    b.SetZMin(lines.Double());
    b.SetScale(Truncate(lines.Double()));

    // Files saved for version 5 have no feet line: their maps are in feet.
    std::string key, text;
    int value = 0;
    lines.Next(key, text);
    if (key == "US_FT_MAP") {
        b.SetFeet(lines.Int(text, value) && value != 0);
        lines.Next(key, text);
    } else {
        b.SetFeet(true);
    }
    b.SetPickMapWidth(text);
    lines.Next(key, text);
    b.SetPickMapHeight(text);
    lines.Next(key, text);
    b.SetPickMapPercent(text.empty() ? "#" : text);
    b.SetPickOneFlag(lines.Int() != 0);
    b.SetPickMultFlag(lines.Int() != 0);
    b.SetPickWinFlag(lines.Int() != 0);

    // Older files have no custom-map line; the flag then stays as it was.
    lines.Next(key, text);
    if (key == "MAP_PICKCUSTOMFLG") {
        if (lines.Int(text, value))
            b.SetCustomMapFlag(value != 0);
        lines.Next(key, text);
    }
    // the number of areas, which the pick lines that follow are not counted by
    lines.Int(text, value);
    b.ResetABEVec();
    // The pick lines are read line by line by their keys (not n tokens of
    // each): a block typed without digits is written as an empty value,
    // and a list shorter than the areas' writes fewer lines, either of
    // which would shift every value after them.
    lines.Next(key, text);
    while (IsPickKey(key)) {
        if (key == "PICKED_AREA")
            b.SetPickArea(text);
        else if (key == "PICKED_BLOCK")
            b.SetPickBlock(text);
        else
            b.SetPickExt(text);
        lines.Next(key, text);
    }
    // the line after the picks is the zone's
    int zone = 0;
    lines.Int(text, zone);
    b.SetProjZoneCode(zone);
    b.SetRectSpec(lines.Int() != 0);
    b.SetRectifyingLat(lines.Double());
    b.SetRectifyingLon(lines.Double());
    // the end of the bounds, said once (their fields after it keep 0)
    if (lines.Ended())
        lines.Text().EndsEarly("the file ends inside the map bounds");
    else if (lines.AtLayer())
        lines.Text().NotRead("the map bounds end before this layer line");
    return lines.Text().Unread() == before;
}
