// GetOracleConnection: the saved logon file first, then the logon dialog,
// at most three tries; the file is saved only after a logon worked, in the
// user's work folder, readable by the user alone.
#include "RapidBar.h"
#include "ReportLoginDlg.h"

#include "KvCryptString.h"
#include "KvDbInfo.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const bool kLogonShmName = [] {
    if (!std::getenv("TAMBRIN_RAPIDBAR_SHM")) {
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("logon" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" +
                          std::getenv("TAMBRIN_RAPIDBAR_SHM")).c_str());
        });
    }
    return true;
}();

struct LogonAnswer
{
    std::string user, password, alias;
    bool ok = true;
};

// Answers each logon dialog from a queue; records what the dialog showed
// and the boxes a refused OK raised while it stayed open.
class LogonScript
{
public:
    explicit LogonScript(std::deque<LogonAnswer> answers)
        : m_answers(std::move(answers))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    int Shown() const { return m_shown; }
    std::vector<std::string> shownUsers;

private:
    void Poll()
    {
        auto* dlg = dynamic_cast<CReportLoginDlg*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible() || dlg->property("answered").toBool())
            return;
        dlg->setProperty("answered", true);
        ++m_shown;
        shownUsers.push_back(dlg->GetDlgItemText(CReportLoginDlg::IDC_USER));
        if (m_answers.empty()) {
            ADD_FAILURE() << "an unexpected logon dialog";
            dlg->Item<QPushButton>(kvui::IDCANCEL)->click();
            return;
        }
        const LogonAnswer a = m_answers.front();
        m_answers.pop_front();
        if (!a.ok) {
            dlg->Item<QPushButton>(kvui::IDCANCEL)->click();
            dlg->setProperty("answered", false); // the next DoModal of the same dialog
            return;
        }
        dlg->SetDlgItemText(CReportLoginDlg::IDC_USER, a.user);
        dlg->SetDlgItemText(CReportLoginDlg::IDC_PASSWORD, a.password);
        dlg->SetDlgItemText(CReportLoginDlg::IDC_ALIAS, a.alias);
        dlg->Item<QPushButton>(kvui::IDOK)->click();
        if (dlg->isVisible()) // refused: cancel it
            dlg->Item<QPushButton>(kvui::IDCANCEL)->click();
        dlg->setProperty("answered", false);
    }

    std::deque<LogonAnswer> m_answers;
    QTimer m_timer;
    int m_shown = 0;
};

class RapidBarLogon : public ::testing::Test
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
        ASSERT_EQ(SetLoginDb("", "", "NOSUCH"), 1);
    }
    void TearDown() override
    {
        kvora::SetOracleHome("");
        m_inst.reset();
    }

    fs::path WorkFile() const { return m_inst->UserWork() / "App" / "rb.ini"; }
    fs::path HomeFile() const { return m_inst->home / "App" / "rb.ini"; }

    // A logon file as older versions wrote it.
    static std::string OldFile(const std::string& marker, const std::string& user, const std::string& password,
                               const std::string& alias)
    {
        std::string pw = password;
        if (marker == CKvCryptString::GetStringForCryptedMode()) {
            CKvCryptString crypt;
            EXPECT_TRUE(crypt.Encrypt(password, pw));
        }
        return marker + "\r\n" + user + "\r\n" + pw + "\r\n" + alias + "\r\n";
    }

    std::unique_ptr<kvtest::TempInstall> m_inst;
};

TEST_F(RapidBarLogon, DialogLogonSavedAfterSuccessOwnerOnly)
{
    kvui::MessageCapture boxes;
    LogonScript script({{"TAMBRIN", "wrong", "TEST"}, {"TAMBRIN", "tambrin", "TEST"}});
    char user[28] = "", password[28] = "", database[108] = "";
    EXPECT_EQ(GetLoginDb("rb.ini", user, password, database), 0);
    EXPECT_EQ(script.Shown(), 2);
    EXPECT_STREQ(user, "TAMBRIN");
    EXPECT_STREQ(password, "tambrin");
    EXPECT_STREQ(database, "TEST");
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    ASSERT_EQ(boxes.Count(), 1u); // the failed try
    EXPECT_EQ(boxes.Texts()[0].find("wrong"), std::string::npos);

    ASSERT_TRUE(fs::exists(WorkFile()));
    EXPECT_FALSE(fs::exists(HomeFile()));
    struct stat st;
    ASSERT_EQ(::stat(WorkFile().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string bytes = kvtest::ReadAll(WorkFile());
    EXPECT_EQ(bytes.rfind(CKvCryptString::GetStringForCryptedMode() + "\r\nTAMBRIN\r\n", 0), 0u);
    EXPECT_EQ(bytes.find("tambrin\r\n"), std::string::npos); // password not in clear
    EXPECT_EQ(bytes.substr(bytes.size() - 6), "TEST\r\n");

    // the saved file is then used without asking
    ASSERT_EQ(SetLoginDb("", "", "NOSUCH"), 1);
    LogonScript none({});
    EXPECT_EQ(GetOracleConnection("rb.ini"), 1);
    EXPECT_EQ(none.Shown(), 0);
    EXPECT_STREQ(GethPWD(), "tambrin");
}

TEST_F(RapidBarLogon, FailedTriesSaveNothing)
{
    struct Case
    {
        const char* name;
        std::string savedFile; // in the home folder, as older versions left it
        int dialogs;
    };
    const Case cases[] = {
        {"no saved logon", "", 3},
        {"saved logon fails", OldFile(CKvCryptString::GetStringForCryptedMode(), "TAMBRIN", "stale", "TEST"), 2},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_inst->home / "App");
        fs::remove_all(m_inst->UserWork() / "App");
        if (!c.savedFile.empty())
            kvtest::WriteAll(HomeFile(), c.savedFile);
        ASSERT_EQ(SetLoginDb("", "", "NOSUCH"), 1);
        kvui::MessageCapture boxes;
        LogonScript script({{"TAMBRIN", "w1", "TEST"}, {"TAMBRIN", "w2", "TEST"}, {"TAMBRIN", "w3", "TEST"}});
        char user[28] = "keep";
        EXPECT_EQ(GetLoginDb("rb.ini", user, nullptr, nullptr), 1) << c.name;
        EXPECT_STREQ(user, "keep");
        EXPECT_EQ(script.Shown(), c.dialogs) << c.name;
        if (!c.savedFile.empty()) {
            ASSERT_FALSE(script.shownUsers.empty());
            EXPECT_EQ(script.shownUsers[0], "TAMBRIN") << "the dialog offers the saved user";
        }
        EXPECT_FALSE(fs::exists(WorkFile())) << c.name;
        EXPECT_EQ(kvtest::ReadAll(HomeFile()), c.savedFile) << c.name;
    }
}

TEST_F(RapidBarLogon, SavedFilesOfOlderVersions)
{
    struct Case
    {
        const char* name;
        fs::path file;
        std::string bytes;
        int connected;
        int dialogs;
    };
    const Case cases[] = {
        {"old marker, plain password", HomeFile(), OldFile("tambrin", "TAMBRIN", "tambrin", "TEST"), 1, 0},
        {"encrypted, home folder", HomeFile(),
         OldFile(CKvCryptString::GetStringForCryptedMode(), "TAMBRIN", "tambrin", "TEST"), 1, 0},
        {"KvReport.ini of the work folder", m_inst->UserWork() / "App" / "KvReport.ini",
         OldFile("tambrin", "TAMBRIN", "tambrin", "TEST"), 1, 0},
        {"other first word", HomeFile(), OldFile("nothing", "TAMBRIN", "tambrin", "TEST"), 0, 1},
        {"user too long for the record", HomeFile(), OldFile("tambrin", std::string(40, 'U'), "tambrin", "TEST"),
         0, 1},
    };
    for (const Case& c : cases) {
        fs::remove_all(m_inst->home / "App");
        fs::remove_all(m_inst->UserWork() / "App");
        kvtest::WriteAll(c.file, c.bytes);
        ASSERT_EQ(SetLoginDb("", "", "NOSUCH"), 1);
        kvui::MessageCapture boxes;
        LogonScript script({{"", "", "", false}});
        EXPECT_EQ(GetOracleConnection("rb.ini"), c.connected) << c.name;
        EXPECT_EQ(script.Shown(), c.dialogs) << c.name;
    }
}

TEST_F(RapidBarLogon, CancelTriesTheSharedLogonAndLongInputIsRefused)
{
    // a working logon set by the map window: Cancel still connects
    ASSERT_EQ(SetLoginDb("TAMBRIN", "tambrin", "TEST"), 1);
    {
        LogonScript script({{"", "", "", false}});
        EXPECT_EQ(GetOracleConnection("rb.ini"), 1);
        EXPECT_EQ(script.Shown(), 1);
        EXPECT_FALSE(fs::exists(WorkFile()));
    }
    // 50 characters do not fit the record: OK is refused, the dialog stays
    ASSERT_EQ(SetLoginDb("", "", "NOSUCH"), 1);
    kvui::MessageCapture boxes;
    CReportLoginDlg dlg;
    bool stayed = false;
    QTimer::singleShot(0, [&] {
        auto* edit = dlg.Item<QLineEdit>(CReportLoginDlg::IDC_USER);
        edit->setMaxLength(100);
        edit->setText(QString(50, 'x'));
        dlg.Item<QPushButton>(kvui::IDOK)->click();
        stayed = dlg.isVisible();
        dlg.Item<QPushButton>(kvui::IDCANCEL)->click();
    });
    EXPECT_EQ(dlg.DoModal(), kvui::IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_TRUE(dlg.m_strUser.empty());
    // the edits themselves take no more than the record holds
    CReportLoginDlg typed;
    QTimer::singleShot(0, [&] {
        auto* edit = typed.Item<QLineEdit>(CReportLoginDlg::IDC_PASSWORD);
        edit->setText(QString(50, 'p'));
        typed.Item<QPushButton>(kvui::IDOK)->click();
    });
    EXPECT_EQ(typed.DoModal(), kvui::IDOK);
    EXPECT_EQ(typed.m_strPassword, std::string(27, 'p'));
}

} // namespace
