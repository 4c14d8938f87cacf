// The Symbol Information and Edit Text dialogs.
#include "KvGuiTextDlgs_p.h"

#include "NumEdit.h"
#include "kvmessagebox.h"

using namespace kvui;

// ---------------------------------------------------------------------------
// Symbol Information

const DialogResource& CKvGuiSymbolInfoDlg::Resource()
{
    static const DialogResource r{
        IDD, "Symbol Information", "MS Sans Serif", 8, 261, 81, st::ModalFrame | st::SysMenu,
        {
            {IDOK, Kind::Button, "OK", 74, 60, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 137, 60, 50, 14, 0},
            {IDC_SYMBOL_DESCRIPTION, Kind::Edit, "", 71, 35, 176, 14, st::AutoHScroll},
            {IDC_SYMBOL_NUMBER, Kind::Edit, "", 72, 13, 36, 14, st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Description", 15, 37, 36, 8, 0},
            {IDC_SYMBOL_NUMBER_LABEL, Kind::Static, "Symbol Number", 15, 15, 50, 8, 0},
            {IDC_SYMBOL_SPIN, Kind::UpDown, "", 108, 13, 11, 14, 0},
            {IDC_SYMBOL_RANGE_LABEL, Kind::Static, "Valid Symbol Number (600-700)", 126, 16, 100, 8, 0},
        }};
    return r;
}

CKvGuiSymbolInfoDlg::CKvGuiSymbolInfoDlg(QWidget* parent, bool showNumber)
    : KvDialog(Resource(), parent)
    , m_bShowNumber(showNumber)
{
}

CKvGuiSymbolInfoDlg::~CKvGuiSymbolInfoDlg() = default;

bool CKvGuiSymbolInfoDlg::OnInitDialog()
{
    m_pNumEdit = new CNumEdit;
    Place(IDC_SYMBOL_NUMBER, m_pNumEdit);
    m_pSpin = new CNumSpinCtrl;
    Place(IDC_SYMBOL_SPIN, m_pSpin);
    m_pSpin->SetBuddy(m_pNumEdit);
    m_pSpin->SetRange(600.0, 700.0);
    m_pSpin->SetDelta(1.0);
    for (int id : {IDC_SYMBOL_NUMBER, IDC_SYMBOL_SPIN, IDC_SYMBOL_NUMBER_LABEL, IDC_SYMBOL_RANGE_LABEL})
        ShowItem(id, m_bShowNumber);
    return true;
}

void CKvGuiSymbolInfoDlg::OnOK()
{
    const std::string number = m_bShowNumber ? GetDlgItemText(IDC_SYMBOL_NUMBER) : std::string("0");
    std::string description = GetDlgItemText(IDC_SYMBOL_DESCRIPTION);
    const std::size_t end = description.find_last_not_of(" \t\r\n");
    description.resize(end == std::string::npos ? 0 : end + 1);
    if (number.empty() || description.empty()) {
        ShowMessage("Please enter value before cliking OK", "", KV_MB_OK);
        return;
    }
    m_strSymbolNumber = number;
    m_strDescription = description;
    EndDialog(IDOK);
}

// ---------------------------------------------------------------------------
// Edit Text

const DialogResource& CKvGuiEditTextDlg::Resource()
{
    static const DialogResource r{
        IDD, "Edit Text", "MS Sans Serif", 8, 186, 58, st::ModalFrame | st::SysMenu,
        {
            {IDOK, Kind::Button, "OK", 40, 37, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 98, 37, 50, 14, 0},
            {IDC_EDIT_TEXT, Kind::Edit, "", 7, 14, 172, 14, st::AutoHScroll},
        }};
    return r;
}

CKvGuiEditTextDlg::CKvGuiEditTextDlg(const std::string& text, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_strText(text)
{
}

CKvGuiEditTextDlg::~CKvGuiEditTextDlg() = default;

bool CKvGuiEditTextDlg::OnInitDialog()
{
    SetDlgItemText(IDC_EDIT_TEXT, m_strText);
    return true;
}

void CKvGuiEditTextDlg::OnOK()
{
    m_strText = GetDlgItemText(IDC_EDIT_TEXT);
    EndDialog(IDOK);
}
