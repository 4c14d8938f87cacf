// The search-and-replace dialog of the map editor.
#include "KvGuiSearchReplaceDlg.h"

#include "kvcontrols.h"

#include <QComboBox>
#include <QLineEdit>

using namespace kvui;

const DialogResource& CKvGuiSearchReplaceDlg::Resource()
{
    constexpr std::uint64_t edit = st::UpperCase | st::AutoHScroll | st::Border;
    static const DialogResource r{
        IDD, "Search And Replace", "MS Sans Serif", 8, 187, 105, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Layer", 12, 14, 50, 10, 0},
            {IDC_LAYER, Kind::ComboBox, "", 68, 12, 105, 60, st::DropList | st::Sort},
            {IDC_STATIC, Kind::Static, "Search for", 12, 36, 50, 10, 0},
            {IDC_SEARCH, Kind::Edit, "", 68, 34, 105, 13, edit},
            {IDC_STATIC, Kind::Static, "Replace With", 12, 58, 54, 10, 0},
            {IDC_REPLACE, Kind::Edit, "", 68, 56, 105, 13, edit},
            {IDOK, Kind::Button, "Replace", 30, 82, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 105, 82, 50, 14, 0},
        }};
    return r;
}

CKvGuiSearchReplaceDlg::CKvGuiSearchReplaceDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    Item<QLineEdit>(IDC_REPLACE)->setMaxLength(MAX_REPLACE);
}

CKvGuiSearchReplaceDlg::~CKvGuiSearchReplaceDlg() = default;

bool CKvGuiSearchReplaceDlg::OnInitDialog()
{
    auto* layers = Item<QComboBox>(IDC_LAYER);
    for (const char* layer : {"LEASES", "WELLS", "PIPELINES"})
        AddString(layers, layer);
    layers->setCurrentIndex(0);
    SetDlgItemText(IDC_SEARCH, m_strSearch);
    SetDlgItemText(IDC_REPLACE, m_strReplace);
    return true;
}

void CKvGuiSearchReplaceDlg::OnOK()
{
    m_strLayer = GetDlgItemText(IDC_LAYER);
    m_strSearch = GetDlgItemText(IDC_SEARCH);
    m_strReplace = GetDlgItemText(IDC_REPLACE);
    EndDialog(IDOK);
}
