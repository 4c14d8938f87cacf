// The well sheet end to end in the map program on the demo database: a map
// of Eugene Island (17709, all blocks), "Configure..." on Wells opens the
// post dialog with the well sheet's six tabs; adding "Well Name" on its
// text page redraws the wells with their names from what the map holds
// (the wells moved off the map in the database stay drawn: no requery);
// choosing the SCOUT dataset alone requeries, and the wells drawn are the
// SCOUT wells whose bottom lies on the map, counted by SQL.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiWellDatasetPage.h"
#include "KvGuiWellSheet.h"
#include "KvGuiWellTextPage.h"
#include "KvLayerInfo.h"
#include "KvLayerPostDlg.h"
#include "KvMapBounds.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"
#include "kvlistselect.h"
#include "recording_context.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <set>

using namespace tambrintest;
using namespace tambrin;

namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Query(const std::string& sql)
{
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Select(sql);
    Rows rows;
    for (int r = 0; r < db.NumberOfRows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < db.NumberOfCols(); ++c)
            row.push_back(db.GetItem(r, c));
        rows.push_back(row);
    }
    return rows;
}

void Update(const std::string& sql)
{
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Update(sql);
}

std::string Degrees(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

class WellSheet : public TambrinApp
{
protected:
    // The map of 17709, all blocks.
    void BuildMap()
    {
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        Frame()->OnAreaBlock("17709#ALL");
        OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
        ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    }
    // "Configure..." on Wells; `act` runs on the post dialog's well sheet.
    int Configure(const std::function<void(CKvLayerPostDlg&, CKvGuiWellSheet&)>& act)
    {
        int runs = 0;
        QTimer poll;
        poll.setInterval(5);
        // the dialog is found among the windows, modal or not active
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = dynamic_cast<CKvLayerPostDlg*>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                poll.stop();
                ++runs;
                auto* sheet = dialog->findChild<CKvGuiWellSheet*>();
                if (sheet)
                    act(*dialog, *sheet);
                else
                    ADD_FAILURE() << "no well sheet in the post dialog";
                dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
                return;
            }
        });
        poll.start();
        CKvTempTreeView* tree = Frame()->GetTreeView();
        QTreeWidgetItem* wells = tree->FindLayerHTREEITEM("Wells");
        EXPECT_NE(wells, nullptr);
        tree->ExternSelectOn(wells);
        tree->OnTestingConfig();
        return runs;
    }
    int Bottoms() { return Counts()[C_CULT_WELL_BOTTOM]; }
    std::map<int, int> Counts()
    {
        CKvDispMap* map = Doc()->GetDispMap();
        std::map<int, int> counts;
        std::vector<int> posts;
        if (!map->GetPostList(L_WELLS, posts))
            return counts;
        for (int post : posts)
            for (int uset : map->GetUSetList(L_WELLS, post))
                for (int culture : map->GetCultureList(L_WELLS, post, uset))
                    counts[culture] += map->GetCultureCount(L_WELLS, post, uset, static_cast<KVCulture>(culture));
        return counts;
    }
    // The labels of the wells drawn.
    std::set<std::string> Labels()
    {
        CKvRecordingContext recorder;
        CKvDispMap* map = Doc()->GetDispMap();
        auto* shown = const_cast<CKvDisplayContext*>(map->GetContext());
        map->SetContext(&recorder);
        map->Draw(L_WELLS, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        map->SetContext(shown);
        std::set<std::string> labels;
        for (const T_KV_RECORDED& r : recorder.Of("text"))
            labels.insert(r.label);
        return labels;
    }
    // "where" for the wells whose bottom lies on the map.
    std::string OnTheMap()
    {
        const CKvMapBounds* b = Doc()->GetMapBoundPtr();
        return " bott_lat between " + Degrees(b->GetLatMin()) + " and " + Degrees(b->GetLatMax()) +
               " and bott_long between " + Degrees(b->GetLonMin()) + " and " + Degrees(b->GetLonMax());
    }
};

} // namespace

TEST_F(WellSheet, ConfigureShowsSixTabsANameRedrawsAndAnotherDatasetRequeries)
{
    BuildMap();
    // what the build itself said is not the sheet's
    m_boxes->Clear();
    const int drawn = Bottoms();
    const Rows onMap = Query("select count(distinct refnum) from TAMBRIN.GULF_MEXICO_WELL_LOC where" + OnTheMap());
    ASSERT_EQ(onMap.size(), 1u);
    ASSERT_GT(drawn, 0) << "no wells on the map";
    EXPECT_EQ(drawn, std::stoi(onMap[0][0]));
    const Rows names = Query("select distinct h.wellname from TAMBRIN.GULF_MEXICO_WELL_HDR h, "
                             "TAMBRIN.GULF_MEXICO_WELL_LOC l where h.refnum = l.refnum and h.wellname is not null "
                             "and" + OnTheMap());
    ASSERT_FALSE(names.empty());
    for (const auto& name : names)
        EXPECT_EQ(Labels().count(name[0]), 0u) << "not posted yet: " << name[0];

    // off the map in the database: a requery would find none of them
    Update("update TAMBRIN.GULF_MEXICO_WELL_LOC set bott_lat = bott_lat + 10, surf_lat = surf_lat + 10");
    std::vector<std::string> tabs;
    const int runs = Configure([&](CKvLayerPostDlg&, CKvGuiWellSheet& sheet) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            tabs.push_back(sheet.GetPageTitle(i));
        CKvGuiWellTextPage* text = sheet.GetTextPage();
        kvui::SelectListTexts(text->Item<QListWidget>(CKvGuiWellTextPage::IDC_AVAILABLE), {"Well Name"});
        text->SendCommand(CKvGuiWellTextPage::IDC_ADD);
    });
    Update("update TAMBRIN.GULF_MEXICO_WELL_LOC set bott_lat = bott_lat - 10, surf_lat = surf_lat - 10");
    ASSERT_EQ(runs, 1);
    EXPECT_EQ(tabs, (std::vector<std::string>{"Datasets", "Text Control", "Directionals", "Tops", "Advanced",
                                              "Report Format"}));
    EXPECT_EQ(Bottoms(), drawn) << "redrawn from the map's own items";
    const std::set<std::string> labels = Labels();
    for (const auto& name : names)
        EXPECT_EQ(labels.count(name[0]), 1u) << "posted: " << name[0];

    // the SCOUT dataset alone
    const int again = Configure([](CKvLayerPostDlg&, CKvGuiWellSheet& sheet) {
        CKvGuiWellDatasetPage* datasets = sheet.GetDatasetPage();
        kvui::SelectListTexts(datasets->Item<QListWidget>(CKvGuiWellDatasetPage::IDC_CHOSEN), {"GULF_MEXICO"});
        datasets->SendCommand(CKvGuiWellDatasetPage::IDC_REMOVE);
        kvui::SelectListTexts(datasets->Item<QListWidget>(CKvGuiWellDatasetPage::IDC_AVAILABLE), {"SCOUT"});
        datasets->SendCommand(CKvGuiWellDatasetPage::IDC_ADD);
        EXPECT_EQ(datasets->Item<QListWidget>(CKvGuiWellDatasetPage::IDC_CHOSEN)->count(), 1);
    });
    ASSERT_EQ(again, 1);
    const Rows scout = Query("select count(distinct refnum) from GOMDATA.SCOUT_WELL_LOC where" + OnTheMap());
    ASSERT_EQ(scout.size(), 1u);
    EXPECT_GT(std::stoi(scout[0][0]), 0) << "the demo has scout wells on the map";
    EXPECT_EQ(Bottoms(), std::stoi(scout[0][0]));
    for (const std::string& text : m_boxes->Texts())
        ADD_FAILURE() << "message: " << text;
}
