// Two small pages over a settings store and the sheet that holds them, as a
// layer sheet holds its pages: COLOR of the post in an edit; LABEL and SHOW
// in an edit and a check box.
#pragma once

#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"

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

// The store written out as a settings file, one line an entry, for diffs.
std::set<std::string> StoreLines(CKvSettings& settings);
// The lines of `a` that `b` lacks, in order.
std::vector<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b);

} // namespace sheettest
