// The tick-mark and water-depth sheets end to end on a map of the demo
// database's coast, through the layer manager's property dialog: a finer X
// increment draws more grid ticks; a new depth range draws more contours;
// texts typed in the map frame's title block are drawn at their heights.
#include "sheetdemomap_env.h"

#include "KvGuiFBDialogs.h"
#include "KvGuiFinalBorderSheet.h"
#include "KvGuiTickMarksSheet.h"
#include "KvGuiWDContourSheet.h"

#include <QListWidget>

#include <map>

namespace layertest
{
namespace
{

// The cultures the grid ticks along the edge and the contour lines draw in.
constexpr int kXYEdgeTicks = 350;
constexpr int kContourLines = 20;

class GridSheetsDemoMap : public SheetDemoMapTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        static std::string error;
        // enough blocks for water several hundred feet deep
        static const bool built = BuildDemoService(20, 1000, error);
        // Louisiana and Texas with their coast and shelf
        OpenDemoMap(built, error, 26.5, 30.5, -96.0, -89.0);
    }

    // The polylines a draw of the layer gives in one culture.
    std::size_t DrawnLines(E_Layer layer, int culture) { return Draw(layer, "polyline", culture).size(); }
};

TEST_F(GridSheetsDemoMap, AFinerXIncrementDrawsMoreGridTicks)
{
    Build(L_TICK_MARKS);
    const std::size_t before = DrawnLines(L_TICK_MARKS, kXYEdgeTicks);
    ASSERT_GT(before, 0u) << "the defaults draw grid ticks along the edge";

    std::string increment;
    const int runs = Configure<CKvGuiTickMarksSheet>(L_TICK_MARKS, [&](CKvGuiTickMarksSheet& sheet) {
        CKvGuiTickMarksXYPg* xy = sheet.GetXYPage();
        increment = xy->GetDlgItemText(CKvGuiTickMarksXYPg::IDC_X_INCREMENT);
        xy->SetDlgItemText(CKvGuiTickMarksXYPg::IDC_X_INCREMENT,
                           std::to_string(std::stoi(increment) / 4));
    });
    ASSERT_EQ(runs, 1);
    const std::size_t after = DrawnLines(L_TICK_MARKS, kXYEdgeTicks);
    EXPECT_GT(after, before) << "X increment was " << increment;
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

TEST_F(GridSheetsDemoMap, ANewDepthRangeDrawsMoreContours)
{
    Build(L_WATER_DEPTH);
    ASSERT_GT(DrawnLines(L_WATER_DEPTH, kContourLines), 0u) << "the defaults draw contours";

    // Only the shallowest range kept: the deeper water goes undrawn.
    int kept = -1;
    int runs = Configure<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
        CKvGuiWDRangeOptPg* range = sheet.GetRangePage();
        auto* list = range->Item<QListWidget>(CKvGuiWDRangeOptPg::IDC_RANGE_LIST);
        ASSERT_GT(list->count(), 1);
        list->setCurrentRow(1);
        while (list->count() > 1)
            range->SendCommand(CKvGuiWDRangeOptPg::IDC_DELETE);
        kept = list->count();
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(kept, 1);
    const std::size_t shallow = DrawnLines(L_WATER_DEPTH, kContourLines);
    ASSERT_GT(shallow, 0u) << "no contours in the shallowest range";

    // New: a range from the end of the last one, every 100 feet.
    int added = 0;
    runs = Configure<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
        CKvGuiWDRangeOptPg* range = sheet.GetRangePage();
        auto* list = range->Item<QListWidget>(CKvGuiWDRangeOptPg::IDC_RANGE_LIST);
        const int count = list->count();
        range->SendCommand(CKvGuiWDRangeOptPg::IDC_NEW);
        added = list->count() - count;
        range->SetDlgItemText(CKvGuiWDRangeOptPg::IDC_CONTOUR, "100");
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(added, 1) << "New added no range";
    EXPECT_GT(DrawnLines(L_WATER_DEPTH, kContourLines), shallow);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The heights are paper inches; on the map they are those times the scale.
TEST_F(GridSheetsDemoMap, TitleBlockTextsAreDrawnAtTheirHeights)
{
    Build(L_FINAL_BORDER);
    const auto labelHeights = [this] {
        std::map<std::string, double> heights;
        for (const T_KV_RECORDED& r : Draw(L_FINAL_BORDER, "text"))
            heights[r.label] = r.height;
        return heights;
    };
    ASSERT_EQ(labelHeights().count("SHELF TITLE"), 0u);

    int titleRuns = 0;
    const int runs = Configure<CKvGuiFinalBorderSheet>(L_FINAL_BORDER, [&](CKvGuiFinalBorderSheet& sheet) {
        QTimer poll;
        WhenModal<CKvGuiFBTitleBlockDlg>(poll, titleRuns, [](CKvGuiFBTitleBlockDlg& dialog) {
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_MAP_TITLE, "SHELF TITLE");
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::IDC_LINE1, "FIRST LINE");
            // the map title's height, first of the number fields
            dialog.SetDlgItemText(CKvGuiFBTitleBlockDlg::S_Numbers()[0].edit, "0.5");
            dialog.SendCommand(kvui::IDOK);
        });
        sheet.GetTextPage()->SendCommand(CKvGuiFinalBorderTextPg::IDC_EDIT_TEXT);
    });
    ASSERT_EQ(runs, 1);
    ASSERT_EQ(titleRuns, 1);
    const std::map<std::string, double> heights = labelHeights();
    ASSERT_EQ(heights.count("SHELF TITLE"), 1u);
    ASSERT_EQ(heights.count("FIRST LINE"), 1u);
    const double scale = m_bounds.GetScale();
    EXPECT_DOUBLE_EQ(heights.at("SHELF TITLE"), 0.5 * scale);
    // line 1 keeps its default of 0.2 inch
    EXPECT_DOUBLE_EQ(heights.at("FIRST LINE"), 0.2 * scale);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
}

} // namespace
} // namespace layertest
