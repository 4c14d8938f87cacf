// The qualifier pages that keep their own qualifier-set control.
#include "KvGuiSetValuesPg.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiSheetPages_p.h"

using namespace kvui;

CKvGuiSetValuesPg::CKvGuiSetValuesPg(const DialogResource& resource, CKvProjectInfo* info, Setup setup)
    : CKvGuiPropertyPage(resource)
    , m_pProjInfo(info)
    , m_setup(std::move(setup))
{
}

CKvGuiSetValuesPg::~CKvGuiSetValuesPg() = default;

bool CKvGuiSetValuesPg::OnInitDialog()
{
    kvsheet::BindQualifierSet(m_qualSetCtrl, *this, m_setup.ids, m_setup.family, GetSettings(), GetPost());
    for (const Value& value : m_setup.values) {
        CColorButton* button = nullptr;
        switch (value.kind) {
        case Button::BasicColor:
            button = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, value.id, DLG_BASIC_COLOR, true,
                                              value.initial);
            break;
        case Button::Width:
            button = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, value.id, DLG_LINE_WIDTH, false,
                                              value.initial);
            break;
        case Button::Type:
            button = kvsheet::LoadValueButton(*this, new CKvGuiLineTypeButton, value.id, DLG_LINE_TYPE, false,
                                              value.initial);
            break;
        }
        m_qualSetCtrl.AddBoundaryButton(button, value.key);
    }
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiSetValuesPg::ApplyGisRule()
{
    if (!kvsheet::IsGisProject(m_pProjInfo))
        return;
    for (const Value& value : m_setup.values)
        if (value.kind == Button::Type)
            EnableItem(value.id, false);
    if (m_setup.typeLabel)
        EnableItem(m_setup.typeLabel, false);
}

bool CKvGuiSetValuesPg::PreDispatch(int id, int code)
{
    if (!m_bBound || m_bBusy || (code != nc::Clicked && code != nc::SelChange))
        return false;
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    if (kvsheet::IsSetCommand(m_setup.ids, id)) {
        // the set's values are loaded enabled: the GIS project's type again off
        if (kvsheet::RunSetCommand(m_qualSetCtrl, *this, id, code, m_setup.ids, settings, post, m_setup.layer))
            ApplyGisRule();
    } else {
        for (const Value& value : m_setup.values)
            if (id == value.id) {
                m_qualSetCtrl.UpDateSettings(settings, post);
                break;
            }
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiSetValuesPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    if (m_setup.datasetFlag)
        m_qualSetCtrl.SetDatasetFlag(*m_setup.datasetFlag);
    std::string fallback = "GULF_MEXICO";
    m_qualSetCtrl.RefreshData(settings, post, m_setup.lastDataset ? *m_setup.lastDataset : fallback);
    m_qualSetCtrl.UpDateButton(settings, post);
    ApplyGisRule();
}

void CKvGuiSetValuesPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    m_qualSetCtrl.SaveData(settings, GetPost());
    if (m_setup.datasetFlag)
        *m_setup.datasetFlag = m_qualSetCtrl.GetDatasetFlag();
}
