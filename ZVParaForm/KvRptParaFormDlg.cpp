// CKvRptParaFormDlg: construction, the controls of the forms, OK and its
// checks, and the parameter string.
#include "KvRptParaFormDlg.h"

#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectCheckboxSuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectFullNameSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectSpecialOrderSuperCtrl.h"
#include "KvMisc.h"
#include "KvParaFormQueryBuilder.h"
#include "KvParaFormLayout_p.h"
#include "KvSettings.h"
#include "KvTableOwner.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

using kvparaform::Ctl;
using kvparaform::CtrlDesc;
using kvparaform::FormLayout;

namespace kvparaform {

namespace {

void ReplaceEach(std::string& text, const std::string& find, const std::string& by)
{
    std::size_t from = 0;
    for (std::size_t at = text.find(find, from); at != std::string::npos; at = text.find(find, from)) {
        text.replace(at, find.size(), by);
        from = at + 1;
    }
}

void ReplaceAll(std::string& text, const std::string& find, const std::string& by)
{
    if (find.empty())
        return;
    for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + by.size()))
        text.replace(at, find.size(), by);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The area column of a report key, and what "STCODE" becomes in the text.
bool AreaColumnOf(const std::string& key, std::string& column)
{
    static const std::map<std::string, std::string> columns = {
        {"ANNUAL", "AREACODE"},         {"FLDRANK", "fb.AREACODE"},    {"FLDPROD", "fb.AREACODE"},
        {"BIDANNUAL", "i.AREACODE"},    {"CBIDANNUAL", "i.AREACODE"},  {"ANLEEXP", "h.AREACODE"}};
    const auto it = columns.find(key);
    if (it == columns.end())
        return false;
    column = it->second;
    return true;
}

void Insert(std::string& text, std::size_t at, const std::string& marker)
{
    text.insert(std::min(at, text.size()), marker);
}

// Marks the criterion of `field` (column `column`) in the text.
void MarkCriterion(std::string& text, const std::string& field, const std::string& column)
{
    std::size_t i = text.find(column);
    if (i == std::string::npos)
        return;
    const std::string marker = "&" + field + "=";
    const std::size_t from = i >= 5 ? i - 5 : 0;
    const std::size_t n = text.find("not", from);
    const std::size_t v = text.find("nvl", from);
    const bool negated = n != std::string::npos && n < i;
    const bool wrapped = v != std::string::npos && v < i;
    const std::size_t atNvl = wrapped && v > 0 ? v - 1 : 0;
    if (negated && wrapped) {
        // the later place first, so that the earlier one stays where it was
        Insert(text, std::max(n, atNvl), marker);
        Insert(text, std::min(n, atNvl), marker);
    } else if (negated) {
        Insert(text, n, marker);
    } else if (wrapped) {
        Insert(text, atNvl, marker);
    } else {
        if (i > 0 && text[i - 1] == '[')
            --i;
        Insert(text, i, marker);
    }
}

} // namespace

void ConvertSpecialChars(std::string& text)
{
    ReplaceEach(text, "  ", " ");
    ReplaceEach(text, "'", "`");
    ReplaceEach(text, ",", "~");
    ReplaceEach(text, "(", "[");
    ReplaceEach(text, ")", "]");
    ReplaceEach(text, "&", "^^");
    ReplaceEach(text, " and[ ", "");
    ReplaceEach(text, " and [", "[");
    ReplaceEach(text, " and not", "not");
    ReplaceEach(text, "+", "**");
    ReplaceEach(text, "%", "!!");
}

std::string PercentEncode(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '*' || c == '!' || c == '&' ||
            c == '=') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string ReportDataset(CKvSettings* layerSettings)
{
    std::string path = "Post#1\\USET#0";
    std::string dataset = "GULF_MEXICO";
    if (!layerSettings)
        return dataset;
    std::vector<std::string> posts;
    if (layerSettings->GetVecString("POST_LIST", posts) && !posts.empty()) {
        std::vector<std::string> sets;
        if (layerSettings->GetVecString(posts.front() + "\\USET_LIST", sets) && !sets.empty())
            path = posts.front() + "\\" + sets.front();
    }
    layerSettings->GetString(path + "\\DATASET", dataset);
    return dataset;
}

bool BuildParamString(CKvSettings* settings, const std::string& prefix, const std::string& owner,
                      const std::string& dataset, bool valuesOnly, std::string& params)
{
    if (!CKvGuiSelectDlg::IsUsableName(owner) || !CKvGuiSelectDlg::IsUsableName(dataset)) {
        KvShowMessage(("The data set \"" + owner + "." + dataset + "\" cannot be used in a report.").c_str(),
                      nullptr, KV_MB_OK);
        return false;
    }
    const std::string table = owner + "." + dataset;
    std::unique_ptr<CKvParaFormQueryBuilder> builder;
    std::string text;
    try {
        builder = std::make_unique<CKvParaFormQueryBuilder>(settings, prefix, CKvMisc::GetMachineID(true), "LE",
                                                            table + "_LEH", "lenum", owner, "");
        std::vector<std::string> fields;
        settings->GetVecString(prefix + "\\USED_FIELDS", fields);
        if (fields.size() > 10) {
            KvShowMessage("Too many fields have been chosen! Please modify your configuration.", nullptr, KV_MB_OK);
            return false;
        }
        builder->SetValuesOnly(valuesOnly);
        builder->SetErrorFlag(false);
        builder->ExecuteQuery(true);
        if (builder->GetErrorFlag())
            return false;
        text = builder->GetStrWhere();
    } catch (const CKvException& e) {
        // a failed logon or statement: the form's caller gets false
        KvShowMessage(("The report parameters could not be prepared.\n" + e.GetErrorMessage(false, false)).c_str(),
                      nullptr, KV_MB_OK | KV_MB_ICONERROR);
        return false;
    }
    ConvertSpecialChars(text);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));

    std::vector<std::string> fields;
    settings->GetVecString(prefix + "\\USED_FIELDS", fields);
    std::string column = "lenum";
    for (const std::string& field : fields) {
        settings->GetString(prefix + "\\" + field + "\\COLUMN_NAME", column);
        if (CKvParaFormQueryBuilder::IsValueParameter(field)) {
            const std::size_t at = column.empty() ? std::string::npos : text.find(column);
            if (at != std::string::npos)
                text.insert(at, "&");
        } else {
            if (field == "p_areacode") {
                std::string area;
                if (AreaColumnOf(prefix, area)) {
                    column = area;
                    ReplaceAll(text, "STCODE", area);
                } else if (column == "N/A") {
                    column = "STCODE";
                }
            }
            if (!column.empty())
                MarkCriterion(text, field, column);
        }
        if (valuesOnly && !column.empty()) {
            ReplaceAll(text, "=[" + column, "=[");
            ReplaceAll(text, "=" + column, "=");
        }
    }
    // the connect string is the login of the report server's session
    const std::string cs = PercentEncode(CKvMisc::GetConnectString());
    params = "&USERID=" + cs + "&P_CONNECT=" + cs + "&p_dataset=" + table + PercentEncode(text);
    return true;
}

} // namespace kvparaform

// --- the dialog ---------------------------------------------------------------

const kvui::DialogResource& CKvRptParaFormDlg::ResourceOf(int idd)
{
    static const std::map<int, kvui::DialogResource> resources = [] {
        std::map<int, kvui::DialogResource> r;
        r[IDD] = kvparaform::BaseResource();
        for (const FormLayout& f : kvparaform::Forms())
            r[f.idd] = kvparaform::FormResource(f);
        return r;
    }();
    const auto it = resources.find(idd);
    return it == resources.end() ? resources.at(IDD) : it->second;
}

CKvRptParaFormDlg::CKvRptParaFormDlg(CKvSettings* settings, CKvSettings* layerSettings, std::string prefix, int idd,
                                     QWidget* parent, bool standAlone)
    : CZVGuiSelectDlg(settings, prefix, ResourceOf(idd), parent, standAlone, DSI_LEH, false)
    , m_pParaSettings(settings)
    , m_pLayerSettings(layerSettings)
    , m_strParaPrefix(std::move(prefix))
    , m_nIdd(idd)
    , m_pLayout(kvparaform::LayoutOf(idd))
{
    m_strDataset = kvparaform::ReportDataset(layerSettings);
    m_strOwner = CKvTableOwner().GetTableOwner();
    m_strMainTable = m_strOwner + "." + m_strDataset + "_LEH";
    m_strMainColumn = "lenum";
    m_strWinTitle = ResourceOf(idd).caption;
    if (m_pLayout && m_pLayout->areaColumn) {
        const std::string key = m_strParaPrefix + "\\p_areacode\\COLUMN_NAME";
        std::string column = m_pLayout->areaColumn;
        if (settings)
            settings->SetString(key, column);
        if (GetSettingsPtr() && GetSettingsPtr() != settings)
            GetSettingsPtr()->SetString(key, column);
    }
}

CKvRptParaFormDlg::~CKvRptParaFormDlg() = default;

int CKvRptParaFormDlg::V_GetDialogIDD()
{
    return m_nIdd;
}

void CKvRptParaFormDlg::V_SetDataset(const std::string& dataset)
{
    CZVGuiSelectDlg::V_SetDataset(dataset);
}

bool CKvRptParaFormDlg::OnInitDialog()
{
    CZVGuiSelectDlg::OnInitDialog();
    OnCommand(IDC_PARACLEAR, [this] { OnParaclear(); });
    if (!m_pLayout || m_pLayout->planningArea) {
        const kvparaform::CtlIds& p = kvparaform::IdsOf(Ctl::PlanningArea);
        AddSuperCtrl(new CKvGuiSelectFullNameSuperCtrl(this, p.label, p.value, p.list, p.select, p.reject, "LPLANA",
                                                       m_strOwner + "." + m_strDataset + "_LEH", "p_planarea"));
    }
    if (m_pLayout)
        AddFormControls();
    Initialize();
    if (m_pLayout)
        ApplyDefaults();
    return true;
}

void CKvRptParaFormDlg::AddFormControls()
{
    const std::string leh = m_strOwner + "." + m_strDataset + "_LEH";
    const std::string bhv = m_strOwner + "." + m_strDataset + "_BHV";
    const std::string gulf = CKvDbDatasetSet::GetDSOwner(DSI_LEH, "GULF_MEXICO") + ".GULF_MEXICO";
    for (const CtrlDesc& c : m_pLayout->controls) {
        const kvparaform::CtlIds& id = kvparaform::IdsOf(c.kind);
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        switch (c.kind) {
        case Ctl::AreaA:
        case Ctl::AreaB: {
            auto* area = new CKvGuiSelectAreaSuperCtrl(this, id.label, id.value, id.second, id.list, id.select,
                                                       id.reject, m_strDataset, "p_areacode", m_strOwner);
            area->SetOwnerString(m_strOwner);
            ctrl = area;
            break;
        }
        case Ctl::WaterDepth:
            ctrl = new CKvGuiSelectNumSuperCtrl(this, id.label, id.value, id.valueSpin, id.second, id.secondSpin,
                                                id.select, id.reject, 0, 10000, 100, c.column, leh, "p_wdepth");
            break;
        case Ctl::GroupNo:
            ctrl = new CKvGuiSelectNumSuperCtrl(this, id.label, id.value, id.valueSpin, id.second, id.secondSpin,
                                                id.select, id.reject, 0, 30, 1, "GROUPNO", bhv, "p_groupno");
            break;
        case Ctl::TotalBids:
            ctrl = new CKvGuiSelectNumSuperCtrl(this, id.label, id.value, id.valueSpin, id.second, id.secondSpin,
                                                id.select, id.reject, 0, 9999999999.0, 1000, "TOTALBID", bhv,
                                                "p_tbids");
            break;
        case Ctl::Company:
            ctrl = new CKvGuiSelectOperatorCodeCtrl(this, id.label, id.value, id.list, id.select, id.reject, "DB_NAME",
                                                    gulf + "_OPERATORS", gulf, "p_compname");
            break;
        case Ctl::BidCompany:
            ctrl = new CKvGuiSelectComboSuperCtrl(this, id.label, id.value, id.list, id.select, id.reject, "OWNER", bhv,
                                                  "p_compname");
            break;
        case Ctl::FieldName:
            ctrl = new CKvGuiSelectComboSuperCtrl(this, id.label, id.value, id.list, id.select, id.reject,
                                                  "FH.FIELD_NAME", m_strOwner + "." + m_strDataset + "_FIELD_HDR FH",
                                                  "p_fieldNames");
            break;
        case Ctl::SaleName:
            ctrl = new CKvGuiSelectSpecialOrderSuperCtrl(this, id.label, id.value, id.list, id.select, id.reject,
                                                         "SNAM", m_strOwner + "." + m_strDataset + "_BHI", "p_snam");
            break;
        case Ctl::ShowDetails: {
            auto* box = new CKvGuiSelectCheckboxSuperCtrl(this, id.label, id.value, id.select, id.reject,
                                                          "p_showdetails");
            box->SetCheckUncheckStyleFlag(true);
            box->SetCheckBoxDefaultFlag(c.checked);
            ctrl = box;
            break;
        }
        default: { // the fixed lists: column and setting are the parameter's name
            const std::string table = c.kind == Ctl::Months ? std::string("NO_TABLE") : leh;
            ctrl = new CKvGuiSelectComboSuperCtrl(this, id.label, id.value, id.list, id.select, id.reject, c.column,
                                                  table, c.column);
            ctrl->SetStartQuery(false);
            if (auto* combo = Item<QComboBox>(id.value)) {
                const bool upper = c.kind == Ctl::LeaseStatus;
                for (const char* choice : c.choices)
                    combo->addItem(QString::fromStdString(upper ? kvparaform::Upper(choice) : choice));
                // a list without edit field shows no choice until one is made
                combo->setCurrentIndex(-1);
            }
            if (c.kind == Ctl::SortOn)
                Connect(id.value, kvui::Notify::SelChange, [this] { OnSelchangeSortOn(); });
            break;
        }
        }
        AddSuperCtrl(ctrl);
    }
}

void CKvRptParaFormDlg::ApplyDefaults()
{
    for (const CtrlDesc& c : m_pLayout->controls) {
        if (!c.defaultText)
            continue;
        const int id = kvparaform::IdsOf(c.kind).value;
        const std::string text = GetDlgItemText(id);
        const bool empty = c.kind == Ctl::Months ? kvparaform::Trim(text).empty() : text.empty() || text == " ";
        if (empty)
            SetDlgItemText(id, c.defaultText);
    }
}

void CKvRptParaFormDlg::OnSelchangeSortOn()
{
    const int top = kvparaform::IdsOf(Ctl::Rank).value;
    if (GetDlgItemText(kvparaform::IdsOf(Ctl::SortOn).value) == "Company") {
        SetDlgItemText(top, "ALL");
        EnableItem(top, false);
    } else {
        EnableItem(top, true);
    }
}

bool CKvRptParaFormDlg::CheckRequiredFldOnOK(int controlId, const std::string& label)
{
    std::string text = GetDlgItemText(controlId);
    while (text.find("  ") != std::string::npos)
        kvparaform::ReplaceAll(text, "  ", " ");
    if (text.empty() || text == " ") {
        KvShowMessage(("Please enter a value for " + label + " field").c_str(), nullptr, KV_MB_OK);
        return false;
    }
    return true;
}

bool CKvRptParaFormDlg::CheckListedChoices()
{
    // the report server splices these values into its SQL: only the
    // choices the list offers may go there
    for (const CtrlDesc& c : m_pLayout->controls) {
        if (c.choices.empty())
            continue;
        const std::string text = kvparaform::Upper(kvparaform::Trim(GetDlgItemText(kvparaform::IdsOf(c.kind).value)));
        if (text.empty())
            continue;
        const bool listed = std::any_of(c.choices.begin(), c.choices.end(),
                                        [&](const char* choice) { return kvparaform::Upper(choice) == text; });
        if (!listed) {
            KvShowMessage(("Please choose a value for " + std::string(c.label) + " from its list.").c_str(), nullptr,
                          KV_MB_OK);
            return false;
        }
    }
    return true;
}

bool CKvRptParaFormDlg::CheckUsedFieldSize(int count)
{
    std::vector<std::string> fields;
    if (CKvSettings* s = GetSettingsPtr())
        s->GetVecString(m_strParaPrefix + "\\USED_FIELDS", fields);
    return static_cast<int>(fields.size()) >= count;
}

bool CKvRptParaFormDlg::V_CheckUsedFieldSize()
{
    return !m_pLayout || m_pLayout->leastCriteria <= 0 || CheckUsedFieldSize(m_pLayout->leastCriteria);
}

void CKvRptParaFormDlg::OnOK()
{
    if (m_pLayout) {
        for (const auto& [id, label] : m_pLayout->required)
            if (!CheckRequiredFldOnOK(id, label))
                return;
        if (!CheckListedChoices())
            return;
    }
    // embedded forms write into the caller's store: keep what it held, for
    // a Cancel after a refused OK
    if (GetSettingsPtr() == m_pParaSettings && m_pParaSettings && !m_pBeforeOK)
        m_pBeforeOK.reset(m_pParaSettings->GetSettingsSubset(m_strParaPrefix + "\\"));
    V_SaveData();
    if (V_CheckUsedFieldSize()) {
        m_pBeforeOK.reset();
        CZVGuiSelectDlg::OnOK();
    } else {
        KvShowMessage("Please select a qualifier.", nullptr, KV_MB_OK);
    }
}

void CKvRptParaFormDlg::OnCancel()
{
    // criteria saved by a refused OK do not outlive Cancel
    if (m_pBeforeOK && m_pParaSettings)
        m_pParaSettings->MergeSettingsSubset(m_strParaPrefix, m_pBeforeOK.get());
    m_pBeforeOK.reset();
    CZVGuiSelectDlg::OnCancel();
}

void CKvRptParaFormDlg::OnParaclear()
{
    V_ClearData();
}

bool CKvRptParaFormDlg::GetParamString(std::string& params, bool valuesOnly)
{
    if (DoModal() != kvui::IDOK)
        return false;
    std::string built;
    if (!kvparaform::BuildParamString(m_pParaSettings, m_strParaPrefix, m_strOwner, m_strDataset, valuesOnly, built))
        return false;
    if (m_pLayout && m_pLayout->flag)
        built += m_pLayout->flag;
    params = built;
    return true;
}
