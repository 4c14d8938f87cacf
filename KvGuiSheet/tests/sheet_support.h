// Two small pages over a settings store and the sheet that holds them, as a
// layer sheet holds its pages: COLOR of the post in an edit; LABEL and SHOW
// in an edit and a check box.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiPropertySheet.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

class CKvSettings;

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

} // namespace sheettest
