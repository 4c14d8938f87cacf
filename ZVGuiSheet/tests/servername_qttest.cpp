// The report-server dialog: the refused names, the file it writes for this
// user or all users, the logon kept out of the shared file, the address.
#include "ZVGuiServerNameDlg.h"

#include "KvGenericReportBuilder.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <fstream>
#include <functional>

#include <unistd.h>

using namespace kvui;

namespace {

class ServerDlg : public ::testing::Test
{
protected:
    ServerDlg()
    {
        TestApplication();
        CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
    }
    ~ServerDlg() override
    {
        CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
    }
    // Runs the dialog, types `name`, leaves the box as `allUsers` and
    // presses OK (then Cancel when OK was refused); the dialog's result.
    int Run(const std::string& name, bool allUsers, bool* boxEnabled = nullptr)
    {
        CZVGuiServerNameDlg dlg;
        QTimer::singleShot(0, [&] {
            auto* box = dlg.Item<QCheckBox>(CZVGuiServerNameDlg::IDC_SAVE_ALL_USERS);
            EXPECT_EQ(box->text().toStdString(), "Save to all users");
            EXPECT_TRUE(box->isChecked());
            if (boxEnabled)
                *boxEnabled = box->isEnabled();
            dlg.CheckDlgButton(CZVGuiServerNameDlg::IDC_SAVE_ALL_USERS, allUsers);
            dlg.SetDlgItemText(CZVGuiServerNameDlg::IDC_SERVER_NAME, name);
            dlg.SendCommand(IDOK);
            if (dlg.isVisible())
                dlg.SendCommand(IDCANCEL);
        });
        return dlg.DoModal();
    }
    std::string NameIn(const kvtest::fs::path& folder)
    {
        CKvSettings s;
        s.SetFilename((folder / "SETTINGS" / "server.tsf").string());
        std::string name = "<no file>";
        if (s.ReadSettings(false))
            s.GetString("SERVER_NAME", name);
        return name;
    }
    kvtest::TempInstall install;
};

} // namespace

TEST_F(ServerDlg, EmptyOrPlaceholderNamesAreRefused)
{
    for (const char* name : {"", "Currently no server name set"}) {
        MessageCapture messages;
        EXPECT_EQ(Run(name, false), IDCANCEL);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter the server name for the report"});
        // the name was taken all the same; the box left empty under its
        // hint holds the hint's name
        EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "Currently no server name set");
    }
    EXPECT_EQ(NameIn(install.UserWork()), "<no file>");
}

TEST_F(ServerDlg, WithoutANameTheBoxShowsTheHintAndIsEmpty)
{
    CZVGuiServerNameDlg dlg;
    MessageCapture messages;
    QTimer::singleShot(0, [&] {
        auto* box = dlg.Item<QLineEdit>(CZVGuiServerNameDlg::IDC_SERVER_NAME);
        EXPECT_EQ(box->text().toStdString(), "");
        EXPECT_EQ(box->placeholderText().toStdString(), "Currently no server name set");
        dlg.SendCommand(IDOK);
        if (dlg.isVisible())
            dlg.SendCommand(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please enter the server name for the report"});
    EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "Currently no server name set");
}

TEST_F(ServerDlg, SavedForThisUserOrForAllUsers)
{
    bool enabled = false;
    EXPECT_EQ(Run("reports.local:8890", false, &enabled), IDOK);
    EXPECT_EQ(NameIn(install.UserWork()), "reports.local:8890");
    EXPECT_EQ(NameIn(install.home), "<no file>");
    // a local installation whose settings this user may write
    EXPECT_TRUE(enabled);
    EXPECT_EQ(Run("reports.shared", true), IDOK);
    EXPECT_EQ(NameIn(install.home), "reports.shared");
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
    EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "reports.shared");
}

TEST_F(ServerDlg, ALogonNeverGoesToTheSharedFile)
{
    EXPECT_EQ(Run("scott:tiger@reports.example", true), IDOK);
    EXPECT_EQ(NameIn(install.home), "<no file>");
    EXPECT_EQ(NameIn(install.UserWork()), "scott:tiger@reports.example");

    struct Case
    {
        const char* name;
        bool credentials;
    };
    const Case cases[] = {{"reports:8890", false},        {"user@host", true},
                          {"http://a:b@host/x", true},    {"host/path@x", false},
                          {"Currently no server name set", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CZVGuiServerNameDlg::HasCredentials(c.name), c.credentials) << c.name;
}

TEST_F(ServerDlg, WithoutWriteAccessTheSharedChoiceIsOff)
{
    namespace fs = kvtest::fs;
    const fs::path settings = install.home / "SETTINGS";
    const struct
    {
        const char* what;
        std::function<void()> block, unblock;
        bool forRoot; // root writes into read-only folders
    } cases[] = {
        {"a file where the settings folder belongs",
         [&] { std::ofstream(settings) << "not a folder"; }, [&] { fs::remove(settings); }, true},
        {"a read-only settings folder",
         [&] {
             fs::create_directories(settings);
             fs::permissions(settings, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [&] {
             fs::permissions(settings, fs::perms::owner_all);
             fs::remove_all(settings);
         },
         false},
    };
    for (const auto& c : cases) {
        if (!c.forRoot && ::geteuid() == 0)
            continue;
        SCOPED_TRACE(c.what);
        c.block();
        bool enabled = true;
        EXPECT_EQ(Run("reports.mine", true, &enabled), IDOK);
        EXPECT_FALSE(enabled);
        EXPECT_EQ(NameIn(install.UserWork()), "reports.mine");
        EXPECT_EQ(NameIn(install.home), "<no file>");
        c.unblock();
        fs::remove_all(install.UserWork() / "SETTINGS");
    }
}

// Without a work folder a name for this user is kept nowhere: that is
// said, and the name holds until the program ends; one for all users is
// kept in the home folder as ever.
TEST_F(ServerDlg, WithoutAWorkFolderANameForThisUserIsSaidToBeKeptNowhere)
{
    ASSERT_TRUE(kvreg::SetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), ""));
    ASSERT_EQ(CKvUtRegistry::S_GetUserWorkFolder(), "");
    {
        MessageCapture messages;
        EXPECT_EQ(Run("reports.mine", false), IDOK);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{CKvUtRegistry::S_WorkFolderNotSet()});
        EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "reports.mine");
        EXPECT_EQ(NameIn(install.home), "<no file>");
    }
    MessageCapture messages;
    EXPECT_EQ(Run("reports.shared", true), IDOK);
    EXPECT_EQ(messages.Count(), 0u);
    EXPECT_EQ(NameIn(install.home), "reports.shared");
}

TEST_F(ServerDlg, AddressOfAReportPath)
{
    CZVGuiServerNameDlg dlg;
    EXPECT_EQ(dlg.GetURLFromReportBuilder("/reports/rwservlet"),
              "http://Currently no server name set/reports/rwservlet");
    CKvGenericReportBuilder::S_SetServerName("rep.example:7778");
    EXPECT_EQ(dlg.GetURLFromReportBuilder("/reports/rwservlet"), "http://rep.example:7778/reports/rwservlet");
}
