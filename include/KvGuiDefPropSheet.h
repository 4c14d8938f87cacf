// The placeholder sheet of a layer whose own sheet is not built yet: one
// page, CKvGuiDefaultPage (1010 "Layer Under Construction"), that shows a
// line of text and holds no settings.  Saving and reloading the sheet do
// nothing, so a host may treat it as any layer sheet.
#pragma once

#include "KvGuiPropertySheet.h"
#include "kvpropsheet.h"

class CKvGuiDefaultPage : public kvui::KvPropertyPage
{
public:
    enum { IDD = 1010 };

    CKvGuiDefaultPage();
    ~CKvGuiDefaultPage() override;

    static const kvui::DialogResource& Resource();
};

class CKvGuiDefPropSheet : public CKvGuiPropertySheet
{
public:
    // With the placeholder page, no project information.
    CKvGuiDefPropSheet();
    // As the sheet base's: no page.
    CKvGuiDefPropSheet(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiDefPropSheet() override;

    CKvGuiDefaultPage* GetDefaultPage() const { return m_pDefaultPage; }

    // The placeholder page has nothing to write or to load.
    void SaveData() override {}
    void RefreshData() override {}

private:
    CKvGuiDefaultPage* m_pDefaultPage = nullptr; // owned
};
