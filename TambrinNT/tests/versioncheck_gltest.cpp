// The latest-version check on the demo database: a newer version row shows
// the dialog on the session's own logon (no login dialog, no logon change),
// the chosen reminder is the date GNU date gives, an equal version or a
// reminder not yet due shows nothing, a missing table passes silently, and
// so does a check the user cancelled while it waited for the database.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvGuiProgressDlg.h"
#include "KvGuiDbInfo.h"
#include "KvUtRegistry.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCVersionCheckDlg.h"
#include "TambrinPCViews.h"
#include "kvregistry.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sqlite3.h>

#include <cstdio>
#include <ctime>

using namespace tambrintest;

namespace {

class VersionCheck : public TambrinApp
{
protected:
    static void SetVersion(const std::string& version)
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Update("update TAMBRIN.KVI_APPLICATIONS set app_version = '" + version +
                  "' where rtrim(app_name) = 'TAMBRIN PC'");
        db.Disconnect();
    }
    // GNU date's "%Y %m %d" of today plus the days: the independent reference.
    static std::string GnuDate(int days)
    {
        QProcess date;
        date.start("date", {"-d", QString("+%1 days").arg(days), "+%Y %m %d"});
        std::string text = date.waitForFinished(30000) ? date.readAllStandardOutput().toStdString() : std::string();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text;
    }
    void TearDown() override
    {
        SetVersion("14.8");
        TambrinApp::TearDown();
    }
};

} // namespace

TEST_F(VersionCheck, ANewerVersionShowsTheDialogOnTheSessionsOwnLogon)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    SetVersion("14.81");
    kvreg::SetValue(CKvUtRegistry::S_GetHomePath(), "INSTALL_TYPE", "LOCAL");
    // a saved login of someone else must not become the session's
    SaveLogin("GOMDATA", "gomdata", "DEMO");
    Doc()->SetFutureCheckTime(CKvUtRegistry::NO_VALUE);
    std::string message;
    bool downloadShown = false;
    OnModal<CTambrinPCVersionCheckDlg>([&](CTambrinPCVersionCheckDlg& dlg) {
        message = dlg.GetDlgItemText(CTambrinPCVersionCheckDlg::IDC_MESSAGE);
        downloadShown = !dlg.GetDlgItem(CTambrinPCVersionCheckDlg::IDC_DOWNLOAD)->isHidden();
        auto* remind = dlg.Item<QComboBox>(CTambrinPCVersionCheckDlg::IDC_REMIND);
        remind->setCurrentIndex(3);
        emit remind->activated(3);
        dlg.SendCommand(kvui::IDOK);
    });
    Frame()->GetMapView()->RunVersionCheck();
    EXPECT_EQ(message, "There is a newer version of Tambrin PC available. \n"
                       "Please push the Download button to get the newest version.");
    EXPECT_TRUE(downloadShown);
    EXPECT_EQ(Doc()->GetFutureCheckTime(), GnuDate(90));
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(VersionCheck, EqualVersionsOrAReminderStillToComeShowNothing)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    // the version as the program has it: no dialog, the date stays
    Doc()->SetFutureCheckTime(CKvUtRegistry::NO_VALUE);
    Frame()->GetMapView()->RunVersionCheck();
    EXPECT_EQ(Doc()->GetFutureCheckTime(), CKvUtRegistry::NO_VALUE);

    SetVersion("15");
    Doc()->SetFutureCheckTime(GnuDate(1));
    Frame()->GetMapView()->RunVersionCheck();
    EXPECT_EQ(Doc()->GetFutureCheckTime(), GnuDate(1));
    EXPECT_FALSE(CTambrinPCVersionCheckDlg::IsDue(GnuDate(1), std::time(nullptr)));
    EXPECT_TRUE(CTambrinPCVersionCheckDlg::IsDue(GnuDate(0), std::time(nullptr)));
    EXPECT_TRUE(CTambrinPCVersionCheckDlg::IsDue(GnuDate(-3), std::time(nullptr)));

    // Escape keeps the old date; without an installation kind no download
    Doc()->SetFutureCheckTime(GnuDate(0));
    bool downloadShown = true;
    std::string message;
    OnModal<CTambrinPCVersionCheckDlg>([&](CTambrinPCVersionCheckDlg& dlg) {
        downloadShown = !dlg.GetDlgItem(CTambrinPCVersionCheckDlg::IDC_DOWNLOAD)->isHidden();
        message = dlg.GetDlgItemText(CTambrinPCVersionCheckDlg::IDC_MESSAGE);
        dlg.SendCommand(kvui::IDCANCEL);
    });
    Frame()->GetMapView()->RunVersionCheck();
    EXPECT_FALSE(downloadShown);
    EXPECT_NE(message.find("Please contact your system administrator or Korvane to update."), std::string::npos);
    EXPECT_EQ(Doc()->GetFutureCheckTime(), GnuDate(0));
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(VersionCheck, AMissingTableIsSilentAndAMissingRowIsShown)
try {
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Update("update TAMBRIN.KVI_APPLICATIONS set app_name = 'OTHER' where rtrim(app_name) = 'TAMBRIN PC'");
    }
    CTambrinPCVersionCheckDlg check;
    check.CheckLatestVersion();
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(check.GetReminderDate(), CKvUtRegistry::NO_VALUE);
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Update("update TAMBRIN.KVI_APPLICATIONS set app_name = 'TAMBRIN PC' where app_name = 'OTHER'");
        db.ExecuteDDL("drop table TAMBRIN.KVI_APPLICATIONS");
    }
    check.CheckLatestVersion();
    EXPECT_EQ(m_boxes->Count(), 1u);
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.ExecuteDDL("create table TAMBRIN.KVI_APPLICATIONS (APP_NAME varchar2(20), APP_VERSION varchar2(10))");
        db.Insert("insert into TAMBRIN.KVI_APPLICATIONS values ('TAMBRIN PC          ', '14.8')");
    }
}
catch (const CKvException& e) {
    FAIL() << e.GetErrorMessage(true, true);
}

TEST_F(VersionCheck, ACheckCancelledWhileItWaitsForTheDatabaseShowsNoBox)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    // another program holds the database file locked
    const std::string file = (Home() / "oracle" / "demo" / "tambrin.db").string();
    ASSERT_TRUE(fs::exists(file)) << file;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);
    // the user's Cancel in the Progress window of the wait
    bool cancelled = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&cancelled] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* progress = dynamic_cast<CKvGuiProgressDlg*>(widget); progress && progress->isVisible())
                if (auto* cancel = progress->findChild<QPushButton*>()) {
                    cancel->click();
                    cancelled = true;
                }
    });
    tick.start(100);
    CTambrinPCVersionCheckDlg check;
    check.CheckLatestVersion();
    tick.stop();
    sqlite3_close(holder);
    EXPECT_TRUE(cancelled) << "no Progress window came";
    EXPECT_EQ(m_boxes->Count(), 0u) << "a box after the user's own Cancel";
    EXPECT_EQ(check.GetReminderDate(), CKvUtRegistry::NO_VALUE);
}
