// The exports as the outside GIS desktop calls them: load, layer guards,
// the string pairs with short buffers, the user check, the splitting of a
// pick list, and a database error inside an export that must not reach
// the host.
#include "gishost_env.h"

namespace {

using namespace gishost;

class GisExports : public GisHost
{
};

TEST_F(GisExports, LoadingAndUnloadingShowNothingAndTheUpgradeEntryDoesNothing)
{
    // The report connection is opened (the lease date), then the library is
    // let go.
    HostRun run = Install().Host(
        {{"none"}, {"void", "UpgradeMapFileForNet", "7"}, {"pair", "leh", "-"}, {"unload"}});
    EXPECT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.boxes.empty()) << run.output;
    EXPECT_EQ(run.Value("UNLOAD"), "1");
}

TEST_F(GisExports, LayerGuardsAnswerFalseAndLeaveTheLayerAlone)
{
    // Wells (25) is switched on first; a guarded call must not switch it off.
    struct GuardCase
    {
        const char* exportName;
        const char* layer;
        const char* expected;
    };
    const GuardCase cases[] = {
        {"KVLib_LayerOn", "0", "0"},          {"KVLib_LayerOn", "99", "0"},
        {"KVLib_LayerOn", "100", "0"},        {"KVLib_LayerOnUpdate", "0", "0"},
        {"KVLib_LayerOnUpdate", "99", "0"},   {"KVLib_LayerOnUpdate", "100", "0"},
        {"KVLib_GetLayerOn", "0", "0"},       {"KVLib_GetLayerOn", "99", "0"},
        {"KVLib_GetLayerOn", "100", "0"},     {"KVLib_Config_Dialog", "0", "0"},
        {"KVLib_Config_Dialog", "99", "0"},   {"KVLib_Config_Dialog", "100", "0"},
        {"KVLib_ReBuild", "0", "0"},          {"KVLib_ReBuild", "100", "0"},
        // 99 rebuilds all; before any map it only logs on.
        {"KVLib_ReBuild", "99", "1"},
    };
    for (const GuardCase& c : cases) {
        // The off switch (0) is what a guard that passed would set; each
        // export is called with the arguments it takes.
        std::vector<std::string> call = {"bool", c.exportName, c.layer};
        const std::string name = c.exportName;
        if (name == "KVLib_LayerOn" || name == "KVLib_ReBuild")
            call.push_back("0");
        else if (name == "KVLib_LayerOnUpdate")
            call.insert(call.end(), {"0", "1", "1"});
        HostRun run = Install().Host({{"bool", "KVLib_LayerOn", "25", "1"},
                                      call,
                                      {"bool", "KVLib_GetLayerOn", "25"},
                                      {"areareport", c.layer, "", ""}});
        ASSERT_TRUE(run.Done()) << run.output;
        const int nth = std::string(c.exportName) == "KVLib_LayerOn" ? 1 : 0;
        EXPECT_EQ(run.Value(c.exportName, nth), c.expected) << c.exportName << " " << c.layer;
        EXPECT_EQ(run.Value("KVLib_GetLayerOn", std::string(c.exportName) == "KVLib_GetLayerOn" ? 1 : 0), "1")
            << c.exportName << " " << c.layer;
        EXPECT_TRUE(run.boxes.empty()) << c.exportName << " " << c.layer << "\n" << run.output;
    }
}

TEST_F(GisExports, StringPairsCutAShortBufferAndKeepItsZero)
{
    struct PairCase
    {
        std::vector<std::string> before; // a command run first (empty: none)
        std::string which, size;
        std::string length, text;
    };
    const PairCase cases[] = {
        // Before any logon the login text is its two separators.
        {{}, "login", "-", "2", "\\\\"},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "-", "20", "TAMBRIN\\tambrin\\DEMO"},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "21", "20", "TAMBRIN\\tambrin\\DEMO"},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "8", "20", "TAMBRIN"},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "1", "20", ""},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "0", "20", "<untouched>"},
        {{"bool", "KVLib_ConnectDB", "1"}, "login", "-3", "20", "<untouched>"},
        // No map loaded: the current path is empty.
        {{}, "path", "-", "0", ""},
        {{}, "path", "0", "0", "<untouched>"},
        // The lease table's date, month/day/year.
        {{"bool", "KVLib_ConnectDB", "1"}, "leh", "6", "10", "<date:5>"},
        {{"bool", "KVLib_ConnectDB", "1"}, "leh", "-", "10", "<date>"},
    };
    const std::string created = Install().Value("select to_char(created, 'MM/DD/YYYY') from all_objects where "
                                                "object_name = 'GULF_MEXICO_LEH' and object_type='TABLE'");
    ASSERT_EQ(created.size(), 10u);
    for (const PairCase& c : cases) {
        std::vector<std::vector<std::string>> commands;
        if (!c.before.empty())
            commands.push_back(c.before);
        commands.push_back({"pair", c.which, c.size});
        HostRun run = Install().Host(commands);
        ASSERT_TRUE(run.Done()) << run.output;
        const std::string expected =
            c.text == "<date>" ? created : c.text == "<date:5>" ? created.substr(0, 5) : c.text;
        EXPECT_EQ(run.Value("LENGTH"), c.length) << c.which << " " << c.size;
        EXPECT_EQ(run.Value("TEXT"), expected) << c.which << " " << c.size;
        EXPECT_EQ(run.Value("RESULT"), "1") << c.which << " " << c.size;
        EXPECT_EQ(run.Value("CANARY"), "kept") << c.which << " " << c.size;
    }
}

TEST_F(GisExports, AUserIdNeedsALoggedOnUser)
{
    HostRun before = Install().Host({{"userid"}});
    EXPECT_EQ(before.Value("USERID"), "0");
    HostRun after = Install().Host({{"bool", "KVLib_ConnectDB", "1"}, {"userid"}});
    EXPECT_EQ(after.Value("KVLib_ConnectDB"), "1");
    EXPECT_EQ(after.Value("USERID"), "1");
}

TEST_F(GisExports, APickListIsSplitAtItsSeparatorLeavingOutCommentedItems)
{
    const struct
    {
        const char* list;
        std::vector<std::string> names;
    } cases[] = {
        {"17709#20;#17709#21;17709#27", {"17709#20", "17709#27"}},
        {"17709#20;", {"17709#20"}},
        {"17709#20;17709#21;17709#27", {"17709#20", "17709#21", "17709#27"}},
    };
    for (const auto& c : cases) {
        HostOptions options;
        options.actions = {"1"}; // the builder's OK
        HostRun run = Install().Host({{"multiple", c.list, ";", "0"}}, options);
        ASSERT_TRUE(run.Done()) << run.output;
        EXPECT_EQ(run.Value("MULTIPLE"), "1") << c.list << "\n" << run.output;
        const std::vector<std::string> log = Install().BuildLog(c.names);
        auto start = std::find(log.begin(), log.end(), "Picked Area(s): \n");
        ASSERT_NE(start, log.end()) << c.list;
        std::vector<std::string> listed(start + 1, start + 1 + static_cast<long>(c.names.size()));
        EXPECT_EQ(listed, c.names) << c.list;
        Install().CleanWork();
    }
    // A list that begins with its separator names nothing: no build runs.
    HostRun none = Install().Host({{"multiple", ";17709#20", ";", "0"}}, HostOptions{{}, {"2"}, false});
    EXPECT_TRUE(none.Done()) << none.output;
}

TEST_F(GisExports, ADatabaseErrorInsideAnExportIsShownAndAnsweredFalse)
{
    // The lease-block table of the projection lookup is gone.
    const std::string columns = "(AREACODE VARCHAR2(5), MAXLON NUMBER, MINLON NUMBER, MAXLAT NUMBER, MINLAT NUMBER, "
                                "BPROJ NUMBER, BUNIT VARCHAR2(2))";
    Install().Sql({"create table GULF_MEXICO_LBD_AWAY " + columns,
                   "insert into GULF_MEXICO_LBD_AWAY select * from GULF_MEXICO_LBD", "drop table GULF_MEXICO_LBD"});
    HostRun run = Install().Host({{"bool", "KVLib_ConnectDB", "1"},
                                  {"external", "28.9", "-91.2", "29.1", "-91.0", "0"},
                                  {"userid"}});
    Install().Sql({"create table GULF_MEXICO_LBD " + columns,
                   "insert into GULF_MEXICO_LBD select * from GULF_MEXICO_LBD_AWAY", "drop table GULF_MEXICO_LBD_AWAY"});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Value("EXTERNAL"), "0");
    // The host goes on calling.
    EXPECT_EQ(run.Value("USERID"), "1");
    ASSERT_EQ(run.boxes.size(), 1u) << run.output;
    EXPECT_NE(run.boxes[0].text.find("ORA-00942"), std::string::npos) << run.boxes[0].text;
}

} // namespace
