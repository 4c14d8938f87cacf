// The leases' property sheet in the map program on the demo database, end
// to end: a map of the first demo block, the Leases layer's properties
// from the layer tree, its texts replaced by the operator's full name, OK,
// the layer rebuilt; every lease drawn then carries one text, its
// operator's name as the database gives it.
#include "tambrin_testenv.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvGuiLeasesTextLocPg.h"
#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"
#include "KvLayerPostDlg.h"
#include "KvTempTreeView.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCViews.h"
#include "ora_ident.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <functional>

using namespace tambrintest;

namespace {

using TextPage = CKvGuiLeasesTextLocPg;

// Every text of one culture of the leases layer: its lease and its label.
std::vector<std::pair<std::string, std::string>> LeaseTexts(CKvDispMap* map, KVCulture culture)
{
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<int> posts;
    if (!map->GetPostList(L_LEASES, posts))
        return texts;
    CKvDispLayer* layer = map->GetDispLayer(L_LEASES);
    for (int post : posts)
        for (int set : map->GetUSetList(L_LEASES, post)) {
            KvDispItemList* items = layer->GetDispList(post, set, culture);
            if (!items)
                continue;
            for (CKvDisplayItem* item : *items) {
                if (auto* text = dynamic_cast<CKvDispText*>(item))
                    texts.emplace_back(text->GetID(), text->GetLabel());
                delete item;
            }
            items->clear();
        }
    return texts;
}

int CultureCount(CKvDispMap* map, KVCulture culture)
{
    int count = 0;
    std::vector<int> posts;
    if (map->GetPostList(L_LEASES, posts))
        for (int post : posts)
            for (int set : map->GetUSetList(L_LEASES, post))
                count += map->GetCultureCount(L_LEASES, post, set, culture);
    return count;
}

// Acts once on the first visible top-level window of type T, polling from
// the event loop that the window's modal run spins (the program's modal
// post dialog is not always Qt's active modal widget).
template <class T> class OnTopLevel
{
public:
    explicit OnTopLevel(std::function<void(T&)> act)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, act] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = dynamic_cast<T*>(widget); window && window->isVisible()) {
                    m_timer.stop();
                    act(*window);
                    return;
                }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

class LeaseSheet : public TambrinApp
{
};

} // namespace

TEST_F(LeaseSheet, AnOperatorTextChosenInTheLayersPropertiesLabelsEveryLease)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    const std::map<int, int> built = BuildFirstBlockMap();
    ASSERT_TRUE(built.count(L_LEASES)) << "no leases drawn";
    CKvDispMap* map = Doc()->GetDispMap();
    // the defaults post the lease id among other texts
    ASSERT_GT(CultureCount(map, C_CULT_LEASE_NUM_TEXT), 0);

    bool shown = false;
    OnTopLevel<CKvLayerPostDlg> properties([&shown](CKvLayerPostDlg& dialog) {
        [&] {
            auto* sheet = dialog.findChild<CKvGuiPropertySheet*>();
            ASSERT_NE(sheet, nullptr);
            TextPage* page = nullptr;
            for (int i = 0; i < sheet->GetPageCount() && !page; ++i)
                page = dynamic_cast<TextPage*>(sheet->GetPage(i));
            ASSERT_NE(page, nullptr);
            page->SendCommand(TextPage::IDC_REMOVE_ALL);
            auto* available = page->Item<QListWidget>(TextPage::IDC_AVAILABLE);
            const auto found = available->findItems("Operator", Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            available->setCurrentItem(found.front());
            page->SendCommand(TextPage::IDC_ADD);
            // the full name, not the abbreviation
            page->CheckDlgButton(TextPage::IDC_ABBREVIATE_OPERATOR, false);
            page->SendCommand(TextPage::IDC_ABBREVIATE_OPERATOR);
            shown = true;
        }();
        // a failure above cancels, so that the test goes on to report it
        dialog.SendCommand(shown ? CKvLayerPostDlg::IDC_OK : kvui::IDCANCEL);
    });
    CKvTempTreeView* tree = Frame()->GetTreeView();
    tree->ExternSelectOn(tree->FindLayerHTREEITEM("Leases"));
    tree->OnTestingConfig();
    ASSERT_TRUE(shown) << "the Leases layer's properties did not open";
    tree->OnTestingRebuild();

    const auto texts = LeaseTexts(map, C_CULT_LEASE_OPNAME_TEXT);
    const int leases = CultureCount(map, C_CULT_LEASE_BNDS);
    ASSERT_GT(leases, 0);
    EXPECT_EQ(static_cast<int>(texts.size()), leases);
    EXPECT_EQ(CultureCount(map, C_CULT_LEASE_NUM_TEXT), 0);
    EXPECT_EQ(CultureCount(map, C_CULT_LEASE_STAT_TEXT), 0);

    // each label is the database name of its lease's operator
    CKvDbAbsDataMgr db;
    db.Connect();
    int named = 0;
    for (const auto& [lease, label] : texts) {
        db.Select("select o.db_name from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.KVI_OPERATORS o where l.lenum = " +
                  kvora::QuoteLiteral(lease) + " and o.code = l.opc");
        ASSERT_EQ(db.NumberOfRows(), 1) << lease;
        EXPECT_EQ(label, db.GetItem(0, 0)) << lease;
        named += label == db.GetItem(0, 0);
        db.FreeData();
    }
    db.Disconnect();
    EXPECT_EQ(named, leases);
}
