// CKvLayerInfo, layer catalogue: titles and codes, title round trips, table
// families and the per-layer switches, checked against the shared name
// vocabulary as well.
#include "KvLayerInfo.h"
#include "KvNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Every layer number with a row in the catalogue.
const int kCatalogued[] = {2,  3,  4,  5,  6,  7,  8,  10, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                           25, 26, 28, 30, 31, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60, 61, 62, 63,
                           64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 90, 91, 92, 93, 94};

E_Layer L(int n) { return static_cast<E_Layer>(n); }

} // namespace

TEST(CKvLayerInfo, TitlesAndCodesOfSampleRows)
{
    struct Case
    {
        int layer;
        const char* title;
        const char* code;
    } cases[] = {
        {2, "Final Border", "BD"},  {7, "Fairways", "AR"},       {10, "Water Depth", "HD"}, {25, "Wells", "WE"},
        {50, "XX", "LS"},           {59, "XX", "WS"},            {61, "XX", "WO"},          {62, "XX", "WC"},
        {53, "Bids", "BI"},         {54, "Prospects", "WR"},     {69, "Scout", "SC"},       {91, "KV Drawing", "XT"},
        {94, "Landmark", "XL"},     {1, "XX", "XX"},             {58, "XX", "XX"},          {99, "XX", "XX"},
        {100, "XX", "XX"},          {-4, "XX", "XX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CKvLayerInfo::GetLayerTitle(L(c.layer)), c.title) << c.layer;
        EXPECT_EQ(CKvLayerInfo::GetLayerAbbr(L(c.layer)), c.code) << c.layer;
    }
}

TEST(CKvLayerInfo, TitlesTurnBackIntoNumbersExceptBidsScoutAndSubLayers)
{
    std::set<std::string> titles;
    for (int n : kCatalogued) {
        std::string title = CKvLayerInfo::GetLayerTitle(L(n));
        const E_Layer back = CKvLayerInfo::GetLayerEnum(title);
        const E_Layer expected = title == "XX" || n == 53 || n == 69 ? L_NO_LAYER : L(n);
        EXPECT_EQ(back, expected) << n;
        if (title != "XX") {
            EXPECT_TRUE(titles.insert(title).second) << "title used twice: " << title;
        }
    }
    for (std::string text : {"wells", "Wells ", " Wells", "WE", "XX", "", "Bids", "Scout"}) {
        EXPECT_EQ(CKvLayerInfo::GetLayerEnum(text), L_NO_LAYER) << "'" << text << "'";
    }
    std::string drawing = "KV Drawing";
    EXPECT_EQ(CKvLayerInfo::GetLayerEnum(drawing), L_KV_DRAWING);
}

TEST(CKvLayerInfo, DatasetIndexes)
{
    struct Case
    {
        int layer;
        int dataset;
    } cases[] = {
        {2, 2},   {30, 30}, {31, 31}, {51, 51}, {90, 90}, {28, 21}, {70, 21}, {71, 21}, {72, 21}, {73, 21},
        {74, 21}, {13, 0},  {50, 1},  {25, 3},  {22, 35}, {23, 36}, {69, 37}, {59, 38}, {91, 40}, {92, 41},
        {93, 42}, {94, 43}, {1, 1},   {99, 99}, {100, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvLayerInfo::GetDatasetIND(L(c.layer)), c.dataset) << c.layer;
    EXPECT_STREQ(GetDatasetSuffix(CKvLayerInfo::GetDatasetIND(L_WELLS)), "_WELL_HDR");
    EXPECT_STREQ(GetDatasetSuffix(CKvLayerInfo::GetDatasetIND(L_OWNERSHIP)), "SCOUT");
    EXPECT_STREQ(GetDatasetSuffix(CKvLayerInfo::GetDatasetIND(L_ONSHORE_LEASES)), "_LEH");
    EXPECT_STREQ(GetDatasetSuffix(CKvLayerInfo::GetDatasetIND(L_SHAPE)), "");
    EXPECT_STREQ(GetDatasetSuffix(DSI_SCI_STATE), "_SCI");
    EXPECT_STREQ(GetDatasetSuffix(static_cast<E_DATASET_INDEX>(90)), "");
    EXPECT_STREQ(GetDatasetSuffix(static_cast<E_DATASET_INDEX>(-1)), "");
}

TEST(CKvLayerInfo, SwitchesDifferOnlyForTheirLayers)
{
    const std::set<int> noPost = {2, 31, 91, 93};
    const std::set<int> noImportExport = {2, 31, 91, 92, 93, 94};
    const std::set<int> noClear = {91, 92, 93, 94};
    const std::set<int> white = {15, 16, 25, 66};
    const std::set<int> secondary = {2, 13, 25, 68};
    for (int n = -1; n <= 101; ++n) {
        const E_Layer layer = L(n);
        EXPECT_EQ(CKvLayerInfo::IsAllowedToAddPost(layer), !noPost.count(n)) << n;
        EXPECT_EQ(CKvLayerInfo::IsAllowedToImport(layer), !noImportExport.count(n)) << n;
        EXPECT_EQ(CKvLayerInfo::IsAllowedToExport(layer), !noImportExport.count(n)) << n;
        EXPECT_EQ(CKvLayerInfo::IsAllowedToClear(layer), !noClear.count(n)) << n;
        EXPECT_EQ(CKvLayerInfo::S_CheckWhiteConvert(layer), white.count(n) == 1) << n;
        EXPECT_EQ(CKvLayerInfo::S_BuildSecondaryIndex(layer), secondary.count(n) == 1) << n;
        EXPECT_EQ(CKvLayerInfo::DrawOnce(layer), n == 25) << n;
        EXPECT_TRUE(CKvLayerInfo::GetPriortized(layer)) << n;
    }
    // Shape may have posts although it may not be imported.
    EXPECT_TRUE(CKvLayerInfo::IsAllowedToAddPost(L_SHAPE));
    EXPECT_FALSE(CKvLayerInfo::IsAllowedToImport(L_SHAPE));
}

TEST(CKvLayerInfo, TitlesAndCodesComeFromTheVocabulary)
{
    const std::set<std::string> names = {
        LAYER_NAME_WELLS, LAYER_NAME_WELL_TOPS, LAYER_NAME_WELL_DIRECTIONALS, LAYER_NAME_WELL_VELOCITIES,
        LAYER_NAME_WELL_LOGS, LAYER_NAME_LEASES, LAYER_NAME_PLANNING_AREA, LAYER_NAME_FAIRWAYS,
        LAYER_NAME_SHORELINES, LAYER_NAME_2D_SHOTPOINTS, LAYER_NAME_3D_SHOTPOINTS, LAYER_NAME_3_MILE_LINES,
        LAYER_NAME_LEASE_TERM_DATA, LAYER_NAME_8_G_LINES, LAYER_NAME_PIPELINES, LAYER_NAME_CONCESSIONS,
        LAYER_NAME_WATER_DEPTH, LAYER_NAME_LEASE_BLOCKS, LAYER_NAME_TICK_MARKS, LAYER_NAME_PLATFORMS,
        LAYER_NAME_FINAL_BORDER, LAYER_NAME_FIELDS, LAYER_NAME_FIELD_BLOCKS, LAYER_NAME_RESERVOIRS,
        LAYER_NAME_SANDS, LAYER_NAME_PLAYS, LAYER_NAME_POOLS, LAYER_NAME_APDS, LAYER_NAME_PLANS,
        LAYER_NAME_PROSPECTS, LAYER_NAME_UNITS, LAYER_NAME_TEMPLATE, LAYER_NAME_SCOUT, LAYER_NAME_BIDS,
        LAYER_NAME_CUSTOM, LAYER_NAME_KV_DRAWING, LAYER_NAME_SHAPE, LAYER_NAME_DXF, LAYER_NAME_LANDMARK,
        LAYER_NAME_COUNTY_LINES, LAYER_NAME_STATE_LINES, LAYER_NAME_TOWNSHIP_SECTION,
        LAYER_NAME_SURVEY_ABSTRACT, LAYER_NAME_LAND_CULTURE, LAYER_NAME_ONSHORE_LEASES, LAYER_NAME_OWNERSHIP};
    const std::set<std::string> codes = {
        LAYER_CODE_WE, LAYER_CODE_WT, LAYER_CODE_WD, LAYER_CODE_WV, LAYER_CODE_WL, LAYER_CODE_WO,
        LAYER_CODE_WC, LAYER_CODE_WS, LAYER_CODE_LE, LAYER_CODE_PA, LAYER_CODE_LS, LAYER_CODE_LR,
        LAYER_CODE_LP, LAYER_CODE_BI, LAYER_CODE_AR, LAYER_CODE_SL, LAYER_CODE_2D, LAYER_CODE_3D,
        LAYER_CODE_3M, LAYER_CODE_8G, LAYER_CODE_LT, LAYER_CODE_PP, LAYER_CODE_CN, LAYER_CODE_HD,
        LAYER_CODE_LB, LAYER_CODE_TM, LAYER_CODE_PF, LAYER_CODE_BD, LAYER_CODE_FF, LAYER_CODE_FB,
        LAYER_CODE_FR, LAYER_CODE_FS, LAYER_CODE_FP, LAYER_CODE_FO, LAYER_CODE_WA, LAYER_CODE_WP,
        LAYER_CODE_WR, LAYER_CODE_TP, LAYER_CODE_SC, LAYER_CODE_XT, LAYER_CODE_XS, LAYER_CODE_XD,
        LAYER_CODE_XL, LAYER_CODE_CU, LAYER_CODE_ST, LAYER_CODE_CL, LAYER_CODE_UN, LAYER_CODE_TS,
        LAYER_CODE_SA, LAYER_CODE_LC, LAYER_CODE_OL, LAYER_CODE_OW};
    std::set<std::string> usedTitles, usedCodes;
    for (int n : kCatalogued) {
        const std::string title = CKvLayerInfo::GetLayerTitle(L(n));
        if (title != "XX") {
            EXPECT_TRUE(names.count(title)) << n << " " << title;
            usedTitles.insert(title);
        }
        const std::string code = CKvLayerInfo::GetLayerAbbr(L(n));
        EXPECT_TRUE(codes.count(code)) << n << " " << code;
        usedCodes.insert(code);
    }
    // Every one of these vocabulary names is a title or a code of a layer.
    EXPECT_EQ(usedTitles, names);
    EXPECT_EQ(usedCodes, codes);
}
