// The database side of the report-option library: the openers of the
// read-outs and converters (whose projection lists come from the zone
// table) and the index check against an index list, on a small schema.
#include "RptConfig.h"
#include "RptConfig_p.h"

#include "KvConverterDialog.h"
#include "KvCoordDialog.h"
#include "KvDbInfo.h"
#include "KvGuiProjCtrl.h"
#include "kvesql.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvui::IDCANCEL;
using kvui::IDOK;

class RptConfigDb : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        inst = std::make_unique<kvtest::TempInstall>();
        kvora::SetOracleHome((inst->home / "oracle").string());
        std::string message;
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
        Sql({"create table gulf_mexico_zone_code (zone_code number, description varchar2(60), "
             "category varchar2(30), state_plane_code number)",
             "insert into gulf_mexico_zone_code values (100, 'Clarke 1866', 'utm_spheroids', null)",
             "insert into gulf_mexico_zone_code values (7, 'Texas Lambert', 'misc_lambert', 4203)",
             "create table GULF_MEXICO_LBI (LBNUM varchar2(6), LBEXT varchar2(2), AREACODE varchar2(10))",
             "create index GM_LBI_NUM on GULF_MEXICO_LBI (LBNUM)",
             "create table SCOUTCHECK_WELL_HDR (API varchar2(14))",
             "create index SC_HDR_API on SCOUTCHECK_WELL_HDR (API)",
             "create table UQI_WDIR_HDR (API varchar2(14))"});
        CKvDbInfo logon("TAMBRIN", "tambrin", "TEST");
        kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "HOME_DIR", inst->home.string());
    }
    void TearDown() override
    {
        CKvDbInfo logon("", "", "");
        kvora::SetOracleHome("");
        inst.reset();
    }
    void Sql(const std::vector<std::string>& statements)
    {
        kvora::Error error;
        auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        ASSERT_NE(session, nullptr) << error.text;
        for (const std::string& sql : statements) {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        }
        ASSERT_TRUE(session->Commit(error)) << error.text;
    }
    // The boxes IndexCheck shows with this index list.
    std::vector<std::string> Check(const std::string& list, const char* owner = "TAMBRIN")
    {
        kvtest::WriteAll(inst->home / "App" / "index.txt", list);
        kvui::MessageCapture boxes;
        IndexCheck(owner);
        return boxes.Texts();
    }

    std::unique_ptr<kvtest::TempInstall> inst;
};

template <class T> std::vector<T*> RptWindows()
{
    std::vector<T*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<T*>(w))
            found.push_back(d);
    return found;
}

TEST_F(RptConfigDb, ReadOutsAreMadeOnceAndReset)
{
    // no read-out yet: updates do nothing
    EXPECT_EQ(RptConfigUpdateCoordDialog(1000, 2000, 115), 0);
    EXPECT_EQ(RptConfigUpdateDistanceDialog(0, 0, 3, 4, 115), 0);

    int mode = 1;
    EXPECT_EQ(OpenCoordDialog(&mode, 115), 0);
    ASSERT_EQ(RptWindows<CKvCoordDialog>().size(), 1u);
    CKvCoordDialog* coord = RptWindows<CKvCoordDialog>()[0];
    EXPECT_TRUE(coord->isVisible());
    RptConfigUpdateCoordDialog(1500000, 300000, 115);
    EXPECT_FALSE(coord->GetDlgItemText(CKvCoordDialog::IDC_X).empty());
    EXPECT_EQ(coord->GetDlgItemText(CKvCoordDialog::IDC_MAP_PROJ), "115");
    // a second open: the same window, reset to the new projection
    EXPECT_EQ(OpenCoordDialog(&mode, 117), 0);
    EXPECT_EQ(RptWindows<CKvCoordDialog>(), std::vector<CKvCoordDialog*>{coord});
    EXPECT_EQ(coord->GetDlgItemText(CKvCoordDialog::IDC_X), "");
    EXPECT_EQ(coord->GetDlgItemText(CKvCoordDialog::IDC_MAP_PROJ), "117");
    // closing hides it and clears the caller's flag; updates still reach it
    coord->SendCommand(IDOK);
    EXPECT_FALSE(coord->isVisible());
    EXPECT_EQ(mode, 0);
    RptConfigUpdateCoordDialog(1500000, 300000, 117);
    EXPECT_FALSE(coord->GetDlgItemText(CKvCoordDialog::IDC_X).empty());

    int state = 4, flag = 1;
    EXPECT_EQ(OpenDistanceDialog(&state, &flag, 115), 0);
    ASSERT_EQ(RptWindows<CKvDistanceDialog>().size(), 1u);
    CKvDistanceDialog* distance = RptWindows<CKvDistanceDialog>()[0];
    RptConfigUpdateDistanceDialog(0, 0, 3000, 4000, 115);
    EXPECT_NEAR(distance->GetDistance(), 5000.0, 1e-6);
    EXPECT_EQ(OpenDistanceDialog(&state, &flag, 115), 0);
    EXPECT_EQ(distance->GetDlgItemText(CKvDistanceDialog::IDC_DISTANCE), "");
    distance->SendCommand(IDOK);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(flag, 0);

    EXPECT_EQ(OpenConverterDialog(), 0);
    EXPECT_EQ(OpenConverterDialog(), 0);
    EXPECT_EQ(RptWindows<CKvConverterDialog>().size(), 1u);
    EXPECT_EQ(OpenNADConverterDialog(), 0);
    EXPECT_EQ(OpenNADConverterDialog(), 0);
    ASSERT_EQ(RptWindows<CKvNadConvertDlg>().size(), 1u);
    EXPECT_TRUE(RptWindows<CKvNadConvertDlg>()[0]->isVisible());
}

TEST_F(RptConfigDb, ProjectionChooser)
{
    int cancelled = 7;
    {
        kvui::ModalScript<CKvGuiProjectionDialog> script(nullptr, [](CKvGuiProjectionDialog& d) { d.SendCommand(IDCANCEL); });
        EXPECT_EQ(OpenProjectionDialog(115, &cancelled), -1);
        EXPECT_EQ(cancelled, 1);
    }
    {
        kvui::ModalScript<CKvGuiProjectionDialog> script(nullptr, [](CKvGuiProjectionDialog& d) { d.SendCommand(IDOK); });
        EXPECT_EQ(OpenProjectionDialog(115, &cancelled), 115);
        EXPECT_EQ(cancelled, 0);
    }
}


TEST_F(RptConfigDb, IndexCheckOnTheSchema)
{
    const std::string list = "Index list of the reports\n"
                             "##default\n"
                             "GM_LBI_NUM   lease block number\n"
                             "GM_LBI_AREA\n"
                             "GM_LBI_AREA\n"
                             "##end_of_default\n"
                             "##scout\n"
                             "SCOUT_API\n"
                             "##end_of_scout\n"
                             "##scout_check\n"
                             "SC_HDR_API\n"
                             "SC_HDR_DATE\n"
                             "##end_of_scout_check\n"
                             "##field_base\n"
                             "FIELD_NAME\n"
                             "##end_of_field_base\n"
                             "##uqi\n"
                             "UQI_API\n";
    // defaults first, then the kinds of the owner's tables by name; no
    // scout or field tables, so their sections are not checked
    EXPECT_EQ(Check(list), std::vector<std::string>{"GM_LBI_AREA is missing\nGM_LBI_AREA is missing\n"
                                                    "SC_HDR_DATE is missing\nUQI_API is missing\n"});
    EXPECT_EQ(Check("##default\nGM_LBI_NUM\n##end_of_default\n##scout\nSCOUT_API\n"),
              std::vector<std::string>{"Index check was completed successfully!"});
    // an owner's name reaches the dictionary only as data
    EXPECT_EQ(Check("##default\nGM_LBI_NUM\n##end_of_default\n", "X' or owner like '%"),
              std::vector<std::string>{"GM_LBI_NUM is missing\n"});
}

// The shipped list matches the indexes the schema scripts make, and the
// sections of the scout and UQI tables count only where those tables are.
TEST_F(RptConfigDb, ShippedListMatchesTheSchema)
{
    // the schema's own tables in place of the fixture's
    Sql({"drop table GULF_MEXICO_LBI", "drop table SCOUTCHECK_WELL_HDR", "drop table UQI_WDIR_HDR"});
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    ASSERT_EQ(ctx.sqlca().sqlcode, 0) << ctx.ErrorMessage();
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error)) << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "GULF_MEXICO", {"areas", "leases", "bids", "land", "fields"},
                                        outcome, error))
        << error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "UQI", {"wells", "directional"}, outcome, error)) << error;
    ctx.Commit(true);
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "INDEX_LIST", std::string(source) + "/home/App/index.txt");
    kvui::MessageCapture boxes;
    IndexCheck("TAMBRIN");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Index check was completed successfully!"});
    // the Scout tables appear without their indexes
    Sql({"create table SCOUT_WELL_HDR (API varchar2(14))"});
    boxes.Clear();
    IndexCheck("TAMBRIN");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("SCOUT_WELL_LOC_IDX1 is missing\n"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(boxes.Texts()[0].find("SCOUTCHECK"), std::string::npos);
}

TEST_F(RptConfigDb, IndexCheckFailures)
{
    kvui::MessageCapture boxes;
    IndexCheck("TAMBRIN");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"index.txt could not be opened."});
    // a logon that fails: the engine's message, no report
    CKvDbInfo wrong("TAMBRIN", "wrong", "TEST");
    const std::vector<std::string> shown = Check("##default\nGM_LBI_NUM\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("ORA-01017"), std::string::npos) << shown[0];
}

struct RptIndexCase
{
    const char* name;
    const char* list;
    std::vector<std::string> tables;
    const char* report;
};

TEST(RptConfigIndexList, Sections)
{
    const std::set<std::string> indexes = {"A", "B", "S1", "C1"};
    const RptIndexCase cases[] = {
        {"only default", "##default\nA\nX\n##end_of_default\n", {}, "X is missing\n"},
        {"outside sections", "X\n##default\nA\n##end_of_default\nY\n", {}, ""},
        {"no end marker", "##default\nA\nX\nY\n", {}, "X is missing\nY is missing\n"},
        {"listed twice", "##default\nX\nX\n##end_of_default\n", {}, "X is missing\nX is missing\n"},
        {"comment after the name", "##default\n  A is the area index\n\tX\tnew\n", {}, "X is missing\n"},
        {"empty lines", "##default\n\n   \nA\n", {}, ""},
        {"crlf", "##default\r\nX\r\n##end_of_default\r\nZ\r\n", {}, "X is missing\n"},
        {"letter case", "##default\na\n", {}, "a is missing\n"},
        {"marker case", "##DEFAULT\nX\n", {}, ""},
        {"two default sections", "##default\nX\n##end_of_default\n##default\nY\n", {}, "X is missing\nY is missing\n"},
        {"scout only with its table", "##scout\nS2\n##end_of_scout\n##scout_check\nC2\n##end_of_scout_check\n",
         {"SCOUTCHECK_WELL_HDR"}, "C2 is missing\n"},
        {"scout check only with its table", "##scout\nS2\n##end_of_scout\n##scout_check\nC2\n##end_of_scout_check\n",
         {"SCOUT_WELL_HDR"}, "S2 is missing\n"},
        {"tables in their order", "##uqi\nU\n##end_of_uqi\n##field_base\nF\n",
         {"GULF_MEXICO_FIELD_HDR", "OTHER", "UQI_WDIR_HDR"}, "F is missing\nU is missing\n"},
        {"default before kinds", "##scout\nS2\n##end_of_scout\n##default\nX\n", {"SCOUT_WELL_HDR"},
         "X is missing\nS2 is missing\n"},
        {"a table named twice", "##scout\nS2\n", {"SCOUT_WELL_HDR", "SCOUT_WELL_HDR"}, "S2 is missing\nS2 is missing\n"},
        {"no list", "", {"SCOUT_WELL_HDR"}, ""},
    };
    for (const RptIndexCase& c : cases)
        EXPECT_EQ(rptconfig::MissingIndexes(c.list, indexes, c.tables), c.report) << c.name;
    // no index at all: everything listed is missing
    EXPECT_EQ(rptconfig::MissingIndexes("##default\nA\nB\n", {}, {}), "A is missing\nB is missing\n");
}

} // namespace
