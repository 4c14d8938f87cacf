// The four depth option dialogs of the well text page.
#include "KvGuiWellDepthOptDlg.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

using namespace kvui;

DialogResource CKvGuiWellDepthOptDlg::S_Resource(const Option& option)
{
    return DialogResource{option.dialogId, option.caption, "MS Sans Serif", 8, 187, 91, st::ModalFrame | st::SysMenu,
                          {
                              {option.checkId, Kind::CheckBox, option.checkCaption, 14, 22, 165, 10, 0},
                              {IDOK, Kind::Button, "OK", 30, 64, 50, 14, st::Default},
                              {IDCANCEL, Kind::Button, "Cancel", 106, 64, 50, 14, 0},
                          }};
}

CKvGuiWellDepthOptDlg::CKvGuiWellDepthOptDlg(const Option& option, const DialogResource& resource, QWidget* parent)
    : KvDialog(resource, parent)
    , m_option(option)
{
}

CKvGuiWellDepthOptDlg::~CKvGuiWellDepthOptDlg() = default;

std::string CKvGuiWellDepthOptDlg::Key(const std::string& name) const
{
    return m_strPost + "\\" + m_strTextItem + "\\" + name;
}

bool CKvGuiWellDepthOptDlg::OnInitDialog()
{
    bool checked = false;
    if (m_pSettings) {
        // a missing option shows the layer's default and is not written
        checked = m_option.layerDefault;
        m_pSettings->GetBoolean(Key(m_option.key), checked);
    }
    m_bShown = checked;
    CheckDlgButton(m_option.checkId, checked);
    return true;
}

void CKvGuiWellDepthOptDlg::OnOK()
{
    if (m_pSettings) {
        // The companion is refreshed here rather than on opening, so that
        // Cancel writes nothing; it takes the value the dialog opened with.
        bool changed = false;
        m_pSettings->GetChanged(Key(m_option.key), changed);
        if (!changed)
            m_pSettings->SetBoolean(Key(m_option.oldKey), m_bShown);
        m_pSettings->SetBoolean(Key(m_option.key), IsDlgButtonChecked(m_option.checkId));
    }
    EndDialog(IDOK);
}

// ---------------------------------------------------------------------------

const CKvGuiWellDepthOptDlg::Option& CKvGuiWellMDOptDlg::S_Option()
{
    static const Option o{IDD, "Well MD Options", IDC_POST_DRL, "Post last drilling depth (DRL) if MD not found",
                          KVS_WELLS_POST_DRL_FOR_MD, KVS_WELLS_POST_DRL_FOR_MD_OLD, false};
    return o;
}

const CKvGuiWellDepthOptDlg::Option& CKvGuiWellTVDOptDlg::S_Option()
{
    static const Option o{IDD, "Well TVD Options", IDC_POST_DRL, "Post last drilling depth (DRL) if TVD not found",
                          KVS_WELLS_POST_DRL_FOR_TVD, KVS_WELLS_POST_DRL_FOR_TVD_OLD, false};
    return o;
}

const CKvGuiWellDepthOptDlg::Option& CKvGuiWellPropMDOptDlg::S_Option()
{
    static const Option o{IDD, "Proposed MD Option", IDC_POST_ONLY, "Post only if  MD not found",
                          KVS_WELLS_POST_PROPMD_IFNO_MD, KVS_WELLS_POST_PROPMD_MD_OLD, true};
    return o;
}

const CKvGuiWellDepthOptDlg::Option& CKvGuiWellPropTVDOptDlg::S_Option()
{
    static const Option o{IDD, "Proposed TVD Option", IDC_POST_ONLY, "Post only if  TVD not found",
                          KVS_WELLS_POST_PROPTVD_IFNO_MD, KVS_WELLS_POST_PROPTVD_OLD, true};
    return o;
}
