// The sheet and page base of the layer property sheets.
#include "KvGuiPropertySheet.h"

#include "KvColorButton.h"
#include "KvGuiPropertyPage.h"
#include "KvSettings.h"

namespace
{

const kvui::DialogResource& PlaceholderPage()
{
    static const kvui::DialogResource r = [] {
        kvui::DialogResource d;
        d.id = 102;
        d.caption = "Property Page";
        d.cx = 235;
        d.cy = 156;
        return d;
    }();
    return r;
}

} // namespace

// --- the sheet ----------------------------------------------------------------

CKvGuiPropertySheet::CKvGuiPropertySheet(CKvProjectInfo* info)
    : kvui::KvPropertySheet(std::string(), nullptr, 0)
    , m_pProjInfo(info)
{
}

CKvGuiPropertySheet::CKvGuiPropertySheet(const std::string& caption, QWidget* parent, int selectPage)
    : kvui::KvPropertySheet(caption, parent, selectPage)
{
}

CKvGuiPropertySheet::~CKvGuiPropertySheet() = default;

void CKvGuiPropertySheet::AddPage(CKvGuiPropertyPage* page)
{
    kvui::KvPropertySheet::AddPage(page);
}

QWidget* CKvGuiPropertySheet::GetWidget()
{
    SetEmbedded(true);
    return this;
}

void CKvGuiPropertySheet::SaveData()
{
    InitialisePages();
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CKvGuiPropertyPage*>(GetPage(i)))
            page->V_SaveData();
}

void CKvGuiPropertySheet::RefreshData()
{
    InitialisePages();
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CKvGuiPropertyPage*>(GetPage(i)))
            page->V_RefreshData();
}

// --- the page -------------------------------------------------------------------

bool IsValidAction(int notifyCode)
{
    switch (notifyCode) {
    case 0: case 1: case 2: case 3: case 5: case 7: case 8:
        return true;
    default:
        return false;
    }
}

CKvGuiPropertyPage::CKvGuiPropertyPage()
    : CKvGuiPropertyPage(PlaceholderPage())
{
}

CKvGuiPropertyPage::CKvGuiPropertyPage(const kvui::DialogResource& resource)
    : kvui::KvPropertyPage(resource)
{
}

CKvGuiPropertyPage::~CKvGuiPropertyPage() = default;

bool CKvGuiPropertyPage::OnInitDialog()
{
    V_RefreshData();
    return true;
}

CKvGuiPropertySheet* CKvGuiPropertyPage::GetSheet() const
{
    return dynamic_cast<CKvGuiPropertySheet*>(GetParentSheet());
}

CKvSettings* CKvGuiPropertyPage::GetSettings() const
{
    CKvGuiPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetSettingsPtr() : nullptr;
}

std::string CKvGuiPropertyPage::GetPost() const
{
    CKvGuiPropertySheet* sheet = GetSheet();
    return sheet ? sheet->GetPost() : std::string();
}

void CKvGuiPropertyPage::SaveSheetData()
{
    if (CKvGuiPropertySheet* sheet = GetSheet())
        sheet->SaveData();
}

void CKvGuiPropertyPage::ApplyFontUsed(CColorButton* weightButton) const
{
    CKvSettings* settings = GetSettings();
    int fontUsed = 0;
    if (weightButton && settings && settings->GetInteger("FONT_USED", fontUsed) && fontUsed > 0)
        weightButton->SetDlgType(DLG_TEXT_STYLE);
}

void CKvGuiPropertyPage::ResizePreview(int cx, int cy)
{
    if (m_nPreviewCtrlId == 0) {
        m_previewGL.Resize(0, 0, cx, cy);
        return;
    }
    if (QWidget* control = GetDlgItem(m_nPreviewCtrlId)) {
        const QRect client = control->rect();
        m_previewGL.Resize(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
    }
}
