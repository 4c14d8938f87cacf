// The export's qualifier sheet: the page without drawing values, its
// dataset combo and OK rule, and the copy of the layer settings it edits.
#include "KvGuiExpQualifierSheet.h"

#include "KvGuiAttributeCtrl.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QListWidget>

using namespace kvui;

const DialogResource& CKvGuiExpQualifierPg::Resource()
{
    static const DialogResource r = Template(IDD, true);
    return r;
}

CKvGuiExpQualifierPg::CKvGuiExpQualifierPg()
    : CKvGuiQualifierPg(Resource())
{
}

CKvGuiExpQualifierPg::~CKvGuiExpQualifierPg() = default;

CKvGuiExpQualifierSheet* CKvGuiExpQualifierPg::Sheet() const
{
    return dynamic_cast<CKvGuiExpQualifierSheet*>(GetSheet());
}

bool CKvGuiExpQualifierPg::OnInitDialog()
{
    if (CKvGuiExpQualifierSheet* sheet = Sheet())
        SetLayer(sheet->GetLayer());
    // The combo is the qualifier-set control's, so that the dataset chosen
    // reaches every set on OK, where the save wrote GULF_MEXICO over it.
    SetDatasetCtrl(CKvLayerInfo::GetDatasetIND(GetLayer()), IDC_DATASET);
    CKvGuiQualifierPg::OnInitDialog();

    // The dataset of the sets when the combo holds it (a second opening
    // shows what the first chose), else the first GULF_MEXICO dataset.
    if (auto* combo = Item<QComboBox>(IDC_DATASET); combo && combo->count() > 0) {
        std::string stored;
        std::vector<std::string> sets;
        CKvSettings* settings = GetSettings();
        if (settings && settings->GetVecString(GetPost() + "\\USET_LIST", sets) && !sets.empty())
            settings->GetString(GetPost() + "\\" + sets.front() + "\\DATASET", stored);
        int index = stored.empty() ? -1 : combo->findText(QString::fromStdString(stored), Qt::MatchExactly |
                                                                                              Qt::MatchCaseSensitive);
        if (index < 0)
            index = FindString(combo, -1, "GULF_MEXICO");
        combo->setCurrentIndex(index >= 0 ? index : 0);
        combo->setEnabled(true);
    }
    HideColorButtons();
    UpdateOK();
    return true;
}

void CKvGuiExpQualifierPg::HideColorButtons()
{
    for (int id : {IDC_PLOT_BOUNDARY, IDC_WIDTH_LABEL, IDC_WIDTH, IDC_TYPE_LABEL, IDC_TYPE, IDC_COLOR_LABEL,
                   IDC_COLOR, IDC_COLOR_FILL, IDC_FILL_COLOR_LABEL, IDC_FILL_COLOR})
        ShowItem(id, false);
}

bool CKvGuiExpQualifierPg::PreDispatch(int id, int code)
{
    const bool routed = CKvGuiQualifierPg::PreDispatch(id, code);
    UpdateOK();
    return routed;
}

void CKvGuiExpQualifierPg::UpdateOK()
{
    CKvGuiExpQualifierSheet* sheet = Sheet();
    auto* list = Item<QListWidget>(IDC_LIST);
    if (sheet && list)
        sheet->EnableOK(!(IsDlgButtonChecked(IDC_SELECT) && list->count() == 0));
}

CKvGuiSelectDlg* CKvGuiExpQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    // the layers the export narrows; any other has no selection dialog here
    switch (GetLayer()) {
    case L_LEASE_BLOCKS:
    case L_CONCESSIONS:
    case L_LEASES:
    case L_PIPELINES:
    case L_WELLS:
    case L_3D_SHOTPOINTS:
    case L_FIELDS:
    case L_PLATFORMS:
    case L_FIELD_BLOCKS:
    case L_SANDS:
    case L_RESERVOIRS:
        return kvsheet::CreateLayerSelectsDlg(GetLayer(), settings, prefix, this);
    default:
        return nullptr;
    }
}

// ---------------------------------------------------------------------------

CKvGuiExpQualifierSheet::CKvGuiExpQualifierSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
    , m_pPage(new CKvGuiExpQualifierPg)
{
    SetPost("Post#1");
    AddPage(m_pPage);
}

CKvGuiExpQualifierSheet::~CKvGuiExpQualifierSheet()
{
    delete m_pPage;
}

void CKvGuiExpQualifierSheet::SetSettings(CKvSettings* settings)
{
    // New and deleted sets are written to the store at once: the copy keeps
    // them from the export's settings until OK.
    m_pTarget = settings;
    if (settings)
        m_copy = *settings;
    CKvGuiPropertySheet::SetSettings(settings ? &m_copy : nullptr);
}

void CKvGuiExpQualifierSheet::done(int result)
{
    if (result == IDOK && m_pTarget) {
        SaveData();
        *m_pTarget = m_copy;
    }
    CKvGuiPropertySheet::done(result);
}
