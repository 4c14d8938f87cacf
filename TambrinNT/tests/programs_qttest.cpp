// Outside programs: the console loader started directly in a terminal in
// the user's work folder (no script written), the configured commands, and
// a clear message when a program is not installed.
#include "TambrinPCPrograms.h"

#include "KvTempDoc.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"

#include <fstream>
#include <sys/stat.h>

using namespace tambrin;

namespace {

struct Started
{
    std::vector<std::string> argv;
    std::string folder;
};

class Programs : public ::testing::Test
{
protected:
    Programs()
    {
        kvui::TestApplication();
        SetProgramStarter([this](const std::vector<std::string>& argv, const std::string& folder) {
            started.push_back({argv, folder});
            return startResult;
        });
    }
    ~Programs() override
    {
        SetProgramStarter(nullptr);
        CKvTempDoc::S_SetShellOpen(nullptr);
    }
    // An executable file of the installation.
    std::string Executable(const std::string& relative)
    {
        const kvtest::fs::path path = install.home / relative;
        kvtest::WriteAll(path, "#!/bin/sh\n");
        ::chmod(path.c_str(), 0755);
        return path.string();
    }
    void Configure(const char* value, const std::string& command)
    {
        kvreg::SetValue(kvtest::TempInstall::KEY, value, command);
    }

    kvtest::TempInstall install;
    kvui::MessageCapture boxes;
    std::vector<Started> started;
    bool startResult = true;
};

} // namespace

TEST_F(Programs, DbManagerRunsTheLoaderInATerminalWithoutAScript)
{
    const std::string loader = Executable("bin/XuDbmgr");
    const std::string terminal = Executable("tools/term");
    Configure("TERMINAL", terminal + " --title DB -e");
    ASSERT_TRUE(StartDbManager());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, (std::vector<std::string>{terminal, "--title", "DB", "-e", loader, "--wait-key"}));
    EXPECT_EQ(kvfs::NativePath(started[0].folder), install.UserWork().string());
    EXPECT_FALSE(kvtest::fs::exists(install.UserWork() / "dbmgr.bat"));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Programs, MissingProgramsSaySoAndStartNothing)
{
    // no loader installed
    EXPECT_FALSE(StartDbManager());
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Can't start DB Manager! \n", 0), 0u);
    EXPECT_NE(boxes.Texts()[0].find("XuDbmgr is not installed."), std::string::npos);

    // a loader, but a terminal that is not there
    Executable("bin/XuDbmgr");
    Configure("TERMINAL", "no-such-terminal-here -e");
    EXPECT_FALSE(StartDbManager());
    EXPECT_EQ(boxes.Texts().back(), "Can't start DB Manager! \nno-such-terminal-here is not installed.");

    // the programs' places in the home folder, as native paths
    EXPECT_FALSE(StartLoadDesk());
    EXPECT_EQ(boxes.Texts().back(), "Unable to open the LoadDesk application.\n" +
                                        (install.home / "LoadDesk" / "LoadDesk").string() + " is not installed.");
    EXPECT_FALSE(StartOrthavel());
    EXPECT_EQ(boxes.Texts().back(), "Unable to open the Orthavel application.\n" +
                                        (install.home / "LoadDesk" / "Orthavel").string() + " is not installed.");
    EXPECT_TRUE(started.empty());

    // installed where the installation keeps them, but failing to start
    const std::string loadDesk = Executable("LoadDesk/LoadDesk");
    startResult = false;
    EXPECT_FALSE(StartLoadDesk());
    EXPECT_EQ(boxes.Texts().back(), "Unable to open the LoadDesk application.");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argv, std::vector<std::string>{loadDesk});
}

TEST_F(Programs, ConfiguredCommandsAndTheColourCharts)
{
    Configure("ORTHAVEL", "sh -c");
    EXPECT_EQ(ConfiguredCommand("ORTHAVEL", {"x"}), (std::vector<std::string>{"sh", "-c"}));
    EXPECT_EQ(ConfiguredCommand("NOT_SET", {"x", "y z"}), (std::vector<std::string>{"x", "y z"}));
    EXPECT_FALSE(FindProgram("sh").empty());
    EXPECT_TRUE(FindProgram(install.home.string() + "/nothing").empty());
    ASSERT_TRUE(StartOrthavel());
    EXPECT_EQ(started.back().argv, (std::vector<std::string>{FindProgram("sh"), "-c"}));

    // the charts' folder opened on the desktop; one not there, or one no
    // program opens, said with the folder
    const std::string charts = (install.home / "CGMChart").string();
    std::vector<std::string> opened;
    bool opens = true;
    CKvTempDoc::S_SetShellOpen([&](const std::string& target) {
        opened.push_back(target);
        return opens;
    });
    boxes.Clear();
    OpenCgmColorChart();
    EXPECT_EQ(opened, std::vector<std::string>{});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The CGM color charts cannot be opened: the folder " + charts +
                                                      " is not there."});
    kvtest::fs::create_directories(charts);
    boxes.Clear();
    OpenCgmColorChart();
    EXPECT_EQ(opened, std::vector<std::string>{charts});
    EXPECT_EQ(boxes.Count(), 0u);
    opens = false;
    OpenCgmColorChart();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The CGM color charts cannot be opened: no program on this "
                                                      "desktop opens the folder " + charts + "."});
}
