// Two small pages over a settings store and the sheet that holds them, as a
// layer sheet holds its pages: COLOR of the post in an edit; LABEL and SHOW
// in an edit and a check box.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"
#include "KvSettings.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sheettest {

enum { IDC_COLOR = 10, IDC_LABEL = 20, IDC_SHOW = 21, IDC_FRAME = 30 };

class ColorPage : public CKvGuiPropertyPage
{
public:
    ColorPage();
    void V_RefreshData() override;
    void V_SaveData() override;
    int refreshes = 0;
};

class LabelPage : public CKvGuiPropertyPage
{
public:
    LabelPage();
    void V_RefreshData() override;
    void V_SaveData() override;
};

// Makes its pages and deletes them.
class TwoPageSheet : public CKvGuiPropertySheet
{
public:
    TwoPageSheet();
    ~TwoPageSheet() override;
    ColorPage* color;
    LabelPage* label;
};

// The store written out as a settings file, one line an entry, for diffs.
std::set<std::string> StoreLines(CKvSettings& settings);
// The lines of `a` that `b` lacks, in order.
std::vector<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b);

// Each item of the store: key -> type and value as written (a vector's
// elements joined by "|").
std::map<std::string, std::string> StoreEntries(CKvSettings& settings);
// The keys added, removed or changed from `before` to `after`.
std::set<std::string> ChangedKeys(const std::map<std::string, std::string>& before,
                                  const std::map<std::string, std::string>& after);

// A sheet of one page, as a layer sheet holds its pages; it deletes the page.
class PageHost : public CKvGuiPropertySheet
{
public:
    explicit PageHost(CKvGuiPropertyPage* page, CKvProjectInfo* info = nullptr);
    ~PageHost() override;
    CKvGuiPropertyPage* page;
};

// A store with the defaults of one post of a layer.
std::unique_ptr<CKvSettings> LayerDefaults(E_Layer layer, const std::string& post = "Post#1");

// A page in a sheet of its own on a layer's defaults, loaded under Post#1.
template <class Page, E_Layer Layer> class PageTest : public ::testing::Test
{
protected:
    PageTest()
        : store((kvui::TestApplication(), LayerDefaults(Layer)))
        , page(new Page)
        , host(page)
    {
        host.SetSettings(store.get());
        host.SetPost("Post#1");
        host.RefreshData();
    }

    // The user's choice of a combo entry.
    void SelectCombo(int id, int index)
    {
        auto* combo = page->template Item<QComboBox>(id);
        ASSERT_TRUE(combo);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A click that leaves a check box as asked.
    void Click(int id, bool checked)
    {
        page->CheckDlgButton(id, checked);
        page->SendCommand(id);
    }
    void Click(int id) { page->template Item<QAbstractButton>(id)->click(); }
    bool Enabled(int id) { return page->GetDlgItem(id) && page->GetDlgItem(id)->isEnabled(); }
    void Type(int id, const char* text) { page->SetDlgItemText(id, text); }

    std::unique_ptr<CKvSettings> store;
    Page* page;
    PageHost host;
};

} // namespace sheettest
