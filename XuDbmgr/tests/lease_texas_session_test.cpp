// The Texas sublease loader on a scripted console: the KV structure (lease
// numbers without their two letters, Texas constants, the bonus rate,
// known leases updated and their outlines replaced on a second run), the
// DBF structure (the sublease fields as read, points converted from a grid
// in feet whatever the units answer and shifted to NAD27, a field of
// another type class left out).
#include "shape_session.h"

#include "gdrv.h"
#include "shapesamples.h"

namespace xutest {

namespace {

using shapesamples::FieldDef;
using shapesamples::Part;

const std::vector<FieldDef> kSubleaseFields = {
    {"LEASENUM", 'C', 12, 0},   {"chrStatus", 'C', 25, 0},  {"datStatusD", 'N', 8, 0},  {"fltTotalLe", 'N', 15, 3},
    {"fltOrigina", 'N', 15, 3}, {"fltDepthBe", 'N', 12, 2}, {"fltDepthAb", 'N', 12, 2}, {"chrDepthOt", 'C', 10, 0},
    {"datLeaseDa", 'N', 8, 0},  {"chrPrimary", 'C', 10, 0}, {"monOrigina", 'N', 16, 2}, {"chrSoundex", 'C', 90, 0},
    {"SHAPE_Leng", 'N', 16, 4}, {"SHAPE_Area", 'N', 16, 4}};

Part TexasSquare(double lat, double lon)
{
    return shapesamples::AsPart(shapesamples::Rectangle({lat, lon}, 0.01, 0.01));
}

class TexasLoad : public ShapeSession
{
protected:
    void Write(const std::string& base, const std::vector<std::vector<std::string>>& values,
               const std::vector<Part>& parts, const std::vector<FieldDef>& fields = kSubleaseFields)
    {
        shapesamples::ShapeSet set;
        set.fields = fields;
        for (std::size_t i = 0; i < values.size(); ++i)
            set.records.push_back({values[i], {parts[i]}});
        std::string error;
        ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/" + base, set, error)) << error;
    }
    // The Texas menu's sublease entry (KV structure) with lat/long input.
    Session Subleases(const std::string& file, const std::vector<std::string>& tables)
    {
        std::vector<std::string> a = {"1", "", ""};
        a.insert(a.end(), tables.begin(), tables.end());
        a.insert(a.end(), {"", "", "", file, "", "n"});
        return Load(menu::kTexas, a);
    }
};

const std::string kSoundex40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";

TEST_F(TexasLoad, KvStructureStoresTexasRowsAndASecondRunUpdatesThem)
{
    Write("tx_sub",
          {{"MF123456", "ACTIVE", "20080315", "640.5", "640", "0", "0", "", "19990101", "", "64000", kSoundex40, "1",
            "2"},
           {"MF123456", "Active", "20000000", "10", "0", "0", "0", "", "0", "", "0", "SECOND", "0", "0"},
           {"MF7", "PENDING", "19990231", "1", "1", "0", "0", "", "990105", "", "0", "", "0", "0"}},
          {TexasSquare(31.0, -99.0), TexasSquare(31.1, -99.1), TexasSquare(31.2, -99.2)});
    const Session s = Subleases("tx_sub", kNewTables);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Create new lease info tables from Texas SubLease Shape file     \n"));
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ TX_KVSTATE ] "));
    EXPECT_TRUE(Contains(s.output, " Processing lease number :123456      reference number      1 num points      5\n"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.TX_KVSTATE_LEH_IDX created\n"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.TX_KVSTATE_LEH_IDX3 created\n"));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          0\n"
                                   " Number of   new LEH records            =          3\n"));
    EXPECT_TRUE(Contains(s.output, " Total number of LEL records            =          3\n"));
    // 31 February is no date: stored as fixdate mends it, 28 February, and
    // said with its record.
    const std::string noDate = " *** Record      3 of tx_sub.dbf: datStatusD 19990231 is no date: stored as 19990228 ***";
    EXPECT_EQ(Occurrences(s.output, noDate + "\n"), 1) << s.output;
    EXPECT_EQ(FileLines(m_folder + "/tx_kvstate_.log"),
              (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------", noDate}));
    // A created header table is not searched: the repeated number gets a row of its own.
    EXPECT_EQ(Query("select REFNUM, nvl(LENUM,'-'), STAT, ACR, INITA, BON, BONA, nvl(OPN,'-'), "
                    "nvl(to_char(SDATE,'yyyymmdd'),'-'), nvl(to_char(STATDAT,'yyyymmdd'),'-'), "
                    "nvl(to_char(REVDATE,'yyyymmdd'),'-') from TX_KVSTATE_LEH order by REFNUM"),
              (Rows{{"1", "123456", "ACTIVE 5 YRS", "640.5", "640", "64000", "100", kSoundex40.substr(0, 31),
                     "19990101", "20080315", "20080315"},
                    {"2", "123456", "Active", "10", "0", "0", "0", "SECOND", "-", "-", "-"},
                    {"3", "7", "PENDING", "1", "1", "0", "0", "-", "19990105", "19990228", "19990228"}}));
    EXPECT_EQ(Query("select AREACODE, LBNUM, MINER, DIST, LEFLAG, INT, ORD4, PLOTFLG, LYEARS, LNUMBLK, "
                    "nvl(LPLANA,'-') from TX_KVSTATE_LEH where REFNUM = 3"),
              (Rows{{"42000", "1", "OIL & GAS", "0", "4", "Y", "N", "Y", "5", "1", "-"}}));
    // Latitude and longitude are stored as they stand, every vertex.
    const Rows outline = Query("select PTNUM, LAT, LON from TX_KVSTATE_LEL where REFNUM = 3 order by PTNUM");
    const std::vector<shapesamples::LatLon> square = shapesamples::Rectangle({31.2, -99.2}, 0.01, 0.01);
    ASSERT_EQ(outline.size(), square.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        EXPECT_EQ(outline[k][0], std::to_string(k + 1));
        EXPECT_NEAR(Num(outline[k][1]), square[k].lat, 1e-5);
        EXPECT_NEAR(Num(outline[k][2]), square[k].lon, 1e-5);
    }

    // Kept tables: each record finds its lease and updates the rows of its
    // number; the outline of the first of them is replaced.
    Write("tx_sub", {{"MF123456", "EXPIRED", "20100101", "5", "5", "0", "0", "", "0", "", "0", "", "0", "0"},
                     {"MF7", "ACTIVE", "0", "2", "2", "0", "0", "", "0", "", "0", "", "0", "0"}},
          {TexasSquare(32.0, -98.0), TexasSquare(32.5, -98.5)});
    const Session again = Subleases("tx_sub", kKeep);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_FALSE(Contains(again.output, "---- Database Access Modes ----"));
    EXPECT_FALSE(Contains(again.output, " Index TAMBRIN"));
    EXPECT_TRUE(Contains(again.output, " Number of existing LEH recs            =          3\n"
                                       " Number of   new LEH records            =          0\n"
                                       " Number of updated LEH records          =          2\n"));
    EXPECT_EQ(Query("select REFNUM, STAT, ACR from TX_KVSTATE_LEH order by REFNUM"),
              (Rows{{"1", "EXPIRED", "5"}, {"2", "EXPIRED", "5"}, {"3", "ACTIVE 5 YRS", "2"}}));
    EXPECT_EQ(Query("select count(*), round(min(LAT),4), round(max(LAT),4) from TX_KVSTATE_LEL where REFNUM = 1"),
              (Rows{{"5", "31.995", "32.005"}}));
    EXPECT_EQ(Count("TX_KVSTATE_LEL"), 15);
}

TEST_F(TexasLoad, DbfStructureStoresTheFieldsAndShiftsGridPoints)
{
    // A Lambert outline in US survey feet (zone 3), projected by PROJ from
    // known points; the units question is answered with metres, and the
    // grid is read in feet all the same.
    const std::vector<shapesamples::LatLon> geo = shapesamples::Rectangle({30.5, -93.5}, 0.02, 0.02);
    std::vector<shapesamples::XY> grid;
    std::string error;
    ASSERT_TRUE(shapesamples::Project(shapesamples::Grid::LaSouthFeet, geo, grid, error)) << error;
    std::vector<FieldDef> fields = kSubleaseFields;
    fields[3] = {"fltTotalLe", 'N', 10, 0}; // no decimals: another type class, left out
    Write("tx_dbf",
          {{"MF123456", "ACTIVE", "20080315", "640", "640.25", "1.5", "2.5", "DEEP", "19990231", "PRIM", "64000.5",
            kSoundex40, "12.25", "13.5"}},
          {grid}, fields);
    // ARC INFO entry 5 asks the structure: 1; grid X/Y answered in metres, NAD83, zone 3.
    const Session s = Load(menu::kArcInfo, {"5", "1", "", "", "", "", "", "n", "", "me", "3", "tx_dbf", "", "n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(FileLines(m_folder + "/tx_sublease_.log"),
              (std::vector<std::string>{" --------------------INPUT FILE #  1--------------------",
                                        " Units answered : meters; grid X/Y are read in feet"}))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter Oracle Dataset : [ TX_SUBLEASE ] "));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.TX_SUBLEASE_LEH_IDX created\n"));
    EXPECT_EQ(Query("select REFNUM, LEASENUM, CHRGLOID, CHRSTATUSD, DATSTATUSD, FLTTOTALLE, FLTORIGINA, FLTDEPTHBE, "
                    "FLTDEPTHAB, CHRDEPTHOT, DATLEASEDA, CHRPRIMARY, MONORIGINA, CHRSOUNDEX, SHAPE_AREA, SHAPE_LEN "
                    "from TX_SUBLEASE_LEH"),
              (Rows{{"1", "MF123456", "MF123456", "ACTIVE", "20080315", "0", "640.25", "1.5", "2.5", "DEEP", "19990231",
                     "PRIM", "64000.5", kSoundex40, "13.5", "12.25"}}));
    const Rows outline = Query("select PTNUM, LAT, LON from TX_SUBLEASE_LEL where REFNUM = 1 order by PTNUM");
    ASSERT_EQ(outline.size(), geo.size());
    for (std::size_t k = 0; k < outline.size(); ++k) {
        double lon27 = 0, lat27 = 0;
        int status = 9;
        Nadcon83To27(geo[k].lon, geo[k].lat, &lon27, &lat27, &status);
        EXPECT_EQ(outline[k][0], std::to_string(k + 1));
        EXPECT_NEAR(Num(outline[k][1]), lat27, 1e-5);
        EXPECT_NEAR(Num(outline[k][2]), lon27, 1e-5);
    }
}

} // namespace

} // namespace xutest
