// The well and area-only forms of the area/block criterion.
#include "KvGuiBlkExtDlg.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"

CKvGuiSelectABEwellSuperCtrl::CKvGuiSelectABEwellSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int areaComboId,
                                                           int blockComboId, int listButtonId, int selectRadioId,
                                                           int rejectRadioId, int bottomHoleCheckId,
                                                           std::string dataSetName, std::string settingString,
                                                           std::string owner)
    : CKvGuiSelectABESuperCtrl(dialog, labelId, areaComboId, blockComboId, listButtonId, selectRadioId,
                               rejectRadioId, std::move(dataSetName), std::move(settingString), std::move(owner))
    , m_nBottomHoleId(bottomHoleCheckId)
{
}

CKvGuiSelectABEwellSuperCtrl::~CKvGuiSelectABEwellSuperCtrl() = default;

bool CKvGuiSelectABEwellSuperCtrl::Initialize()
{
    const bool result = CKvGuiSelectABESuperCtrl::Initialize();
    bool bottomOnly = false;
    if (CKvSettings* s = Settings())
        s->GetBoolean(Key("ABE_WE_BOTT_ONLY"), bottomOnly);
    if (m_pDialog)
        m_pDialog->CheckDlgButton(m_nBottomHoleId, bottomOnly);
    return result;
}

bool CKvGuiSelectABEwellSuperCtrl::OnOK()
{
    if (CKvSettings* s = Settings())
        s->SetBoolean(Key("ABE_WE_BOTT_ONLY"), m_pDialog && m_pDialog->IsDlgButtonChecked(m_nBottomHoleId));
    return CKvGuiSelectABESuperCtrl::OnOK();
}

bool CKvGuiSelectABEwellSuperCtrl::ExecuteCommand(int id, int code)
{
    if (m_pDialog)
        m_pDialog->EnableItem(m_nBottomHoleId, m_bOn);
    return CKvGuiSelectABESuperCtrl::ExecuteCommand(id, code);
}

CKvGuiSelectAreaSuperCtrl::~CKvGuiSelectAreaSuperCtrl() = default;

void CKvGuiSelectAreaSuperCtrl::V_initializeDialog()
{
    m_pBlockDlg = std::make_unique<CKvGuiAreaDlg>(nullptr);
}
