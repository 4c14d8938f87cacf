// The bar's area, MMS-code and block combos filled from the area and lease
// block tables, the selection written to the shared record, and codes that
// reach the statements only as quoted literals.
#include "RapidBar.h"

#include "KvDbInfo.h"
#include "KvProgramStarter.h"
#include "kvregistry.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <sys/mman.h>

namespace {

const bool kAreasShmName = [] {
    if (!std::getenv("TAMBRIN_RAPIDBAR_SHM")) {
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("areas" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" +
                          std::getenv("TAMBRIN_RAPIDBAR_SHM")).c_str());
        });
    }
    return true;
}();

std::vector<std::string> Items(const QComboBox& combo)
{
    std::vector<std::string> items;
    for (int i = 0; i < combo.count(); ++i)
        items.push_back(combo.itemText(i).toStdString());
    return items;
}

class RapidBarAreas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_inst = std::make_unique<kvtest::TempInstall>();
        kvora::SetOracleHome((m_inst->home / "oracle").string());
        std::string message;
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
        kvora::Error error;
        auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        ASSERT_NE(session, nullptr) << error.text;
        const char* statements[] = {
            "create table GULF_MEXICO_CONNAM2 (AREA_ABBR varchar2(10), AREANAME varchar2(60), STCODE varchar2(10))",
            "create table GULF_MEXICO_LBI (LBNUM varchar2(6), LBEXT varchar2(2), AREACODE varchar2(10))",
            "insert into GULF_MEXICO_CONNAM2 values ('SMI', 'South Marsh Island', '17720')",
            "insert into GULF_MEXICO_CONNAM2 values ('SM', 'South Marsh North', '17721')",
            "insert into GULF_MEXICO_CONNAM2 values ('EI', 'Eugene Island', '17710')",
            "insert into GULF_MEXICO_CONNAM2 values ('EIS', 'Eugene Island South', '17711')",
            "insert into GULF_MEXICO_CONNAM2 values (NULL, 'Texas Bay', '42800')",
            "insert into GULF_MEXICO_CONNAM2 values ('TX', 'Sabine Pass S', '42600')",
            "insert into GULF_MEXICO_CONNAM2 values ('TX', 'Sabine Pass L', '42700')",
            "insert into GULF_MEXICO_CONNAM2 values ('TX', 'High Island', '42650')",
            "insert into GULF_MEXICO_CONNAM2 values ('O''B', 'O''Brien Area', '17707')",
            "insert into GULF_MEXICO_LBI values ('100', NULL, '42600')",
            "insert into GULF_MEXICO_LBI values ('200', 'A', '42700')",
            "insert into GULF_MEXICO_LBI values ('300', NULL, '42800')",
            "insert into GULF_MEXICO_LBI values ('40', NULL, '17707')",
            "insert into GULF_MEXICO_LBI values ('41', 'B', '17707')",
            "insert into GULF_MEXICO_LBI values ('5', NULL, '17710')",
            "create table KVI_OPERATORS (DB_NAME varchar2(60), MAP_NAME varchar2(30), SHORT_NAME varchar2(30))",
            "insert into KVI_OPERATORS values ('SHELL OFFSHORE INC', 'SHELL', 'SOI')",
            "insert into KVI_OPERATORS values ('AN OPERATOR NAME OF FORTY CHARACTERS ...', 'FORTY', 'F40')",
            "insert into KVI_OPERATORS values ('NO MAP NAME', NULL, 'NMN')",
            "create index GULF_MEXICO_LBI_NUM on GULF_MEXICO_LBI (LBNUM)",
        };
        for (const char* sql : statements) {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        }
        ASSERT_TRUE(session->Commit(error)) << error.text;
        ASSERT_EQ(SetDBOwner("TAMBRIN"), 1);
        ASSERT_EQ(SetLoginDb("TAMBRIN", "tambrin", "TEST"), 1);
        EmptyBuffer();
        SetGoWnd(&m_go);
        ASSERT_EQ(GetConnamData(&m_area, &m_mms), 1);
        PopulateBlock(&m_block, "");
    }
    void TearDown() override
    {
        EmptyBuffer();
        kvora::SetOracleHome("");
        m_inst.reset();
    }

    std::unique_ptr<kvtest::TempInstall> m_inst;
    // made after the application, in this order
    struct Bar
    {
        QComboBox area, mms, block;
        QPushButton go;
    };
    std::unique_ptr<Bar> m_bar = (kvui::TestApplication(), std::make_unique<Bar>());
    QComboBox& m_area = m_bar->area;
    QComboBox& m_mms = m_bar->mms;
    QComboBox& m_block = m_bar->block;
    QPushButton& m_go = m_bar->go;
};

TEST_F(RapidBarAreas, MmsCodesAndAreaNames)
{
    // "SM" is kept out by the prefix search that finds "SMI"; the null code never shows
    EXPECT_EQ(Items(m_mms), (std::vector<std::string>{"SMI", "EI", "EIS", "TX", "O'B"}));

    struct Case
    {
        const char* code;
        int result;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"TX", 9, {"Sabine Pass S - All", "Sabine Pass S", "Sabine Pass L", "High Island"}},
        {"EI", 9, {"Eugene Island"}},
        {"zzzzzz", 9, {"Texas Bay"}}, // the row stays in the list under its stand-in code
        {"tx", -1, {}},
        {"XX", -1, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateAreanameField(c.code), c.result) << c.code;
        EXPECT_EQ(Items(m_area), c.items) << c.code;
        EXPECT_EQ(m_area.currentIndex(), c.items.empty() ? -1 : 0) << c.code;
    }
}

TEST_F(RapidBarAreas, BlocksOfStateCodesWithSuffixes)
{
    ASSERT_EQ(UpdateMMSFieldByStcode("('42600', '42700','42800')"), 1);
    // the first area's blocks, the area combo headed by its " - All" entry
    EXPECT_EQ(Items(m_area), (std::vector<std::string>{"Sabine Pass S - All", "Sabine Pass S", "Sabine Pass L",
                                                        "Texas Bay"}));
    EXPECT_EQ(Items(m_block), (std::vector<std::string>{"100-S"}));
    EXPECT_STREQ(GethWndAreacode(), "42600");
    EXPECT_STREQ(GetMMScode(), "TX");

    m_go.setEnabled(true);
    EXPECT_EQ(PopulateBlock(&m_block, "Sabine Pass S - All"), 1);
    EXPECT_EQ(Items(m_block), (std::vector<std::string>{"100-S", "200A-L", "300-BAY"}));
    EXPECT_FALSE(m_go.isEnabled());

    struct Case
    {
        int index;
        const char* block;
        const char* area;
        const char* code;
    };
    const Case cases[] = {{0, "100", "Sabine Pass S", "42600"},
                          {1, "200A", "Sabine Pass L", "42700"},
                          {2, "300", "Texas Bay", "42800"}};
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateAreanameFieldByBlockIdx(c.index), 4) << c.block;
        EXPECT_STREQ(GethWndBlock(), c.block);
        EXPECT_STREQ(GethWndArea(), c.area);
        EXPECT_STREQ(GethWndAreacode(), c.code);
        EXPECT_EQ(m_area.currentText().toStdString(), c.area);
    }
    EXPECT_EQ(UpdateAreanameFieldByBlockIdx(3), 0);

    char number[8] = "n", ext[4] = "e";
    EXPECT_EQ(GetBlkAndExt("200A", number, ext), 1);
    EXPECT_STREQ(number, "200");
    EXPECT_STREQ(ext, "A");
    std::strcpy(number, "n");
    std::strcpy(ext, "e");
    for (const char* block : {"100", "300", "999"}) {
        EXPECT_EQ(GetBlkAndExt(block, number, ext), 0) << block;
        EXPECT_STREQ(number, "n");
        EXPECT_STREQ(ext, "e");
    }

    for (auto [text, block] : {std::pair{"200A-L", "200A"}, {"100-S", "100"}, {"300-BAY", "300"}, {"41B", "41B"}}) {
        SetBlock(text);
        EXPECT_STREQ(GethWndBlock(), block) << text;
    }
}

TEST_F(RapidBarAreas, CodesEnterStatementsQuoted)
{
    kvui::MessageCapture boxes;
    struct Case
    {
        const char* list;
        int result;
        std::vector<std::string> blocks; // what the block list then holds
    };
    const Case cases[] = {
        {"('17707a')", 1, {"40", "41B"}},
        {"('17707','17710')", 1, {"5", "40", "41B"}}, // by block number
        {"('17707'' or ''1''=''1')", 1, {}},
        {"('42600') or 1=1 --", 0, {}},
        {"('42600'); delete from GULF_MEXICO_LBI --", 0, {}},
        {"(42600) union select 1,2,3,4,5,6 from dual", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateMMSFieldByStcode(c.list), c.result) << c.list;
        ASSERT_EQ(PopulateBlock(&m_block, "x - All"), c.blocks.empty() ? 0 : 1) << c.list;
        if (!c.blocks.empty()) {
            EXPECT_EQ(Items(m_block), c.blocks) << c.list;
        }
    }

    // an MMS code with a quote selects its own area's blocks
    EXPECT_EQ(ListAllBlockByMMScode("O'B"), 1);
    EXPECT_EQ(Items(m_block), (std::vector<std::string>{"40", "41B"}));
    EXPECT_STREQ(GetMMScode(), "O'B");
    EXPECT_EQ(ListAllBlockByMMScode("x' or 'a'='a"), 1);
    EXPECT_TRUE(Items(m_block).empty());
    EXPECT_EQ(ListAllBlockByMMScode("O'B"), 1);

    // the owner is a name, never a piece of SQL
    ASSERT_EQ(SetDBOwner("TAMBRIN.X where 1=1"), 1);
    boxes.Clear();
    EXPECT_EQ(ListAllBlockByMMScode("O'B"), 0);
    EXPECT_EQ(boxes.Count(), 1u);
    ASSERT_EQ(SetDBOwner("TAMBRIN"), 1);
}

TEST_F(RapidBarAreas, SelectionByProgram)
{
    kvui::MessageCapture boxes;
    ASSERT_EQ(ListAllBlockByMMScode("O'B"), 1);
    EXPECT_EQ(SetAreaSelect("17707a"), 1);
    EXPECT_TRUE(m_go.isEnabled());
    EXPECT_STREQ(GethWndAreacode(), "17707");
    EXPECT_STREQ(GethWndArea(), "O'Brien Area");
    EXPECT_EQ(m_area.currentText().toStdString(), "O'Brien Area");
    EXPECT_EQ(boxes.Count(), 0u);

    EXPECT_EQ(SetBlockSelect("41"), 1);
    EXPECT_EQ(m_block.currentText().toStdString(), "41B");
    EXPECT_STREQ(GethWndBlock(), "41");
    EXPECT_TRUE(m_go.isEnabled());

    EXPECT_EQ(SetBlockSelect("77"), 0);
    EXPECT_FALSE(m_go.isEnabled());
    EXPECT_EQ(SetAreaSelect("99999"), 0);
    EXPECT_FALSE(m_go.isEnabled());
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "SetBlockSelect-77  unable to match this block from CONNAM2 record",
                                 "SetAreaSelect 99999  unable to match with data retrieve from CONNAM2"}));

    // a block text names its area and refills the blocks
    ASSERT_EQ(UpdateMMSFieldByStcode("('42600','42700','42800')"), 1);
    EXPECT_EQ(UpdateAreanameFieldByBlock("300-BAY"), 4); // its row in the area table
    EXPECT_STREQ(GethWndArea(), "Texas Bay");
    EXPECT_EQ(Items(m_block), (std::vector<std::string>{"300-BAY"}));
    EXPECT_EQ(UpdateAreanameFieldByBlock("300"), 0);
}

// The operator table gives MAP_NAME for the map, SHORT_NAME otherwise.
TEST_F(RapidBarAreas, OperatorAbbreviationsFromTheTable)
{
    kvui::MessageCapture boxes;
    struct Case
    {
        int type;
        const char* name;
        int found;
        const char* abbr;
    };
    const Case cases[] = {
        {1, "SHELL OFFSHORE INC", 1, "SHELL"},
        {2, "SHELL OFFSHORE INC", 1, "SOI"},
        {1, "NO MAP NAME", 0, "-"},
        {2, "NO MAP NAME", 1, "NMN"},
        {1, "AN OPERATOR NAME OF FORTY CHARACTERS ...", 0, "-"},
        {1, "AN OPERATOR NAME OF FORTY CHARA", 1, "FORTY"},
        {1, "", 0, "-"},
    };
    char warm[20];
    GetOperatorAbbrText("first lookup loads once", warm);
    for (const Case& c : cases) {
        ASSERT_EQ(LoadOperatorAbbr("/nowhere/", c.type), 0);
        char out[20] = "-";
        EXPECT_EQ(GetOperatorAbbrText(c.name, out), c.found) << c.type << " " << c.name;
        EXPECT_STREQ(out, c.abbr) << c.type << " " << c.name;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RapidBarAreas, IndexCheck)
{
    kvui::MessageCapture boxes;
    struct Case
    {
        const char* table;
        int indexed;
    };
    const Case cases[] = {{"GULF_MEXICO_LBI", 1},
                          {"gulf_mexico_lbi", 0},
                          {"GULF_MEXICO_CONNAM2", 0},
                          {"X' or '1'='1", 0}};
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_EQ(CheckIndexes(c.table), c.indexed) << c.table;
        EXPECT_EQ(boxes.Texts(), c.indexed ? std::vector<std::string>{}
                                           : std::vector<std::string>{std::string(c.table) + " was not indexed "})
            << c.table;
    }
}

// What the custom report program gets: logon and slots in the shared
// record, the clause in whereCST.sql, the program started by its name.
TEST_F(RapidBarAreas, CustomReportInputs)
{
    namespace fs = std::filesystem;
    kvui::MessageCapture boxes;
    const fs::path work = m_inst->root / "report";
    const fs::path where = work / "Settings" / "whereCST.sql";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", work.string());
    fs::create_directories(work / "Settings");
    const fs::path bin = m_inst->root / "bin";
    kvtest::WriteAll(bin / "Quillet", "#!/bin/sh\n");
    fs::permissions(bin / "Quillet", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    std::vector<std::vector<std::string>> started;
    tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
        started.push_back(argv);
        return true;
    });

    const std::string def = "TAMBRIN.GULF_MEXICO";
    struct Case
    {
        const char* list;
        std::vector<std::string> datasets;
    };
    const Case cases[] = {
        {"LEH:A.LEH;LEO:A.LEO;LBID:A.BID;LPRO:A.PRO;LOPR:A.OPR;",
         {"A.LEH", "A.LEO", "A.BID", "A.PRO", "A.OPR", "A.OPR", "A.LEH", "A.LEH", "A.OPR"}},
        {"LEH:A.LEH;LEO:A.LEO;LBID:A.BID;LPRO:A.PRO", // last pair without ";"
         {"A.LEH", "A.LEO", "A.BID", "A.PRO", def, def, "A.LEH", "A.LEH", def}},
        {"", {def, def, def, def, def, def, def, def, def}},
    };
    for (const Case& c : cases) {
        DoCustomRpt("TAMBRIN", "tambrin", "TEST", c.list, 1, "and (l.AREACODE = '177')");
        for (unsigned i = 0; i < 9; ++i)
            EXPECT_EQ(GetDatasetStr(i), c.datasets[i]) << c.list << " slot " << i;
    }
    EXPECT_EQ(kvtest::ReadAll(where), std::string("and (l.AREACODE = '177')") + '\0');
    EXPECT_STREQ(GetNetProdQualify(), "and (l.AREACODE = '177')");
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0], (std::vector<std::string>{(bin / "Quillet").string(), " "}));
    EXPECT_EQ(boxes.Count(), 0u);

    // a block with an extension gets its own clause, values quoted
    ASSERT_EQ(ListAllBlockByMMScode("O'B"), 1);
    ASSERT_EQ(SetAreaSelect("17707"), 1);
    SetBlock("41B");
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", "LEH:A.LEH;", 2, "and 1=1");
    EXPECT_STREQ(GetNetProdQualify(),
                 "and (l.AREACODE = '17707')  and (l.LBNUM = '41')  and (lbext = 'B') ");
    SetBlock("40");
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", "LEH:A.LEH;", 2, "and (x = 'y')");
    EXPECT_STREQ(GetNetProdQualify(), "and (x = 'y')");
    kvtest::WriteAll(where, "no zero byte");
    EXPECT_STREQ(GetNetProdQualify(), "no zero byte");

    // refusals
    started.clear();
    boxes.Clear();
    DoCustomRpt(nullptr, "p", "TEST", "", 1, "and 1=1");
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", "", 1, nullptr);
    EXPECT_STREQ(GethUID(), "TAMBRIN");
    fs::remove_all(work / "Settings"); // the qualifier cannot be written: reported, nothing started
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", "", 1, "and 1=1");
    EXPECT_EQ(GetNetProdQualify(), nullptr);
    fs::create_directories(work / "Settings");
    tambrin::SetProgramStarter([&](const std::vector<std::string>&, const std::string&) { return false; });
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", "", 1, "and 1=1");
    EXPECT_TRUE(started.empty());
    const auto texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Invalid USER or Password");
    EXPECT_EQ(texts[1], "NULL qualifier clause");
    EXPECT_NE(texts[2].find("failed to create"), std::string::npos);
    EXPECT_NE(texts[3].find("failed to open for reading"), std::string::npos);
    EXPECT_EQ(texts[4], "The custom report program Quillet could not be started.");

    // a dataset longer than its slot runs nothing and leaves the slots as
    // they were: the program would read the slot's old dataset
    tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
        started.push_back(argv);
        return true;
    });
    boxes.Clear();
    const std::string longName = "TAMBRIN." + std::string(32, 'L'); // 40 characters
    DoCustomRpt("TAMBRIN", "tambrin", "TEST", ("LEH:B.LEH;LEO:" + longName + ";").c_str(), 1, "and 2=2");
    EXPECT_TRUE(started.empty());
    EXPECT_STREQ(GetDatasetStr(0), def.c_str());
    EXPECT_STREQ(GetNetProdQualify(), "and 1=1");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "The dataset name " + longName + " is longer than 35 characters: the custom report was not run.");

    tambrin::SetProgramStarter(nullptr);
    ::setenv("PATH", oldPath.c_str(), 1);
}

} // namespace
