// The database login dialog: its controls, pre-filling, OK and Cancel, the
// alias list, and the first GetConnectString of a process.
#include "kvinstall_env.h"

#include "KvGuiDbInfo.h"
#include "KvMisc.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "kvtestprocess.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

using namespace kvtest;

namespace {

class DbInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        kvui::TestApplication();
        m_inst = std::make_unique<TempInstall>();
        fs::create_directories(m_inst->UserWork());
    }
    void TearDown() override { m_inst.reset(); }

    fs::path UserFile() const { return m_inst->UserWork() / "kvLogin.ini"; }

    // Writes an alias file under an Oracle home named in the registry.
    void AliasFile(const std::string& text)
    {
        fs::path ora = m_inst->root / "oracle";
        WriteAll(ora / "network" / "admin" / "tnsnames.ora", text);
        kvreg::SetValue("SOFTWARE\\ORACLE", "ORACLE_HOME", ora.string());
    }

    static QStringList Aliases(CKvGuiDbInfo& dlg)
    {
        QStringList items;
        auto* combo = dlg.Item<QComboBox>(CKvGuiDbInfo::IDC_ALIAS);
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    std::unique_ptr<TempInstall> m_inst;
};

// Runs `action` on the dialog once it is open.
void WhenOpen(std::function<void(CKvGuiDbInfo&)> action)
{
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        auto* dlg = dynamic_cast<CKvGuiDbInfo*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(*dlg);
    });
    poll->start(5);
}

} // namespace

TEST_F(DbInfoTest, ResourceLaysOutTheControls)
{
    CKvGuiDbInfo dlg;
    EXPECT_EQ(dlg.windowTitle(), "Dialog");
    EXPECT_EQ(dlg.size(), dlg.MapDialogRect(0, 0, 392, 90).size());
    struct Expect { int id; const char* type; QRect dlu; bool shown; const char* text; } table[] = {
        {1321, "QLineEdit", {17, 27, 85, 14}, true, ""},
        {1322, "QLineEdit", {143, 27, 85, 14}, true, ""},
        {26001, "QCheckBox", {19, 60, 103, 16}, true, "Save to all users"},
        {26000, "QCheckBox", {253, 45, 58, 10}, false, "Set As Default"},
        {1, "QPushButton", {208, 60, 50, 14}, true, "OK"},
        {2, "QPushButton", {264, 60, 50, 14}, true, "Cancel"},
        {2099, "QRadioButton", {334, 61, 37, 10}, false, "Oracle"},
        {2100, "QRadioButton", {314, 64, 71, 10}, false, "ODBC"},
        {2101, "QRadioButton", {319, 56, 33, 10}, false, "WAN"},
    };
    for (const Expect& e : table) {
        QWidget* w = dlg.GetDlgItem(e.id);
        ASSERT_NE(w, nullptr) << e.id;
        EXPECT_STREQ(w->metaObject()->className(), e.type) << e.id;
        EXPECT_EQ(w->geometry(), dlg.MapDialogRect(e.dlu.x(), e.dlu.y(), e.dlu.width(), e.dlu.height())) << e.id;
        EXPECT_EQ(!w->isHidden(), e.shown) << e.id;
        EXPECT_EQ(dlg.GetDlgItemText(e.id), e.text) << e.id;
    }
    EXPECT_EQ(dlg.Item<QLineEdit>(1322)->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dlg.Item<QComboBox>(1041)->isEditable());
    EXPECT_TRUE(dlg.Item<QPushButton>(1)->isDefault());
}

TEST_F(DbInfoTest, OpensWithTheSavedLoginAndSavesItsLoginOnceItLoggedOn)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    CKvMisc::SetConnectString("scott", "tiger", "DEMO");
    ASSERT_TRUE(CKvMisc::SaveConnectStringToFile(false));
    CKvGuiDbInfo dlg;
    std::string seen;
    WhenOpen([&](CKvGuiDbInfo& d) {
        seen = d.GetDlgItemText(1321) + "/" + d.GetDlgItemText(1322) + "@" + d.GetDlgItemText(1041);
        EXPECT_TRUE(d.IsDlgButtonChecked(2099));
        d.SetDlgItemText(1321, "adams");
        d.Item<QPushButton>(1)->click();
    });
    EXPECT_EQ(dlg.DoModal(), kvui::IDOK);
    EXPECT_EQ(seen, "scott/tiger@DEMO");
    EXPECT_FALSE(dlg.GetDefDbInfo());
    EXPECT_EQ(CKvMisc::GetConnectString(), "adams/tiger@DEMO");
    std::string u, p, s;
    CKvMisc::GetParsedConnectString(u, p, s, true); // read back from the file
    EXPECT_EQ(u, "scott") << "saved before a logon";
    CKvMisc::S_LogonSucceeded("adams", "tiger", "DEMO");
    CKvMisc::GetParsedConnectString(u, p, s, true);
    EXPECT_EQ(u, "adams");
}

// A host given a login on its command line and none saved: the dialog opens
// once, with that login.
TEST_F(DbInfoTest, OpensOnceWithTheProcessLoginWhenNoneIsSaved)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    CKvMisc::SetConnectString("scott", "", "DEMO");
    CKvGuiDbInfo dlg;
    std::vector<std::string> seen; // the fields of each login dialog shown, each then OK
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto* d = dynamic_cast<CKvGuiDbInfo*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        seen.push_back(d->GetDlgItemText(1321) + "/" + d->GetDlgItemText(1322) + "@" + d->GetDlgItemText(1041));
        d->Item<QPushButton>(1)->click();
    });
    poll.start(5);
    EXPECT_EQ(dlg.DoModal(), kvui::IDOK);
    poll.stop();
    EXPECT_EQ(seen, std::vector<std::string>{"scott/@DEMO"});
    EXPECT_EQ(CKvMisc::GetConnectString(), "scott/@DEMO");
    // nothing saved before a logon with it succeeded
    EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(DbInfoTest, OkWithEmptyFieldsStoresAnEmptyLoginForAllUsersWhenTicked)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    fs::create_directories(m_inst->home / "APP");
    CKvGuiDbInfo dlg;
    WhenOpen([](CKvGuiDbInfo& d) {
        d.CheckDlgButton(CKvGuiDbInfo::IDC_ALL_USERS, true);
        d.Item<QPushButton>(1)->click();
    });
    EXPECT_EQ(dlg.DoModal(), kvui::IDOK);
    EXPECT_EQ(CKvMisc::GetConnectString(), "/@");
    EXPECT_FALSE(fs::exists(UserFile()));
    CKvMisc::S_LogonSucceeded("", "", "");
    EXPECT_EQ(ReadAll(UserFile()), "tambrin_encp\n\n\n\n");
    EXPECT_EQ(ReadAll(m_inst->home / "APP" / "kvLogin.ini"), "tambrin_encp\n\n\n\n");
}

TEST_F(DbInfoTest, CancelSavesNothing)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    CKvGuiDbInfo dlg;
    WhenOpen([](CKvGuiDbInfo& d) {
        d.SetDlgItemText(1321, "someone");
        d.Item<QPushButton>(2)->click();
    });
    EXPECT_EQ(dlg.DoModal(), kvui::IDCANCEL);
    EXPECT_FALSE(dlg.GetDefDbInfo());
    EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(DbInfoTest, AliasLineRule)
{
    struct Case { const char* line; const char* alias; } cases[] = {
        {"ORCL.WORLD =\n", "ORCL"},
        {"ORCL.WORLD = ", "ORCL"}, // last line, a blank where the line end would be
        {"DEMO.WORLD =\r", "DEMO"},
        {"A.B.C =\n", "A.B"}, // the last point counts
        {"ORCL =\n", "ORCL"}, // no domain: the name before "="
        {"  (DESCRIPTION =\n", nullptr}, // indented
        {" X.Y =\n", nullptr},
        {"ORCL.WORLD =", nullptr}, // "=" is the last character
        {"ORCL.WORLD = (\n", nullptr},
        {"# comment\n", nullptr},
        {"=\n", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::string alias;
        bool named = CKvGuiDbInfo::AliasOfLine(c.line, alias);
        EXPECT_EQ(named, c.alias != nullptr) << c.line;
        if (c.alias) {
            EXPECT_EQ(alias, c.alias) << c.line;
        }
    }
}

TEST_F(DbInfoTest, OracleCommandFillsTheAliasListFromTheAliasFile)
{
    AliasFile("# client aliases\n"
              "EXAMPLE.WORLD =\n"
              "  (DESCRIPTION = (ADDRESS = (PROTOCOL = TCP)(HOST = h)(PORT = 1521)))\n"
              "ORCL.WORLD = \n"
              "  (DESCRIPTION = (DIRECTORY = orcl))\n"
              "Tcp-loopback.world =\n"
              "DEMO.WORLD =\r\n"
              "  (DESCRIPTION = (DIRECTORY = demo))\n"
              "BEQ-LOCAL.WORLD =\n"
              "LAST.WORLD =\n");
    CKvGuiDbInfo dlg;
    dlg.Item<QComboBox>(CKvGuiDbInfo::IDC_ALIAS)->addItem("old entry");
    dlg.SendCommand(CKvGuiDbInfo::IDC_ORACLE);
    // "ORCL.WORLD = " followed by a blank and a line end is not an alias line
    EXPECT_EQ(Aliases(dlg), (QStringList{"DEMO", "LAST"}));
}

TEST_F(DbInfoTest, AliasFileReadingStopsAtALongLineAndNeedsTheFile)
{
    CKvGuiDbInfo dlg;
    auto* combo = dlg.Item<QComboBox>(CKvGuiDbInfo::IDC_ALIAS);
    combo->addItem("kept");
    dlg.SendCommand(CKvGuiDbInfo::IDC_ORACLE); // no ORACLE_HOME: the list stays
    EXPECT_EQ(Aliases(dlg), QStringList{"kept"});
    AliasFile("A.W =\n" + std::string(90, '#') + "\nB.W =\n");
    dlg.SendCommand(CKvGuiDbInfo::IDC_ORACLE);
    EXPECT_EQ(Aliases(dlg), QStringList{"A"});
}

TEST_F(DbInfoTest, FirstConnectStringAsksAndSavesOnceItLoggedOn)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    WhenOpen([](CKvGuiDbInfo& d) {
        EXPECT_EQ(d.GetDlgItemText(1321), "");
        d.SetDlgItemText(1321, "U");
        d.SetDlgItemText(1322, "P");
        d.SetDlgItemText(1041, "A");
        d.Item<QPushButton>(1)->click();
    });
    EXPECT_EQ(CKvMisc::GetConnectString(), "U/P@A");
    // settled: no second dialog
    EXPECT_EQ(CKvMisc::GetConnectString(), "U/P@A");
    EXPECT_FALSE(fs::exists(UserFile()));
    CKvMisc::S_LogonSucceeded("U", "P", "A");
    std::string text = ReadAll(UserFile());
    EXPECT_EQ(text.substr(0, 15), "tambrin_encp\nU\n");
    EXPECT_EQ(text.substr(text.size() - 2), "A\n");
}

TEST_F(DbInfoTest, AWorkerThreadAsksThroughTheApplicationsThread)
{
    if (!kvtest::InOwnProcess()) // the process login is settled once
        return;
    WhenOpen([](CKvGuiDbInfo& d) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        d.SetDlgItemText(1321, "W");
        d.Item<QPushButton>(1)->click();
    });
    std::atomic<bool> done{false};
    std::string connect;
    std::thread worker([&] {
        connect = CKvMisc::GetConnectString();
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker.join();
    EXPECT_EQ(connect, "W/@");
}

TEST_F(DbInfoTest, CancelOnTheFirstConnectStringEndsTheProcess)
{
    EXPECT_EXIT(
        {
            m_inst->RemoveAtExit();
            WhenOpen([](CKvGuiDbInfo& d) { d.Item<QPushButton>(2)->click(); });
            CKvMisc::GetConnectString();
            std::exit(7); // not reached
        },
        ::testing::ExitedWithCode(0), "");
}
