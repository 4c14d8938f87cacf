// The create-table dialog on the test database: the datasets it offers,
// the password it asks for, the table and grants it makes, its refusals,
// and that the process's logon stays as it was.
#include "KvCreateUserTable.h"
#include "KvDbInfo.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using TableDlg = CKvCreateUserTable;

class CreateTable : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        Sql({"create table GOM_WELL_HDR (ID varchar2(20))", "create table WELL_HDR_X (ID varchar2(20))",
             "create table GULF_MEXICO_WELL_HDR (ID varchar2(20))"});
    }
    bool Exists(const std::string& table)
    {
        return !Rows("select table_name from all_tables where owner = 'TAMBRIN' and table_name = '" + table + "'")
                    .empty();
    }
};

} // namespace

TEST_F(CreateTable, OffersDatasetsWithAWellHeaderAndAsksForThePassword)
{
    TableDlg dlg;
    QStringList datasets;
    std::string user, password, alias, table;
    dlgtest::Run<TableDlg>(dlg, [&](TableDlg& d) {
        auto* combo = d.Item<QComboBox>(TableDlg::IDC_DATASET);
        for (int i = 0; i < combo->count(); ++i)
            datasets << combo->itemText(i);
        user = d.GetDlgItemText(TableDlg::IDC_USER);
        password = d.GetDlgItemText(TableDlg::IDC_PASSWORD);
        alias = d.GetDlgItemText(TableDlg::IDC_ALIAS);
        table = d.GetDlgItemText(TableDlg::IDC_TABLE);
        EXPECT_EQ(combo->currentIndex(), 0);
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(datasets, QStringList({"GOM", "GULF_MEXICO"})) << "WELL_HDR_X does not end in WELL_HDR";
    EXPECT_EQ(user, "TAMBRIN");
    EXPECT_EQ(password, "") << "never filled in from a saved logon";
    EXPECT_EQ(alias, "TEST");
    EXPECT_EQ(table, "WELL_COMMENT");
}

TEST_F(CreateTable, CreatesAndGrantsToNamedUsersOnly)
{
    TableDlg dlg;
    kvui::MessageCapture boxes;
    const int result = dlgtest::Run<TableDlg>(dlg, [&](TableDlg& d) {
        d.SetDlgItemText(TableDlg::IDC_PASSWORD, "tambrin");
        d.SetDlgItemText(TableDlg::IDC_GRANTEES, "scott, TAMBRIN");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Texts()[0] : "");
    EXPECT_TRUE(Exists("GOM_WELL_COMMENT"));
    const auto columns = Rows("select column_name, data_type from all_tab_columns where owner = 'TAMBRIN' "
                              "and table_name = 'GOM_WELL_COMMENT' order by column_name");
    EXPECT_EQ(columns, std::vector<std::vector<std::string>>({{"COMMENTS", "VARCHAR2"},
                                                              {"ID", "VARCHAR2"},
                                                              {"REC_SEQ", "NUMBER"},
                                                              {"REVISION_DATE", "DATE"},
                                                              {"USER_ID", "VARCHAR2"}}));
    Sql({"insert into GOM_WELL_COMMENT (ID, REC_SEQ) values ('W1', 0)"});
    EXPECT_EQ(Rows("select count(*) from GOM_WELL_COMMENT").at(0).at(0), "1");
    const std::string log = LogText();
    for (const char* privilege : {"ALTER", "DELETE", "INDEX", "INSERT", "UPDATE", "REFERENCES"})
        EXPECT_NE(log.find(std::string("GRANT ") + privilege + " ON TAMBRIN.GOM_WELL_COMMENT TO SCOTT, TAMBRIN"),
                  std::string::npos)
            << privilege;
    EXPECT_EQ(log.find("PUBLIC"), std::string::npos);
    EXPECT_EQ(log.find("tambrin"), std::string::npos) << "the password is not logged";

    TableDlg again;
    bool stillOpen = false;
    dlgtest::Run<TableDlg>(again, [&](TableDlg& d) {
        d.SetDlgItemText(TableDlg::IDC_PASSWORD, "tambrin");
        dlgtest::Click(d, kvui::IDOK);
        stillOpen = d.isVisible();
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"GOM_WELL_COMMENT - Table already existed"}));
}

TEST_F(CreateTable, RefusalsKeepTheDialogOpenAndTheProcessLogon)
{
    struct Case
    {
        const char *user, *password, *grantees, *message;
    } cases[] = {
        {"TAMBRIN", "wrong", "", "CKvCreateUserTable::Create_Comment_Table - connect to database failed "},
        {"TAMBRIN", "tambrin", "SCOTT; DROP", "Not a user name: SCOTT;"},
        {"TAMBRIN", "tambrin", "PUBLIC", "Not a user name: PUBLIC"},
    };
    for (const Case& c : cases) {
        TableDlg dlg;
        kvui::MessageCapture boxes;
        bool stillOpen = false;
        dlgtest::Run<TableDlg>(dlg, [&](TableDlg& d) {
            d.SetDlgItemText(TableDlg::IDC_USER, c.user);
            d.SetDlgItemText(TableDlg::IDC_PASSWORD, c.password);
            d.SetDlgItemText(TableDlg::IDC_GRANTEES, c.grantees);
            dlgtest::Click(d, kvui::IDOK);
            stillOpen = d.isVisible();
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_TRUE(stillOpen) << c.message;
        ASSERT_EQ(boxes.Count(), 1u) << c.message;
        EXPECT_EQ(boxes.Texts()[0].rfind(c.message, 0), 0u) << boxes.Texts()[0];
        EXPECT_FALSE(Exists("GOM_WELL_COMMENT"));
    }

    // another user in the dialog: its own connection, not the process's logon
    TableDlg other;
    dlgtest::Run<TableDlg>(other, [&](TableDlg& d) {
        d.SetDlgItemText(TableDlg::IDC_USER, "SCOTT");
        d.SetDlgItemText(TableDlg::IDC_PASSWORD, "tiger");
        d.Item<QComboBox>(TableDlg::IDC_DATASET)->setCurrentIndex(1);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(Exists("GULF_MEXICO_WELL_COMMENT"));
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "tambrin");
}
