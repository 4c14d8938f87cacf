// The onshore culture sheets end to end on a map of the demo database's
// coast, through the layer manager's property dialog: unchecking "Post
// County Name" takes the county names off the map and leaves the lines;
// "Database Position" moves the land-culture names to their stored places.
#include "sheetdemomap_env.h"

#include "KvGuiCountyStateSheets.h"
#include "KvGuiOnshoreSheets.h"

#include <cstdlib>
#include <functional>
#include <map>

namespace layertest
{
namespace
{

class OnshoreSheetsDemoMap : public SheetDemoMapTest
{
protected:
    void SetUp() override
    {
        // Louisiana and Texas with their coast
        OpenSmallDemoMap(28.5, 31.5, -96.0, -89.0);
    }
};

TEST_F(OnshoreSheetsDemoMap, UncheckingPostCountyNameTakesTheNamesOffTheMap)
{
    Build(L_COUNTY_LINES);
    const std::size_t lines = Draw(L_COUNTY_LINES, "polyline").size();
    ASSERT_GT(lines, 0u) << "no county lines on the map";
    ASSERT_FALSE(Draw(L_COUNTY_LINES, "text").empty()) << "the defaults post the names";

    const int runs = Configure<CKvGuiCLSheet>(L_COUNTY_LINES, [](CKvGuiCLSheet& sheet) {
        CKvGuiCLOpt* options = sheet.GetOptionsPage();
        ASSERT_TRUE(options->IsDlgButtonChecked(CKvGuiCLOpt::IDC_POST_NAME));
        options->CheckDlgButton(CKvGuiCLOpt::IDC_POST_NAME, false);
        options->SendCommand(CKvGuiCLOpt::IDC_POST_NAME);
    });
    ASSERT_EQ(runs, 1);
    EXPECT_TRUE(Draw(L_COUNTY_LINES, "text").empty());
    EXPECT_EQ(Draw(L_COUNTY_LINES, "polyline").size(), lines);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(OnshoreSheetsDemoMap, DatabasePositionMovesTheLandCultureNames)
{
    Build(L_LAND_CULTURE);
    std::map<std::string, std::vector<CKvDispPoint>> centred;
    for (const T_KV_RECORDED& r : Draw(L_LAND_CULTURE, "text"))
        centred[r.label].push_back(r.points.at(0));
    ASSERT_FALSE(centred.empty()) << "the defaults post political and railroad names";

    const int runs = Configure<CKvGuiLandCultureSheet>(L_LAND_CULTURE, [](CKvGuiLandCultureSheet& sheet) {
        CKvGuiLandCultureTextLocPg* text = sheet.GetTextLocPage();
        text->CheckDlgButton(CKvGuiOnshoreTextLocPg::IDC_CENTER_TEXT, false);
        text->CheckDlgButton(CKvGuiOnshoreTextLocPg::IDC_DATABASE_POSITION, true);
        text->SendCommand(CKvGuiOnshoreTextLocPg::IDC_DATABASE_POSITION);
    });
    ASSERT_EQ(runs, 1);
    std::map<std::string, std::vector<CKvDispPoint>> stored;
    for (const T_KV_RECORDED& r : Draw(L_LAND_CULTURE, "text"))
        stored[r.label].push_back(r.points.at(0));
    ASSERT_EQ(stored.size(), centred.size()) << "the same names";
    int moved = 0;
    for (const auto& [label, points] : stored) {
        ASSERT_EQ(points.size(), centred[label].size()) << label;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (std::abs(points[i].GetX() - centred[label][i].GetX()) > 1.0 ||
                std::abs(points[i].GetY() - centred[label][i].GetY()) > 1.0)
                ++moved;
    }
    EXPECT_GT(moved, 0) << "every name stayed at its feature's centre";
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

} // namespace
} // namespace layertest
