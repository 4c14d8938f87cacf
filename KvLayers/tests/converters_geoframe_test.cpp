// The GeoFrame well export: the location record and header of a worked
// well (grid values against PROJ's cs2cs), the type codes of "symmap.tab",
// the file names, the directional records and which file they go to, APDs
// written as wells, and files that cannot be made or written.
#include "converters_env.h"

#include "KvGfConverter.h"
#include "KvSettings.h"

namespace convtest
{
namespace
{

const char* const kSymbols = "c GeoQuest codes of the tests\r\n"
                             "GAS      GAS  PROD  33       20\r\n"
                             "OIL      OIL  PROD  32       90\r\n"
                             " gas     GAS  PROD  33       21\r\n"
                             "SHORT\r\n"
                             "DRY      DRY  ABAN  35       26";

// The map X and Y (zone 3, feet) that cs2cs EPSG:4267 EPSG:26782 gives.
constexpr double kSurfX = 2106570.4219, kSurfY = 121374.7355;
constexpr double kBottX = 2100166.2694, kBottY = 124993.1565;

// The line with the columns of each span replaced by '#'.
std::string Mask(std::string line, std::initializer_list<std::pair<size_t, size_t>> spans)
{
    for (const auto& [first, last] : spans)
        for (size_t c = first; c <= last && c <= line.size(); ++c)
            line[c - 1] = '#';
    return line;
}

class GeoFrame : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        WriteTemplate("symmap.tab", kSymbols);
        Use(m_converter);
    }
    CKvGfConverter m_converter;
};

TEST_F(GeoFrame, TheLocationRecordOfAWell)
{
    m_converter.SetHeaderFlag(true);
    auto well = Well();
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    bool crlf = false;
    const std::vector<std::string> lines = Lines(Path("Gulf_wellLoc_GULF_MEXICO.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 304u);
    EXPECT_EQ(lines[0].rfind("API NUMBER---- WELL NAME----------- OPERATOR NAME------------ ---SURF LAT", 0), 0u);
    const std::string expected = std::string("177094001100   ") + "EI330_SHL_A001       " +
                                 "SHELL OFFSHORE            " + "  29.000000 " + " -91.000000 " +
                                 "########### ########### " + "17709 " + " 330 " + "    " + "OCS-G 1234 " +
                                 "A001     " + "gas    " + " 21 " + "12345 " + " 9000 " + "  80 " + "  29.010000 " +
                                 " -91.020000 " + "########### ########### " + "17709 " + " 331 " + "A   " +
                                 "03/14/1995 " + "06/30/1995 " + "15000 " + "GULF_MEXICO          " +
                                 "EI0331_SHE_A001 ";
    EXPECT_EQ(Mask(lines[1], {{87, 97}, {99, 109}, {198, 208}, {210, 220}}), expected);
    // Each caption ends where its field does.
    EXPECT_EQ(lines[0].find("NEW WELL NAME"), 285u);
    EXPECT_EQ(lines[0].find("-----SURF X") + 11, 97u);
    EXPECT_NEAR(NumberAt(lines[1], 87, 97), kSurfX, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 99, 109), kSurfY, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 198, 208), kBottX, 0.02);
    EXPECT_NEAR(NumberAt(lines[1], 210, 220), kBottY, 0.02);
    EXPECT_EQ(Columns(lines[1], 95, 95), ".") << "two decimals";
}

TEST_F(GeoFrame, TypeCodesFromTheSymbolMap)
{
    const struct
    {
        const char* type;
        const char* column; // WELL T, as stored
        const char* code;
        int logged;         // "Use 78 as default well type"
    } cases[] = {
        {"gas", "gas   ", " 21", 0}, // a later line of the same type wins
        {"OIL", "OIL   ", " 90", 0},
        {"oil", "oil   ", " 90", 0},
        {"DRY", "DRY   ", " 26", 0},  // the last line has no line end
        {"SHORT", "SHORT ", " 78", 1}, // a line that ends before column 30 maps nothing
        {"PRODUCING", "PRODUC", " 78", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CKvGfConverter converter;
        Use(converter);
        auto well = Well();
        well->SetWellType(c.type);
        const int before = LogCount("Use 78 as default well type", false);
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        const std::vector<std::string> lines = Lines(Path("Gulf_wellLoc_GULF_MEXICO.txt"));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(Columns(lines[0], 153, 155), c.code);
        EXPECT_EQ(Columns(lines[0], 146, 151), c.column);
        EXPECT_EQ(LogCount("Use 78 as default well type", false) - before, c.logged);
    }
}

TEST_F(GeoFrame, AMissingSymbolMapIsShownOnceAndThenLogged)
{
    RemoveTemplate("symmap.tab");
    auto first = Well("177094001100"), second = Well("177094001200");
    Layer(L_WELLS).SetString("Post#1\\USET#1\\DATASET", "DEEP");
    ASSERT_TRUE(Drive(L_WELLS, {{{first.get()}, {second.get()}}}));
    ASSERT_EQ(m_capture->Texts().size(), 1u) << "one box for the export, not one per user set";
    EXPECT_EQ(m_capture->Texts()[0].rfind("Could not open symbol map file:\n", 0), 0u);
    EXPECT_NE(m_capture->Texts()[0].find("\nGeoQuest Type Code will not be exported."), std::string::npos);
    EXPECT_EQ(LogCount("GeoQuest Type Code will not be exported.", false), 2) << "the box's last line, logged";
    EXPECT_EQ(LogCount("Use 78 as default well type", false), 2);
    for (const char* file : {"Gulf_wellLoc_GULF_MEXICO.txt", "Gulf_wellLoc_DEEP.txt"})
        EXPECT_EQ(Columns(Lines(Path(file)).at(0), 153, 155), " 78") << file;
}

TEST_F(GeoFrame, FileNames)
{
    const struct
    {
        const char* name;
        E_Layer layer;
        bool oneFile;
        std::vector<std::pair<std::string, std::string>> usets; // key, DATASET or QUAL_NAME ("" none)
        std::vector<std::string> files;
        bool renamed; // the log says a name was taken
    } cases[] = {
        {"one file per layer", L_WELLS, true, {{"USET#0", "GULF_MEXICO"}, {"USET#1", "DEEP"}},
         {"Gulf_wellDir.txt", "Gulf_wellDir_StraightLine.txt", "Gulf_wellLoc.txt"}, false},
        {"APDs in one file", L_APDS, true, {{"USET#0", ""}},
         {"Gulf_ApdDir.txt", "Gulf_ApdDir_StraightLine.txt", "Gulf_ApdLoc.txt"}, false},
        {"user sets without data set", L_WELLS, false, {{"USET#0", ""}, {"USET#1", ""}},
         {"Gulf_wellDir_StraightLine.txt", "Gulf_wellLoc_Dataset#0.txt", "Gulf_wellLoc_Dataset#1.txt"}, false},
        {"one user set without data set", L_WELLS, false, {{"USET#0", ""}},
         {"Gulf_wellDir_StraightLine.txt", "Gulf_wellLoc.txt"}, false},
        {"APDs by qualifier name", L_APDS, false, {{"USET#0", "Near"}},
         {"Gulf_ApdDir_StraightLine.txt", "Gulf_ApdLoc_Near.txt"}, false},
        // Two user sets of one data set would share a file: the second gets
        // its own name.
        {"equal suffixes", L_WELLS, false, {{"USET#0", "GULF_MEXICO"}, {"USET#1", "GULF_MEXICO"}},
         {"Gulf_wellDir_StraightLine.txt", "Gulf_wellLoc_GULF_MEXICO.txt", "Gulf_wellLoc_GULF_MEXICO_2.txt"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        CKvSettings& settings = Layer(c.layer);
        settings.DeleteAll();
        if (c.layer == L_WELLS)
            Layer(L_WELLS).DeleteAll();
        std::vector<std::vector<CKvDataItem*>> usets;
        for (const auto& [key, name] : c.usets) {
            if (!name.empty())
                settings.SetString("Post#1\\" + key + (c.layer == L_WELLS ? "\\DATASET" : "\\QUAL_NAME"), name);
            usets.emplace_back();
        }
        CKvGfConverter converter;
        Use(converter);
        converter.SetOneFilePerLayer(c.oneFile);
        const int before = static_cast<int>(LogLines().size());
        ASSERT_TRUE(Drive(c.layer, {usets}));
        EXPECT_EQ(Files(), c.files);
        bool renamed = false;
        const std::vector<std::string> log = LogLines();
        for (size_t i = static_cast<size_t>(before); i < log.size(); ++i)
            renamed = renamed || log[i] == "Export - Gulf_wellLoc_GULF_MEXICO.txt is already a file of this export; "
                                           "this one is written as Gulf_wellLoc_GULF_MEXICO_2.txt.";
        EXPECT_EQ(renamed, c.renamed);
    }
}

TEST_F(GeoFrame, DirectionalRecords)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0", "USET#1"});
    wells.SetString("Post#1\\MUL_WELLDIR\\USET#0\\DATASET", "DEV1");
    wells.SetString("Post#1\\MUL_WELLDIR\\USET#1\\DATASET", "DEV2");
    m_converter.SetHeaderFlag(true);
    // A well without survey, a surveyed well of the second directional
    // user set (posted), and one whose survey the map does not show.
    auto straight = Well("177094001100");
    AddSurvey(*straight, -1, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(-6404.15, 3618.42, 0, true)}, {0, 12345.9},
              {0, 9000});
    auto surveyed = Well("177094001200");
    AddSurvey(*surveyed, 1,
              {CKvDispPoint(0, 0, 0, true), CKvDispPoint(500, 300, 0, true), CKvDispPoint(900, 800, 0, true)},
              {0, 1234.56, 5000}, {0, 1200, 4800});
    auto hidden = Well("177094001300");
    AddSurvey(*hidden, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true)}, {0, 100}, {0, 100});
    PostSurveys({"177094001200"});
    ASSERT_TRUE(Drive(L_WELLS, {{{straight.get(), surveyed.get(), hidden.get()}}}));

    bool crlf = false;
    const std::vector<std::string> line = Lines(Path("Gulf_wellDir_StraightLine.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0].size(), 216u);
    EXPECT_EQ(line[0].find("NEW WELL NAME"), 197u);
    EXPECT_EQ(Columns(line[1], 177, 197), "GULF_MEXICO          ") << "the well's own data set";
    EXPECT_EQ(Columns(line[2], 37, 51), " 12345  9000.00");
    EXPECT_EQ(Lines(Path("Gulf_wellDir_DEV1.txt")).size(), 1u) << "the header only: the survey is not posted";

    const std::vector<std::string> dev = Lines(Path("Gulf_wellDir_DEV2.txt"));
    ASSERT_EQ(dev.size(), 4u);
    const std::string& station = dev[2];
    EXPECT_EQ(Mask(station, {{108, 175}}), std::string("177094001200   ") + "EI330_SHL_A001       " + "  1234" +
                                               "  1200.00" + "   1154" + "   1120.00" + " 10.00" + " 135.50 " +
                                               "S44.50E" + "   500.00" + "   300.00" + std::string(68, '#') + " " +
                                               "DEV2                 " + "EI0331_SHE_A001 ");
    // The station 500 ft east and 300 ft north of the surface, by cs2cs
    // EPSG:26782 EPSG:4267.
    EXPECT_NEAR(NumberAt(station, 128, 139), kSurfX + 500, 0.02);
    EXPECT_NEAR(NumberAt(station, 140, 151), kSurfY + 300, 0.02);
    EXPECT_NEAR(NumberAt(station, 152, 163), 29.0008210, 2e-6);
    EXPECT_NEAR(NumberAt(station, 164, 175), -90.9984334, 2e-6);
    EXPECT_NEAR(NumberAt(station, 108, 117), 29.0008210 - 29.0, 2e-6);
    EXPECT_NEAR(NumberAt(station, 118, 127), -90.9984334 + 91.0, 2e-6);
}

TEST_F(GeoFrame, WhichFileASurveyGoesTo)
{
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", {"USET#0"});
    wells.SetString("Post#1\\MUL_WELLDIR\\USET#0\\DATASET", "DEV1");
    const struct
    {
        const char* name;
        bool oneFile, express, posted;
        const char* file; // where the two stations go, "" nowhere
    } cases[] = {
        {"posted", false, false, true, "Gulf_wellDir_DEV1.txt"},
        {"not posted", false, false, false, ""},
        {"not posted, from the express module", false, true, false, "Gulf_wellDir_DEV1.txt"},
        {"one file per layer", true, false, true, "Gulf_wellDir.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        PostSurveys(c.posted ? std::vector<std::string>{"177094001100"} : std::vector<std::string>{"other"});
        CKvGfConverter converter;
        Use(converter);
        converter.SetOneFilePerLayer(c.oneFile);
        converter.SetFromExpressModuleFlag(c.express);
        auto well = Well();
        AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true)}, {0, 100}, {0, 100});
        ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
        for (const std::string& file : Files()) {
            if (file.find("wellDir") != std::string::npos) {
                EXPECT_EQ(Lines(Path(file)).size(), file == c.file ? 2u : 0u) << file;
            }
        }
    }
}

TEST_F(GeoFrame, SurveyListsOfUnequalLengthStopAtTheShortest)
{
    auto well = Well();
    CKvDbDirectionalItem* survey = AddSurvey(
        *well, -1, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true), CKvDispPoint(20, 20, 0, true)},
        {0, 100, 200}, {0, 100, 200});
    survey->GetVecMD()->pop_back();
    survey->GetIncAngle()->resize(1);
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(Lines(Path("Gulf_wellDir_StraightLine.txt")).size(), 1u);
}

TEST_F(GeoFrame, AnApdIsWrittenAsAWell)
{
    m_converter.SetHeaderFlag(true);
    std::vector<std::unique_ptr<CKvDbAPDItem>> apds;
    for (const char* id : {"177094005500", ".", "."})
        apds.push_back(Apd(id));
    ASSERT_TRUE(Drive(L_APDS, {{Items(apds)}}));
    EXPECT_EQ(m_capture->Texts(), std::vector<std::string>{"Error! Not a valid API"}) << "once for the export";
    EXPECT_EQ(LogCount("Error! Not a valid API", false), 2);

    const std::vector<std::string> location = Lines(Path("Gulf_ApdLoc.txt"));
    ASSERT_EQ(location.size(), 3u) << "no header line in the APD location file";
    const std::string& record = location[0];
    EXPECT_EQ(Columns(record, 111, 172), "       330     " + std::string(10, ' ') + " B002     APD    " + " 78 " +
                                             "    0     0    0");
    EXPECT_EQ(Columns(record, 222, 235), "        45 B  ");
    EXPECT_EQ(Columns(record, 237, 263), std::string(22, ' ') + "    0");
    EXPECT_EQ(record.substr(285), "0045_SHE_B002 ") << "no area: the name starts with the block";
    EXPECT_NEAR(NumberAt(record, 87, 97), kSurfX, 0.02);
    EXPECT_EQ(Columns(record, 87, 109), Columns(record, 198, 220)) << "surface and bottom at the permit";

    const std::vector<std::string> stations = Lines(Path("Gulf_ApdDir_StraightLine.txt"));
    ASSERT_EQ(stations.size(), 7u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(Columns(stations[i], 37, 68), "     0     0.00      0      0.00");
        EXPECT_EQ(Columns(stations[i], 90, 127), "     0.00     0.00  0.000000  0.000000");
        EXPECT_NEAR(NumberAt(stations[i], 128, 139), kSurfX, 0.02);
        EXPECT_NEAR(NumberAt(stations[i], 152, 163), 29.0, 1e-6);
        EXPECT_NEAR(NumberAt(stations[i], 164, 175), -91.0, 1e-6);
    }
}

TEST_F(GeoFrame, AFolderThatCannotBeWrittenFailsAndLeavesNothing)
{
    const fs::path blocked = m_folder / "blocked";
    std::ofstream(blocked) << "x";
    m_converter.SetExportFolder(blocked.string());
    auto well = Well();
    EXPECT_FALSE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(LogCount("Fail to create directional file - Gulf_wellDir_StraightLine.txt", false), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"blocked"});

    // The location file of the user set, once the post's files were made.
    CKvGfConverter converter;
    Use(converter);
    fs::create_directories(m_folder / "Gulf_wellLoc_GULF_MEXICO.txt");
    EXPECT_FALSE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(LogCount("Fail to create GeoFrame file - Gulf_wellLoc_GULF_MEXICO.txt", false), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Gulf_wellLoc_GULF_MEXICO.txt", "blocked"}));
}

TEST_F(GeoFrame, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    const auto wells = Wells(400);
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells),
                                  "Fail to write GeoFrame file - Gulf_wellLoc_GULF_MEXICO.txt (");
}

} // namespace
} // namespace convtest
