// CKvUtilLLdrv: the projection description file "Template\constants.dat"
// (its token grammar, the keys per zone kind, units) and the shipped file,
// which must describe every zone of the zone-constant file as the zone
// table tools/zoneconst/zones.csv gives it.
#include "KvUtilLLdrv.h"
#include "ProjectionFile_p.h"
#include "geo_testenv.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Described
{
    bool found;
    kvcommon::ProjectionInfo info;
};

Described Read(const std::string& text, int zone, int units)
{
    std::istringstream in(text);
    Described d{};
    d.found = kvcommon::ReadProjectionInfo(in, zone, units, d.info);
    return d;
}

// The description S_GetProjectionInfo gives, every text first set to "x" so
// that what it leaves alone shows.
Described Lookup(int zone, int units)
{
    Described d{true, {"x", "x", "x", "x", "x"}};
    kvcommon::ProjectionInfo& i = d.info;
    d.found = CKvUtilLLdrv::S_GetProjectionInfo(zone, i.name, i.spheroid, i.centralMeridian, i.falseEasting,
                                                i.falseNorthing, units);
    return d;
}

// Name, spheroid, central meridian, false easting and false northing.
using Fields = std::vector<std::string>;

Fields FieldsOf(const kvcommon::ProjectionInfo& i)
{
    return {i.name, i.spheroid, i.centralMeridian, i.falseEasting, i.falseNorthing};
}

const Fields kNotFound = {"Not Found", "Not Found", "0", "0", "0"};

const char* kLambert =
    "c Zone: 3 = NAD27 / Louisiana South , State: Louisiana : Clarke 1866 :\n"
    "3|01| 6378206.4|m 3|07| -328800|-91 20 00 z\n"
    "3|08| 2000000.0|m 3|09| 10.4|m\n";


} // namespace

TEST(ProjectionFile, LambertRecord)
{
    const Described metres = Read(kLambert, 3, 1);
    ASSERT_TRUE(metres.found);
    EXPECT_EQ(FieldsOf(metres.info),
              (Fields{"NAD27 / Louisiana South", "Clarke 1866", "91\t20'W", "2000000 M", "10 M"}));
    const Described feet = Read(kLambert, 3, 0);
    EXPECT_EQ(feet.info.falseEasting, "6561667 FT");  // 2000000 * 3.28083333, rounded
    EXPECT_EQ(feet.info.falseNorthing, "34 FT");
    const Described raw = Read(kLambert, 3, 7);
    EXPECT_EQ(raw.info.falseEasting, "2000000.0");
    EXPECT_EQ(raw.info.falseNorthing, "10.4");
}

TEST(ProjectionFile, MissingRecordOrFileKeepsTheDefaults)
{
    const Described d = Read(kLambert, 4, 1);
    EXPECT_FALSE(d.found);
    EXPECT_EQ(FieldsOf(d.info), kNotFound);

    geotest::TempDir home;
    geotest::RegistryHome registry(home.Path());
    const Described looked = Lookup(1715, 0);
    EXPECT_FALSE(looked.found);
    EXPECT_EQ(FieldsOf(looked.info), kNotFound);
}

// A file that cannot be read is as one that is missing: the defaults stay.
TEST(ProjectionFile, AFileThatCannotBeReadKeepsTheDefaults)
{
    geotest::RegistryHome registry(geotest::SourceDir() + "/home");
    ASSERT_TRUE(Lookup(1, 1).found);
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Read, 1, EIO);
    const Described refused = Lookup(1, 1);
    kvfs::fault::Off();
    ASSERT_TRUE(kvfs::fault::Failed());
    EXPECT_FALSE(refused.found);
    EXPECT_EQ(FieldsOf(refused.info), kNotFound);
}

TEST(ProjectionFile, RegionZonesTakeTheirMeridianFromTheCode)
{
    const std::string text = "c Zone: 1700 = UTM - NAD83 , State: - : GRS 1980 : 1700|01| 6378137|m\n";
    const Described d = Read(text, 1715, 1);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(FieldsOf(d.info), (Fields{"UTM", "GRS 1980", "93\t00'W", "", ""}));
    EXPECT_EQ(Read(text, 1731, 1).info.centralMeridian, "3\t00'E");
    // A name that starts with a blank-free word and no "-" stays whole.
    EXPECT_EQ(Read("c Zone: 100 = Region , State: x : Clarke 1866 :", 100, 1).info.name, "Region");
    EXPECT_EQ(Read("c Zone: 100 = Region-A , State: x : S :", 100, 1).info.name, "Region");
}

TEST(ProjectionFile, KeysOfTransverseMercatorAndUnkeyedZones)
{
    const std::string tm = "c Zone: 5001 = NAD27 / Alabama East , State: AL : Clarke 1866 :\n"
                           "5001|06| -1.498|-85 50 00 z 5001|07| 152400.30480061|m 5001|08| 0|m\n";
    const Described d = Read(tm, 5001, 1);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.info.centralMeridian, "85\t50'W");
    EXPECT_EQ(d.info.falseEasting, "152400 M");
    EXPECT_EQ(d.info.falseNorthing, "0 M");
    // 6000-6999 and 8000 and up: found, with "0" for the three values.
    for (int zone : {6001, 8001}) {
        const std::string text = "c Zone: " + std::to_string(zone) + " = Z , State: s : S : " +
                                 std::to_string(zone) + "|07| 1|m";
        const Described z = Read(text, zone, 1);
        EXPECT_TRUE(z.found) << zone;
        EXPECT_EQ(z.info.centralMeridian, "0") << zone;
        EXPECT_EQ(z.info.falseEasting, "0") << zone;
        EXPECT_EQ(z.info.falseNorthing, "0") << zone;
    }
}

TEST(ProjectionFile, KeySearchGoesOnFromThePreviousField)
{
    // The first record holds its false easting before its meridian, so the
    // easting is found in the next record of the same zone.
    const std::string text = "c Zone: 5 = First , State: s : S : 5|08| 111|m 5|07| 0|-90 00 00 z 5|09| 222|m\n"
                             "c Zone: 5 = Second , State: s : S : 5|08| 333|m 5|09| 444|m\n";
    const Described d = Read(text, 5, 1);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.info.name, "First");
    EXPECT_EQ(d.info.centralMeridian, "90\t00'W");
    EXPECT_EQ(d.info.falseEasting, "333 M");
    EXPECT_EQ(d.info.falseNorthing, "444 M");
}

TEST(ProjectionFile, TruncatedRecordsEndAtTheEndOfTheFile)
{
    const char* truncated[] = {
        "c Zone: 3",
        "c Zone: 3 = Name",
        "c Zone: 3 = Name , State: x",
        "c Zone: 3 = Name , State: x : Clarke",
        "c Zone: 3 = Name , State: x : Clarke : 3|07|",
        "c Zone: 3 = Name , State: x : Clarke : 3|07| 1|-91 20",
        "c Zone: 3 = Name , State: x : Clarke : 3|07| 1|-91 20 z 3|08|",
    };
    for (const char* text : truncated) {
        const Described d = Read(text, 3, 1);
        EXPECT_FALSE(d.found) << text;
        EXPECT_EQ(d.info.name, "Not Found") << text;
    }
    EXPECT_FALSE(Read("c Zone: 3x = a , State: b : c :", 3, 1).found);
    EXPECT_FALSE(Read("c Zone: 99999999999 = a", 3, 1).found);
    // Short names lose what the rule cuts, and nothing more.
    EXPECT_EQ(Read("c Zone: 100 = State: x : S :", 100, 1).info.name, "");
}

TEST(ProjectionFile, CentralMeridianHelpers)
{
    EXPECT_EQ(CKvUtilLLdrv::S_CalculateCentralMeridian(1715), -93);
    EXPECT_EQ(CKvUtilLLdrv::S_CalculateCentralMeridian(1731), 3);
    EXPECT_EQ(CKvUtilLLdrv::S_CalculateCentralMeridian(1660), 177);
    EXPECT_EQ(CKvUtilLLdrv::S_CalculateCentralMeridian(-1715), -273);
    EXPECT_EQ(CKvUtilLLdrv::ConvCentralMeridianToDMS("-96 30 00"), "96\t30'W");
    EXPECT_EQ(CKvUtilLLdrv::ConvCentralMeridianToDMS("-8 07 54.862"), "8\t07'54.86\"W");
    EXPECT_EQ(CKvUtilLLdrv::ConvCentralMeridianToDMS("145"), "145\t00'E");
    EXPECT_EQ(CKvUtilLLdrv::ConvCentralMeridianToDMS(""), "0\t00'E");
    EXPECT_EQ(CKvUtilLLdrv::ConvCentralMeridianToDMS("-99.6 29.6"), "100\t30'W");
}

// The shipped file describes every zone of the zone-constant file with the
// name, spheroid and parameters of the zone table.
TEST(ProjectionFile, ShippedFileDescribesEveryZone)
{
    geotest::RegistryHome registry(geotest::SourceDir() + "/home");
    std::ifstream csv(geotest::SourceDir() + "/tools/zoneconst/zones.csv");
    ASSERT_TRUE(csv.is_open());
    std::string line;
    std::getline(csv, line);
    int zones = 0;
    while (std::getline(csv, line)) {
        std::vector<std::string> f;
        std::stringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            f.push_back(cell);
        ASSERT_GE(f.size(), 14u) << line;
        const int code = std::stoi(f[0]);
        const Described d = Lookup(code, 1);
        ASSERT_TRUE(d.found) << code;
        const auto& [name, spheroid, cm, fe, fn] = d.info;
        EXPECT_EQ(spheroid, f[4]) << code;
        ++zones;
        if (code >= 100 && code <= 4999) {
            EXPECT_EQ(name, f[1].substr(0, f[1].find_first_of(" -"))) << code;
            EXPECT_EQ(cm, "183\t00'W") << code;  // last two digits 00: 0 * 6 - 183
            continue;
        }
        EXPECT_EQ(name, f[1]) << code;
        if ((code >= 6000 && code <= 6999) || code >= 8000) {
            EXPECT_EQ(cm, "0");
            continue;
        }
        const double meridian = f[8].empty() ? 0.0 : std::stod(f[8]);
        EXPECT_EQ(cm, CKvUtilLLdrv::GetDegMinSecAsString(meridian, "", false)) << code;
        const double easting = f[12].empty() ? 0.0 : std::stod(f[12]);
        const double northing = f[13].empty() ? 0.0 : std::stod(f[13]);
        EXPECT_EQ(fe, std::to_string(std::llround(easting)) + " M") << code;
        EXPECT_EQ(fn, std::to_string(std::llround(northing)) + " M") << code;
        EXPECT_EQ(Lookup(code, 0).info.falseEasting, std::to_string(std::llround(easting * 3.28083333)) + " FT")
            << code;
    }
    // One description per record of the zone-constant file (a key and 20
    // numbers each).
    std::ifstream conDos(geotest::SourceDir() + "/home/template/con_dos.asc");
    size_t tokens = 0;
    for (std::string token; conDos >> token;)
        ++tokens;
    EXPECT_EQ(tokens % 21, 0u);
    EXPECT_EQ(static_cast<size_t>(zones), tokens / 21);
}
