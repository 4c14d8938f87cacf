// Operator and lease-status abbreviations from the schema's operator table
// and the home folder's files, the application mode that chooses between
// map and short names, and the Eastern Gulf area codes.
#include "RapidBar.h"
#include "RapidBarAbbr_p.h"

#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

namespace fs = std::filesystem;

TEST(EasternGulf, IsTheSixteenAreaCodes)
{
    for (int code = 60800; code < 60860; ++code) {
        const bool expected = code >= 60827 && code <= 60843 && code != 60840;
        EXPECT_EQ(IsInEasternGulf(std::to_string(code)), expected) << code;
    }
    for (const char* text : {" 60827", "60827 ", "060827", "", "6082", "60827a"})
        EXPECT_FALSE(IsInEasternGulf(text)) << '"' << text << '"';
}

TEST(AppMode, IsGivenBack)
{
    EXPECT_EQ(SetAppMode(2), 2);
    EXPECT_EQ(SetAppMode(1), 1);
    rapidbar::ResetAbbrTables();
}

// A record line of an abbreviation file: column 1 ignored, the name in
// columns 2 to 32, column 33 ignored, the abbreviation from column 34.
std::string Line(const std::string& name, const std::string& abbreviation)
{
    std::string line = "X" + name;
    line.resize(32, ' ');
    return line + "|" + abbreviation;
}

// A name as the files hold it: its 31 columns, blanks included.
std::string Padded(std::string name)
{
    name.resize(31, ' ');
    return name;
}

const char* const kServiceKey = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";

// A home folder with the abbreviation files, a service with the owner
// tables of TAMBRIN, and the message boxes captured.
class Abbreviations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rapidbar::ResetAbbrTables();
        folder = install.home / "Template";
        fs::create_directories(folder);
        kvreg::SetValue(kServiceKey, "HOME_DIR", install.home.string());
        capture = std::make_unique<kvui::MessageCapture>();
    }
    void TearDown() override
    {
        capture.reset();
        rapidbar::ResetAbbrTables();
        CKvLog::AttachLogFile(nullptr);
    }
    std::string Folder() const { return folder.string() + "/"; }
    void Write(const char* file, const std::vector<std::string>& lines, const char* end = "\r\n")
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + end;
        kvtest::WriteAll(folder / file, text);
    }
    // The logon of a service with KVI_OPERATORS holding `rows`.
    void Database(const std::vector<std::string>& rows)
    {
        std::string error;
        // the engine takes the Oracle home from the home folder
        kvora::SetOracleHome((install.home / "oracle").string());
        ASSERT_TRUE(kvora::CreateService("ABBR", (install.root / "db").string(), error)) << error;
        ASSERT_TRUE(kvora::CreateUser("ABBR", "TAMBRIN", "tambrin", error)) << error;
        kvora::esql::Context ctx;
        ctx.Connect("TAMBRIN", "tambrin", "ABBR");
        kvschema::Outcome outcome;
        ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
        ctx.Commit(true);
        kvora::Error status;
        auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "ABBR", status);
        ASSERT_TRUE(session) << status.text;
        for (const std::string& row : rows) {
            kvora::Cursor cursor(*session);
            cursor.Parse("insert into KVI_OPERATORS (CODE, DB_NAME, MAP_NAME, SHORT_NAME) values " + row);
            cursor.Execute();
        }
        ASSERT_TRUE(session->Commit(status)) << status.text;
        CKvDbInfo info("TAMBRIN", "tambrin", "ABBR");
    }
    std::string Operator(const char* name)
    {
        char abbreviation[20] = "untouched";
        return GetOperatorAbbrText(name, abbreviation) ? abbreviation : "-";
    }
    std::string Status(const char* status)
    {
        char abbreviation[10] = "untouche";
        return GetLeaseStatusAbbrText(status, abbreviation) ? abbreviation : "-";
    }
    std::vector<std::string> Captions() const
    {
        std::vector<std::string> captions;
        for (const kvui::MessageRecord& m : capture->Messages())
            captions.push_back(m.caption + ": " + m.text);
        return captions;
    }

    kvtest::TempInstall install;
    fs::path folder;
    std::unique_ptr<kvui::MessageCapture> capture;
};

TEST_F(Abbreviations, OperatorsComeFromTheSchemaTableByTheMode)
{
    Database({"(1, 'SHELL OFFSHORE INC.', 'SHELL MAP', 'SHELL')", "(2, 'CHEVRON', 'CHEVRON MAP NAME', 'CVX')",
              "(4, ' BLANK FIRST', 'BLANKMAP', 'BLK')", "(5, 'NO SHORT', 'NOSHORT MAP', null)",
              "(6, null, 'NONAME', 'NN')"});
    CKvLogFile log("abbrtest");
    CKvLog::AttachLogFile(&log);
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    Write("gulopnm.tab", {Line("SHELL OFFSHORE INC.", "FROM FILE")});

    EXPECT_EQ(SetAppMode(2), 2);
    EXPECT_EQ(Operator("SHELL OFFSHORE INC."), "SHELL");
    EXPECT_EQ(Operator("CHEVRON"), "CVX");
    EXPECT_EQ(Operator("shell offshore inc."), "-") << "names compare with case";
    EXPECT_EQ(Operator("CHEVRON "), "-") << "and with their length";
    EXPECT_EQ(Operator("NO SHORT"), "-") << "no abbreviation: no record";
    EXPECT_EQ(Operator(""), "-");
    EXPECT_EQ(Operator(" BLANK FIRST"), "BLK");
    EXPECT_NE(kvtest::ReadAll(kvfs::NativePath(log.GetFileName())).find(" BLANK FIRST"), std::string::npos);
    EXPECT_TRUE(capture->Messages().empty()) << capture->Texts().front();
    // the empty first record, the three with both texts
    EXPECT_EQ(rapidbar::OperatorRecordCount(), 4);

    // mode 1: the map names
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 1), 0);
    EXPECT_EQ(Operator("SHELL OFFSHORE INC."), "SHELL MAP");
    EXPECT_EQ(Operator("CHEVRON"), "CHEVRON MAP NAME");
    EXPECT_EQ(Operator("NO SHORT"), "NOSHORT MAP");
}

TEST_F(Abbreviations, WithoutTheTableTheFileOfTheModeServes)
{
    Database({});
    // the tables count as loaded once the status file is read: lookups then
    // keep what the loads below put in
    Write("gulstnm.tab", {});
    ASSERT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), 0);
    Write("gulopnm.tab", {"c comment", "c another", Line("SHELL", "SH MAP"), Line("CHEVRON", "CV MAP")});
    Write("gulopnm2.tab", {"c comment", Line("SHELL", "SH SHORT"), "c not a comment any more", Line("SHELL", "SECOND")},
          "\n");
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 1), 0);
    EXPECT_EQ(Captions(), std::vector<std::string>{"Load Table: missing table KVI_OPERATORS"});
    // the name columns are taken as they stand, blanks included
    EXPECT_EQ(Operator(Padded("SHELL").c_str()), "SH MAP");
    EXPECT_EQ(Operator(Padded("CHEVRON").c_str()), "CV MAP");
    EXPECT_EQ(Operator("SHELL"), "-");
    // every line after the first record is one, the first match wins
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 2), 0);
    EXPECT_EQ(Operator(Padded("SHELL").c_str()), "SH SHORT");
    EXPECT_EQ(Operator(Padded("CHEVRON").c_str()), "-");
    // a "c" line after the first record is a record (without abbreviation)
    EXPECT_EQ(Operator(" not a comment any more"), "");
    EXPECT_EQ(rapidbar::OperatorRecordCount(), 4);
    // another mode has no file; a missing file is named
    capture->Clear();
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 3), -1);
    EXPECT_EQ(
        Captions(),
        (std::vector<std::string>{"Load Table: missing table KVI_OPERATORS", "LoadOperatorAbbr: invalid tab file"}));
    fs::remove(folder / "gulopnm.tab");
    capture->Clear();
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 1), -1);
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Load Table: missing table KVI_OPERATORS",
                                        "LoadOperatorAbbr: " + Folder() + "gulopnm.tab"}));
    EXPECT_EQ(rapidbar::OperatorRecordCount(), 1);
}

TEST_F(Abbreviations, WithoutADatabaseTheFileServesToo)
{
    // no service of that name: the connect fails, the query too
    CKvDbInfo info("NOBODY", "x", "NOSUCHSERVICE");
    Write("gulstnm.tab", {});
    ASSERT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), 0);
    Write("gulopnm2.tab", {Line("SHELL", "SH")});
    EXPECT_EQ(LoadOperatorAbbr(Folder().c_str(), 2), 0);
    const std::vector<std::string> captions = Captions();
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions.front(), ": LoadOperatorAbbr - connect to database failed ");
    EXPECT_EQ(captions.back(), "Load Table: missing table KVI_OPERATORS");
    EXPECT_EQ(Operator(Padded("SHELL").c_str()), "SH");
}

TEST_F(Abbreviations, LeaseStatusesMatchByTheirBeginningOnce)
{
    Write("gulstnm.tab",
          {"c lease statuses", Line("PRODUCING", "PROD"), Line("PRIMARY TERM", "PRIM"), Line("PRIMARY DSO", "PDSO"),
           Line("UNIT", "UNIT LONGER THAN NINE"), "XSHORT"});
    EXPECT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), 0);
    EXPECT_EQ(Status("PRIMARY"), "PRIM") << "the first of two names it begins";
    EXPECT_EQ(Status("PRIMARY D"), "PDSO");
    EXPECT_EQ(Status("PRODUCING"), "PROD");
    EXPECT_EQ(Status("PRODUCING NOW"), "-");
    EXPECT_EQ(Status("UNIT"), "UNIT LONG") << "cut to the nine columns of the field";
    EXPECT_EQ(Status("SHORT"), "") << "a short line: the name, no abbreviation";
    EXPECT_EQ(Status(""), "-");
    // loaded once: a second load reads nothing
    fs::remove(folder / "gulstnm.tab");
    EXPECT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), 0);
    EXPECT_EQ(Status("PRODUCING"), "PROD");
    EXPECT_TRUE(capture->Messages().empty());
}

TEST_F(Abbreviations, EmptyOrCommentOnlyFilesGiveNoStatus)
{
    for (const std::vector<std::string>& lines : {std::vector<std::string>{}, {"c only", "c comments"}}) {
        rapidbar::ResetAbbrTables();
        Write("gulstnm.tab", lines);
        EXPECT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), 0);
        EXPECT_EQ(rapidbar::LeaseStatusRecordCount(), 1);
        EXPECT_EQ(Status("P"), "-");
    }
    rapidbar::ResetAbbrTables();
    fs::remove(folder / "gulstnm.tab");
    EXPECT_EQ(LoadLeaseStatusAbbr(Folder().c_str()), -1);
    EXPECT_TRUE(capture->Messages().empty()) << "a missing status file is silent";
}

TEST_F(Abbreviations, TheFirstLookupLoadsBothFromTheHomeFolder)
{
    Database({"(1, 'SHELL', 'SHELL MAP', 'SHELL SHORT')"});
    Write("gulstnm.tab", {Line("PRODUCING", "PROD")});
    SetAppMode(1);
    // the first status lookup shows the mode once, and loads both tables
    EXPECT_EQ(Status("PROD"), "PROD");
    EXPECT_EQ(Captions(), std::vector<std::string>{"SetAppMode: MAPGFX_PART"});
    EXPECT_EQ(Operator("SHELL"), "SHELL MAP");
    EXPECT_EQ(Status("PROD"), "PROD");
    EXPECT_EQ(capture->Count(), 1u);

    // an operator lookup first: no mode box; an unknown mode reads short names
    rapidbar::ResetAbbrTables();
    capture->Clear();
    SetAppMode(7);
    EXPECT_EQ(Operator("SHELL"), "SHELL SHORT");
    EXPECT_EQ(Status("PROD"), "PROD");
    EXPECT_TRUE(capture->Messages().empty()) << capture->Texts().front();

    // a failed load counts as loaded: lookups do not try again
    rapidbar::ResetAbbrTables();
    fs::remove(folder / "gulstnm.tab");
    SetAppMode(2);
    EXPECT_EQ(Status("PROD"), "-");
    EXPECT_EQ(Captions(), std::vector<std::string>{"SetAppMode: LEASEBLOCK_PART"});
    Write("gulstnm.tab", {Line("PRODUCING", "PROD")});
    EXPECT_EQ(Status("PROD"), "-");
}

} // namespace
