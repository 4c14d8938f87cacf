// The well and scout selection dialog.
#include "KvGuiWellSelectsDlg.h"

#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelect_p.h"
#include "KvGuiWellChildDlgs_p.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using W = CKvGuiWellSelectsDlg;
using kvselect::ComboRow;
using kvselect::DateRow;
using kvselect::RangeRow;

const char* const kWellsTitle = "Detail Selection - Wells";
const char* const kScoutTitle = "Detail Selection - Scout";
const char* const kWindowText = "Well Selection Dialog";
const char* const kDefaultDateFormat = "MM/dd/yyyy";

kvselect::SelectRow WithNote(kvselect::SelectRow row, int note, const char* text)
{
    row.note = note;
    row.noteText = text;
    return row;
}

// The controls that show for the scout family only.
const int kScoutShown[] = {W::IDC_PTVD_MIN,   W::IDC_PTVD_MAX,      W::IDC_PTVD_MIN_SPIN,  W::IDC_PTVD_MAX_SPIN,
                           W::IDC_PTVD_LABEL, W::IDC_PTVD_UNIT,     W::IDC_PTVD_SELECT,    W::IDC_PTVD_REJECT,
                           W::IDC_MUD_MIN,    W::IDC_MUD_MAX,       W::IDC_MUD_MIN_SPIN,   W::IDC_MUD_MAX_SPIN,
                           W::IDC_MUD_LABEL,  W::IDC_MUD_UNIT,      W::IDC_MUD_SELECT,     W::IDC_MUD_REJECT,
                           W::IDC_SEARCH,     W::IDC_SEARCH_LABEL,  W::IDC_SEARCH_SELECT,  W::IDC_SEARCH_REJECT,
                           W::IDC_PROSPECT,   W::IDC_PROSPECT_LIST, W::IDC_PROSPECT_LABEL, W::IDC_PROSPECT_SELECT,
                           W::IDC_PROSPECT_REJECT, W::IDC_CLASS_ALL, W::IDC_CLASS_WILDCAT, W::IDC_CLASS_FIELD,
                           W::IDC_CLASS_LABEL, W::IDC_STATUS_ALL,   W::IDC_STATUS_ACTIVE,  W::IDC_STATUS_INACTIVE,
                           W::IDC_STATUS_LABEL, W::IDC_BLANK_HOLES, W::IDC_COMMENTS};

// The controls that the scout family enables.
const int kScoutEnabled[] = {W::IDC_PTVD_MIN,     W::IDC_PTVD_MAX,     W::IDC_PTVD_MIN_SPIN,   W::IDC_PTVD_MAX_SPIN,
                             W::IDC_MUD_MIN,      W::IDC_MUD_MAX,      W::IDC_MUD_MIN_SPIN,    W::IDC_MUD_MAX_SPIN,
                             W::IDC_SEARCH,       W::IDC_CLASS_ALL,    W::IDC_CLASS_WILDCAT,   W::IDC_CLASS_FIELD,
                             W::IDC_STATUS_ALL,   W::IDC_STATUS_ACTIVE, W::IDC_STATUS_INACTIVE, W::IDC_PROSPECT,
                             W::IDC_PROSPECT_LIST};

} // namespace

const kvui::DialogResource& CKvGuiWellSelectsDlg::Resource()
{
    namespace st = kvui::st;
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD, "Well Selects",
        {kvselect::AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_AREA, IDC_BLOCK, IDC_ABE_LIST, IDC_ABE_SELECT,
                                IDC_ABE_REJECT),
         kvselect::CheckRow(kvui::IDC_STATIC, "Only display Well Bottom hole in chosen area/block ", IDC_BOTTOM_ONLY),
         ComboRow(IDC_API_LABEL, "API Number", IDC_API, IDC_API_LIST, IDC_API_SELECT, IDC_API_REJECT),
         ComboRow(IDC_OPERATOR_LABEL, "Operator Name", IDC_OPERATOR, IDC_OPERATOR_LIST, IDC_OPERATOR_SELECT,
                  IDC_OPERATOR_REJECT),
         ComboRow(IDC_TYPE_LABEL, "Well Type", IDC_TYPE, IDC_TYPE_LIST, IDC_TYPE_SELECT, IDC_TYPE_REJECT),
         RangeRow(IDC_MD_LABEL, "Measured Depth", IDC_MD_MIN, IDC_MD_MIN_SPIN, IDC_MD_MAX, IDC_MD_MAX_SPIN,
                  IDC_MD_SELECT, IDC_MD_REJECT),
         RangeRow(IDC_TVD_LABEL, "TVD", IDC_TVD_MIN, IDC_TVD_MIN_SPIN, IDC_TVD_MAX, IDC_TVD_MAX_SPIN, IDC_TVD_SELECT,
                  IDC_TVD_REJECT),
         RangeRow(IDC_WD_LABEL, "Water Depth", IDC_WD_MIN, IDC_WD_MIN_SPIN, IDC_WD_MAX, IDC_WD_MAX_SPIN,
                  IDC_WD_SELECT, IDC_WD_REJECT),
         DateRow(IDC_SPUD_LABEL, "Spud Date", IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT, IDC_SPUD_REJECT),
         DateRow(IDC_COMPL_LABEL, "Completion Date", IDC_COMPL_FROM, IDC_COMPL_TO, IDC_COMPL_SELECT,
                 IDC_COMPL_REJECT),
         WithNote(RangeRow(IDC_PTVD_LABEL, "Prop TVD", IDC_PTVD_MIN, IDC_PTVD_MIN_SPIN, IDC_PTVD_MAX,
                           IDC_PTVD_MAX_SPIN, IDC_PTVD_SELECT, IDC_PTVD_REJECT),
                  IDC_PTVD_UNIT, "ft"),
         WithNote(RangeRow(IDC_MUD_LABEL, "Mud Weight", IDC_MUD_MIN, IDC_MUD_MIN_SPIN, IDC_MUD_MAX, IDC_MUD_MAX_SPIN,
                           IDC_MUD_SELECT, IDC_MUD_REJECT),
                  IDC_MUD_UNIT, "ppg"),
         ComboRow(IDC_PROSPECT_LABEL, "Well Prospect", IDC_PROSPECT, IDC_PROSPECT_LIST, IDC_PROSPECT_SELECT,
                  IDC_PROSPECT_REJECT),
         ComboRow(IDC_RES_LABEL, "Reservoir Name", IDC_RES, IDC_RES_LIST, IDC_RES_SELECT, IDC_RES_REJECT),
         kvselect::TextRow(IDC_SEARCH_LABEL, "Search String", IDC_SEARCH, IDC_SEARCH_SELECT, IDC_SEARCH_REJECT),
         kvselect::ChoiceRow(IDC_CLASS_LABEL, "Well Class",
                             {{IDC_CLASS_ALL, "All"}, {IDC_CLASS_WILDCAT, "Wildcat"}, {IDC_CLASS_FIELD, "Field"}}),
         kvselect::ChoiceRow(IDC_STATUS_LABEL, "Reporting Status",
                             {{IDC_STATUS_ALL, "All"}, {IDC_STATUS_ACTIVE, "Active"}, {IDC_STATUS_INACTIVE, "Inactive"}}),
         kvselect::SelectRow{kvui::IDC_STATIC, "Date Format", IDC_DATE_FORMAT, st::DropList | st::VScroll},
         kvselect::OptionRow(IDC_COMMENTS, "Show Comments, Partners, and Original Blocks"),
         kvselect::OptionRow(IDC_BLANK_HOLES, "Show blank ABHL and PBHL records"),
         kvselect::ButtonsRow({{IDC_MORE, "More Selects >>"},
                               {IDC_PRODUCTION, "Production >>"},
                               {IDC_DATA_TYPES, "Select by Data Types>>"}})},
        {kvui::Control{IDC_WHITE_SPACE, kvui::Kind::CheckBox, "Add white spaces between lines", 7, 0, 160, 10,
                       st::Hidden}});
    return r;
}

CKvGuiWellSelectsDlg::CKvGuiWellSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                           bool standAlone)
    : CKvGuiWellSelectsDlg(settings, std::move(prefix), DSI_WELL_HDR, parent, standAlone)
{
}

CKvGuiWellSelectsDlg::CKvGuiWellSelectsDlg(CKvSettings* settings, std::string prefix, E_DATASET_INDEX family,
                                           QWidget* parent, bool standAlone)
    : CKvGuiSelectExDlg(settings, std::move(prefix), Resource(), parent, standAlone, family)
{
    m_strMainColumn = "WELL_ID";
    m_strWinTitle = family == SCOUT_FAMILY ? kScoutTitle : kWellsTitle;
    Connect(IDC_SEARCH, kvui::Notify::Changed, [this] { OnChangeEditWeSstr(); });
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { OnComboSelchangeDateFormat(); });
}

CKvGuiWellSelectsDlg::~CKvGuiWellSelectsDlg() = default;

std::unique_ptr<CKvSettings> CKvGuiWellSelectsDlg::PostView() const
{
    auto view = std::make_unique<CKvSettings>();
    const CKvSettings* caller = GetCallerSettings();
    if (!caller)
        return view;
    std::vector<std::string> list;
    if (caller->GetVecString("POST_LIST", list))
        view->SetVecString("POST_LIST", list);
    std::string post = m_strPrefix.substr(0, m_strPrefix.find('\\'));
    if (m_strPrefix.empty())
        post = !list.empty() ? list.front() : "Post#1";
    std::vector<std::string> sets;
    if (!caller->GetVecString(post + "\\USET_LIST", sets))
        return view;
    view->SetVecString(post + "\\USET_LIST", sets);
    for (const std::string& u : sets) {
        std::string dataset;
        if (caller->GetString(post + "\\" + u + "\\DATASET", dataset))
            view->SetString(post + "\\" + u + "\\DATASET", dataset);
    }
    // this user set as the dialog edits it (a stand-alone dialog edits a copy)
    std::string own;
    if (GetSettingsPtr() && GetSettingsPtr()->GetString(m_strPrefix + "\\DATASET", own))
        view->SetString(m_strPrefix + "\\DATASET", own);
    return view;
}

void CKvGuiWellSelectsDlg::V_SetDataset(const std::string& dataset)
{
    // an empty data set (none stored) is not written; the tables are built all the same
    if (!dataset.empty())
        CKvGuiSelectDlg::V_SetDataset(dataset);
    if (m_bPCFlag) {
        m_strMainTable = kvselect::DatasetTable(m_strOwner, m_strDataset, "_WELL_HDR");
    } else {
        // the post's other user sets lie outside the user set this dialog edits
        std::unique_ptr<CKvSettings> view = PostView();
        std::string plain;
        BuildMultiDatasetTable(view.get(), static_cast<E_Layer>(25), GetDatasetIND(), "WELL_ID", "_WELL_HDR",
                               m_strMainTable, plain);
    }
    for (CKvGuiSelectSuperCtrl* c : GetSuperCtrls())
        if (c != m_pOperatorCode && c != m_pProspect)
            c->SetTableName(m_strMainTable);
    if (m_pProspect)
        m_pProspect->SetTableName(kvselect::DatasetTable(m_strOwner, m_strDataset, "_WEH_MAINT"));
}

bool CKvGuiWellSelectsDlg::OnInitDialog()
{
    setWindowTitle(kWindowText);
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kWindowText);
    V_SetDataset(m_strDataset);

    const std::string m = m_strMainTable;
    const std::string o = m_strOwner;
    const std::string d = m_strDataset;
    const std::string od = kvselect::QualifiedDataset(o, d);
    auto* abe = new CKvGuiSelectABEwellSuperCtrl(this, IDC_ABE_LABEL, IDC_AREA, IDC_BLOCK, IDC_ABE_LIST,
                                                 IDC_ABE_SELECT, IDC_ABE_REJECT, IDC_BOTTOM_ONLY, d,
                                                 "AREA_BLOCK_EXT", o);
    abe->SetOwnerString(o);
    using Combo = CKvGuiSelectComboSuperCtrl;
    using Num = CKvGuiSelectNumSuperCtrl;
    using Date = CKvGuiSelectDateSuperCtrl;
    auto* api = new Combo(this, IDC_API_LABEL, IDC_API, IDC_API_LIST, IDC_API_SELECT, IDC_API_REJECT, "WELL_ID", m,
                          "WELL_ID");
    auto* op = new CKvGuiSelectOperatorCodeCtrl(this, IDC_OPERATOR_LABEL, IDC_OPERATOR, IDC_OPERATOR_LIST,
                                                IDC_OPERATOR_SELECT, IDC_OPERATOR_REJECT, "OPERATOR_CODE",
                                                kvselect::TableOf(od, "_OPERATORS"), od, "OP_NAM");
    auto* type = new Combo(this, IDC_TYPE_LABEL, IDC_TYPE, IDC_TYPE_LIST, IDC_TYPE_SELECT, IDC_TYPE_REJECT,
                           "WELL_TYPE", m, "WELL_TYPE");
    auto* md = new Num(this, IDC_MD_LABEL, IDC_MD_MIN, IDC_MD_MIN_SPIN, IDC_MD_MAX, IDC_MD_MAX_SPIN, IDC_MD_SELECT,
                       IDC_MD_REJECT, 0, 100000, 100, "MDEPTH", m, "MEASURED_DEPTH");
    auto* tvd = new Num(this, IDC_TVD_LABEL, IDC_TVD_MIN, IDC_TVD_MIN_SPIN, IDC_TVD_MAX, IDC_TVD_MAX_SPIN,
                        IDC_TVD_SELECT, IDC_TVD_REJECT, 0, 100000, 100, "TVD", m, "TOTAL_VERT_DEPTH");
    auto* wd = new Num(this, IDC_WD_LABEL, IDC_WD_MIN, IDC_WD_MIN_SPIN, IDC_WD_MAX, IDC_WD_MAX_SPIN, IDC_WD_SELECT,
                       IDC_WD_REJECT, 0, 10000, 500, "WATER_DEPTH", kvselect::TableOf(od, "_WELL_OFFSHORE"),
                       "WATER_DEPTH");
    m_pSpudDate = new Date(this, IDC_SPUD_LABEL, IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT, IDC_SPUD_REJECT,
                           "SPUD_DATE", m, "SPUD_DATE", IDC_DATE_FORMAT, "", false);
    m_pComplDate = new Date(this, IDC_COMPL_LABEL, IDC_COMPL_FROM, IDC_COMPL_TO, IDC_COMPL_SELECT, IDC_COMPL_REJECT,
                            "DIZI_DATE", m, "DIZI_DATE", IDC_DATE_FORMAT, "", false);
    auto* ptvd = new Num(this, IDC_PTVD_LABEL, IDC_PTVD_MIN, IDC_PTVD_MIN_SPIN, IDC_PTVD_MAX, IDC_PTVD_MAX_SPIN,
                         IDC_PTVD_SELECT, IDC_PTVD_REJECT, 0, 100000, 100, "PROP_TVD", od, "PROP_TVD");
    auto* mud = new Num(this, IDC_MUD_LABEL, IDC_MUD_MIN, IDC_MUD_MIN_SPIN, IDC_MUD_MAX, IDC_MUD_MAX_SPIN,
                        IDC_MUD_SELECT, IDC_MUD_REJECT, 0, 10000, 100, "MUD_WT/10", od, "MUD_WEIGHT");
    auto* prospect = new Combo(this, IDC_PROSPECT_LABEL, IDC_PROSPECT, IDC_PROSPECT_LIST, IDC_PROSPECT_SELECT,
                               IDC_PROSPECT_REJECT, "PROSPECT_NAME", kvselect::TableOf(od, "_weh_maint"),
                               "WELL_PROSPECT");
    auto* reservoir = new Combo(this, IDC_RES_LABEL, IDC_RES, IDC_RES_LIST, IDC_RES_SELECT, IDC_RES_REJECT,
                                "MER_RES_NAME", kvselect::TableOf(od, "_well_dizi"), "MER_RES_NAME");
    for (CKvGuiSelectSuperCtrl* c : std::initializer_list<CKvGuiSelectSuperCtrl*>{
             abe, api, op, type, md, tvd, wd, m_pSpudDate, m_pComplDate, ptvd, mud, prospect, reservoir})
        AddSuperCtrl(c);
    m_pOperatorCode = op;
    m_pProspect = prospect;

    Initialize();
    std::string format;
    if (const CKvSettings* caller = GetCallerSettings())
        caller->GetString(m_strPrefix.substr(0, m_strPrefix.find('\\')) + "\\RPT_FORMAT", format);
    V_UpdateSelDlg(format);
    RefreshNonSuperCtrlFlds();
    UpdateChildButtonText(IDC_MORE, IDD_MORE);
    UpdateChildButtonText(IDC_PRODUCTION, IDD_PRODUCTION);
    UpdateChildButtonText(IDC_DATA_TYPES, IDD_DATA_TYPES);
    return true;
}

bool CKvGuiWellSelectsDlg::IsScoutDataset() const
{
    return m_strDataset == "SCOUTCHECK" || m_strDataset == "SCOUT";
}

void CKvGuiWellSelectsDlg::RefreshNonSuperCtrlFlds()
{
    const bool scout = GetDatasetIND() == SCOUT_FAMILY;
    CKvSettings* s = GetSettingsPtr();
    const std::string p = m_strPrefix + "\\";
    auto checkOne = [this](std::initializer_list<int> radios, int chosen) {
        for (int id : radios)
            CheckDlgButton(id, id == chosen);
    };
    if (scout) {
        int wellClass = 1;
        if (s)
            s->GetInteger(p + "WELL_CLASS", wellClass);
        checkOne({IDC_CLASS_ALL, IDC_CLASS_WILDCAT, IDC_CLASS_FIELD},
                 wellClass == 2 ? IDC_CLASS_WILDCAT : wellClass == 3 ? IDC_CLASS_FIELD : IDC_CLASS_ALL);

        int status = 0;
        const std::initializer_list<int> statuses = {IDC_STATUS_ALL, IDC_STATUS_ACTIVE, IDC_STATUS_INACTIVE};
        if (m_bStandAlone && s && s->GetInteger(p + "RPT_STATUS", status)) {
            if (status == 1)
                checkOne(statuses, IDC_STATUS_ALL);
            else if (status == 2)
                checkOne(statuses, IDC_STATUS_ACTIVE);
            else if (status == 3)
                checkOne(statuses, IDC_STATUS_INACTIVE);
        } else {
            checkOne(statuses, m_strDataset == "SCOUTCHECK" ? IDC_STATUS_ACTIVE : IDC_STATUS_ALL);
        }

        bool searchOn = false;
        if (s)
            s->GetBoolean(p + "SEARCH_STRING\\ON_OFF", searchOn);
        if (searchOn) {
            std::string text;
            if (s)
                s->GetString(p + "SEARCH_STRING", text);
            {
                // putting the stored text back is no edit of it
                const QSignalBlocker block(GetDlgItem(IDC_SEARCH));
                SetDlgItemText(IDC_SEARCH, text);
            }
            bool select = true;
            if (s)
                s->GetBoolean(p + "SEARCH_STRING\\SELECT", select);
            checkOne({IDC_SEARCH_SELECT, IDC_SEARCH_REJECT}, select ? IDC_SEARCH_SELECT : IDC_SEARCH_REJECT);
        } else {
            checkOne({IDC_SEARCH_SELECT, IDC_SEARCH_REJECT}, 0);
            EnableItem(IDC_SEARCH_SELECT, false);
            EnableItem(IDC_SEARCH_REJECT, false);
        }
        SetDlgItemText(IDC_TITLE, "Scout Selects");
    } else {
        for (int id : {IDC_SEARCH_SELECT, IDC_SEARCH_REJECT, IDC_MUD_SELECT, IDC_MUD_REJECT, IDC_SEARCH})
            EnableItem(id, false);
    }
    for (int id : kScoutEnabled)
        EnableItem(id, scout);
    if (scout) {
        if (m_pProspect)
            m_pProspect->UpdateSelRej();
    } else {
        EnableItem(IDC_PROSPECT_SELECT, false);
        EnableItem(IDC_PROSPECT_REJECT, false);
    }
    for (int id : kScoutShown)
        ShowItem(id, scout);
    ShowItem(IDC_WHITE_SPACE, false);
}

void CKvGuiWellSelectsDlg::V_SaveData()
{
    CKvSettings* s = GetSettingsPtr();
    if (s && IsScoutDataset()) {
        const std::string p = m_strPrefix + "\\";
        const std::string text = GetDlgItemText(IDC_SEARCH);
        s->SetString(p + "SEARCH_STRING", text);
        if (!text.empty()) {
            s->SetBoolean(p + "SEARCH_STRING\\ON_OFF", true);
            s->SetBoolean(p + "SEARCH_STRING\\SELECT", IsDlgButtonChecked(IDC_SEARCH_SELECT));
        } else {
            s->SetBoolean(p + "SEARCH_STRING\\ON_OFF", false);
        }
        s->SetInteger(p + "RPT_STATUS", IsDlgButtonChecked(IDC_STATUS_ACTIVE)     ? 2
                                        : IsDlgButtonChecked(IDC_STATUS_INACTIVE) ? 3
                                                                                  : 1);
        s->SetInteger(p + "WELL_CLASS", IsDlgButtonChecked(IDC_CLASS_WILDCAT)   ? 2
                                        : IsDlgButtonChecked(IDC_CLASS_FIELD) ? 3
                                                                              : 1);
    }
    CKvGuiSelectExDlg::V_SaveData();
}

void CKvGuiWellSelectsDlg::V_ClearData()
{
    if (m_strDataset == "SCOUTCHECK" || m_strDataset == "SCOUT") {
        const bool check = m_strDataset == "SCOUTCHECK";
        CheckDlgButton(IDC_STATUS_ACTIVE, check);
        CheckDlgButton(IDC_STATUS_INACTIVE, false);
        CheckDlgButton(IDC_STATUS_ALL, !check);
        CheckDlgButton(IDC_CLASS_ALL, true);
        CheckDlgButton(IDC_CLASS_WILDCAT, false);
        CheckDlgButton(IDC_CLASS_FIELD, false);
        SetDlgItemText(IDC_SEARCH, "");
    }
    ClearChildDlg(IDC_MORE, IDD_MORE);
    ClearChildDlg(IDC_PRODUCTION, IDD_PRODUCTION);
    ClearChildDlg(IDC_DATA_TYPES, IDD_DATA_TYPES);
    CKvGuiSelectDlg::V_ClearData();
}

bool CKvGuiWellSelectsDlg::V_IsAnyQualifierFilled()
{
    const QWidget* active = GetDlgItem(IDC_STATUS_ACTIVE);
    if (active && active->isEnabled() &&
        (!GetDlgItemText(IDC_SEARCH).empty() || !IsDlgButtonChecked(IDC_STATUS_ALL) ||
         !IsDlgButtonChecked(IDC_CLASS_ALL)))
        return true;
    return CKvGuiSelectExDlg::V_IsAnyQualifierFilled();
}

bool CKvGuiWellSelectsDlg::V_UpdateSelDlg(std::string format)
{
    const bool report = format == "Drilling Report" || format == "Scout Ticket";
    EnableItem(IDC_COMMENTS, report);
    EnableItem(IDC_BLANK_HOLES, report);
    EnableItem(IDC_WHITE_SPACE, format == "Drilling Report");
    // the data set last refreshed for is this dialog's own, not one shared
    // by every well dialog of the process
    if (m_strDataset != m_strLastDataset) {
        m_strLastDataset = m_strDataset;
        RefreshNonSuperCtrlFlds();
    }
    return true;
}

CKvGuiSelectDlg* CKvGuiWellSelectsDlg::V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings)
{
    std::string format;
    if (auto* combo = Item<QComboBox>(IDC_DATE_FORMAT)) {
        if (combo->count() > 0 && combo->currentIndex() >= 0)
            format = combo->currentText().toStdString();
        if (format.empty())
            format = kDefaultDateFormat;
    }
    switch (buttonId) {
    case IDC_MORE: {
        auto* child = new CKvGuiWellMoreSelectsDlg(settings, m_strPrefix, this, true, true);
        child->SetDateFormat(format);
        return child;
    }
    case IDC_PRODUCTION: {
        auto* child = new CKvGuiWellProdSelectsDlg(settings, m_strPrefix, this, true, true);
        child->SetDateFormat(format);
        return child;
    }
    case IDC_DATA_TYPES:
        return new CKvGuiWellDataTypeSelectsDlg(settings, m_strPrefix, this, true, true);
    default:
        return nullptr;
    }
}

void CKvGuiWellSelectsDlg::OnChangeEditWeSstr()
{
    if (!GetDlgItemText(IDC_SEARCH).empty()) {
        EnableItem(IDC_SEARCH_SELECT, true);
        EnableItem(IDC_SEARCH_REJECT, true);
        const bool reject = IsDlgButtonChecked(IDC_SEARCH_REJECT);
        CheckDlgButton(IDC_SEARCH_SELECT, !reject);
        CheckDlgButton(IDC_SEARCH_REJECT, reject);
    } else {
        CheckDlgButton(IDC_SEARCH_SELECT, false);
        CheckDlgButton(IDC_SEARCH_REJECT, false);
        EnableItem(IDC_SEARCH_SELECT, false);
        EnableItem(IDC_SEARCH_REJECT, false);
    }
    // stand-alone this saves into the copy the dialog edits, merged on OK
    // only; embedded it writes through, as the host expects
    V_SaveData();
}

void CKvGuiWellSelectsDlg::OnComboSelchangeDateFormat()
{
    for (CKvGuiSelectDateSuperCtrl* date : {m_pSpudDate, m_pComplDate})
        if (date)
            date->ApplyDateFormat();
}
