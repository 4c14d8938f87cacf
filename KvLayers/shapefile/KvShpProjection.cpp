// CKvShpConverter: the projection strings of a zone from the zone constants
// file "Template\constants.dat" of the home folder, and the projection
// files written from them: the map's projected system (map name + ".prj")
// and, beside every kept set, the geographic system its longitudes and
// latitudes are given in.
//
// Of the tags of an entry (KvShpProjection_p.h), 01 and 02 are the
// semi-major axis and the eccentricity squared.  Lambert zones (1-98, 7501-7999, 8501-8999) store the latitude of origin
// (04), the two standard parallels (05, 06) and the central meridian (07)
// in seconds of arc, false easting and northing (08, 09) in metres.  UTM
// zones (101-4999) read the scale factor (04) of their base entry, the code
// rounded down to a hundred.  Transverse Mercator zones (5001-5099,
// 7001-7499, 8000-8499) store the scale factor (04), latitude of origin and
// central meridian in radians (05, 06), false easting and northing (07, 08).
#include "KvShpConverter.h"

#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvMath.h"
#include "KvUtRegistry.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"

#include "KvShpFile_p.h"
#include "KvShpProjection_p.h"

#include <cmath>
#include <map>

namespace
{

constexpr double kFeetPerMetre = 3.2808333333333337;  // US survey foot
constexpr double kDegreesPerRadian = 57.2957795;

using kvshp::ZoneEntry;

// The entry of the zone; false when the file or the entry is missing.
bool ReadEntry(int zone, ZoneEntry& entry)
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
    kvfs::InFile in(kvfs::NativePath(kvfs::JoinPath(home, "Template\\constants.dat")));
    return in && kvshp::ReadZoneEntry(in, zone, entry);
}

std::string Tag(const ZoneEntry& entry, int tag)
{
    const auto found = entry.tags.find(tag);
    return found == entry.tags.end() ? std::string("0.0") : found->second;
}

double TagValue(const ZoneEntry& entry, int tag)
{
    return kvshp::LeadingNumber(Tag(entry, tag));
}

// --- well-known text ---------------------------------------------------------

enum class Method { None, Lambert, TransverseMercator };

Method MethodOf(int zone)
{
    if ((zone >= 1 && zone <= 98) || (zone >= 7501 && zone <= 7999 && zone != 7538) || (zone >= 8501 && zone <= 8999))
        return Method::Lambert;
    if ((zone >= 101 && zone <= 4999 && zone % 100 != 99) || (zone >= 5001 && zone <= 5099) ||
        (zone >= 7001 && zone <= 7499) || (zone >= 8000 && zone <= 8499))
        return Method::TransverseMercator;
    return Method::None;
}

std::string Clean(std::string text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ' || c == '-' || c == '/' || c == '(' || c == ')' || c == '.')
            out += out.empty() || out.back() == '_' ? "" : "_";
        else
            out += c;
    }
    while (!out.empty() && out.back() == '_')
        out.pop_back();
    return out;
}

struct Datum
{
    std::string prefix;     // of the projected system's name
    std::string geogcs;
    std::string datum;
    std::string spheroid;
};

Datum DatumOf(const ZoneEntry& entry)
{
    const auto has = [&](const char* text) {
        return entry.name.find(text) != std::string::npos || entry.spheroid == text;
    };
    if (entry.name.find("NAD83") != std::string::npos || (entry.name.find("NAD27") == std::string::npos && has("GRS 1980")))
        return {"NAD_1983", "GCS_North_American_1983", "D_North_American_1983", "GRS_1980"};
    if (entry.name.find("NAD27") != std::string::npos || has("Clarke 1866"))
        return {"NAD_1927", "GCS_North_American_1927", "D_North_American_1927", "Clarke_1866"};
    if (has("WGS 84"))
        return {"WGS_1984", "GCS_WGS_1984", "D_WGS_1984", "WGS_1984"};
    const std::string spheroid = Clean(entry.spheroid);
    return {spheroid, "GCS_" + spheroid, "D_" + spheroid, spheroid};
}

std::string GeographicWkt(const ZoneEntry& entry)
{
    const Datum d = DatumOf(entry);
    const double e2 = TagValue(entry, 2);
    // A sphere (e² 0) has no flattening: ESRI writes 0.
    const double inverse = e2 > 0.0 ? 1.0 / (1.0 - std::sqrt(1.0 - e2)) : 0.0;
    return kvshp::Format("GEOGCS[\"%s\",DATUM[\"%s\",SPHEROID[\"%s\",%.4f,%.9f]],PRIMEM[\"Greenwich\",0.0],"
                         "UNIT[\"Degree\",0.0174532925199433]]",
                         d.geogcs.c_str(), d.datum.c_str(), d.spheroid.c_str(), TagValue(entry, 1), inverse);
}

// The name of the zone after its datum ("NAD27 / Louisiana South" gives
// Louisiana_South).
std::string ZoneLabel(const std::string& name)
{
    const size_t slash = name.find('/');
    return Clean(slash == std::string::npos ? name : name.substr(slash + 1));
}

std::string Parameter(const char* name, double value)
{
    return kvshp::Format(",PARAMETER[\"%s\",%.10g]", name, value);
}

// The projected system of the zone; false for a method the export does
// not write.
bool ProjectedWkt(int zone, const ZoneEntry& entry, const ZoneEntry& base, bool feet, std::string& wkt)
{
    const Method method = MethodOf(zone);
    const double toUnit = feet ? kFeetPerMetre : 1.0;
    const Datum d = DatumOf(entry);
    std::string name, body;
    if (method == Method::Lambert) {
        name = d.prefix + "_" + ZoneLabel(entry.name);
        body = ",PROJECTION[\"Lambert_Conformal_Conic\"]" + Parameter("False_Easting", TagValue(entry, 8) * toUnit) +
               Parameter("False_Northing", TagValue(entry, 9) * toUnit) +
               Parameter("Central_Meridian", TagValue(entry, 7) / 3600.0) +
               Parameter("Standard_Parallel_1", TagValue(entry, 6) / 3600.0) +
               Parameter("Standard_Parallel_2", TagValue(entry, 5) / 3600.0) +
               Parameter("Latitude_Of_Origin", TagValue(entry, 4) / 3600.0);
    } else if (method == Method::TransverseMercator && zone <= 4999) {
        const int number = zone % 100;
        name = DatumOf(base).prefix + "_UTM_Zone_" + std::to_string(number) + "N";
        body = ",PROJECTION[\"Transverse_Mercator\"]" + Parameter("False_Easting", 500000.0 * toUnit) +
               Parameter("False_Northing", 0.0) +
               Parameter("Central_Meridian", CKvUtilLLdrv::S_CalculateCentralMeridian(zone)) +
               Parameter("Scale_Factor", TagValue(base, 4)) + Parameter("Latitude_Of_Origin", 0.0);
    } else if (method == Method::TransverseMercator) {
        name = d.prefix + "_" + ZoneLabel(entry.name);
        body = ",PROJECTION[\"Transverse_Mercator\"]" + Parameter("False_Easting", TagValue(entry, 7) * toUnit) +
               Parameter("False_Northing", TagValue(entry, 8) * toUnit) +
               Parameter("Central_Meridian", TagValue(entry, 6) * 180.0 / M_PI) +
               Parameter("Scale_Factor", TagValue(entry, 4)) +
               Parameter("Latitude_Of_Origin", TagValue(entry, 5) * 180.0 / M_PI);
    } else {
        return false;
    }
    const std::string unit = feet ? "UNIT[\"Foot_US\",0.3048006096012192]" : "UNIT[\"Meter\",1.0]";
    wkt = "PROJCS[\"" + name + "\"," + GeographicWkt(method == Method::TransverseMercator && zone <= 4999 ? base : entry) +
          body + "," + unit + "]";
    return true;
}

// The entry of a zone and the entry its values come from (the base entry
// of a UTM zone); false when either is missing.
bool ReadZone(int zone, ZoneEntry& entry, ZoneEntry& base)
{
    if (zone >= 101 && zone <= 4999) {
        const int baseZone = static_cast<int>(CKvMath::S_RoundDownNumber(zone, 2));
        if (!ReadEntry(baseZone, base))
            return false;
        entry = base;
        return true;
    }
    if (!ReadEntry(zone, entry))
        return false;
    base = entry;
    return true;
}

} // namespace

std::string CKvShpConverter::SecondToDegree(const std::string& value)
{
    return kvshp::Format("%.6f", kvshp::LeadingNumber(value) * (1.0 / 3600.0));
}

std::string CKvShpConverter::MeterToFeet(const std::string& value)
{
    return kvshp::Format("%.6f", kvshp::LeadingNumber(value) * kFeetPerMetre);
}

std::string CKvShpConverter::RadianToDegree(const std::string& value, bool toDegrees)
{
    return toDegrees ? kvshp::Format("%.6f", kvshp::LeadingNumber(value) * kDegreesPerRadian) : value;
}

bool CKvShpConverter::GetProjInfoFromConstantsDat(int zone, std::string& name, std::string& spheroid,
                                                  std::string& p01, std::string& p02, std::string& p03,
                                                  std::string& p04, std::string& p05, std::string& p06,
                                                  std::string& p07, std::string& p08, std::string& p09, bool feet,
                                                  bool degrees)
{
    name = spheroid = "Not Found";
    p01 = p02 = p03 = p04 = p05 = p06 = p07 = p08 = p09 = "0.0";
    ZoneEntry entry, base;
    if (!ReadZone(zone, entry, base))
        return false;
    spheroid = entry.spheroid;
    p01 = Tag(entry, 1);
    p02 = Tag(entry, 2);
    p03 = Tag(entry, 3);
    auto length = [feet](const std::string& metres) { return feet ? MeterToFeet(metres) : metres; };
    if (zone <= 99) {
        name = "Lamber - " + entry.name;
        auto angle = [degrees](const std::string& seconds) { return degrees ? SecondToDegree(seconds) : seconds; };
        p04 = angle(Tag(entry, 4));
        p05 = angle(Tag(entry, 5));
        p06 = angle(Tag(entry, 6));
        p07 = angle(Tag(entry, 7));
        p08 = length(Tag(entry, 8));
        p09 = length(Tag(entry, 9));
    } else if (zone >= 101 && zone <= 4999) {
        const size_t cut = entry.name.find_first_of(" -");
        name = (cut == std::string::npos || cut == 0 ? entry.name : entry.name.substr(0, cut)) + "_Zone_" +
               std::to_string(zone % 100);
        p07 = std::to_string(CKvUtilLLdrv::S_CalculateCentralMeridian(zone));
        p08 = length("500000");
    } else if (zone >= 5000 && zone <= 5099) {
        name = entry.name;
        p04 = RadianToDegree(Tag(entry, 5), degrees);
        p07 = RadianToDegree(Tag(entry, 6), degrees);
        p08 = length(Tag(entry, 7));
        p09 = length(Tag(entry, 8));
    } else {
        name = entry.name;
    }
    return true;
}

bool CKvShpConverter::S_MapProjection(CKvMapBounds* bounds, std::string& wkt)
{
    if (!bounds)
        return false;
    const int zone = bounds->GetPrimeProj();
    ZoneEntry entry, base;
    std::string text;
    if (!ReadZone(zone, entry, base) || !ProjectedWkt(zone, entry, base, bounds->GetFeet(), text))
        return false;
    wkt = text;
    return true;
}

bool CKvShpConverter::V_ExportProjectFiles()
{
    if (!m_pMapBounds)
        return false;
    std::string wkt;
    // Written only where it names the map's grid correctly; a zone without
    // a known projection has none to write, which is no failure.
    if (!S_MapProjection(m_pMapBounds, wkt)) {
        CKvLog::Output("Export - no projection file: zone " + std::to_string(m_pMapBounds->GetPrimeProj()) +
                           " has no known projection.",
                       KVLOG_SYSTEM, false);
        return true;
    }
    return WriteProjectionFile(m_strMapName + ".prj", wkt);
}

bool CKvShpConverter::WriteProjectionFile(const std::string& name, const std::string& wkt)
{
    std::string error;
    const std::string path = ExportPath(name);
    if (kvfs::WriteFileAtomic(path, wkt, &error))
        return true;
    CKvLog::Output("Fail to create projection file - " + path + " (" + error + ")", KVLOG_SYSTEM, false);
    SetWriteError(path + ": " + error);
    return false;
}

bool CKvShpConverter::WriteSetProjection(const std::string& shpName)
{
    if (!m_pMapBounds)
        return true;
    const int zone = m_pMapBounds->GetPrimeProj();
    if (m_nGeographicZone != zone) {
        m_nGeographicZone = zone;
        ZoneEntry entry, base;
        m_strGeographicWkt.clear();
        if (ReadZone(zone, entry, base))
            m_strGeographicWkt = GeographicWkt(base);
        else
            CKvLog::Output("Export - zone " + std::to_string(zone) +
                               " is not in constants.dat: the shapefiles get no projection file.",
                           KVLOG_SYSTEM, false);
    }
    if (m_strGeographicWkt.empty())
        return true;
    return WriteProjectionFile(shpName.substr(0, shpName.size() - 4) + ".prj", m_strGeographicWkt);
}
