// The Landmark well data export: the header with its date (C locale names),
// the worked block of a well record by record, picks, curves and stations,
// the plugged-back depths read from the user set's own data set (a failed
// query logged), and files that cannot be written.
#include "converters_env.h"

#include "KvConvText_p.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvLmConverter.h"
#include "KvSettings.h"

#include <regex>

namespace convtest
{
namespace
{

std::string Header(const std::string& code, char separator, const std::string& value)
{
    return code + std::string(24, ' ') + separator + value;
}

class Landmark : public ConvTest
{
protected:
    void SetUp() override
    {
        ConvTest::SetUp();
        std::string error;
        Execute({"create table TAMBRIN.GULF_MEXICO_WEH_HDR (well_id varchar2(14), plgbk_td number)"}, error);
        ASSERT_TRUE(Execute({"delete from TAMBRIN.GULF_MEXICO_WEH_HDR",
                             "insert into TAMBRIN.GULF_MEXICO_WEH_HDR values ('177094001100', 11000.5)",
                             "insert into TAMBRIN.GULF_MEXICO_WEH_HDR values ('177094001100', 99)",
                             "insert into TAMBRIN.GULF_MEXICO_WEH_HDR values ('177094001200', null)"},
                            error))
            << error;
        Use(m_converter);
    }
    CKvLmConverter m_converter;
};

TEST_F(Landmark, DatesWithTheCLocalesNames)
{
    const struct
    {
        int year, month, day, hour, minute, second;
        const char* text;
    } cases[] = {
        {2005, 3, 7, 9, 5, 3, "Mon Mar 7 9:5:3 2005"},
        {1999, 12, 31, 23, 59, 59, "Fri Dec 31 23:59:59 1999"},
        {2024, 2, 29, 0, 0, 0, "Thu Feb 29 0:0:0 2024"},
    };
    for (const auto& c : cases) {
        std::tm when{};
        when.tm_year = c.year - 1900;
        when.tm_mon = c.month - 1;
        when.tm_mday = c.day;
        when.tm_hour = c.hour;
        when.tm_min = c.minute;
        when.tm_sec = c.second;
        when.tm_isdst = -1;
        std::mktime(&when); // the week day
        EXPECT_EQ(kvconv::LandmarkDate(when), c.text);
    }
}

TEST_F(Landmark, TheHeaderAndTheBlockOfAWell)
{
    auto well = Well();
    auto* tops = new CKvDbWTopsItem;
    tops->SetDE(80.0);
    for (const auto& [name, md, tvd] : std::vector<std::tuple<std::string, double, double>>{
             {"MIOCENE", 5000.0, 4980.25},
             {"ABCDEFGHIJKLMNOPQRSTUVWX", 6000.0, 5900.0},   // 24 characters: whole
             {"ABCDEFGHIJKLMNOPQRSTUVWXY", 7000.0, 6800.0}}) { // 25: cut to 23
        tops->AddName(name);
        tops->AddTopMD(md);
        tops->AddTopTVD(tvd);
    }
    well->AddSubItem(tops, L_WELL_TOPS);
    auto* logs = new CKvDbWLogItem;
    logs->AddCurName("GR");
    logs->AddCurNum(3);
    logs->AddCurDepthST(1500.25);
    logs->AddCurName("SP"); // its number and start depth are missing: not written
    well->AddSubItem(logs, L_WELL_LOGS);
    AddSurvey(*well, 0, {CKvDispPoint(0, 0, 0, true), CKvDispPoint(500, 300, 0, true), CKvDispPoint(-1, -1, 0, true)},
              {0, 1234.56, 12345.9}, {0, 1200, 9000});
    ASSERT_TRUE(Drive(L_WELLS, {{{well.get()}}}));
    EXPECT_EQ(LogCount("Exporting Landmark Well file successfully", false), 1) << "once, for the file written";

    bool crlf = false;
    const std::vector<std::string> lines = Lines(Path("Gulf_wellData_GULF_MEXICO.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(lines.size(), 10u + 19u + 6u + 3u + 2u);
    EXPECT_EQ(lines[0], "            Well Data Export");
    EXPECT_EQ(lines[1], "Project             :  wellData");
    EXPECT_EQ(lines[2].rfind("Cartographic System :  ", 0), 0u);
    EXPECT_EQ(lines[3], "Depth Mode          :  MD");
    EXPECT_EQ(lines[4], "Depth Unit          :  Common feet");
    EXPECT_EQ(lines[5], "Distance Unit       :  Survey feet");
    EXPECT_EQ(lines[6], "Format File         :  /Kvi/lgcformat29.wlx");
    EXPECT_EQ(lines[7].rfind("Date                :  ", 0), 0u);
    EXPECT_TRUE(std::regex_match(lines[7].substr(23),
                                 std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) [A-Z][a-z]{2} [1-9][0-9]? "
                                            "([1-9]?[0-9]:){2}[1-9]?[0-9] [0-9]{4}")))
        << lines[7];
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");

    const std::vector<std::string> expected = {
        "FF:177094001100" + std::string(12 + 4, ' ') + "A001BP00" + std::string(32, ' '),
        Header("0101:", ':', "SHELL" + std::string(35, ' ')),
        Header("0102:", ':', std::string(24, ' ')),
        Header("0103:", ':', "A001BP00" + std::string(32, ' ')),
        Header("0104:", ':', "A001    "),
        Header("0105:", ':', "UNKNOWN "),
        Header("0106:", ':', "UNKNOWN" + std::string(33, ' ')),
        Header("0107:", ':', "UNKNOWN" + std::string(33, ' ')),
        Header("0110:", ':', "UNKNOWN" + std::string(33, ' ')),
        Header("0112:", ':', "EUGENE ISLAND 330" + std::string(23, ' ')),
        Header("0208:", ':', "29.000000000   :-91.000000000  "),
        "0209: (grid)",
        Header("0501:", ':', "12345.90" + std::string(27, ' ') + ":11000.50"),
        Header("0401:", ':', "80.000         :"),
        Header("0201:", ':', "EUGENE ISLAND" + std::string(27, ' ')),
        Header("0202:", ' ', "OCS-G 1234"),
        Header("0203:", ' ', std::string(10, ' ')),
        Header("0205:", ' ', std::string(4, ' ')),
        Header("0301:", ':', "06/30/1995"),
        "0801:" + std::string(25, ' ') + "MIOCENE" + std::string(17 + 20, ' '),
        "0802:" + std::string(25, ' ') + "5000.00 :4900.25 ",
        "0801:" + std::string(25, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWX" + std::string(20, ' '),
        "0802:" + std::string(25, ' ') + "6000.00 :5820.00 ",
        "0801:" + std::string(25, ' ') + "ABCDEFGHIJKLMNOPQRSTUVW " + std::string(20, ' '),
        "0802:" + std::string(25, ' ') + "7000.00 :6720.00 ",
        "AA:",
        "BB:GR" + std::string(22, ' '),
        "CC:1500.25   3.00      ",
        "HH:0.000     0.000     0.000     ",
        "HH:500.000   300.000   1200.000  ",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i == 11) {
            // Grid X and Y by cs2cs EPSG:4267 EPSG:26782: 2106570.4219, 121374.7355.
            EXPECT_EQ(lines[10 + i].substr(0, 30), Header("0209:", ':', ""));
            EXPECT_NEAR(NumberAt(lines[10 + i], 31, 45), 2106570.422, 0.02);
            EXPECT_EQ(Columns(lines[10 + i], 46, 46), ":");
            EXPECT_NEAR(NumberAt(lines[10 + i], 47, 61), 121374.736, 0.02);
            continue;
        }
        EXPECT_EQ(lines[10 + i], expected[i]) << i;
    }
    EXPECT_EQ(LogCount("Well(177094001100), PickName \"ABCDEFGHIJKLMNOPQRSTUVWXY\" is truncated to "
                       "\"ABCDEFGHIJKLMNOPQRSTUVW\"",
                       true),
              1);
}

TEST_F(Landmark, PluggedBackDepthsOfTheUserSetsOwnDataSet)
{
    // Two user sets: the second names a data set without a well header
    // table, read as its own user set's (not the first one's).
    CKvSettings& wells = Layer(L_WELLS);
    wells.SetString("Post#1\\USET#1\\DATASET", "NOSUCH");
    wells.SetString("Post#1\\USET#2\\DATASET", "BAD NAME");
    auto depth = Well("177094001100"), empty = Well("177094001200"), unknown = Well("177094001300");
    auto again = Well("177094001100");
    auto third = Well("177094001100");
    ASSERT_TRUE(Drive(L_WELLS, {{{depth.get(), empty.get(), unknown.get()}, {again.get()}, {third.get()}}}));
    const auto plugged = [this](const std::string& file, size_t well) {
        const std::vector<std::string> lines = Lines(Path(file));
        const size_t at = 10 + well * 19 + 12;
        return at < lines.size() ? Columns(lines[at], 31, 74) : std::string("<none>");
    };
    const std::string md = "12345.90" + std::string(27, ' ') + ":";
    EXPECT_EQ(plugged("Gulf_wellData_GULF_MEXICO.txt", 0), md + "11000.50") << "the first row of a well id";
    EXPECT_EQ(plugged("Gulf_wellData_GULF_MEXICO.txt", 1), md + "        ") << "no value";
    EXPECT_EQ(plugged("Gulf_wellData_GULF_MEXICO.txt", 2), md + "        ") << "not in the table";
    EXPECT_EQ(plugged("Gulf_wellData_NOSUCH.txt", 0), md + "        ");
    EXPECT_EQ(plugged("Gulf_wellData_BAD NAME.txt", 0), md + "        ");
    EXPECT_TRUE(Logged("Landmark Well file - plugged-back depths of NO_OWNER.NOSUCH_weh_hdr not read: "))
        << "the failed query is logged";
    EXPECT_EQ(LogCount("Landmark Well file - no plugged-back depths: NO_OWNER.BAD NAME_weh_hdr is not a plain table "
                       "name.",
                       false),
              1);
}

TEST_F(Landmark, AUserSetWithoutDataSetIsShownOnce)
{
    Layer(L_WELLS).DeleteAll();
    auto first = Well(), second = Well();
    ASSERT_TRUE(Drive(L_WELLS, {{{first.get()}, {second.get()}}}));
    EXPECT_EQ(m_capture->Texts(), std::vector<std::string>{"Internal Error. Please report to Korvane."});
    EXPECT_EQ(LogCount("Can't get dataset in CKvLmConverter::BuildPlgBkTdMap.", false), 2);
    EXPECT_EQ(Files(), (std::vector<std::string>{"Gulf_wellData_Dataset#0.txt", "Gulf_wellData_Dataset#1.txt"}));
}

TEST_F(Landmark, AWriteErrorFailsTheExportAndLeavesNoHalfFile)
{
    const auto wells = Wells(100);
    ExpectWriteErrorLeavesNothing(L_WELLS, Items(wells),
                                  "Fail to write LandMark Well file - Gulf_wellData_GULF_MEXICO.txt (");
    EXPECT_EQ(LogCount("Exporting Landmark Well file successfully", false), 0);

    const fs::path blocked = m_folder / "blocked";
    std::ofstream(blocked) << "x";
    CKvLmConverter converter;
    Use(converter);
    converter.SetExportFolder(blocked.string());
    EXPECT_FALSE(Drive(L_WELLS, {{Items(wells)}}));
    EXPECT_EQ(LogCount("Fail to create LandMark Well file - Gulf_wellData_GULF_MEXICO.txt", false), 1);
    EXPECT_EQ(Files(), std::vector<std::string>{"blocked"});
}

} // namespace
} // namespace convtest
