// The create-table dialog on the test database: the datasets it offers,
// the password it asks for, the table and grants it makes, its refusals,
// and that the process's logon stays as it was.
#include "KvCreateUserTable.h"
#include "KvDbInfo.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_session.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QComboBox>

#include <unistd.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

using TableDlg = CKvCreateUserTable;

class CreateTable : public guitest::GuiDb
{
protected:
    explicit CreateTable(bool onServer = false)
        : GuiDb(onServer)
    {
    }
    void SetUp() override
    {
        GuiDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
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
        {"TAMBRIN", "tambrin", "PUBLIC", "Not a user of this service: PUBLIC"},
        {"TAMBRIN", "tambrin", "scott, nobody", "Not a user of this service: nobody"},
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

namespace {

// On a server: besides the service's users TAMBRIN and SCOTT, a user BOB
// of it, and CAROL, a role of the server that is a user of another
// service there (all roles of the server are PUBLIC).
class CreateTableOnServer : public CreateTable
{
protected:
    CreateTableOnServer()
        : CreateTable(true)
    {
    }
    void SetUp() override
    {
        CreateTable::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        std::string message;
        const std::string pid = std::to_string(::getpid());
        m_bob = "BOB" + pid;
        m_carol = "CAROL" + pid;
        m_other = "guictl_other_" + pid;
        ASSERT_TRUE(kvora::CreateUser("TEST", m_bob, "secret", message)) << message;
        ASSERT_TRUE(kvora::CreateServerService("OTHER", Env("TAMBRIN_PG_HOST"), Env("TAMBRIN_PG_PORT"), m_other,
                                               message))
            << message;
        ASSERT_TRUE(kvora::CreateUser("OTHER", m_carol, "secret", message)) << message;
    }
    void TearDown() override
    {
        CreateTable::TearDown();
        std::string message;
        const std::string host = Env("TAMBRIN_PG_HOST"), port = Env("TAMBRIN_PG_PORT");
        if (!m_other.empty()) {
            EXPECT_TRUE(kvora::DropServerDatabase(host, port, m_other, message)) << message;
        }
        for (const std::string& role : {m_bob, m_carol}) {
            if (!role.empty()) {
                EXPECT_TRUE(kvora::DropServerRole(host, port, role, message)) << message;
            }
        }
    }
    static std::string Env(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? value : "";
    }
    // The error of a statement run as `user` of TEST (0 when it runs).
    int ErrorAs(const std::string& user, const std::string& password, const std::string& sql)
    {
        kvora::Error error;
        std::unique_ptr<kvora::Session> s = kvora::Session::Logon(user, password, "TEST", error);
        if (!s)
            return error.code;
        try {
            kvora::Cursor c(*s);
            c.Parse(sql);
            c.Execute();
        } catch (const kvora::OraException& e) {
            return e.error().code;
        }
        s->Rollback(error);
        return 0;
    }

    std::string m_bob, m_carol, m_other;
};

} // namespace

// Each name typed is granted or refused by name: a role of the server that
// is no user of the service, and PUBLIC, are refused before anything is
// made; the users of the service named get the table, the others nothing.
TEST_F(CreateTableOnServer, GrantsToUsersOfTheServiceAloneEachByName)
{
    const struct
    {
        std::string grantees, message; // "" when the table is made
    } cases[] = {
        {m_carol, "Not a user of this service: " + m_carol},
        {"scott, " + m_carol, "Not a user of this service: " + m_carol},
        {"PUBLIC", "Not a user of this service: PUBLIC"},
        {"scott TAMBRIN scott", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grantees);
        TableDlg dlg;
        kvui::MessageCapture boxes;
        bool stillOpen = false;
        dlgtest::Run<TableDlg>(dlg, [&](TableDlg& d) {
            d.SetDlgItemText(TableDlg::IDC_PASSWORD, "tambrin");
            d.SetDlgItemText(TableDlg::IDC_GRANTEES, c.grantees);
            dlgtest::Click(d, kvui::IDOK);
            stillOpen = d.isVisible();
            if (stillOpen)
                dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(boxes.Texts(), c.message.empty() ? std::vector<std::string>()
                                                   : std::vector<std::string>({c.message + "\nName the users to grant "
                                                                                           "the table to."}));
        EXPECT_EQ(stillOpen, !c.message.empty());
        EXPECT_EQ(Exists("GOM_WELL_COMMENT"), c.message.empty());
    }
    const std::string log = LogText();
    for (const std::string& outside : {m_carol, std::string("PUBLIC"), m_bob})
        EXPECT_EQ(log.find("TO " + outside), std::string::npos) << outside;
    EXPECT_NE(log.find("GRANT INSERT ON TAMBRIN.GOM_WELL_COMMENT TO SCOTT, TAMBRIN"), std::string::npos) << log;
    // SCOTT, named, writes the table; BOB, a user of the service not named,
    // does not even see it
    EXPECT_EQ(ErrorAs("SCOTT", "tiger", "insert into TAMBRIN.GOM_WELL_COMMENT (ID, REC_SEQ) values ('W1', 1)"), 0);
    EXPECT_EQ(ErrorAs(m_bob, "secret", "select count(*) from TAMBRIN.GOM_WELL_COMMENT"), 942);
}
