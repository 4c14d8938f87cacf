// The "More Text Options" dialog of the well number texts.
#include "KvGuiMoreTextOptDlg.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

using namespace kvui;

const DialogResource& CKvGuiMoreTextOptDlg::Resource()
{
    static const DialogResource r{
        IDD, "More Text Options", "MS Sans Serif", 8, 222, 86, st::ModalFrame | st::SysMenu,
        {
            {IDC_ABE_PREFIX, Kind::CheckBox, "Post Prefix (Area, Block and Ext) for Well Number", 12, 14, 200, 10, 0},
            {IDC_MD_TVD_SUFFIX, Kind::CheckBox, "Post Suffix (MD, TVD) for Well Depth", 12, 32, 200, 10, 0},
            {IDOK, Kind::Button, "OK", 44, 60, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 128, 60, 50, 14, 0},
        }};
    return r;
}

CKvGuiMoreTextOptDlg::CKvGuiMoreTextOptDlg(QWidget* parent, bool showDepthSuffix)
    : KvDialog(Resource(), parent)
    , m_bShowDepthSuffix(showDepthSuffix)
{
}

CKvGuiMoreTextOptDlg::~CKvGuiMoreTextOptDlg() = default;

std::string CKvGuiMoreTextOptDlg::PrefixKey() const
{
    return m_strPost + "\\" + m_strTextItem + "\\" + KVS_ABE_PREFIX;
}

std::string CKvGuiMoreTextOptDlg::SuffixKey() const
{
    return m_strPost + "\\" + KVS_WELL_MD_TVD_SUFFIX;
}

bool CKvGuiMoreTextOptDlg::OnInitDialog()
{
    ShowItem(IDC_MD_TVD_SUFFIX, m_bShowDepthSuffix);
    if (m_pSettings) {
        // a missing option shows its default and is written only on OK
        bool prefix = false, suffix = true;
        m_pSettings->GetBoolean(PrefixKey(), prefix);
        m_pSettings->GetBoolean(SuffixKey(), suffix);
        CheckDlgButton(IDC_ABE_PREFIX, prefix);
        CheckDlgButton(IDC_MD_TVD_SUFFIX, suffix);
    }
    return true;
}

void CKvGuiMoreTextOptDlg::OnOK()
{
    if (m_pSettings) {
        m_pSettings->SetBoolean(PrefixKey(), IsDlgButtonChecked(IDC_ABE_PREFIX));
        m_pSettings->SetBoolean(SuffixKey(), IsDlgButtonChecked(IDC_MD_TVD_SUFFIX));
    }
    EndDialog(IDOK);
}
