// The tick-mark and water-depth sheets end to end on a map of the demo
// database's coast, through the layer manager's property dialog: a finer X
// increment draws more grid ticks; a new depth range draws more contours.
// first: the demo model has members that Qt names as macros
#include "demomap_env.h"

#include "layers_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispOrder.h"
#include "KvGuiTickMarksSheet.h"
#include "KvGuiWDContourSheet.h"
#include "KvLayerMgr.h"
#include "KvLayerPostDlg.h"
#include "KvSettingsManager.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <functional>

namespace layertest
{
namespace
{

// The cultures the grid ticks along the edge and the contour lines draw in.
constexpr int kXYEdgeTicks = 350;
constexpr int kContourLines = 20;

class GridSheetsDemoMap : public LayerTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        static std::string error;
        static const bool built = BuildDemoService(20, 1000, error);
        ASSERT_TRUE(built) << "the demo database was not built: " << error;
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        // Louisiana and Texas with their coast and shelf
        m_bounds.SetLatMin(26.5);
        m_bounds.SetLatMax(30.5);
        m_bounds.SetLonMin(-96.0);
        m_bounds.SetLonMax(-89.0);
        m_bounds.SetScale(500000);
        m_map.map.GetScissors()->CreateLLBounds(m_bounds);
    }

    void BuildGridLayer(E_Layer layer)
    {
        m_settingsMgr.GetLayerSettings(layer)->SetBoolean("ON_OFF", true);
        m_mgr.SetSettingsManager(&m_settingsMgr);
        m_mgr.SetMap(&m_map.map);
        m_mgr.SetBounds(&m_bounds);
        m_mgr.GetQueryOrder()->AddLayer(layer);
        m_mgr.SetLayerOn(layer, true);
        ASSERT_FALSE(m_mgr.ExecuteQuery(L_ALL_LAYERS, true, false, false));
        m_mgr.SetActiveMap(true);
    }

    // The polylines a draw of the layer gives in one culture.
    std::size_t DrawnLines(E_Layer layer, int culture)
    {
        m_map.Forget();
        m_map.map.Draw(layer, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        return m_map.Drawn(layer, "polyline", -1, -1, culture).size();
    }

    // The layer's property dialog with its sheet of type Sheet: `act` on it,
    // then OK.  The number of dialogs met.
    template <class Sheet> int ConfigureGridLayer(E_Layer layer, const std::function<void(Sheet&)>& act)
    {
        int runs = 0;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = dynamic_cast<CKvLayerPostDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            ++runs;
            if (auto* sheet = dialog->findChild<Sheet*>())
                act(*sheet);
            else
                ADD_FAILURE() << "not the layer's sheet";
            dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
        });
        poll.start();
        m_mgr.ShowLayerDlg(layer, nullptr);
        return runs;
    }

    CKvSettingsManager m_settingsMgr{true};
    RecordingMap m_map{&m_bounds};
    CKvLayerMgr m_mgr;
};

TEST_F(GridSheetsDemoMap, AFinerXIncrementDrawsMoreGridTicks)
{
    BuildGridLayer(L_TICK_MARKS);
    const std::size_t before = DrawnLines(L_TICK_MARKS, kXYEdgeTicks);
    ASSERT_GT(before, 0u) << "the defaults draw grid ticks along the edge";

    std::string increment;
    const int runs = ConfigureGridLayer<CKvGuiTickMarksSheet>(L_TICK_MARKS, [&](CKvGuiTickMarksSheet& sheet) {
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
    BuildGridLayer(L_WATER_DEPTH);
    ASSERT_GT(DrawnLines(L_WATER_DEPTH, kContourLines), 0u) << "the defaults draw contours";

    // Only the shallowest range kept: the deeper water goes undrawn.
    int kept = -1;
    int runs = ConfigureGridLayer<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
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
    runs = ConfigureGridLayer<CKvGuiWDContourSheet>(L_WATER_DEPTH, [&](CKvGuiWDContourSheet& sheet) {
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

} // namespace
} // namespace layertest
