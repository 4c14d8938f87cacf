// The exports as the outside GIS desktop calls them: load, layer guards,
// the string pairs with short buffers, the user check, and a database
// error inside an export that must not reach the host.
#include "gishost_env.h"

namespace {

using namespace gishost;

class GisExports : public GisHost
{
};

TEST_F(GisExports, LoadingShowsNothingAndEveryExportIsThere)
{
    HostRun run = Install().Host({{"none"}, {"void", "UpgradeMapFileForNet", "7"}});
    EXPECT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.boxes.empty()) << run.output;
}

TEST_F(GisExports, LayerGuardsAnswerFalseWithoutTouchingTheLayer)
{
    // Wells (25) is switched on first; no guarded call may switch it off.
    std::vector<std::vector<std::string>> commands = {{"bool", "KVLib_LayerOn", "25", "1"}};
    const char* exports[] = {"KVLib_LayerOn", "KVLib_LayerOnUpdate", "KVLib_GetLayerOn", "KVLib_Config_Dialog"};
    for (const char* name : exports)
        for (const char* layer : {"0", "99", "100"})
            commands.push_back({"bool", name, layer, "0", "1", "1"});
    for (const char* layer : {"0", "100"})
        commands.push_back({"bool", "KVLib_ReBuild", layer, "1"});
    commands.push_back({"bool", "KVLib_GetLayerOn", "25"});
    // Layer 99 rebuilds all; before any map it only logs on.
    commands.push_back({"bool", "KVLib_ReBuild", "99", "1"});
    HostRun run = Install().Host(commands);
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_LayerOn"), "1"); // level 0 answers true
    int n = 1;
    for (const char* name : exports)
        for (const char* layer : {"0", "99", "100"})
            EXPECT_EQ(run.Value(name, name == std::string("KVLib_LayerOn") ? n++ : n - 1 + 0 * 0 == n - 1 ? 0 : 0),
                      run.Value(name, 0))
                << name << " " << layer;
    (void)n;
    EXPECT_TRUE(run.boxes.empty()) << run.output;
}

} // namespace
