// The onshore culture sheets end to end on a map of the demo database's
// coast, through the layer manager's property dialog: unchecking "Post
// County Name" takes the county names off the map and leaves the lines;
// "Database Position" moves the land-culture names to their stored places.
// first: the demo model has members that Qt names as macros
#include "demomap_env.h"

#include "layers_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispOrder.h"
#include "KvGuiCountyStateSheets.h"
#include "KvGuiOnshoreSheets.h"
#include "KvLayerMgr.h"
#include "KvLayerPostDlg.h"
#include "KvSettingsManager.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <map>

namespace layertest
{
namespace
{

class OnshoreSheetsDemoMap : public LayerTest
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        static std::string error;
        static const bool built = BuildDemoService(20, 100, error);
        ASSERT_TRUE(built) << "the demo database was not built: " << error;
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        // Louisiana and Texas with their coast
        m_bounds.SetLatMin(28.5);
        m_bounds.SetLatMax(31.5);
        m_bounds.SetLonMin(-96.0);
        m_bounds.SetLonMax(-89.0);
        m_bounds.SetScale(500000);
        m_map.map.GetScissors()->CreateLLBounds(m_bounds);
    }

    // The layer on, built, and the map live.
    void Build(E_Layer layer)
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

    // What a draw of the layer gives, of one kind.
    std::vector<T_KV_RECORDED> Draw(E_Layer layer, const char* kind)
    {
        m_map.Forget();
        m_map.map.Draw(layer, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        return m_map.Drawn(layer, kind);
    }

    // The layer's property dialog with its sheet of type Sheet: `act` on it,
    // then OK.  The number of dialogs met.
    template <class Sheet> int Configure(E_Layer layer, const std::function<void(Sheet&)>& act)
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
