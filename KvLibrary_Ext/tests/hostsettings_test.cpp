// What the library reads and keeps for the host: the host settings file's
// diagnostic switch, the report-server name and its two files, the
// template levels' answers to a layer switch, the well report title and
// the map output sizes.
#include "gishost_env.h"

#include "kvregistry.h"

#include <unistd.h>

#include <sstream>

namespace {

using namespace gishost;

class GisHostSettings : public GisHost
{
protected:
    fs::path SystemServerFile() { return Install().home / "APP" / "server.tsf"; }
    fs::path UserServerFile() { return Install().UserWork() / "SETTINGS" / "server.tsf"; }
    static void WriteServerFile(const fs::path& file, const std::string& name)
    {
        WriteAll(file, "# KORVANE TAMBRIN PC VER 5.100000\n2 SERVER_NAME " + name + "\nEND_OF_FILE\n");
    }
};

TEST_F(GisHostSettings, TheSecondLineOfTheHostSettingsFileSwitchesDiagnosticsOn)
{
    const std::string longFirst = std::string(99, 'A') + " DIAGNOSTIC=TRUE\nsecond\n";
    const struct
    {
        std::string file;
        bool diagnostic;
        bool unreadable;
    } cases[] = {
        {"[TAMBRIN]\nDIAGNOSTIC=TRUE\n", true, false},
        {"[TAMBRIN]\nTRUE DIAGNOSTIC\n", false, false}, // TRUE stands at 0
        {"DIAGNOSTIC=TRUE\nNONE\n", false, false},      // the first line is not looked at
        {"DIAGNOSTIC=TRUE\n", false, true},             // one line only
        {longFirst, true, false},                       // read on after 99 characters
    };
    for (const auto& c : cases) {
        WriteAll(Install().UserWork() / "TExtension.ini", c.file);
        // Diagnostics show once a map is built (level 5 counts as one); the
        // server dialog is closed.
        HostRun run = Install().Host({{"void", "KVLib_SetTemplateLevel", "5"}, {"void", "KVLib_OnSetserver"}},
                                     HostOptions{{}, {"2"}, false});
        ASSERT_TRUE(run.Done()) << run.output;
        std::vector<std::string> expected;
        if (c.unreadable)
            expected.push_back("Unable to read TExtension.ini");
        if (c.diagnostic)
            expected.push_back("C++ Debug - OnSetServer");
        expected.push_back("UNABLE to Read Server Info from file");
        if (c.diagnostic)
            expected.push_back("C++ Debug - Server => Currently no server name set");
        EXPECT_EQ(run.Texts(), expected) << c.file;
        Install().CleanWork();
    }
    // Before any map, diagnostics stay quiet.
    WriteAll(Install().UserWork() / "TExtension.ini", "[TAMBRIN]\nDIAGNOSTIC=TRUE\n");
    HostRun quiet = Install().Host({{"void", "KVLib_OnSetserver"}}, HostOptions{{}, {"2"}, false});
    EXPECT_EQ(quiet.Texts(), std::vector<std::string>{"UNABLE to Read Server Info from file"});
}

TEST_F(GisHostSettings, TheServerDialogWritesTheUserCopyAndOnRequestTheSystemCopy)
{
    const struct
    {
        std::vector<std::string> actions;
        bool user, system;
    } cases[] = {
        {{"44028=reports.example", "1"}, true, false},
        {{"44028=reports.example", "44027", "1"}, true, true},
        {{"44028=reports.example", "2"}, false, false},
    };
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"void", "KVLib_OnSetserver"}}, HostOptions{{}, c.actions, false});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(fs::exists(UserServerFile()), c.user);
        EXPECT_EQ(fs::exists(SystemServerFile()), c.system);
        if (c.user) {
            EXPECT_NE(ReadAll(UserServerFile()).find("reports.example"), std::string::npos);
        }
        Install().CleanWork();
    }
}

TEST_F(GisHostSettings, AnItemReportFindsTheServerInTheUserCopyWhenTheSystemHasNone)
{
    // Final Border (2) has no report builder: only the server name is looked
    // for.
    const struct
    {
        bool system, user;
        std::vector<std::string> boxes;
    } cases[] = {
        {true, false, {}},
        {false, true, {}},
        {true, true, {}},
        // Neither: the user is asked (and closes the dialog); then said so.
        {false, false,
         {"UNABLE to Read Server Info from file", "Currently no server name set: the report does not run."}},
    };
    for (const auto& c : cases) {
        if (c.system)
            WriteServerFile(SystemServerFile(), "system.example");
        if (c.user)
            WriteServerFile(UserServerFile(), "user.example");
        HostRun run = Install().Host({{"itemreport", "2", "17709#20"}}, HostOptions{{}, {"2"}, false});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Texts(), c.boxes) << c.system << c.user;
        Install().CleanWork();
    }
}

TEST_F(GisHostSettings, TheLoaderStartsFromItsConfiguredCommandOrIsSaidMissing)
{
    // No loader beside the home folder.
    HostRun missing = Install().Host({{"void", "KVLib_OnDbLoader"}});
    ASSERT_TRUE(missing.Done()) << missing.output;
    EXPECT_EQ(missing.Texts(), std::vector<std::string>{"Unable to open the LoadDesk application."});
    // The registry names the command: it starts, directly, with its words.
    const fs::path marker = Install().root / "loader-ran";
    kvreg::SetValue("SOFTWARE\\KORVANE\\TAMBRIN EXTENSION", "LOADDESK", "/usr/bin/touch " + marker.string());
    HostRun started = Install().Host({{"void", "KVLib_OnDbLoader"}});
    kvreg::DeleteValue("SOFTWARE\\KORVANE\\TAMBRIN EXTENSION", "LOADDESK");
    ASSERT_TRUE(started.Done()) << started.output;
    EXPECT_TRUE(started.boxes.empty()) << started.output;
    // The loader is started, not waited for.
    for (int i = 0; i < 3000 && !fs::exists(marker); ++i)
        ::usleep(20000);
    EXPECT_TRUE(fs::exists(marker));
}

TEST_F(GisHostSettings, ALayerSwitchAnswersByTemplateLevel)
{
    const struct
    {
        const char* level;
        const char* answer;
    } cases[] = {{"0", "1"}, {"1", "0"}, {"2", "0"}, {"3", "1"}, {"4", "1"}, {"5", "1"}, {"7", "0"}, {"-1", "0"}};
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"void", "KVLib_SetTemplateLevel", c.level},
                                      {"bool", "KVLib_LayerOn", "13", "1"},
                                      {"bool", "KVLib_GetLayerOn", "13"}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("KVLib_LayerOn"), c.answer) << c.level;
        // The layer is switched whatever the answer.
        EXPECT_EQ(run.Value("KVLib_GetLayerOn"), "1") << c.level;
    }
}

TEST_F(GisHostSettings, TheWellTitleNamesTheBottomBlockOfTheWell)
{
    // A well whose id holds an apostrophe, at the bottom of Eugene Island 7.
    Install().Sql({"insert into TAMBRIN.GULF_MEXICO_WELL_HDR (refnum, well_id, well_number) values (990001, "
                   "'O''BRIEN-1', 'B002')",
                   "insert into TAMBRIN.GULF_MEXICO_WELL_OFFSHORE (refnum, bott_area, bott_block, bott_bext) values "
                   "(990001, '17709', 7, 'A')"});
    const std::string abbreviation =
        Install().Value("select area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '17709'");
    ASSERT_FALSE(abbreviation.empty());
    const struct
    {
        std::string id, size, length, text;
    } cases[] = {
        {"O'BRIEN-1", "-", "", abbreviation + "7A-B002 (Well Header) - GULF_MEXICO"},
        {"O'BRIEN-1", "5", "", (abbreviation + "7A-B002").substr(0, 4)},
        {"O' OR 1=1 --", "-", "0", ""},
        {"NO SUCH WELL", "-", "0", ""},
    };
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"bool", "KVLib_ConnectDB", "1"}, {"pair", "well", c.size, c.id, "Post#1"}});
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("TEXT"), c.text) << c.id;
        const std::string length = c.length.empty() ? std::to_string(c.text.size()) : c.length;
        if (c.size == "-") {
            EXPECT_EQ(run.Value("LENGTH"), length) << c.id;
        }
        EXPECT_EQ(run.Value("CANARY"), "kept") << c.id;
        EXPECT_TRUE(run.boxes.empty()) << run.output;
    }
    Install().Sql({"delete from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE where refnum = 990001",
                   "delete from TAMBRIN.GULF_MEXICO_WELL_HDR where refnum = 990001"});
}

TEST_F(GisHostSettings, TheSizingDialogGivesThePageAndScaleOnlyOnOk)
{
    HostRun ok = Install().Host({{"inspect", "17709#20", "0"}, {"output", "1", "2", "3"}},
                                HostOptions{{}, {"1", "1"}, false});
    ASSERT_TRUE(ok.Done()) << ok.output;
    std::istringstream values(ok.Value("OUTPUT"));
    int result = 0;
    double width = 0, height = 0, scale = 0;
    values >> result >> width >> height >> scale;
    EXPECT_EQ(result, 1) << ok.output;
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
    EXPECT_GT(scale, 0);
    HostRun cancelled = Install().Host({{"inspect", "17709#20", "0"}, {"output", "1", "2", "3"}},
                                       HostOptions{{}, {"1", "2"}, false});
    ASSERT_TRUE(cancelled.Done()) << cancelled.output;
    EXPECT_EQ(cancelled.Value("OUTPUT"), "0 1.0000 2.0000 3.0");
}

} // namespace
