// The Alaska culture loader and the field and play loader on a scripted
// console: attributes by exact name (and position), every part its own
// record with the leading integer kept only on the first, longitudes of
// 180 and more brought west, parts cut into pieces of 24,999 vertices,
// the three-mile lines and shoreline with the bounds the map reads; field
// outlines from the demo database and play zones by field name.
#include "shape_session.h"

#include "shapesamples.h"

namespace xutest {

namespace {

class AlaskaLoad : public ShapeSession
{
protected:
    // Alaska menu entry `kind` into the dataset ALA08 (new tables,
    // latitude/longitude input), with the closing " Continue ? ".
    Session LoadKind(int kind, const std::string& file)
    {
        return Load(menu::kAlaska, {std::to_string(kind), "", "", "", "", "", "", file, "", ""});
    }
};

TEST_F(AlaskaLoad, EveryPartIsARecordAndOnlyTheFirstKeepsTheLeadingInteger)
{
    ASSERT_TRUE(CopySample("alaska_blk_clip"));
    const Session s = LoadKind(1, "alaska_blk_clip");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter ORACLE DATASET : [ ALA08 ] "));
    EXPECT_TRUE(Contains(s.output, " # of records in ALASKA data  file =       0\n"));
    EXPECT_TRUE(Contains(s.output, " RefNumber being processed :       3  # points      5\n"));
    EXPECT_TRUE(Contains(s.output, " --- Normal completion ---\n \n Continue ? "));
    EXPECT_EQ(Query("select REFNUM, AREA, BLK_CLIP, BLK_CLIP_I, MMS_REGION, MMS_PLAN_A, PROT_NUMBER, BLOCK_LAB, "
                    "AC_LAB from ALA08_BLKI order by REFNUM"),
              (Rows{{"1", "23040000", "7", "1007", "ALA", "BEAUFORT", "NR06-01", "6101", "A1"},
                    {"2", "1200.5", "8", "1008", "ALA", "ALEUTIAN", "NR01-02", "6102", "A2"},
                    {"3", "1200.5", "0", "1008", "ALA", "ALEUTIAN", "NR01-02", "6102", "A2"}}));
    EXPECT_EQ(Value("select count(*) from user_indexes where index_name = 'ALA08_BLKI_IDX'"), "1");
    EXPECT_EQ(Value("select count(*) from user_indexes where table_name = 'ALA08_BLKV'"), "0");
    // Closing points are kept; 180 and 190 become -180 and -170.
    EXPECT_EQ(Query("select ptnum, ptype, lat, lon from ALA08_BLKV where refnum = 2 order by ptnum"),
              (Rows{{"1", "u", "52.25", "-180"},
                    {"2", "d", "52.25", "-170"},
                    {"3", "d", "52.2", "-170"},
                    {"4", "d", "52.2", "-180"},
                    {"5", "d", "52.25", "-180"}}));
    EXPECT_EQ(Query("select min(lon), max(lon) from ALA08_BLKV where refnum = 3"), (Rows{{"179.4", "179.6"}}));
}

TEST_F(AlaskaLoad, ProtractionClipsTakeTheirRefnumFromTheFourthField)
{
    ASSERT_TRUE(CopySample("alaska_prot_clip"));
    const Session s = LoadKind(11, "alaska_prot_clip");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // The second record's clip number is 0: it stores nothing.
    EXPECT_EQ(Query("select REFNUM, PROTCLIP_1, PROTCLIP_2, PROT_NAME from ALA08_PRO_CI order by REFNUM"),
              (Rows{{"500", "41", "500", "TESHEKPUK"}, {"501", "43", "501", "IKPIKPUK"}, {"502", "0", "501", "IKPIKPUK"}}));
    EXPECT_EQ(Query("select count(distinct refnum), count(*) from ALA08_PRO_CV"), (Rows{{"3", "15"}}));

    // The two fields named PROTLIMIT_ fill the two limit columns by position.
    ASSERT_TRUE(CopySample("alaska_protlmt"));
    ASSERT_EQ(LoadKind(2, "alaska_protlmt").exitCode, 0);
    EXPECT_EQ(Query("select PROT_LIMIT_1, PROT_LIMIT_2, PROJ_ZONE from ALA08_PROTI"), (Rows{{"31", "32", "UTM 6"}}));
}

TEST_F(AlaskaLoad, LinesTheMapReadsCarryTheirBounds)
{
    ASSERT_TRUE(CopySample("alaska_3mile"));
    ASSERT_TRUE(CopySample("alaska_shoreline"));
    Session s = LoadKind(8, "alaska_3mile");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select REFNUM, LIMIT, LOCATION, APPRVDATE, SRCDATUM from ALA08_MII order by REFNUM"),
              (Rows{{"1", "3 MILE", "BEAUFORT SEA", "19900301", "NAD27"},
                    {"2", "3 MILE", "CHUKCHI SEA", "19910401", "NAD27"},
                    {"3", "3 MILE", "CHUKCHI SEA", "0", "NAD27"}}));
    // Each piece's own box, in single precision.
    const Rows boxes = Query("select maxlon, minlon, maxlat, minlat from ALA08_MII order by REFNUM");
    const double expected[3][4] = {{-150.5, -152, 70.6, 70.5}, {-163.2, -163.5, 70.1, 69.9}, {-162.2, -163, 70.45, 70.2}};
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            EXPECT_NEAR(Num(boxes[r][c]), expected[r][c], 1e-5) << r << " " << c;
    s = LoadKind(9, "alaska_shoreline");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select REFNUM, OBJECT_ID, NAME1, WATER_TYPE, SOURCE1, SCALE1, DATE1, nvl(bproj,-1) from ALA08_SHI"),
              (Rows{{"1", "AK-0001", "PRUDHOE BAY", "OCEAN", "USGS DLG", "63360", "1985-", "-1"}}));
    EXPECT_NEAR(Num(Value("select maxlat from ALA08_SHI")), 70.35, 1e-5);
    EXPECT_EQ(Count("ALA08_SHV"), 4);
}

TEST_F(AlaskaLoad, LongPartsAreCutIntoPiecesOf24999Vertices)
{
    struct Case
    {
        int vertices;
        std::vector<int> pieces;
    };
    const Case cases[] = {{24999, {24999}}, {25000, {24999, 1}}, {49999, {24999, 24999, 1}}};
    for (const Case& c : cases) {
        shapesamples::ShapeSet set;
        set.type = shapesamples::kArc;
        set.fields = {{"AUTOID", 'N', 8, 0}};
        shapesamples::Part part;
        for (int i = 0; i < c.vertices; ++i)
            part.push_back({-150.0 + i * 1e-5, 70.0});
        set.records.push_back({{"42"}, {part}});
        std::string error;
        ASSERT_TRUE(shapesamples::WriteShapeSet(m_folder + "/long_line", set, error)) << error;
        const std::string ds = "L" + std::to_string(c.vertices);
        const Session s = Load(menu::kAlaska, {"10", "", ds, "", "", "", "", "long_line", "", ""});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        Rows expected;
        for (std::size_t k = 0; k < c.pieces.size(); ++k)
            expected.push_back({std::to_string(k + 1), std::to_string(c.pieces[k]), "42"});
        EXPECT_EQ(Query("select i.REFNUM, count(*), i.HANDLE from " + ds + "_2_MII i, " + ds +
                        "_2_MIV v where v.refnum = i.REFNUM group by i.REFNUM, i.HANDLE order by i.REFNUM"),
                  expected)
            << c.vertices;
        // Each piece opens with "u" at ptnum 1; no vertex is lost or repeated.
        EXPECT_EQ(Value("select count(*) from " + ds + "_2_MIV where ptype = 'u'"), std::to_string(c.pieces.size()));
        EXPECT_EQ(Value("select count(*) from " + ds + "_2_MIV where ptype = 'u' and ptnum = 1"),
                  std::to_string(c.pieces.size()));
        EXPECT_EQ(Count(ds + "_2_MIV"), c.vertices);
    }
}

TEST_F(AlaskaLoad, TheLeaseKindHasNoTablesAndLoadsNothing)
{
    const Session s = Load(menu::kAlaska, {"12"});
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** ld_alaska_shp: the mode 12 names no kind of data; nothing is loaded ***\n"));
    EXPECT_FALSE(Contains(s.output, "Enter ORACLE DATASET"));
}

class FieldLoad : public ShapeSession
{
};

TEST_F(FieldLoad, FieldOutlinesTakeTheirAttributesByName)
{
    ASSERT_TRUE(CopySample("fields"));
    ASSERT_TRUE(CopySample("fields_state"));
    Session s = Load(menu::kFieldPlay, {"1", "", "", "", "", "", "fields", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter ORACLE DATASET : [ GULFMEX ] "));
    EXPECT_TRUE(Contains(s.output, " # of records in  Field Outline / Play Zone data  file =       0\n"));
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/gulfmex_filedo.log"));
    const Rows demo = Query("select h.refnum, h.field_name, count(*) from GULF_MEXICO_FIELD_BND_HDR h, "
                            "GULF_MEXICO_FIELD_BND_PTS p where p.refnum = h.refnum and h.refnum <= 4 group by "
                            "h.refnum, h.field_name order by h.refnum");
    ASSERT_EQ(demo.size(), 4u);
    char line[80];
    std::snprintf(line, sizeof line, " RefNumber being processed :%8d  # points %6d\n", 1, std::atoi(demo[0][2].c_str()));
    EXPECT_TRUE(Contains(s.output, line)) << line;
    for (std::size_t i = 0; i < 4; ++i) {
        const int r = std::atoi(demo[i][0].c_str());
        EXPECT_EQ(Query("select REFNUM, FSFLDS, FSFLDS_ID, FIELDCODE, FIELDNAME, CUMO, REMG from GULFMEX_FLDOI where "
                        "REFNUM = " + std::to_string(i + 1)),
                  (Rows{{std::to_string(i + 1), std::to_string(r), std::to_string(100 + r), std::to_string(r * 10 + 1),
                         demo[i][1], std::to_string(1000 * r), std::to_string(400 * r)}}));
        // Every point is stored, the closing one included.
        EXPECT_EQ(Value("select count(*) from GULFMEX_FLDOV where refnum = " + std::to_string(i + 1)), demo[i][2]);
    }
    EXPECT_EQ(Value("select count(*) from user_indexes where table_name = 'GULFMEX_FLDOV'"), "0");

    // State field numbers feed the same columns; a double CUMO and a
    // lower-case field name give nothing.
    s = Load(menu::kFieldPlay, {"1", "", "STATEF", "", "", "", "fields_state", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Query("select FSFLDS, FSFLDS_ID, FIELDNAME, nvl(CUMO,-1), nvl(CUMG,-1), REMO from STATEF_FLDOI"),
              (Rows{{"7", "77", "LAKE ARTHUR", "-1", "-1", "5"}}));
}

TEST_F(FieldLoad, PlayZonesTakeThePlayFromAnyOfItsFieldNames)
{
    ASSERT_TRUE(CopySample("plays"));
    const Session s = Load(menu::kFieldPlay, {"2", "", "PLAYS", "", "", "", "plays", "", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // Field positions from 1: UPL_ 7, UPL_ID 8, SPGR 21 (a double), OGOR 23.
    EXPECT_EQ(Query("select REFNUM, FNODE, LENGTH, PLAY, PLAY_ID, GISPLAY, SPGR, OGOR, YIELD, GRF from PLAYS_PLAYI "
                    "order by REFNUM"),
              (Rows{{"1", "1", "5.5", "7", "8", "UPPER PLIO", "21.5", "23", "24.5", "31.5"},
                    {"2", "101", "105.5", "107", "108", "LWR MIO", "121.5", "123", "124.5", "131.5"}}));
}

} // namespace

} // namespace xutest
