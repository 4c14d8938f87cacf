// The registry of the builders by layer and the screen-report windows'
// entry, with builders of the test registered in its place.
#include "KvGenericReportBuilder.h"
#include "KvNavKey.h"
#include "KvReportBuilder.h"
#include "KvReportBuilderRegistry.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

int g_registryLiving = 0;

class RegistryProbe : public CKvGenericReportBuilder
{
public:
    explicit RegistryProbe(E_Layer layer)
        : CKvGenericReportBuilder(layer)
    {
        ++g_registryLiving;
    }
    ~RegistryProbe() override { --g_registryLiving; }
    bool V_RunReport(std::string) override { return true; }
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override
    {
        return "made for " + std::to_string(GetLayer()) + ", " + std::to_string(keys.size()) + " keys, text '" +
               text + "'";
    }
};

// Layers no builder of the library serves.
constexpr E_Layer kRegistryPicked = static_cast<E_Layer>(97);
constexpr E_Layer kRegistryCode = static_cast<E_Layer>(98);

} // namespace

KV_REPORT_BUILDER(kRegistryPicked, RegistryProbe, kRegistryCode)

TEST(BuilderRegistry, ALayerGivesItsRegisteredBuilderMadeForItsCode)
{
    KvReportBuilderEntry entry;
    ASSERT_TRUE(KvFindReportBuilder(kRegistryPicked, entry));
    EXPECT_EQ(entry.className, "RegistryProbe");
    EXPECT_EQ(entry.code, kRegistryCode);
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(kRegistryPicked));
    ASSERT_NE(builder, nullptr);
    EXPECT_EQ(builder->GetLayer(), kRegistryCode);
    EXPECT_FALSE(KvFindReportBuilder(static_cast<E_Layer>(96), entry));
    EXPECT_EQ(KvMakeReportBuilder(static_cast<E_Layer>(96)), nullptr);
}

TEST(BuilderRegistry, OpenHtmlReportRunsTheListedLayersBuilderOnce)
{
    // in place of the combined builder, for this program only
    KvRegisterReportBuilder(L_ALL_LAYERS, "RegistryProbe", L_ALL_LAYERS,
                            [](E_Layer made) -> CKvGenericReportBuilder* { return new RegistryProbe(made); });
    std::vector<CKvNavKey> keys(2);
    EXPECT_EQ(OpenHtmlReport(keys, L_ALL_LAYERS), "made for 99, 2 keys, text ' '");
    EXPECT_EQ(g_registryLiving, 0);
    // a layer outside the entry's list has no formatted report, registered or not
    EXPECT_EQ(OpenHtmlReport(keys, kRegistryPicked), "");
    EXPECT_EQ(g_registryLiving, 0);
}
