// The child dialogs of the well selection dialog: more selects, data types
// and production.
#include "KvGuiWellChildDlgs_p.h"

#include "KvConvFactor.h"
#include "KvGuiSelectCheckboxSuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectLatLongSuperCtrl.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelect_p.h"
#include "kvmessagebox.h"

#include <QLineEdit>

namespace {

using kvselect::ComboRow;
using kvselect::DateRow;
using kvselect::RangeRow;
using kvselect::SelectRow;

const char* const kMoreTitle = "Well Selects";
const char* const kDataTypeTitle = "Well Data Categories";
const char* const kProdTitle = "Well Production Dialog";
const char* const kDefaultFactor = "6";

// A hidden "Date Format" combo that the child templates carry and nobody reads.
kvui::Control HiddenFormatCombo(int id)
{
    return kvui::Control{id, kvui::Kind::ComboBox, "", 7, 0, 60, 12,
                         kvui::st::DropList | kvui::st::VScroll | kvui::st::Hidden};
}

std::string WellHeader(const std::string& owner, const std::string& dataset)
{
    return kvselect::DatasetTable(owner, dataset, "_WELL_HDR");
}

} // namespace

// ---------------------------------------------------------------------------
// More selects


const kvui::DialogResource& CKvGuiWellMoreSelectsDlg::Resource()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD, kMoreTitle,
        {ComboRow(IDC_OPCODE_LABEL, "Operator Code", IDC_OPCODE, IDC_OPCODE_LIST, IDC_OPCODE_SELECT,
                  IDC_OPCODE_REJECT),
         ComboRow(IDC_OCS_LABEL, "OCS Number", IDC_OCS, IDC_OCS_LIST, IDC_OCS_SELECT, IDC_OCS_REJECT),
         ComboRow(IDC_SOURCE_LABEL, "Source", IDC_SOURCE, IDC_SOURCE_LIST, IDC_SOURCE_SELECT, IDC_SOURCE_REJECT),
         ComboRow(IDC_LTYPE_LABEL, "Lease Type", IDC_LTYPE, IDC_LTYPE_LIST, IDC_LTYPE_SELECT, IDC_LTYPE_REJECT),
         ComboRow(IDC_FTYPE_LABEL, "Field Type", IDC_FTYPE, IDC_FTYPE_LIST, IDC_FTYPE_SELECT, IDC_FTYPE_REJECT),
         ComboRow(IDC_FIELD_LABEL, "Field", IDC_FIELD, IDC_FIELD_LIST, IDC_FIELD_SELECT, IDC_FIELD_REJECT),
         ComboRow(IDC_NAME_LABEL, "Well Name", IDC_NAME, IDC_NAME_LIST, IDC_NAME_SELECT, IDC_NAME_REJECT),
         ComboRow(IDC_NUMBER_LABEL, "Well Number", IDC_NUMBER, IDC_NUMBER_LIST, IDC_NUMBER_SELECT,
                  IDC_NUMBER_REJECT),
         RangeRow(IDC_LAT_LABEL, "Lat Bound", IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_MAX, IDC_LAT_MAX_SPIN,
                  IDC_LAT_SELECT, IDC_LAT_REJECT, IDC_LAT_ENTER, "Enter"),
         RangeRow(IDC_LON_LABEL, "Lon Bound", IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_MAX, IDC_LON_MAX_SPIN,
                  IDC_LON_SELECT, IDC_LON_REJECT, IDC_LON_ENTER, "Enter"),
         DateRow(IDC_REV_LABEL, "Revision Date", IDC_REV_FROM, IDC_REV_TO, IDC_REV_SELECT, IDC_REV_REJECT)},
        {HiddenFormatCombo(IDC_DATE_FORMAT)});
    return r;
}

CKvGuiWellMoreSelectsDlg::CKvGuiWellMoreSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                   bool standAlone, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_WELL_HDR, child)
{
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

CKvGuiWellMoreSelectsDlg::~CKvGuiWellMoreSelectsDlg() = default;

void CKvGuiWellMoreSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

bool CKvGuiWellMoreSelectsDlg::OnInitDialog()
{
    setWindowTitle(kMoreTitle);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kMoreTitle);
    // without a data set there is none to store: only the tables as they stand
    if (!m_strDataset.empty())
        V_SetDataset(m_strDataset);
    const std::string m = m_strMainTable;
    const std::string o = kvselect::DatasetTable(m_strOwner, m_strDataset, "_WELL_OFFSHORE");
    const std::string l = kvselect::DatasetTable(m_strOwner, m_strDataset, "_WELL_LOC");
    using Combo = CKvGuiSelectComboSuperCtrl;
    AddSuperCtrl(new Combo(this, IDC_OPCODE_LABEL, IDC_OPCODE, IDC_OPCODE_LIST, IDC_OPCODE_SELECT, IDC_OPCODE_REJECT,
                           "OPERATOR_CODE", m, "OP_CODE"));
    AddSuperCtrl(new CKvGuiSelectLeaseSuperCtrl(this, IDC_OCS_LABEL, IDC_OCS, IDC_OCS_LIST, IDC_OCS_SELECT,
                                                IDC_OCS_REJECT, "LEASE_NUMBER", o, "OCS_NUMBER"));
    AddSuperCtrl(new Combo(this, IDC_SOURCE_LABEL, IDC_SOURCE, IDC_SOURCE_LIST, IDC_SOURCE_SELECT, IDC_SOURCE_REJECT,
                           "H.SOURCE", m.empty() ? m : m + " H", "WELL_SOURCE"));
    AddSuperCtrl(new Combo(this, IDC_LTYPE_LABEL, IDC_LTYPE, IDC_LTYPE_LIST, IDC_LTYPE_SELECT, IDC_LTYPE_REJECT,
                           "LEASE_TYPE", o, "LEASE_TYPE"));
    AddSuperCtrl(new Combo(this, IDC_FTYPE_LABEL, IDC_FTYPE, IDC_FTYPE_LIST, IDC_FTYPE_SELECT, IDC_FTYPE_REJECT,
                           "FIELD_TYPE", m, "FIELD_TYPE"));
    AddSuperCtrl(new Combo(this, IDC_FIELD_LABEL, IDC_FIELD, IDC_FIELD_LIST, IDC_FIELD_SELECT, IDC_FIELD_REJECT,
                           "FIELD_NAME", m, "FIELD_NAME"));
    AddSuperCtrl(new Combo(this, IDC_NAME_LABEL, IDC_NAME, IDC_NAME_LIST, IDC_NAME_SELECT, IDC_NAME_REJECT,
                           "WELLNAME", m, "WELL_NAME"));
    AddSuperCtrl(new Combo(this, IDC_NUMBER_LABEL, IDC_NUMBER, IDC_NUMBER_LIST, IDC_NUMBER_SELECT, IDC_NUMBER_REJECT,
                           "WELL_NUMBER", m, "WELL_NUM"));
    AddSuperCtrl(new CKvGuiSelectLatLongSuperCtrl(this, IDC_LAT_LABEL, IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_MAX,
                                                  IDC_LAT_MAX_SPIN, IDC_LAT_ENTER, IDC_LAT_SELECT, IDC_LAT_REJECT, -90,
                                                  90, 1, "BOTT_LAT", l, "LAT_BOUND", 0, 0, true));
    AddSuperCtrl(new CKvGuiSelectLatLongSuperCtrl(this, IDC_LON_LABEL, IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_MAX,
                                                  IDC_LON_MAX_SPIN, IDC_LON_ENTER, IDC_LON_SELECT, IDC_LON_REJECT,
                                                  -180, 180, 1, "BOTT_LONG", l, "LON_BOUND", 0, 0, false));
    m_pRevisionDate = new CKvGuiSelectDateSuperCtrl(this, IDC_REV_LABEL, IDC_REV_FROM, IDC_REV_TO, IDC_REV_SELECT,
                                                    IDC_REV_REJECT, "REVISION_DATE", m, "REVISION_DATE", 0,
                                                    m_strDateFormat, false);
    AddSuperCtrl(m_pRevisionDate);
    Initialize();
    if (m_pRevisionDate)
        m_pRevisionDate->ApplyDateFormat();
    return true;
}

// ---------------------------------------------------------------------------
// Data types

namespace {

using DataType = CKvGuiWellDataTypeSelectsDlg;

struct DataTypeRow
{
    int label, box, select, reject;
    const char* text;
    const char* setting;
};

const DataTypeRow kDataTypeRows[] = {
    {DataType::IDC_DIR_LABEL, DataType::IDC_DIR, DataType::IDC_DIR_SELECT, DataType::IDC_DIR_REJECT, "Directional",
     "CHECK_DIR"},
    {DataType::IDC_LOGS_LABEL, DataType::IDC_LOGS, DataType::IDC_LOGS_SELECT, DataType::IDC_LOGS_REJECT, "Logs",
     "CHECK_LOGS"},
    {DataType::IDC_TOPS_LABEL, DataType::IDC_TOPS, DataType::IDC_TOPS_SELECT, DataType::IDC_TOPS_REJECT, "Tops",
     "CHECK_TOPS"},
    {DataType::IDC_VEL_LABEL, DataType::IDC_VEL, DataType::IDC_VEL_SELECT, DataType::IDC_VEL_REJECT, "Velocity",
     "CHECK_VEL"},
    {DataType::IDC_DIZI_LABEL, DataType::IDC_DIZI, DataType::IDC_DIZI_SELECT, DataType::IDC_DIZI_REJECT,
     "Completion", "CHECK_DIZI"},
    {DataType::IDC_TEST_LABEL, DataType::IDC_TEST, DataType::IDC_TEST_SELECT, DataType::IDC_TEST_REJECT,
     "Test Data", "CHECK_TEST"},
    {DataType::IDC_IMAGE_LABEL, DataType::IDC_IMAGE, DataType::IDC_IMAGE_SELECT, DataType::IDC_IMAGE_REJECT,
     "Log Images", "CHECK_IMAGE"},
};

} // namespace

const kvui::DialogResource& CKvGuiWellDataTypeSelectsDlg::Resource()
{
    static const kvui::DialogResource r = [] {
        std::vector<SelectRow> rows;
        for (const DataTypeRow& d : kDataTypeRows)
            rows.push_back(kvselect::CheckRow(d.label, d.text, d.box, d.select, d.reject, "Available"));
        return kvselect::SelectTemplate(IDD, kDataTypeTitle, rows);
    }();
    return r;
}

CKvGuiWellDataTypeSelectsDlg::CKvGuiWellDataTypeSelectsDlg(CKvSettings* settings, std::string prefix,
                                                           QWidget* parent, bool standAlone, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_WELL_HDR, child)
{
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

CKvGuiWellDataTypeSelectsDlg::~CKvGuiWellDataTypeSelectsDlg() = default;

void CKvGuiWellDataTypeSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

bool CKvGuiWellDataTypeSelectsDlg::OnInitDialog()
{
    setWindowTitle(kDataTypeTitle);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kDataTypeTitle);
    if (!m_strDataset.empty())
        V_SetDataset(m_strDataset);
    for (const DataTypeRow& d : kDataTypeRows)
        AddSuperCtrl(new CKvGuiSelectCheckboxSuperCtrl(this, d.label, d.box, d.select, d.reject, d.setting));
    Initialize();
    return true;
}

// ---------------------------------------------------------------------------
// Production


const kvui::DialogResource& CKvGuiWellProdSelectsDlg::Resource()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD, "Well Production",
        {RangeRow(IDC_OIL_LABEL, "Oil Production", IDC_OIL_MIN, IDC_OIL_MIN_SPIN, IDC_OIL_MAX, IDC_OIL_MAX_SPIN,
                  IDC_OIL_SELECT, IDC_OIL_REJECT),
         RangeRow(IDC_GAS_LABEL, "Gas Production", IDC_GAS_MIN, IDC_GAS_MIN_SPIN, IDC_GAS_MAX, IDC_GAS_MAX_SPIN,
                  IDC_GAS_SELECT, IDC_GAS_REJECT),
         RangeRow(IDC_WATER_LABEL, "Water Production", IDC_WATER_MIN, IDC_WATER_MIN_SPIN, IDC_WATER_MAX,
                  IDC_WATER_MAX_SPIN, IDC_WATER_SELECT, IDC_WATER_REJECT),
         RangeRow(IDC_BOE_LABEL, "BOE", IDC_BOE_MIN, IDC_BOE_MIN_SPIN, IDC_BOE_MAX, IDC_BOE_MAX_SPIN, IDC_BOE_SELECT,
                  IDC_BOE_REJECT),
         RangeRow(IDC_GE_LABEL, "Gas Equivalent", IDC_GE_MIN, IDC_GE_MIN_SPIN, IDC_GE_MAX, IDC_GE_MAX_SPIN,
                  IDC_GE_SELECT, IDC_GE_REJECT),
         DateRow(IDC_DATE_LABEL, "Production Date", IDC_DATE_FROM, IDC_DATE_TO, IDC_DATE_SELECT, IDC_DATE_REJECT),
         kvselect::ChoiceRow(kvui::IDC_STATIC, "Production by",
                             {{IDC_DAY, "Day"}, {IDC_MONTH, "Month"}, {IDC_YEAR, "Year"}, {IDC_TOTAL, "Total"}}),
         kvselect::TextRow(kvui::IDC_STATIC, "Conversion Factor", IDC_FACTOR),
         kvselect::NoteRow(kvui::IDC_STATIC, "Used for BOE and Gas Equivalent"),
         kvselect::OptionRow(IDC_EXCLUDE, "Exclude records that do not have any production")},
        {HiddenFormatCombo(IDC_DATE_FORMAT)});
    return r;
}

CKvGuiWellProdSelectsDlg::CKvGuiWellProdSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                   bool standAlone, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_WELL_HDR, child)
{
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

CKvGuiWellProdSelectsDlg::~CKvGuiWellProdSelectsDlg() = default;

void CKvGuiWellProdSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = WellHeader(m_strOwner, m_strDataset);
}

bool CKvGuiWellProdSelectsDlg::OnInitDialog()
{
    setWindowTitle(kProdTitle);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kProdTitle);
    if (!m_strDataset.empty())
        V_SetDataset(m_strDataset);
    // the production tables are named by the bare data set
    const std::string d = m_strDataset;
    using Num = CKvGuiSelectNumSuperCtrl;
    AddSuperCtrl(new Num(this, IDC_OIL_LABEL, IDC_OIL_MIN, IDC_OIL_MIN_SPIN, IDC_OIL_MAX, IDC_OIL_MAX_SPIN,
                         IDC_OIL_SELECT, IDC_OIL_REJECT, 0, 10000000000.0, 5000, "MON_OPROD", d, "OIL_PROD"));
    AddSuperCtrl(new Num(this, IDC_GAS_LABEL, IDC_GAS_MIN, IDC_GAS_MIN_SPIN, IDC_GAS_MAX, IDC_GAS_MAX_SPIN,
                         IDC_GAS_SELECT, IDC_GAS_REJECT, 0, 10000000000.0, 5000, "MON_GPROD", d, "GAS_PROD"));
    AddSuperCtrl(new Num(this, IDC_WATER_LABEL, IDC_WATER_MIN, IDC_WATER_MIN_SPIN, IDC_WATER_MAX, IDC_WATER_MAX_SPIN,
                         IDC_WATER_SELECT, IDC_WATER_REJECT, 0, 10000000000.0, 1000, "MON_WPROD", d, "WATER_PROD"));
    AddSuperCtrl(new Num(this, IDC_BOE_LABEL, IDC_BOE_MIN, IDC_BOE_MIN_SPIN, IDC_BOE_MAX, IDC_BOE_MAX_SPIN,
                         IDC_BOE_SELECT, IDC_BOE_REJECT, 0, 10000000000.0, 5000,
                         std::string("MON_OPROD") + "+" + "MON_GPROD" + "/" + "CONV_FACTOR", d, "BOE"));
    AddSuperCtrl(new Num(this, IDC_GE_LABEL, IDC_GE_MIN, IDC_GE_MIN_SPIN, IDC_GE_MAX, IDC_GE_MAX_SPIN,
                         IDC_GE_SELECT, IDC_GE_REJECT, 0, 10000000000.0, 5000,
                         std::string("MON_OPROD") + "*" + "CONV_FACTOR" + "+" + "MON_GPROD", d, "GE"));
    m_pProdDate = new CKvGuiSelectDateSuperCtrl(this, IDC_DATE_LABEL, IDC_DATE_FROM, IDC_DATE_TO, IDC_DATE_SELECT,
                                                IDC_DATE_REJECT, "PROD_DATE", m_strMainTable, "PROD_DATE", 0,
                                                m_strDateFormat, false);
    AddSuperCtrl(m_pProdDate);

    CKvSettings* s = GetSettingsPtr();
    const std::string p = m_strPrefix + "\\";
    for (int id : {IDC_DAY, IDC_MONTH, IDC_YEAR, IDC_TOTAL})
        CheckDlgButton(id, false);
    std::string term;
    if (s)
        s->GetString(p + "PRODUCTION_TERM", term);
    const int chosen = term == "DAY" ? IDC_DAY : term == "MONTH" ? IDC_MONTH : term == "YEAR" ? IDC_YEAR : IDC_TOTAL;
    CheckDlgButton(chosen, true);
    EnableItem(IDC_EXCLUDE, chosen == IDC_MONTH || chosen == IDC_YEAR);

    // the stored factor is shown (the template's 6 when none or an unusable
    // one is stored), rather than always 6, which OK then saved over it
    std::string stored, factor = kDefaultFactor;
    if (s && s->GetString(p + "CONV_FACTOR", stored))
        kvprod::ParseConversionFactor(stored, factor);
    SetDlgItemText(IDC_FACTOR, factor);

    bool exclude = true;
    if (s)
        s->GetBoolean(p + "PRODUCTION_EXCLUDE", exclude);
    CheckDlgButton(IDC_EXCLUDE, exclude);

    Initialize();
    if (m_pProdDate)
        m_pProdDate->ApplyDateFormat();
    return true;
}

bool CKvGuiWellProdSelectsDlg::OnCmdMsg(int id, int code)
{
    if (code == 0 && (id == IDC_DAY || id == IDC_TOTAL))
        EnableItem(IDC_EXCLUDE, false);
    else if (code == 0 && (id == IDC_MONTH || id == IDC_YEAR))
        EnableItem(IDC_EXCLUDE, true);
    return CKvGuiSelectDlg::OnCmdMsg(id, code);
}

void CKvGuiWellProdSelectsDlg::V_SaveData()
{
    if (CKvSettings* s = GetSettingsPtr()) {
        const std::string p = m_strPrefix + "\\";
        const char* term = IsDlgButtonChecked(IDC_MONTH)  ? "MONTH"
                           : IsDlgButtonChecked(IDC_YEAR) ? "YEAR"
                           : IsDlgButtonChecked(IDC_DAY)  ? "DAY"
                                                          : "TOTAL";
        s->SetString(p + "PRODUCTION_TERM", term);
        // only a usable factor is stored, as its plain number; OnOK refuses
        // any other, and a save without OK keeps the stored one
        std::string factor;
        if (kvprod::ParseTypedConversionFactor(GetDlgItemText(IDC_FACTOR), factor))
            s->SetString(p + "CONV_FACTOR", factor);
        s->SetBoolean(p + "PRODUCTION_EXCLUDE", IsDlgButtonChecked(IDC_EXCLUDE));
    }
    CKvGuiSelectDlg::V_SaveData();
}

void CKvGuiWellProdSelectsDlg::OnOK()
{
    std::string factor;
    if (!kvprod::ParseTypedConversionFactor(GetDlgItemText(IDC_FACTOR), factor)) {
        kvui::ShowMessage("The conversion factor must be a number of at least 1.", windowTitle().toStdString(),
                          KV_MB_OK | KV_MB_ICONWARNING);
        if (auto* edit = Item<QLineEdit>(IDC_FACTOR)) {
            edit->setFocus();
            edit->selectAll();
        }
        return;
    }
    CKvGuiSelectDlg::OnOK();
}
