// Layer switches with refresh and rebuilds on a built map: at the inspect
// level a layer that has its data is queried again only when forced, a
// layer switched off is not refreshed, and a rebuild of a layer that is off
// asks first.
#include "gishost_env.h"

#include <algorithm>

namespace {

using namespace gishost;

class GisLayerSwitch : public GisHost
{
protected:
    long Retrievals()
    {
        const std::vector<std::string> log = Install().LogEntries();
        return std::count_if(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("Lease Blocks - Retrieving ", 0) == 0;
        });
    }
};

TEST_F(GisLayerSwitch, AtTheInspectLevelOnlyAForcedSwitchQueriesALayerWithData)
{
    const struct
    {
        const char *on, *force, *answer;
        long queries; // besides the build's own
    } cases[] = {{"1", "0", "1", 0}, {"1", "1", "1", 1}, {"0", "0", "0", 0}, {"0", "1", "0", 0}};
    for (const auto& c : cases) {
        HostRun run = Install().Host({{"bool", "KVLib_LayerOn", "3", "1"},
                                      {"inspect", "17709#20", "0"},
                                      {"void", "KVLib_SetTemplateLevel", "5"},
                                      {"bool", "KVLib_LayerOnUpdate", "3", c.on, "1", c.force}},
                                     HostOptions{{}, {"1"}, false});
        ASSERT_TRUE(run.Done()) << run.output;
        ASSERT_EQ(run.Value("INSPECT"), "1");
        EXPECT_EQ(run.Value("KVLib_LayerOnUpdate"), c.answer) << c.on << c.force;
        EXPECT_EQ(Retrievals(), 1 + c.queries) << c.on << c.force;
        Install().CleanWork();
    }
}

TEST_F(GisLayerSwitch, RebuildingALayerThatIsOffAsksFirst)
{
    HostRun run = Install().Host({{"inspect", "17709#20", "0"},
                                  {"bool", "KVLib_ReBuild", "13", "1"},
                                  {"bool", "KVLib_ReBuild", "99", "1"}},
                                 HostOptions{{7}, {"1"}, false});
    ASSERT_TRUE(run.Done()) << run.output;
    EXPECT_EQ(run.Value("KVLib_ReBuild", 0), "0");
    EXPECT_EQ(run.Value("KVLib_ReBuild", 1), "1");
    // Only the rebuild of the single layer asked.
    EXPECT_EQ(run.Texts(), std::vector<std::string>{"Leases Layer is not ON. \r\nDo you want to rebuild ?"});
}

} // namespace
