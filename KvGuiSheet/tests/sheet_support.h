// Two small pages over a settings store and the sheet that holds them, as a
// layer sheet holds its pages: COLOR of the post in an edit; LABEL and SHOW
// in an edit and a check box.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>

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

// The store written out as a settings file, one line an entry, for diffs.
std::set<std::string> StoreLines(CKvSettings& settings);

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

} // namespace sheettest
