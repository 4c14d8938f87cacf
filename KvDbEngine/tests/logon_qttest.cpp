// CKvDbAbsDataMgr::OnConnection: the saved login first, then the login
// dialog, at most three attempts in all, each failure shown with the
// attempts left and never with the password; Cancel leaves the logon data
// as they were.  What one logon read (operator names, the table owner, area
// names, projections, datasets) is read again under a logon to another
// service or as another user, and after a logon again.
#include "dbengine_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvTableOwner.h"
#include "KvGuiDbInfo.h"
#include "KvMisc.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_admin.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>

using namespace dbtest;

namespace {

// What to do with the next login dialog: fill it and press OK, or Cancel.
struct DialogAnswer
{
    std::string user, password, alias;
    bool ok = true;
};

// Answers every login dialog that opens, in order, from a queue.
class DialogScript
{
public:
    explicit DialogScript(std::deque<DialogAnswer> answers)
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    int Shown() const { return m_shown; }

private:
    void Poll()
    {
        auto* dlg = dynamic_cast<CKvGuiDbInfo*>(QApplication::activeModalWidget());
        if (!dlg || dlg->property("answered").toBool())
            return;
        dlg->setProperty("answered", true);
        ++m_shown;
        if (m_answers.empty()) {
            ADD_FAILURE() << "an unexpected login dialog";
            dlg->Item<QPushButton>(kvui::IDCANCEL)->click();
            return;
        }
        const DialogAnswer a = m_answers.front();
        m_answers.pop_front();
        if (!a.ok) {
            dlg->Item<QPushButton>(kvui::IDCANCEL)->click();
            return;
        }
        dlg->Item<QLineEdit>(CKvGuiDbInfo::IDC_USER)->setText(QString::fromStdString(a.user));
        dlg->Item<QLineEdit>(CKvGuiDbInfo::IDC_PASSWORD)->setText(QString::fromStdString(a.password));
        dlg->Item<QComboBox>(CKvGuiDbInfo::IDC_ALIAS)->setEditText(QString::fromStdString(a.alias));
        dlg->Item<QPushButton>(kvui::IDOK)->click();
    }

    std::deque<DialogAnswer> m_answers;
    QTimer m_timer;
    int m_shown = 0;
};

class Logon : public EngineDb
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        EngineDb::SetUp();
    }

    static std::string Failure(int left, const std::string& user = "TAMBRIN", const std::string& service = "TEST")
    {
        return "Unable to connect - " + user + "/Password@" + service + " - " + std::to_string(left) +
               " attempt left\r\nORA-01017: invalid username/password; logon denied";
    }
};

TEST_F(Logon, SavedLoginThatWorksShowsNoDialog)
{
    CKvMisc::SetConnectString("TAMBRIN", "tambrin", "TEST");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    CKvDbInfo reset("", "", "");
    kvui::MessageCapture boxes;
    DialogScript script({});
    CKvDbAbsDataMgr mgr;
    EXPECT_TRUE(mgr.OnConnection(true));
    EXPECT_TRUE(mgr.IsConnected());
    EXPECT_EQ(script.Shown(), 0);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(CKvDbAbsDataMgr::m_strLoginUID, "TAMBRIN");
    EXPECT_EQ(CKvDbAbsDataMgr::m_strLoginPWD, "tambrin");
    EXPECT_EQ(CKvDbAbsDataMgr::m_strLoginSVR, "TEST");
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "TEST");
}

TEST_F(Logon, SavedLoginThatFailsThenThreeDialogs)
{
    CKvMisc::SetConnectString("TAMBRIN", "stale", "TEST");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    kvui::MessageCapture boxes;
    DialogScript script({{"TAMBRIN", "wrong1", "TEST"}, {"TAMBRIN", "wrong2", "TEST"}, {"TAMBRIN", "wrong3", "TEST"}});
    CKvDbAbsDataMgr mgr;
    EXPECT_FALSE(mgr.OnConnection(true));
    EXPECT_FALSE(mgr.IsConnected());
    EXPECT_EQ(script.Shown(), 3);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Failure(3), Failure(2), Failure(1), Failure(0)}));
    for (const std::string& text : boxes.Texts())
        for (const char* secret : {"stale", "wrong1", "wrong2", "wrong3"})
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
    EXPECT_EQ(LogText().find("wrong"), std::string::npos);
}

TEST_F(Logon, DialogUntilTheLogonWorks)
{
    kvui::MessageCapture boxes;
    DialogScript script({{"TAMBRIN", "nope", "TEST"}, {"TAMBRIN", "tambrin", "TEST"}});
    CKvDbAbsDataMgr mgr;
    EXPECT_TRUE(mgr.OnConnection(false));
    EXPECT_TRUE(mgr.IsConnected());
    EXPECT_EQ(script.Shown(), 2);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{Failure(2)}));
    EXPECT_EQ(CKvDbInfo::GetPassword(), "tambrin");
    EXPECT_EQ(CKvDbAbsDataMgr::m_strLoginPWD, "tambrin");
    // later access objects use the logon the dialog gave
    CKvDbAbsDataMgr other;
    EXPECT_EQ(other.Connect(), 1);
}

// A logon refused for another cause than the password (a service the
// Oracle home does not know, a database file the system refuses) is said
// with its cause and is no attempt at the password: the dialog asks again
// as often as the user tries, and the attempts stay for the password.
TEST_F(Logon, ARefusalThatIsNoPasswordsIsNoAttempt)
{
    kvui::MessageCapture boxes;
    DialogScript script({{"TAMBRIN", "tambrin", "NOSUCH"},
                         {"TAMBRIN", "tambrin", "NOSUCH"},
                         {"TAMBRIN", "tambrin", "NOSUCH"},
                         {"TAMBRIN", "wrong", "TEST"},
                         {"TAMBRIN", "tambrin", "TEST"}});
    CKvDbAbsDataMgr mgr;
    EXPECT_TRUE(mgr.OnConnection(false));
    EXPECT_EQ(script.Shown(), 5);
    ASSERT_EQ(boxes.Count(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        const std::string text = boxes.Texts()[i];
        EXPECT_EQ(text.rfind("Unable to connect - TAMBRIN/Password@NOSUCH\r\nORA-", 0), 0u) << text;
        EXPECT_EQ(text.find("attempt left"), std::string::npos) << text;
        EXPECT_EQ(text.find("ORA-01017"), std::string::npos) << text;
    }
    EXPECT_EQ(boxes.Texts()[3], Failure(2));
}

TEST_F(Logon, CancelLeavesTheLogonDataUnchanged)
{
    CKvDbInfo before("SCOTT", "tiger", "TEST");
    kvui::MessageCapture boxes;
    DialogScript script({{"", "", "", false}});
    CKvDbAbsDataMgr mgr;
    EXPECT_FALSE(mgr.OnConnection(false));
    EXPECT_EQ(script.Shown(), 1);
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "SCOTT");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "tiger");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "TEST");
}

TEST_F(Logon, ConnectStringPartsWithSeparatorsInThePassword)
{
    std::string error;
    ASSERT_TRUE(kvora::SetUserPassword("TEST", "SCOTT", "p@ss/w@rd", error)) << error;
    kvui::MessageCapture boxes;
    DialogScript script({{"SCOTT", "p@ss/w@rd", "TEST"}, {"SCOTT", "p@ss/w@rd", ""}});
    CKvDbAbsDataMgr mgr;
    EXPECT_TRUE(mgr.OnConnection(false));
    EXPECT_EQ(CKvDbInfo::GetUsername(), "SCOTT");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "p@ss/w@rd");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "TEST");
    // without a service: the local default database, the first one of the file
    CKvDbAbsDataMgr local;
    EXPECT_TRUE(local.OnConnection(false));
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "");
    EXPECT_EQ(CKvDbInfo::GetPassword(), "p@ss/w@rd");
    EXPECT_EQ(boxes.Count(), 0u);
}

// Two services of one Oracle home, each with GULF_MEXICO and its own
// operators, areas and datasets; logons to them through the login dialog,
// as Settings > Connection makes them.
class LogonCaches : public Logon
{
protected:
    void SetUp() override
    {
        Logon::SetUp();
        CreateOperators();
        CreateLeaseBlocks();
        std::string message;
        ASSERT_TRUE(kvora::CreateService("SECOND", "second", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("SECOND", "TAMBRIN", "tambrin", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("SECOND", "SCOTT", "tiger", message)) << message;
        m_service = "SECOND";
        CreateSchema("", {});
        CreateSchema("GULF_MEXICO", {"operators", "areas"});
        CreateSchema("OLD", {"operators"});
        const std::string columns = " (CODE, OPERATOR, DB_NAME, MAP_NAME, SHORT_NAME) values ";
        Sql({"insert into GULF_MEXICO_OPERATORS" + columns + "(100, 'SECOND ONE', 'SECOND ONE LLC', 'SEC1', 'S1')",
             "insert into GULF_MEXICO_CONNAM2 values ('17707', 'SECOND ISLAND', 'SI', 5)",
             "insert into GULF_MEXICO_LBD values ('17707', -91.0, -91.6, 28.9, 28.4, 5, 'fe')",
             "create table SECONDONLY_LBI (refnum number)"});
        m_service = "TEST";
    }

    // Logs on through the login dialog; whether it worked.
    static bool LogOnAs(const std::string& user, const std::string& password, const std::string& service)
    {
        kvui::MessageCapture boxes;
        DialogScript script({{user, password, service}});
        CKvDbAbsDataMgr mgr;
        const bool done = mgr.OnConnection(false);
        EXPECT_EQ(boxes.Count(), 0u) << (boxes.Count() ? boxes.Texts().front() : std::string());
        return done;
    }

    // What the caches answer under the current logon.
    struct Answers
    {
        std::string operatorName, operatorByName, owner, areaName, areaCode;
        bool oldCurrent;
        int projection;
        std::vector<std::string> datasets;
        bool operator==(const Answers&) const = default;
    };

    static Answers Read()
    {
        Answers a;
        a.operatorName = CKvDbUtil::S_GetOprName("GULF_MEXICO", "100", true, KV_OPRNAME_OTHER_KEY, "");
        a.operatorByName = CKvDbUtil::S_GetOprName("GULF_MEXICO", "GULF ONE INC", false, KV_OPRNAME_OTHER_KEY, "");
        a.oldCurrent = CKvDbUtil::S_IsOperatorTableDatasetCurrent("OLD");
        a.owner = CKvTableOwner().GetTableOwner();
        a.areaName = CKvDbUtil::S_GetAreaName("17707", false);
        a.areaCode = CKvDbUtil::S_GetArea("EUGENE ISLAND", false);
        a.projection = CKvDbUtil::S_GetProjectionByArea("17707", "GULF_MEXICO");
        a.datasets = CKvDbDatasetSet::GetDataListVec(DSI_LBI);
        std::sort(a.datasets.begin(), a.datasets.end());
        return a;
    }
};

TEST_F(LogonCaches, AnotherServiceAnswersFromItsOwnDatabase)
{
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "TEST"));
    const Answers first = Read();
    EXPECT_EQ(first.operatorName, "GULF ONE INC");
    EXPECT_EQ(first.operatorByName, "100");
    EXPECT_FALSE(first.oldCurrent);
    EXPECT_EQ(first.owner, "TAMBRIN");
    EXPECT_EQ(first.areaName, "EUGENE ISLAND");
    EXPECT_EQ(first.areaCode, "17707");
    EXPECT_EQ(first.projection, 3);
    EXPECT_EQ(first.datasets, std::vector<std::string>{"GULF_MEXICO"});
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "SECOND"));
    const Answers second = Read();
    EXPECT_EQ(second.operatorName, "SECOND ONE LLC");
    EXPECT_EQ(second.operatorByName, "GULF ONE INC"); // no such name there
    EXPECT_TRUE(second.oldCurrent);
    EXPECT_EQ(second.areaName, "SECOND ISLAND");
    EXPECT_EQ(second.areaCode, "");
    EXPECT_EQ(second.projection, 5);
    EXPECT_EQ(second.datasets, (std::vector<std::string>{"GULF_MEXICO", "SECONDONLY"}));
    // and back: the first service's answers again
    ASSERT_TRUE(LogOnAs("tambrin", "tambrin", "test"));
    EXPECT_TRUE(Read() == first);
}

TEST_F(LogonCaches, AnotherUserFindsItsOwnTableOwner)
{
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "TEST"));
    EXPECT_EQ(CKvTableOwner().GetTableOwner(), "TAMBRIN");
    // the marker table of the other user's view of the service is SCOTT's
    Sql({"drop table WORLD"});
    Sql({"create table WORLD (x number)"}, "SCOTT");
    ASSERT_TRUE(LogOnAs("SCOTT", "tiger", "TEST"));
    EXPECT_EQ(CKvTableOwner().GetTableOwner(), "SCOTT");
}

// A logon again to the same service keeps what was read; once the
// service was pointed at another folder, the logon reads it there.
TEST_F(LogonCaches, ALogonAgainKeepsWhatWasReadUntilTheServiceMoved)
{
    const char* const queries[] = {"select CODE, DB_NAME", "all_tab_columns", "select owner from all_tables",
                                   "select areaname",      "select baseproj", "from all_objects"};
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "TEST"));
    std::size_t logged = LogText().size();
    const Answers first = Read();
    for (const char* query : queries)
        EXPECT_NE(LogText().find(query, logged), std::string::npos) << query << " not read";
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "TEST"));
    logged = LogText().size();
    EXPECT_TRUE(Read() == first);
    for (const char* query : queries)
        EXPECT_EQ(LogText().find(query, logged), std::string::npos) << query << " read again";
    std::string message;
    ASSERT_TRUE(kvora::SetServiceAddress("TEST", "second", message)) << message;
    ASSERT_TRUE(LogOnAs("TAMBRIN", "tambrin", "TEST"));
    EXPECT_EQ(Read().operatorName, "SECOND ONE LLC");
}

} // namespace
