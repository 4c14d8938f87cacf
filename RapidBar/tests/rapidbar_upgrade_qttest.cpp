// Upgrade (version value, settings folder moved into the user's work
// folder) and the message dialogs with their show flag.
#include "RapidBar.h"
#include "ReportMsgDlg.h"

#include "kvfs_fault.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvregistry.h"
#include "kvtestapp.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sys/mman.h>

#include <cerrno>
#include <cstring>

namespace {

namespace fs = std::filesystem;

const bool kUpgradeShmName = [] {
    if (!std::getenv("TAMBRIN_RAPIDBAR_SHM")) {
        ::setenv("TAMBRIN_RAPIDBAR_SHM", ("upgrade" + std::to_string(::getpid())).c_str(), 1);
        std::atexit([] {
            ::shm_unlink(("/tambrin-rapidbar-" + std::to_string(::getuid()) + "-" +
                          std::getenv("TAMBRIN_RAPIDBAR_SHM")).c_str());
        });
    }
    return true;
}();

TEST(RapidBarUpgrade, VersionAndSettingsFolder)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const char* key = "SOFTWARE\\KORVANE\\TAMBRIN REPORT";
    const fs::path oldWork = inst.root / "machine";
    kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", oldWork.string());
    kvtest::WriteAll(oldWork / "Settings" / "quickSel.cfg", "1\r\n");
    kvtest::WriteAll(oldWork / "Settings" / "Layers" / "a.lay", "layer");

    struct Case
    {
        const char* before; // nullptr: no value
        const char* after;
    };
    const Case cases[] = {{"v4.4", "v4.5"}, {"V4.5", "V4.5"}, {"v5.0", "v5.0"}, {"", "v4.5"}, {nullptr, "v4.5"}};
    for (const Case& c : cases) {
        kvreg::DeleteValue(key, "VERSION");
        kvreg::SetValue(key, "WORK_DIR", inst.work.string());
        if (c.before)
            kvreg::SetValue(key, "VERSION", c.before);
        UpgradeLib();
        std::string version;
        EXPECT_TRUE(kvreg::GetValue(key, "VERSION", version));
        EXPECT_EQ(version, c.after) << (c.before ? c.before : "none");
    }
    EXPECT_EQ(kvtest::ReadAll(inst.UserWork() / "Settings" / "quickSel.cfg"), "1\r\n");
    EXPECT_EQ(kvtest::ReadAll(inst.UserWork() / "Settings" / "Layers" / "a.lay"), "layer");
    EXPECT_TRUE(fs::exists(oldWork / "Settings" / "quickSel.cfg"));

    // once there, nothing is copied again
    kvtest::WriteAll(oldWork / "Settings" / "new.cfg", "x");
    UpgradeLib();
    EXPECT_FALSE(fs::exists(inst.UserWork() / "Settings" / "new.cfg"));
    EXPECT_EQ(boxes.Count(), 0u);

    // after the upgrade the registry readers report missing keys
    EXPECT_EQ(GetRegValue("SOFTWARE\\NOWHERE", "X"), nullptr);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{" GetRegValue - Unable to locate SOFTWARE\\NOWHERE "}));

    // a missing old folder is said
    boxes.Clear();
    fs::remove_all(inst.UserWork() / "Settings");
    fs::remove_all(oldWork);
    UpgradeLib();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Old Folder Missing"}));
}

// A file of the old settings folder that cannot be read is said with its
// name and the cause, and the move stops there; the old folder stays whole.
TEST(RapidBarUpgrade, AFileThatCannotBeCopiedIsSaid)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path oldWork = inst.root / "machine";
    kvreg::SetValue("SOFTWARE\\KVI", "WORK_DIR", oldWork.string());
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN REPORT", "WORK_DIR", inst.work.string());
    kvtest::WriteAll(oldWork / "Settings" / "quickSel.cfg", "1\r\n");
    kvtest::WriteAll(oldWork / "Settings" / "Layers" / "a.lay", "layer");
    // the reads of a whole move counted, after a first that set the version:
    // the last but one is the last read of quickSel.cfg (the folder is
    // listed once more after the copy)
    UpgradeLib();
    fs::remove_all(inst.UserWork() / "Settings");
    kvfs::fault::Count();
    UpgradeLib();
    const long reads = kvfs::fault::Calls(kvfs::fault::Domain::Files, kvfs::fault::Call::Read);
    kvfs::fault::Off();
    ASSERT_EQ(kvtest::ReadAll(inst.UserWork() / "Settings" / "quickSel.cfg"), "1\r\n");
    fs::remove_all(inst.UserWork() / "Settings");
    boxes.Clear();
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Read, reads - 1, EIO);
    UpgradeLib();
    kvfs::fault::Off();
    ASSERT_TRUE(kvfs::fault::Failed());
    const std::string file = kvfs::fault::Failed()->path;
    ASSERT_EQ(fs::path(file).filename(), "quickSel.cfg");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"cannot read " + file + ": " + std::strerror(EIO)}));
    EXPECT_EQ(boxes.Messages()[0].caption, "Revise Settings Folder");
    EXPECT_FALSE(fs::exists(inst.UserWork() / "Settings" / "quickSel.cfg"));
    EXPECT_EQ(kvtest::ReadAll(oldWork / "Settings" / "quickSel.cfg"), "1\r\n");
    EXPECT_EQ(kvtest::ReadAll(oldWork / "Settings" / "Layers" / "a.lay"), "layer");
}

// A folder longer than the caller's buffer is refused with a message and
// the buffer left as it was; one that just fits is given whole.
TEST(RapidBarUpgrade, FolderLongerThanTheBufferIsRefused)
{
    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    const fs::path work = inst.root / std::string(150, 'w');
    fs::create_directories(work);
    kvreg::SetValue(kvtest::TempInstall::KEY, "WORK_DIR", work.string());
    const std::string expected = work.string() + "\\" + kvtest::LoginName();

    char small[64] = "unchanged";
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", small, sizeof small), 1);
    EXPECT_STREQ(small, "unchanged");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "The folder name is too long (" + std::to_string(expected.size()) +
                                    " characters, at most 63):\n" + expected);

    boxes.Clear();
    std::vector<char> exact(expected.size() + 1, 'x');
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", exact.data(), exact.size()), 0);
    EXPECT_EQ(std::string(exact.data()), expected);
    std::vector<char> shortByOne(expected.size(), 'x');
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", shortByOne.data(), shortByOne.size()), 1);
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST(RapidBarUpgrade, MessageDialogsAndShowFlag)
{
    kvui::TestApplication();
    kvtest::TempInstall inst;
    const fs::path flag = inst.UserWork() / "SETTINGS" / "DLGFLAG.SET";

    // what each dialog showed: message, and whether the check box was visible
    struct Shown
    {
        std::string message;
        bool checkBox;
    };
    std::vector<Shown> shown;
    bool untick = false;
    kvui::ModalScript<CReportMsgDlg>* script = nullptr;
    auto arm = [&] {
        delete script;
        script = new kvui::ModalScript<CReportMsgDlg>(nullptr, [&](CReportMsgDlg& dlg) {
            shown.push_back({dlg.GetDlgItemText(CReportMsgDlg::IDC_MESSAGE),
                             dlg.GetDlgItem(CReportMsgDlg::IDC_SHOW)->isVisible()});
            if (untick)
                dlg.CheckDlgButton(CReportMsgDlg::IDC_SHOW, false);
            dlg.Item<QPushButton>(kvui::IDOK)->click();
        });
    };

    const std::string tail = "\nUnable to generate report with above dataset(s)\nOnly Scout or Scoutcheck datasets "
                             "can be used for Scout Ticket or Drilling format";
    struct Case
    {
        const char* list;
        bool shows;
        bool checkBox;
        const char* names;
    };
    const Case cases[] = {
        {"TAMBRIN.SCOUT,TAMBRIN.GULF_MEXICO", true, true, "GULF_MEXICO"},
        {"TAMBRIN.SCOUTCHECK", false, false, ""},
        {"TAMBRIN.SCOUT,SCOUTCHECK", false, false, ""},
        {"TAMBRIN.GULF_MEXICO,TAMBRIN.scout", true, false, "GULF_MEXICO, scout"},
        {"A.B.C", true, false, "B.C"},
    };
    for (const Case& c : cases) {
        shown.clear();
        arm();
        OpenDatasetMsgDlg(c.list);
        ASSERT_EQ(shown.size(), c.shows ? 1u : 0u) << c.list;
        if (c.shows) {
            EXPECT_EQ(shown[0].message, c.names + tail) << c.list;
            EXPECT_EQ(shown[0].checkBox, c.checkBox) << c.list;
        }
    }

    SetMessageDlgFlag(1);
    EXPECT_FALSE(fs::exists(flag));
    shown.clear();
    arm();
    OpenMsgDlg("Hello");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Hello");
    EXPECT_FALSE(fs::exists(flag));

    // unticking the box switches the dialogs off
    untick = true;
    arm();
    OpenMsgDlg("Switch off");
    EXPECT_EQ(kvtest::ReadAll(flag), "0");
    shown.clear();
    arm();
    OpenMsgDlg("Not shown");
    OpenDatasetMsgDlg("TAMBRIN.SCOUT,TAMBRIN.GULF_MEXICO");
    EXPECT_TRUE(shown.empty());
    OpenDatasetMsgDlg("TAMBRIN.GULF_MEXICO"); // always shown
    EXPECT_EQ(shown.size(), 1u);

    SetMessageDlgFlag(1);
    EXPECT_EQ(kvtest::ReadAll(flag), "1");
    untick = false;
    shown.clear();
    arm();
    OpenMsgDlg("Again");
    EXPECT_EQ(shown.size(), 1u);
    delete script;
}

} // namespace
