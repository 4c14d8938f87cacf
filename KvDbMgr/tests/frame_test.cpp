// The library as the loader program sees it: loaded by the host program,
// it takes its edition from LoadDesk.ini, logs on and hands the logon back.
#include "kvdbmgr_env.h"

#include "KvMisc.h"

namespace dmtest {
namespace {

// The arguments of a load_dir_n call that loads nothing (input type 0).
std::vector<std::string> NothingToLoad()
{
    return {"load_dir_n", "0", "", "0", "DS", "0", "", "0", "", "", "0", "0", "TAMBRIN", "tambrin", "TEST"};
}

const std::string kEmptyLog = "load_dir_n - beginDbLoad \r\nload_dir_n - end\r\n";

class Frame : public Installation
{
protected:
    // Saves a login file for the TAMBRIN edition's work folder.
    void SaveLogin(const std::string& password)
    {
        CKvMisc::SetConnectString("TAMBRIN", password, "TEST");
        CKvMisc::SaveConnectStringToFile(false);
    }
};

struct EditionCase
{
    const char* thirdLine;
    const char* workFolder; // the work folder of the edition's registry key
};

TEST_F(Frame, ThirdLineOfSettingsNamesTheEditionsRegistryKey)
{
    const EditionCase cases[] = {
        {"TAMBRIN TPC", "work"},
        {"version for tpc users", "work"},
        {"Report and Extension", "work_extension"}, // EXTENSION is tested first
        {"report", "work_report"},
        {"REPORT EDITION", "work_report"},
        {"", "work_none"},
        {"Standard", "work_none"},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.thirdLine);
        for (const char* folder : {"work", "work_report", "work_extension", "work_none"})
            fs::remove(DebugLog(folder));
        InstallLibrary({"LoadDesk", "settings", c.thirdLine});
        const HostRun run = Host({NothingToLoad()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
        // Input type 0 loads nothing and leaves the begin and end lines.
        EXPECT_EQ(ReadAll(DebugLog(c.workFolder)), kEmptyLog);
    }
}

TEST_F(Frame, SettingsFileWithTwoLinesLeavesTheEditionEmpty)
{
    InstallLibrary({"LoadDesk", "settings"});
    const HostRun run = Host({NothingToLoad()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Unable to read LoadDesk.ini"});
    EXPECT_EQ(ReadAll(DebugLog("work_none")), kEmptyLog);
}

TEST_F(Frame, MissingSettingsFileEndsTheProgramWithFailure)
{
    InstallLibrary({}, false);
    const HostRun run = Host({NothingToLoad()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Unable to find DbMgr.ini"});
    EXPECT_EQ(run.output.find("DONE"), std::string::npos);
}

TEST_F(Frame, LibraryUnderAnotherNameLooksInTheProgramsFolder)
{
    // The settings beside the renamed library are not read: the program's
    // folder has none.
    InstallLibrary({"LoadDesk", "settings", "TPC"});
    fs::rename(m_libFolder / "libKvDbMgr.so", m_libFolder / "libOtherName.so");
    m_libName = "libOtherName.so";
    ASSERT_FALSE(fs::exists(fs::path(BinaryDir()) / "tests" / "LoadDesk.ini"));
    const HostRun run = Host({NothingToLoad()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Unable to find DbMgr.ini"});
}

TEST_F(Frame, LoginInfoBeforeAnyLogonHoldsTheTwoSeparators)
{
    InstallLibrary({"LoadDesk", "settings", "TPC"});
    const HostRun whole = Host({{"login-info"}});
    EXPECT_EQ(whole.values.at("LENGTH"), "2");
    EXPECT_EQ(whole.values.at("INFO"), "\\\\");
    // No size, no bytes written: the buffer keeps its filler.
    for (const char* size : {"0", "-1"}) {
        const HostRun none = Host({{"login-info", size}});
        EXPECT_EQ(none.values.at("INFO"), "#######") << size;
    }
    // A short buffer gets the text cut, never more than its size.
    const HostRun shortRun = Host({{"login-info", "2"}});
    EXPECT_EQ(shortRun.values.at("INFO"), "\\");
}

TEST_F(Frame, SavedLogonIsHandedBackAndSurvivesAFailedLoaderLogon)
{
    SaveLogin("tambrin");
    InstallLibrary({"LoadDesk", "settings", "TPC"});
    const HostRun run = Host({{"connect", "1"},
                              {"login-info"},
                              {"load_userdir_n", "2", "0", "", "DS", "/nonexistent", "/nonexistent", "W1", "1", "0",
                               "0", "TAMBRIN", "wrong", "TEST"},
                              {"login-info"}});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.values.at("CONNECT"), "1");
    EXPECT_EQ(run.values.at("LENGTH"), "20");
    // The loader's own logon was refused: one message, and both readings
    // give the interactive logon.
    ASSERT_EQ(run.boxes.size(), 1u) << run.output;
    EXPECT_NE(run.boxes[0].text.find("ORA-01017"), std::string::npos) << run.boxes[0].text;
    const std::string line = "VAL INFO TAMBRIN\\\\tambrin\\\\TEST\n";
    const std::size_t first = run.output.find(line);
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(line, first + 1), std::string::npos) << run.output;
}

TEST_F(Frame, RefusedSavedLogonFallsBackToTheDialogAndFails)
{
    SaveLogin("not-the-password");
    InstallLibrary({"LoadDesk", "settings", "TPC"});
    const HostRun run = Host({{"connect", "1"}});
    EXPECT_EQ(run.values.at("CONNECT"), "0");
    ASSERT_FALSE(run.boxes.empty());
    EXPECT_EQ(run.boxes[0].text.rfind("Unable to connect - TAMBRIN/Password@TEST - 3 attempt left\r\n", 0), 0u)
        << run.boxes[0].text;
}

} // namespace
} // namespace dmtest
