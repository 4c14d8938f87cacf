// Which report builder the map view makes for a picked layer: the class and
// the layer it is made for.  Builders are registered by their own sources
// in the builder library; a layer whose builder is not registered in this
// build is left out of the check (and named in the test's output).
#include "KvDispView.h"
#include "KvGenericReportBuilder.h"
#include "KvReportBuilderRegistry.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

std::string ReportBuildersClassOf(const CKvGenericReportBuilder& builder)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(builder).name(), nullptr, nullptr, &status);
    const std::string text = status == 0 && name ? name : typeid(builder).name();
    std::free(name);
    return text;
}

} // namespace

TEST(ReportBuilders, EachPickedLayerGetsItsBuilderMadeForItsCode)
{
    const struct
    {
        int layer;
        const char* className;
        int code;
    } table[] = {
        {3, "CKvLeasesReportBuilder", 13},       {13, "CKvLeasesReportBuilder", 13},
        {15, "CKvPipelineReportBuilder", 15},    {16, "CKv2DShotReportBuilder", 16},
        {25, "CKvWellReportBuilder", 25},        {60, "CKvWellReportBuilder", 25},
        {63, "CKvWellReportBuilder", 25},        {64, "CKvWellReportBuilder", 25},
        {65, "CKvWellReportBuilder", 25},        {26, "CKv3DShotReportBuilder", 26},
        {28, "CKvFieldReportBuilder", 28},       {70, "CKvFieldReportBuilder", 28},
        {53, "CKvBidReportBuilder", 53},         {54, "CKvProspectReportBuilder", 54},
        {55, "CKvUnitReportBuilder", 55},        {62, "CKvCompletionReportBuilder", 62},
        {66, "CKvPlatformReportBuilder", 66},    {67, "CKvApdReportBuilder", 67},
        {68, "CKvPlansReportBuilder", 68},       {71, "CKvSandReportBuilder", 71},
        {72, "CKvResReportBuilder", 72},         {73, "CKvPlayReportBuilder", 73},
        {74, "CKvPoolReportBuilder", 74},
    };
    int checked = 0;
    std::string missing;
    for (const auto& row : table) {
        const E_Layer layer = static_cast<E_Layer>(row.layer);
        KvReportBuilderEntry entry;
        if (!KvFindReportBuilder(layer, entry)) {
            missing += " " + std::to_string(row.layer);
            EXPECT_EQ(CKvDispView::GetReportBuilder(layer), nullptr);
            continue;
        }
        std::unique_ptr<CKvGenericReportBuilder> builder(CKvDispView::GetReportBuilder(layer));
        ASSERT_NE(builder, nullptr) << "layer " << row.layer;
        EXPECT_EQ(ReportBuildersClassOf(*builder), row.className) << "layer " << row.layer;
        EXPECT_EQ(static_cast<int>(builder->GetLayer()), row.code) << "layer " << row.layer;
        ++checked;
    }
    if (!missing.empty())
        std::cout << "layers without a registered builder in this build:" << missing << "\n";
    // the layers outside the table have no builder of the map view, even
    // when the library has one for them (the scout and combined builders)
    for (int layer : {0, 4, 6, 7, 69, 99})
        EXPECT_EQ(CKvDispView::GetReportBuilder(static_cast<E_Layer>(layer)), nullptr) << "layer " << layer;
    if (checked == 0)
        GTEST_SKIP() << "no report builder is registered in this build";
}
