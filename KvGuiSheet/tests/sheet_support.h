// Two small pages over a settings store and the sheet that holds them, as a
// layer sheet holds its pages: COLOR of the post in an edit; LABEL and SHOW
// in an edit and a check box.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"
#include "KvSettings.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTimer>

class QListWidget;

#include <functional>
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

// A layer's selection dialog with one criterion (on the lease family): its
// OK stores AREA = EI for the set.  It lists datasets: a test database.
class AreaSelectDlg : public CKvGuiSelectDlg
{
public:
    AreaSelectDlg(CKvSettings* settings, const std::string& prefix, QWidget* parent);
    void V_SaveData() override;

protected:
    bool OnInitDialog() override;
};

// Presses OK (or Cancel) in the next selection dialog.
void Confirm(bool ok);
// The same in the next layer selection dialog of any kind.
void ConfirmSelection(bool ok);

// The store written out as a settings file, one line an entry, for diffs.
std::set<std::string> StoreLines(CKvSettings& settings);
// Runs `act` on the next modal widget of type T once it is visible.
template <class T> void OnNext(std::function<void(T&)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* modal = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(*modal);
    });
    timer->start();
}

// Chooses `name` in the next file dialog (an empty name: Cancel) and notes
// its title and folder.
void PickFile(const std::string& name, std::string* title = nullptr, std::string* folder = nullptr);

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

// The standard symbol files, copied from the source tree's home folder to
// `home` and loaded once for the process with nobody to see a box: the
// well items draw symbols.
void LoadSymbolFiles(const std::string& home);

// Exactly the rows of these texts selected, then one selection
// notification, as a user's click gives.
void SelectTexts(QListWidget* list, const std::vector<std::string>& texts);
// The control loses the keyboard focus.
void LeaveEdit(QWidget* control);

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
