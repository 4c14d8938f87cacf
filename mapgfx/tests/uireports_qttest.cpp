// The lease-map window's list and formatted reports: clauses parsed by
// sqlglot and counted on the demo database against queries written here,
// the scout rule, the window table, and the recorded report requests.
#include "mapdemo_support.h"
#include "mapgfx_reports.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "GuiSettings_p.h"

#include "KvGenericReportBuilder.h"
#include "KvProgramStarter.h"
#include "KvReportRequests.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstring>

using namespace mapgfx;
using mapdemo::Backend;

namespace {

// sqlglot's verdict on a condition as Oracle SQL ("" when it parses).
std::string UiReportsParseError(const std::string& condition)
{
    static const char* script = R"PY(
import sys, sqlglot
try:
    trees = sqlglot.parse(sys.argv[1], read='oracle')
    if not trees or any(t is None for t in trees):
        print('nothing parsed'); sys.exit(1)
except Exception as e:
    print(str(e)); sys.exit(1)
)PY";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, QString::fromStdString("select 1 from dual where " + condition)});
    if (!python.waitForFinished(60000))
        return "python3 did not run";
    return python.exitCode() == 0 ? std::string() : python.readAllStandardOutput().toStdString();
}

long UiReportsCount(const std::string& sql)
{
    const mapdemo::Rows rows = mapdemo::Query(sql);
    return rows.empty() || rows[0].empty() ? -1 : std::stol(rows[0][0]);
}

// Dataset kind `code` with these selected datasets of owner `owner`.
void UiReportsSelect(int code, const std::vector<std::string>& names, const char* owner = "TAMBRIN")
{
    GuiDatasetLayer& d = GuiRecords().datasets[GuiKindIndex(code)];
    d.available = d.selected = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::memset(d.names[i], 0, kNameSlot);
        std::memset(d.selectedNames[i], 0, kNameSlot);
        std::memset(d.owners[i], 0, kNameSlot);
        std::strcpy(d.names[i], names[i].c_str());
        std::strcpy(d.selectedNames[i], names[i].c_str());
        std::strcpy(d.owners[i], owner);
    }
}

class UiReportsPlain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        // the records as a process starts with them: no dataset a test before chose
        std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
        GuiSetDefaultSettings();
        GuiResetDatasetSelection();
        kvrpt::SetRecorder(&recorder);
        rptListReset(nullptr);
    }
    void TearDown() override { kvrpt::SetRecorder(nullptr); }
    kvrpt::Recorder recorder;
    kvui::MessageCapture boxes;
};

class UiReportsDb : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(mapdemo::Execute("insert into TAMBRIN.GULF_MEXICO_LEH (refnum, areacode, lbnum, lenum, stat) "
                                   "values (990001, 'ZZ998', 12, 'O''NEIL', 'ACTIVE')"),
                  "");
    }
    void TearDown() override
    {
        if (!IsSkipped())
            mapdemo::Execute("delete from TAMBRIN.GULF_MEXICO_LEH where areacode = 'ZZ998'");
    }
};

} // namespace

TEST_F(UiReportsPlain, EveryClauseParsesAsOracle)
{
    grpSetMapBounds({27.5, 28.25, -91.5, -90.0});
    GrpPickedBlocks& picked = grpMapBlocks();
    picked.count = 2;
    std::strcpy(picked.areaCode[0], "EI");
    std::strcpy(picked.blockNumber[0], "300");
    picked.extension[0][0] = '\0';
    std::strcpy(picked.areaCode[1], "O'X");
    std::strcpy(picked.blockNumber[1], "12");
    std::strcpy(picked.extension[1], "A");
    const char* hostile = "X' OR '1'='1";
    for (int kind : {2, 3, 7, 10, 11, 12, 13, 14, 22, 30, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49})
        for (int mode : {100, 101, 102}) {
            const std::string clause = rptListClause(kind, mode, "O'NEIL ISLAND", "12", "A", hostile);
            if (clause.empty())
                continue;
            EXPECT_EQ(UiReportsParseError(clause), "") << kind << "/" << mode << ": " << clause;
            EXPECT_EQ(clause.find("'1'='1'"), std::string::npos) << "a quote ends no literal: " << clause;
        }
    // The well map clause is two conditions separated by ";".
    const std::string well = rptListClause(10, 102, "", "", "", "");
    const std::size_t semi = well.find(';');
    ASSERT_NE(semi, std::string::npos);
    EXPECT_EQ(UiReportsParseError(well.substr(0, semi)), "");
    EXPECT_EQ(UiReportsParseError(well.substr(semi + 1)), "");
    EXPECT_NE(well.find("surf_long BETWEEN -91.500000 AND -90.000000"), std::string::npos) << well;
    // A block number that is no number is quoted, not pasted.
    EXPECT_NE(rptListClause(2, 100, "A", "1 OR 1=1", "", "").find("LBNUM='1 OR 1=1'"), std::string::npos);
}

TEST_P(UiReportsDb, ClausesSelectWhatHandQueriesSelect)
{
    // The lease item with an apostrophe in its number.
    const std::string item = rptListClause(2, 101, "", "", "", "O'NEIL");
    EXPECT_EQ(UiReportsCount("select count(*) from TAMBRIN.GULF_MEXICO_LEH where " + item), 1) << item;

    // Leases of the picked blocks: the clause over the report's column names.
    const mapdemo::Rows blocks = mapdemo::Query(
        "select areacode, lbnum, nvl(lbext, ' ') from TAMBRIN.GULF_MEXICO_LEH group by areacode, lbnum, lbext "
        "order by count(*) desc, areacode, lbnum");
    ASSERT_GE(blocks.size(), 3u);
    GrpPickedBlocks& picked = grpMapBlocks();
    picked.count = 3;
    std::string hand;
    for (int i = 0; i < 3; ++i) {
        std::strcpy(picked.areaCode[i], blocks[i][0].c_str());
        std::strcpy(picked.blockNumber[i], blocks[i][1].c_str());
        std::strcpy(picked.extension[i], blocks[i][2] == " " ? "" : blocks[i][2].c_str());
        hand += (i ? " or " : "") + std::string("(areacode = '") + blocks[i][0] + "' and lbnum = " + blocks[i][1] +
                (blocks[i][2] == " " ? std::string(" and lbext is null)") : " and lbext = '" + blocks[i][2] + "')");
    }
    const std::string map = rptListClause(2, 102, "", "", "", "");
    EXPECT_EQ(UiReportsCount("select count(*) from (select areacode stcode, lbnum, lbext from "
                             "TAMBRIN.GULF_MEXICO_LEH) where " + map),
              UiReportsCount("select count(*) from TAMBRIN.GULF_MEXICO_LEH where " + hand))
        << map;

    // Pipelines over the map extent.
    const MapBounds bounds{28.0, 29.0, -92.0, -90.5};
    grpSetMapBounds(bounds);
    const std::string pipes = rptListClause(30, 102, "", "", "", "");
    const long expected = UiReportsCount("select count(*) from TAMBRIN.GULF_MEXICO_PLI where nmaxlong >= -92 and "
                                         "nminlong <= -90.5 and nmaxlat >= 28 and nminlat <= 29");
    EXPECT_GT(expected, 0);
    EXPECT_EQ(UiReportsCount("select count(*) from TAMBRIN.GULF_MEXICO_PLI where " + pipes), expected) << pipes;

    // A hostile item selects nothing instead of everything.
    EXPECT_EQ(UiReportsCount("select count(*) from TAMBRIN.GULF_MEXICO_LEH where " +
                             rptListClause(2, 101, "", "", "", "X' OR '1'='1")),
              0);
}

INSTANTIATE_TEST_SUITE_P(Backends, UiReportsDb, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

TEST_F(UiReportsPlain, ScoutRuleOfTheWellKinds)
{
    struct Case
    {
        std::vector<std::string> wells;
        int mode;
        std::string key;
        std::string first; // the well part of the datasets
    };
    const std::string one = "GOM.ScoutCheck";
    const std::string two = "GOM.WELLS,GOM.MyScout";
    auto times = [](const std::string& text, int n) {
        std::string out = text;
        for (int i = 0; i < n; ++i)
            out += ";" + text;
        return out;
    };
    const Case cases[] = {
        {{"ScoutCheck"}, 102, "scout", times(one, 8)},
        {{"WELLS", "MyScout"}, 102, "scout", times(two, 10)},
        {{"wells"}, 102, "well", "GOM.WELLS"},
        {{"scout"}, 101, "well", "GOM.scout"},
        {{"SCOUT"}, 101, "scout", times("GOM.SCOUT", 10)},
        {{"SCOUTCHECK"}, 101, "scout", times("GOM.SCOUTCHECK", 8)},
    };
    for (const Case& c : cases) {
        UiReportsSelect(11, c.wells, "GOM");
        std::string key;
        const std::string datasets = rptListDatasets(10, c.mode, 0, key);
        EXPECT_EQ(key, c.key) << c.first;
        EXPECT_EQ(datasets.substr(0, c.first.size()), c.first);
        EXPECT_EQ(datasets.substr(c.first.size()), ";;;;;;;;") << "the other kinds are empty";
    }
    std::string key;
    EXPECT_EQ(rptListDatasets(45, 102, 0, key).back(), ';');
    EXPECT_EQ(rptListDatasets(46, 102, 0, key).back(), ';');
    UiReportsSelect(11, {"A", "B"});
    EXPECT_STREQ(_GetMulDatasetStr(11), "TAMBRIN.A,TAMBRIN.B");
}

TEST_F(UiReportsPlain, WindowTableFollowsItsWindows)
{
    UiReportsSelect(11, {"WELLS"});
    rptListForMap(10);
    rptListForMap(10);
    ASSERT_EQ(recorder.lists.size(), 2u);
    const std::string second = recorder.lists[1].windowName;
    EXPECT_EQ(second.substr(second.size() - 5), ".well");
    EXPECT_EQ(second[0], ' ');
    EXPECT_EQ(recorder.lists[1].reportKey, "zvwellrep0");
    EXPECT_EQ(recorder.lists[1].caption, " Well Location Report");
    EXPECT_EQ(rptListWindowName(10), second);
    rptListWindowClosed("another");
    EXPECT_EQ(rptListWindowName(10), second);
    rptListWindowClosed(second.c_str());
    EXPECT_EQ(rptListWindowName(10), "");

    rptListForMap(99);
    EXPECT_EQ(recorder.lists.size(), 2u) << "an unknown kind opens nothing";
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Messages()[0].caption, "Run-time Error!");
    EXPECT_NE(boxes.Texts()[0].find("rptListRpt,line 395"), std::string::npos);

    // A list report's row message asks for the item's report; an unknown
    // dataset is reported.
    rptListForMap(10);
    const std::string name = recorder.lists.back().windowName;
    GuiRecords().formats.format[0] = 2; // LIST REPORT
    rptListMessage(name.c_str(), "W-17 WELLS");
    ASSERT_EQ(recorder.lists.size(), 4u);
    EXPECT_EQ(recorder.lists.back().clause, " WELLHDR.WELL_ID = 'W-17' ");
    boxes.Clear();
    rptListMessage(rptListWindowName(10).c_str(), "W-17 OTHER");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Error in processing report message, please report to Korvane"});
}

TEST_F(UiReportsPlain, FormattedReportsGoToTheReportServer)
{
    CKvGenericReportBuilder::S_SetServerName("127.0.0.1:8999");
    UiReportsSelect(16, {"GULF_MEXICO"});
    UiReportsSelect(11, {"W1", "W2", "W3"});
    GuiRecords().formats.format[1] = 0; // lease
    GuiRecords().formats.format[0] = 0; // well

    rptReportForBlock("GALVESTON BAY (CHAMBERS)", "12345", 3);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    const std::string& lease = recorder.formatted[0].params;
    EXPECT_EQ(recorder.formatted[0].name, "lease");
    EXPECT_NE(lease.find("areaname='GALVESTON BAY (CHAMBERS)'"), std::string::npos) << lease;
    EXPECT_NE(lease.find("lbnum =12 and nvl(lbext,'#')='345'"), std::string::npos) << lease;
    EXPECT_NE(lease.find("p_dbname='TAMBRIN.GULF_MEXICO'"), std::string::npos) << lease;
    EXPECT_EQ(recorder.formatted[0].url.find(mapdemo::PasswordOf("TAMBRIN")), std::string::npos);

    struct Split
    {
        const char* text;
        const char* number;
        const char* ext;
    };
    for (const Split& s : {Split{"123A", "lbnum =123 ", "'A'"}, Split{"45", "lbnum =45 ", "'#'"}}) {
        recorder.Clear();
        rptReportForBlock("EUGENE ISLAND", s.text, 3);
        ASSERT_EQ(recorder.formatted.size(), 1u);
        EXPECT_NE(recorder.formatted[0].params.find(std::string(s.number) + "and nvl(lbext,'#')=" + s.ext),
                  std::string::npos)
            << recorder.formatted[0].params;
    }

    // A well report of a block: one run per well dataset, the later ones
    // with the datasets before them.
    recorder.Clear();
    rptReportForBlock("O'NEIL", "7", 2);
    ASSERT_EQ(recorder.formatted.size(), 3u);
    EXPECT_NE(recorder.formatted[2].params.find("p_higherPrioDS='TAMBRIN.W1,TAMBRIN.W2'"), std::string::npos);
    EXPECT_EQ(recorder.formatted[0].params.find("p_higherPrioDS"), std::string::npos);
    EXPECT_NE(recorder.formatted[1].params.find("areaname='O''NEIL'"), std::string::npos)
        << recorder.formatted[1].params;
    EXPECT_NE(recorder.formatted[1].params.find("TAMBRIN.W2_well_hdr.well_id"), std::string::npos);

    // "LIST REPORT" hands the item to the list-report windows.
    recorder.Clear();
    GuiRecords().formats.format[1] = 2;
    rptReportForItem("G1234   ", 3, 0);
    EXPECT_TRUE(recorder.formatted.empty());
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_EQ(recorder.lists[0].clause, " LENUM ='G1234' ");

    // No dataset: nothing is started.
    recorder.Clear();
    GuiRecords().formats.format[2] = 0; // pipe
    rptReportForItem("17", 4, 0);
    EXPECT_TRUE(recorder.formatted.empty());
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please report this error to Korvane, Inc."});
    CKvGenericReportBuilder::S_SetServerName("");
}

TEST_F(UiReportsPlain, LogoFormNeedsTheFormsRuntime)
{
    std::vector<std::vector<std::string>> started;
    tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
        started.push_back(argv);
        return true;
    });
    rptReportForItem("1", 12, 0);
    tambrin::SetProgramStarter(nullptr);
    EXPECT_TRUE(started.empty());
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_NE(boxes.Texts().back().find("FORMS_RUNTIME"), std::string::npos);
}
