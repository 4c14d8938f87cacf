// The concession and unit selection dialogs.
#include "KvGuiConcessionSelectDlg.h"
#include "KvGuiUnitSelectsDlg.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelect_p.h"

#include <algorithm>

namespace {

using kvselect::TableOf;
using kvselect::QualifiedDataset;

const char* const kConcessionTitle = "Qualifier Selection - Concessions";
const char* const kUnitTitle = "Detail Selection - Unit";

// The template's Clear button as `id`; none for 0.
kvui::DialogResource WithClear(kvui::DialogResource r, int id)
{
    auto clear = std::find_if(r.controls.begin(), r.controls.end(),
                              [](const kvui::Control& c) { return c.id == CKvGuiSelectDlg::IDC_CLEAR; });
    if (clear == r.controls.end())
        return r;
    if (id)
        clear->id = id;
    else
        r.controls.erase(clear);
    return r;
}

} // namespace

const kvui::DialogResource& CKvGuiConcessionSelectDlg::Resource()
{
    static const kvui::DialogResource r = WithClear(
        kvselect::SelectTemplate(IDD, kConcessionTitle,
                                 {{IDC_AREA_LABEL, "Area Name", IDC_AREA, kvui::st::DropDown | kvui::st::AutoHScroll,
                                   IDC_AREA_LIST, IDC_AREA_SELECT, IDC_AREA_REJECT}}),
        IDC_CONCESSION_CLEAR);
    return r;
}

CKvGuiConcessionSelectDlg::CKvGuiConcessionSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                     bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_COI, false)
{
    m_strMainTable = TableOf(QualifiedDataset(m_strOwner, m_strDataset), "_COI");
    m_strMainColumn = "AREACODE";
    m_strWinTitle = kConcessionTitle;
    setWindowTitle(kConcessionTitle);
}

CKvGuiConcessionSelectDlg::~CKvGuiConcessionSelectDlg() = default;

bool CKvGuiConcessionSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    // the user set's data set, else GULF_MEXICO; the data-set field holds it
    // with its owner
    const std::string dataset = m_strDataset.empty() ? std::string("GULF_MEXICO") : m_strDataset;
    m_strOwner = CKvDbDatasetSet::GetDSOwner(DSI_COI, dataset);
    m_strDataset = QualifiedDataset(m_strOwner, dataset);
    const std::string coi = TableOf(m_strDataset, "_COI");
    // the main table follows the fallback too, so that an embedding window
    // reads the table the criterion lists from
    m_strMainTable = coi;
    setWindowTitle(kConcessionTitle);
    AddSuperCtrl(new CKvGuiSelectOperatorComboSuperCtrl(this, IDC_AREA_LABEL, IDC_AREA, IDC_AREA_LIST,
                                                        IDC_AREA_SELECT, IDC_AREA_REJECT, "SCRIPT", "AREACODE", coi,
                                                        " (select areacode from " + coi + ") ", "AREA_NAME"));
    const bool ok = Initialize();
    // embedded, this template's Clear goes with OK and Cancel, as 1002 does
    if (!m_bStandAlone)
        ShowItem(IDC_CONCESSION_CLEAR, false);
    return ok;
}

bool CKvGuiConcessionSelectDlg::OnCmdMsg(int id, int code)
{
    // the template's Clear is 2371, not the base's 1002: cleared here
    if (IsInitialised() && id == IDC_CONCESSION_CLEAR && code == 0)
        V_ClearData();
    return CKvGuiSelectDlg::OnCmdMsg(id, code);
}

void CKvGuiConcessionSelectDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = TableOf(QualifiedDataset(m_strOwner, m_strDataset), "_COI");
}

namespace {

// The unit dialog's criteria: the template rows and their super-controls.
struct UnitRow
{
    int label, combo, list, select, reject;
    const char* text;
    const char* column;
    const char* suffix;
};

using U = CKvGuiUnitSelectsDlg;
const UnitRow kUnitRows[] = {
    {U::IDC_NAME_LABEL, U::IDC_NAME, U::IDC_NAME_LIST, U::IDC_NAME_SELECT, U::IDC_NAME_REJECT, "Unit Name",
     "UNIT_NAME", "_UOI"},
    {U::IDC_NUMBER_LABEL, U::IDC_NUMBER, U::IDC_NUMBER_LIST, U::IDC_NUMBER_SELECT, U::IDC_NUMBER_REJECT,
     "Unit Number", "UNIT_NUMBER", "_UOI"},
    {U::IDC_LEASE_LABEL, U::IDC_LEASE, U::IDC_LEASE_LIST, U::IDC_LEASE_SELECT, U::IDC_LEASE_REJECT, "Lease",
     "LEASE_NUMBER", "_UNIT_LEASE"},
};

} // namespace

const kvui::DialogResource& CKvGuiUnitSelectsDlg::Resource()
{
    static const kvui::DialogResource r = [] {
        std::vector<kvselect::SelectRow> rows;
        for (const UnitRow& u : kUnitRows)
            rows.push_back({u.label, u.text, u.combo, kvui::st::DropDown | kvui::st::AutoHScroll, u.list, u.select,
                            u.reject});
        return WithClear(kvselect::SelectTemplate(IDD, kUnitTitle, rows), 0);
    }();
    return r;
}

CKvGuiUnitSelectsDlg::CKvGuiUnitSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                           bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_LBI, false)
{
    m_strUnitTable = TableOf(QualifiedDataset(m_strOwner, m_strDataset), "_UOI");
    m_strMainTable = m_strUnitTable;
    m_strMainColumn = "REFNUM";
    m_strWinTitle = kUnitTitle;
    setWindowTitle(kUnitTitle);
}

CKvGuiUnitSelectsDlg::~CKvGuiUnitSelectsDlg() = default;

bool CKvGuiUnitSelectsDlg::OnInitDialog()
{
    setWindowTitle(kUnitTitle);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kUnitTitle);
    const std::string u = QualifiedDataset(m_strOwner, m_strDataset);
    for (const UnitRow& r : kUnitRows)
        AddSuperCtrl(new CKvGuiSelectComboSuperCtrl(this, r.label, r.combo, r.list, r.select, r.reject, r.column,
                                                    TableOf(u, r.suffix), r.column));
    return Initialize();
}

void CKvGuiUnitSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strUnitTable = TableOf(QualifiedDataset(m_strOwner, m_strDataset), "_UOI");
    m_strMainTable = m_strUnitTable;
}
