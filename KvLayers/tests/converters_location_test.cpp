// The well and APD location export: the location, offset and directional
// records of a worked well (grid values against PROJ's cs2cs), the
// well-type table, the operator column, cut and overflowing fields, the
// files each switch and naming mode makes, APDs written as wells, and files
// that cannot be made or written.
#include "converters_env.h"

#include "KvConvText_p.h"
#include "KvSettings.h"
#include "KvWDTConverter.h"

#include <functional>

namespace convtest
{
namespace
{

const char* const kTypes = "! well types of the tests\r\n"
                           "GAS     Gas Well\r\n"
                           "oil     Oil Well\r\n"
                           "AAAAAAAAUnknown\r\n"
                           "!GAS    Not this one\r\n"
                           "APD     Permit\r\n"
                           "SHORT\r\n"
                           "DRY     Dry Hole";

class Location : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        WriteTemplate("landmarkwelltype.tab", kTypes);
        Use(m_converter);
    }
    std::vector<std::string> File(const std::string& name)
    {
        bool crlf = false;
        std::vector<std::string> lines = Lines(Path(name), &crlf);
        EXPECT_TRUE(crlf || lines.empty()) << name;
        return lines;
    }
    CKvWDTConverter m_converter;
};

TEST_F(Location, TheRecordsOfAWell)
{
    auto well = Well();
    AddSurvey(*well, -1, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(-1, -1, 0, true)}, {0, 12345.9}, {0, 9000});
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(Files(), (std::vector<std::string>{"Gulf_wellDir_StraightLine.wdt", "Gulf_wellboff_GULF_MEXICO.wdt",
                                                 "Gulf_wellbott_GULF_MEXICO.wdt", "Gulf_wellsurf_GULF_MEXICO.wdt"}));
    const std::string head = "SHELL           177094001100 SHE ";
    const std::string type = "Gas Well" + std::string(17, ' ');

    const std::vector<std::string> surface = File("Gulf_wellsurf_GULF_MEXICO.wdt");
    ASSERT_EQ(surface.size(), 1u);
    EXPECT_EQ(surface[0].size(), 110u);
    EXPECT_EQ(surface[0].substr(0, 85), head + " 330 A001     OCS-G  12345 " + type);
    // cs2cs EPSG:4267 EPSG:26782 of 29 N 91 W: 2106570.4219, 121374.7355.
    EXPECT_EQ(Columns(surface[0], 86, 110), " 2106570.4  121374.7  80 ");

    const std::vector<std::string> bottom = File("Gulf_wellbott_GULF_MEXICO.wdt");
    ASSERT_EQ(bottom.size(), 1u);
    EXPECT_EQ(bottom[0].substr(0, 85), head + " 331AA001     OCS-G   9000 " + type);
    // cs2cs of 29.01 N 91.02 W: 2100166.2694, 124993.1565.
    EXPECT_EQ(Columns(bottom[0], 86, 110), " 2100166.3  124993.2  80 ");

    const std::vector<std::string> offset = File("Gulf_wellboff_GULF_MEXICO.wdt");
    ASSERT_EQ(offset.size(), 2u);
    EXPECT_EQ(offset[0], head + " 330 A001     OCS-G      0 " + type + "       0.0       0.0");
    EXPECT_EQ(offset[1], head + " 330 A001     OCS-G   9000 " + type + "   -6404.2    3618.4");

    // The straight hole's end marker is no station.
    const std::vector<std::string> stations = File("Gulf_wellDir_StraightLine.wdt");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0], "177094001100    330 A001           0       0.00      0.00      0       0.00");
    EXPECT_EQ(stations[0].size(), 75u);
}

TEST_F(Location, WellTypesFromTheTable)
{
    const struct
    {
        const char* type;
        const char* code;
        bool logged; // "Use WELL as default well type"
    } cases[] = {
        {"gas", "Gas Well", false},      {"OIL", "Oil Well", false}, // a table code in lower case
        {" ", "Unknown", false},         // one blank is looked up as AAAAAAAA
        {"", "WELL", true},              {"SHORT", "WELL", true}, // a line without an output type
        {"DRY", "Dry Hole", false},      // the last line has no line end
        {"PRODUCING", "WELL", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CKvWDTConverter converter;
        Use(converter);
        converter.SetWDTBottFlag(false);
        converter.SetWDTOffFlag(false);
        converter.SetWDTDirFlag(false);
        auto well = Well();
        well->SetWellType(c.type);
        const int before = LogCount("Use WELL as default well type", false);
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        const std::vector<std::string> lines = File("Gulf_wellsurf_GULF_MEXICO.wdt");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Columns(lines[0], 61, 85), kvconv::Left(c.code, 25));
        EXPECT_EQ(LogCount("Use WELL as default well type", false) - before, c.logged ? 1 : 0);
    }
}

TEST_F(Location, CutAndOverflowingFields)
{
    const struct
    {
        const char* name;
        std::function<void(CKvDbWellItem&)> change;
        size_t first, last;
        std::string columns; // of the surface record
    } cases[] = {
        {"an operator of 14 characters is whole", [](CKvDbWellItem& w) { w.SetOpCode("902"); }, 1, 16,
         "FOURTEEN LETTE  "},
        {"one of 15 is cut to 13", [](CKvDbWellItem& w) { w.SetOpCode("903"); }, 1, 16, "FIFTEEN LETTE   "},
        {"a block of 5 characters is cut to 4, an extension to 1",
         [](CKvDbWellItem& w) {
             w.SetSurfBlock("12345");
             w.SetSurfBext("AB");
         },
         34, 38, "1234A"},
        {"a measured depth is truncated", [](CKvDbWellItem& w) { w.SetMD(12345.9); }, 55, 60, "12345 "},
        {"a deeper one takes six columns", [](CKvDbWellItem& w) { w.SetMD(123456.0); }, 55, 62, "123456 G"},
        {"a long well id is whole", [](CKvDbWellItem& w) { w.SetWellID("1770940011000X"); }, 17, 31,
         "1770940011000X "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKvWDTConverter converter;
        Use(converter);
        PostSurveys({"1770940011000X"});
        auto well = Well();
        c.change(*well);
        AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true)}, {0, 100}, {0, 90});
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        EXPECT_EQ(Columns(File("Gulf_wellsurf_GULF_MEXICO.wdt").at(0), c.first, c.last), c.columns);
    }
}

TEST_F(Location, FilesOfTheSwitchesAndNamingModes)
{
    const struct
    {
        const char* name;
        E_Layer layer;
        bool surface, bottom, offset, directional, smt, oneFile;
        std::vector<std::pair<std::string, std::string>> usets; // key, DATASET or QUAL_NAME
        std::vector<std::string> files;
    } cases[] = {
        {"every switch, one user set", L_WELLS, true, true, true, true, false, false, {{"USET#0", "GM"}},
         {"Gulf_wellDir_StraightLine.wdt", "Gulf_wellboff_GM.wdt", "Gulf_wellbott_GM.wdt", "Gulf_wellsurf_GM.wdt"}},
        {"SMT naming", L_WELLS, true, false, false, true, true, false, {{"USET#0", "GM"}},
         {"Gulf_wellDir_StraightLine.txt", "Gulf_wellsurf_GM.txt"}},
        {"every switch off", L_WELLS, false, false, false, false, false, false, {{"USET#0", "GM"}}, {}},
        {"one file per layer", L_WELLS, true, true, true, true, false, true, {{"USET#0", "GM"}, {"USET#1", "DEEP"}},
         {"Gulf_wellDir.wdt", "Gulf_wellDir_StraightLine.wdt", "Gulf_wellboff.wdt", "Gulf_wellbott.wdt",
          "Gulf_wellsurf.wdt"}},
        {"APDs", L_APDS, true, true, true, true, false, false, {{"USET#0", "Near"}},
         {"Gulf_ApdBoff_Near.wdt", "Gulf_ApdBott_Near.wdt", "Gulf_ApdDir_StraightLine.wdt", "Gulf_ApdSurf_Near.wdt"}},
        // Two user sets of one data set: the second gets names of its own.
        {"equal suffixes", L_WELLS, true, false, false, false, false, false, {{"USET#0", "GM"}, {"USET#1", "GM"}},
         {"Gulf_wellsurf_GM.wdt", "Gulf_wellsurf_GM_2.wdt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvSettings& settings = Layer(c.layer);
        settings.DeleteAll();
        std::vector<std::vector<CKvDataItem*>> usets;
        for (const auto& [key, name] : c.usets) {
            settings.SetString("Post#1\\" + key + (c.layer == L_WELLS ? "\\DATASET" : "\\QUAL_NAME"), name);
            usets.emplace_back();
        }
        CKvWDTConverter converter;
        Use(converter);
        converter.SetWDTSurfFlag(c.surface);
        converter.SetWDTBottFlag(c.bottom);
        converter.SetWDTOffFlag(c.offset);
        converter.SetWDTDirFlag(c.directional);
        converter.SetSMTFlag(c.smt);
        converter.SetOneFilePerLayer(c.oneFile);
        ASSERT_TRUE(Drive(c.layer, {usets}));
        EXPECT_EQ(Files(), c.files);
    }
}

TEST_F(Location, AnApdIsWrittenAsAWellAtItsSurface)
{
    std::vector<std::unique_ptr<CKvDbAPDItem>> apds;
    for (const char* id : {"177094005500", ".", "."})
        apds.push_back(Apd(id));
    ASSERT_TRUE(Drive(L_APDS, {{Items(apds)}}));
    EXPECT_EQ(m_capture->Texts(), std::vector<std::string>{"Error! Not a valid API"}) << "once for the export";
    EXPECT_EQ(LogCount("Error! Not a valid API", false), 2);
    const std::string type = "Permit" + std::string(19, ' ');
    const std::vector<std::string> surface = File("Gulf_ApdSurf.wdt");
    ASSERT_EQ(surface.size(), 3u);
    EXPECT_EQ(surface[0].substr(0, 85), "SHELL           177094005500 SHE  330 B002     G12345     0 " + type);
    const std::vector<std::string> bottom = File("Gulf_ApdBott.wdt");
    EXPECT_EQ(bottom.at(0).substr(0, 85), "SHELL           177094005500 SHE   45BB002     G12345     0 " + type);
    EXPECT_EQ(Columns(surface[0], 86, 110), Columns(bottom[0], 86, 110)) << "surface and bottom at the permit";
    EXPECT_EQ(Columns(surface[0], 86, 110), " 2106570.4  121374.7   0 ");
    const std::vector<std::string> offset = File("Gulf_ApdBoff.wdt");
    ASSERT_EQ(offset.size(), 6u);
    EXPECT_EQ(offset[1].substr(54), "    0 " + type + "       0.0       0.0");
    const std::vector<std::string> stations = File("Gulf_ApdDir_StraightLine.wdt");
    ASSERT_EQ(stations.size(), 6u);
    EXPECT_EQ(stations[0], "177094005500    330 B002           0       0.00      0.00      0       0.00");
    EXPECT_EQ(stations[1], stations[0]);
}

TEST_F(Location, AMissingTableIsShownOnceAndEveryWellGetsWell)
{
    RemoveTemplate("landmarkwelltype.tab");
    Layer(L_WELLS).SetString("Post#1\\USET#1\\DATASET", "DEEP");
    auto first = Well(), second = Well();
    ASSERT_TRUE(Drive(L_WELLS, {{{first.get()}, {second.get()}}}));
    ASSERT_EQ(m_capture->Texts().size(), 1u);
    EXPECT_EQ(m_capture->Texts()[0].rfind("Could not open landmark well type file:\n", 0), 0u);
    EXPECT_EQ(LogCount("Well type will not be exported to landmark well files.", false), 2);
    EXPECT_EQ(LogCount("Use WELL as default well type", false), 2);
}

TEST_F(Location, SurveysNotPostedOnTheMapAreLeftOut)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0"});
    wells.SetString("Post#1\\MUL_WELLDIR\\USET#0\\DATASET", "DEV1");
    for (bool express : {false, true}) {
        SCOPED_TRACE(express);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvWDTConverter converter;
        Use(converter);
        converter.SetFromExpressModuleFlag(express);
        auto well = Well();
        AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 20, 0, true)}, {0, 100.7}, {0, 90.25});
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        EXPECT_EQ(File("Gulf_wellsurf_GULF_MEXICO.wdt").size(), 1u);
        const std::vector<std::string> stations = File("Gulf_wellDir_DEV1.wdt");
        ASSERT_EQ(stations.size(), express ? 2u : 0u);
        if (express) {
            EXPECT_EQ(stations[1], "177094001100    330 A001          90      10.00     20.00    100      90.25");
        }
    }
}

TEST_F(Location, FilesThatCannotBeMadeOrWrittenFailTheExport)
{
    const auto wells = Wells(400);
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells),
                                  "Fail to write well surface file - Gulf_wellsurf_GULF_MEXICO.wdt (", 32 * 1024);

    // The bottom file cannot be made: the surface file made before it goes.
    fs::create_directories(m_folder / "Gulf_wellbott_GULF_MEXICO.wdt");
    CKvWDTConverter converter;
    Use(converter);
    EXPECT_FALSE(Drive(L_WELLS, {{Items(wells)}}));
    EXPECT_EQ(LogCount("Fail to create well bottom file - Gulf_wellbott_GULF_MEXICO.wdt", false), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"Gulf_wellbott_GULF_MEXICO.wdt"});
}

} // namespace
} // namespace convtest
