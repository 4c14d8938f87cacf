// The quick map's latest-version check on a throw-away service: the query
// runs on the window's logon even when the process logon is another user's,
// the dialog's OK stores the reminder date, an equal version or a reminder
// still to come shows nothing, and the administrator switches.
#include "mapgfx_settings.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvReminderDate.h"
#include "KvSettings.h"
#include "RapidBar.h"
#include "kvdialog.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_home.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class LeaseVersionCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        kvora::SetOracleHome((inst.home / "oracle").string());
        fs::create_directories(inst.home / "oracle");
        std::string message;
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "SCOTT", "tiger", message)) << message;
        CKvDbInfo("TAMBRIN", "tambrin", "TEST");
        CKvDbAbsDataMgr db(1);
        db.Connect();
        db.Update("create table kvi_applications (app_name varchar2(30), app_version varchar2(10))");
        db.Insert("insert into kvi_applications values ('TAMBRIN REPORT', '14.2')");
        db.Disconnect();
        reminder = inst.UserWork() / "settings" / "FUTURECHECKTIME.SET";
    }
    void TearDown() override { kvora::SetOracleHome(""); }

    static void SetVersion(const std::string& version)
    {
        CKvDbInfo("TAMBRIN", "tambrin", "TEST");
        CKvDbAbsDataMgr db(1);
        db.Connect();
        db.Update("update kvi_applications set app_version = '" + version + "'");
        db.Disconnect();
    }

    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    fs::path reminder;
};

TEST_F(LeaseVersionCheck, RunsOnTheWindowsLogonAndStoresTheReminder)
{
    // The window's logon; the process logon is someone else's, who cannot
    // read the applications table.
    SetLoginDb("TAMBRIN", "tambrin", "TEST");
    CKvDbInfo("SCOTT", "tiger", "TEST");
    std::string message;
    bool downloadShown = true;
    kvui::ModalScript<kvui::KvDialog> script(
        [](kvui::KvDialog& d) { return d.windowTitle() == "Check The Latest Version"; },
        [&](kvui::KvDialog& d) {
            message = d.GetDlgItemText(30010);
            downloadShown = !d.GetDlgItem(30011)->isHidden();
            auto* remind = d.Item<QComboBox>(30009);
            remind->setCurrentIndex(3);
            emit remind->activated(3);
            d.SendCommand(kvui::IDOK);
        });
    grpCheckLatestVersion();
    ASSERT_EQ(script.Runs(), 1);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(kvtest::ReadAll(reminder), kvreminder::DateAfter(std::time(nullptr), 90));
    // the home folder is a temporary folder on a local disk: download offered
    EXPECT_TRUE(downloadShown);
    EXPECT_EQ(message, "There is a newer version of TAMBRIN Report available. \n"
                       "Please push the Download button to get the newest version.");

    // not due yet: nothing shown, the date stays
    grpCheckLatestVersion();
    EXPECT_EQ(script.Runs(), 1);
}

TEST_F(LeaseVersionCheck, EqualVersionShowsNothingAndWritesNothing)
{
    SetLoginDb("TAMBRIN", "tambrin", "TEST");
    SetVersion("14.1");
    kvui::ModalScript<kvui::KvDialog> script(nullptr, [](kvui::KvDialog& d) { d.SendCommand(kvui::IDOK); });
    grpCheckLatestVersion();
    EXPECT_EQ(script.Runs(), 0);
    EXPECT_FALSE(fs::exists(reminder));
    EXPECT_TRUE(fs::is_directory(reminder.parent_path()));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(LeaseVersionCheck, AdministratorSwitchesAndClosingWithoutOk)
{
    EXPECT_TRUE(grpIsDownloadMenuEnabled()); // no administrator file
    fs::create_directories(inst.home / "SETTINGS");
    CKvSettings admin;
    admin.SetFilename((inst.home / "SETTINGS" / "admin.tsf").string());
    admin.SetBoolean("ENABLE_UPDATE", false);
    admin.SetBoolean("ENABLE_DOWNLOAD_MENU", false);
    ASSERT_TRUE(admin.WriteSettings());
    EXPECT_FALSE(grpIsDownloadMenuEnabled());

    SetLoginDb("TAMBRIN", "tambrin", "TEST");
    std::string message;
    bool downloadShown = true;
    kvui::ModalScript<kvui::KvDialog> script(
        [](kvui::KvDialog& d) { return d.windowTitle() == "Check The Latest Version"; },
        [&](kvui::KvDialog& d) {
            message = d.GetDlgItemText(30010);
            downloadShown = !d.GetDlgItem(30011)->isHidden();
            d.done(kvui::IDCANCEL);
        });
    grpCheckLatestVersion();
    ASSERT_EQ(script.Runs(), 1);
    EXPECT_FALSE(downloadShown);
    EXPECT_EQ(message, "There is a newer version of TAMBRIN Report available. \n"
                       "Please contact your system administrator or Korvane to update.");
    EXPECT_FALSE(fs::exists(reminder)); // asked again at the next start
}

} // namespace
