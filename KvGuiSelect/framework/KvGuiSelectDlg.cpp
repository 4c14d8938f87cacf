// The selection dialog base: construction in both modes, routing of the
// controls' notifications to the super-controls, OK, Cancel and Clear, the
// data set and owner, and the trace file.
#include "KvGuiSelectDlg.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSelectSuperCtrl.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "ora_ident.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <sstream>

namespace {

const char* const TRACE_FILE = "output\\ZVDebug.log";

// The trace of every routed notification is a debugging aid: written only
// while the log level lets debug lines through.
bool DebugTraceOn()
{
    std::string options;
    if (!CKvLog::GetConfigParams(options))
        return false;
    std::istringstream in(options);
    int level = 0;
    return (in >> level) && CKvLog::IsWritten(level, KVLOG_DEBUG);
}

const char* ActionLabel(int code)
{
    switch (code) {
    case 0:
        return "button";
    case 1:
        return "list box";
    case -1:
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
    case 43: case 44: case 57:
        return "Combo Box";
    case 256: case 307: case 512: case 768: case 1024: case 1280: case 1281: case 1537: case 1538:
        return "Edit control";
    case -759: case -758: case -757: case -756: case -755: case -754: case -753: case -8: case -7:
    case 5176585: case 5176590: case 5176591: case 5177336: case 5177337:
        return "Date and Time Picker Notifications";
    default:
        return nullptr;
    }
}

} // namespace

CKvSettings CKvGuiSelectDlg::m_cQueryResults;

CKvGuiSelectQueryData::CKvGuiSelectQueryData(std::string sql, std::string resultKey)
    : m_strResultKey(std::move(resultKey))
    , m_strSql(std::move(sql))
{
}

CKvGuiSelectQueryData::~CKvGuiSelectQueryData() = default;

CKvGuiSelectDlg::CKvGuiSelectDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                                 QWidget* parent, bool standAlone, E_DATASET_INDEX index, bool child)
    : kvui::KvDialog(resource, parent)
    , m_bChild(child)
    , m_strPrefix(std::move(prefix))
    , m_bStandAlone(standAlone)
    , m_pCallerSettings(settings)
    , m_eDatasetIndex(index)
{
    // stand-alone edits a copy of the user set, merged into the caller's
    // settings on OK only, so that Cancel undoes every change
    if (standAlone && settings) {
        m_pCopy.reset(settings->GetSettingsSubset(m_strPrefix + "\\"));
        m_pSettings = m_pCopy.get();
    } else {
        m_pSettings = settings;
    }
    m_strDataset = ReadDataset();
    m_strOwner = CKvDbDatasetSet::GetDSOwner(m_eDatasetIndex, m_strDataset);
    if (standAlone) {
        // the templates are fixed-size pages; stand-alone they may grow
        setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
        setMinimumSize(size());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setSizeGripEnabled(true);
    } else {
        setWindowFlags(Qt::Widget);
        setMinimumSize(size());
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

CKvGuiSelectDlg::~CKvGuiSelectDlg()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        delete c;
    m_vecSuperCtrls.clear();
}

std::string CKvGuiSelectDlg::ReadDataset() const
{
    // the name goes into list statements: one that is no plain identifier
    // is not used
    std::string dataset;
    if (!m_pSettings || !m_pSettings->GetString(m_strPrefix + "\\DATASET", dataset))
        return std::string();
    if (!IsUsableName(dataset)) {
        CKvLog::Output("The data set name \"" + dataset + "\" of " + m_strPrefix + " is not usable; none is used",
                       KVLOG_SYSTEM, false);
        return std::string();
    }
    return dataset;
}

bool CKvGuiSelectDlg::IsUsableName(const std::string& name)
{
    return kvora::IsPlainIdentifier(name);
}

void CKvGuiSelectDlg::AddSuperCtrl(CKvGuiSelectSuperCtrl* control)
{
    if (control)
        m_vecSuperCtrls.push_back(control);
}

bool CKvGuiSelectDlg::OnInitDialog()
{
    m_titleFont = QFont(QStringLiteral("Times New Roman"));
    m_titleFont.setPixelSize(20);
    m_titleFont.setWeight(QFont::Normal);
    m_titleFont.setStyleHint(QFont::Serif);
    if (QWidget* title = GetDlgItem(IDC_TITLE)) {
        if (m_bStandAlone) {
            title->setEnabled(false);
            title->hide();
        } else {
            title->setFont(m_titleFont);
        }
    }
    if (GetDlgItem(IDC_WILDCARD_NOTE))
        SetDlgItemText(IDC_WILDCARD_NOTE, "Use asterisk'*' for the wildcard");
    m_strTraceFile = TRACE_FILE;
    CKvMisc::WriteLogMsg(m_strTraceFile, windowTitle().left(99).toStdString(), 0);
    return true;
}

bool CKvGuiSelectDlg::Initialize()
{
    m_bSuperCtrlsAdded = true;
    if (m_bStandAlone)
        return InitSuperCtrls();
    ShowItem(kvui::IDOK, false);
    ShowItem(kvui::IDCANCEL, false);
    ShowItem(IDC_CLEAR, false);
    // activated before its window first showed: the activation takes effect now
    if (m_bActivated && !m_bInitialised)
        InitSuperCtrls();
    return true;
}

bool CKvGuiSelectDlg::InitSuperCtrls()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        if (!c->Initialize())
            return false;
    m_bInitialised = true;
    return true;
}

void CKvGuiSelectDlg::OnActivateDlg()
{
    m_bActivated = true;
    // the super-controls are added when the window first shows (OnInitDialog):
    // until then there is nothing to initialise, and Initialize does it
    if (m_bSuperCtrlsAdded && !m_bInitialised)
        InitSuperCtrls();
}

void CKvGuiSelectDlg::Trace(const std::string& text)
{
    if (!DebugTraceOn())
        return;
    m_strTraceFile = TRACE_FILE;
    CKvMisc::WriteLogMsg(m_strTraceFile, text, 0);
}

bool CKvGuiSelectDlg::IsValidAction(int code)
{
    const char* label = ActionLabel(code);
    Trace(windowTitle().toStdString() + "-IsValidAction(Code)=" + (label ? label : "unknown"));
    return label != nullptr;
}

bool CKvGuiSelectDlg::PreDispatch(int id, int code)
{
    // nothing is routed, not even OK and Cancel, before every super-control
    // has initialised
    if (!m_bInitialised)
        return false;
    // an edit control reports its change and focus loss in its own numbers
    QWidget* w = GetDlgItem(id);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
        if (code == kvui::nc::EditChange)
            code = EN_CHANGE;
        else if (code == kvui::nc::KillFocus)
            code = EN_KILLFOCUS;
    }
    Trace(windowTitle().toStdString() + "-OnCmdMsg for ID= " + std::to_string(id));
    if (!IsValidAction(code))
        return false;
    // the dialog's own handlers (OK and Cancel among them) come first
    if (HasHandler(id, code == EN_CHANGE ? kvui::nc::EditChange : code))
        return true;
    OnCmdMsg(id, code);
    return false;
}

bool CKvGuiSelectDlg::OnCmdMsg(int id, int code)
{
    if (!m_bInitialised)
        return false;
    if (id == IDC_CLEAR && code == 0)
        V_ClearData();
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        if (c->ExecuteCommand(id, code))
            return true;
    return false;
}

bool CKvGuiSelectDlg::V_IsAnyQualifierFilled()
{
    return std::any_of(m_vecSuperCtrls.begin(), m_vecSuperCtrls.end(),
                       [](CKvGuiSelectSuperCtrl* c) { return c->IsOn(); });
}

void CKvGuiSelectDlg::V_SetDataset(const std::string& dataset)
{
    if (!IsUsableName(dataset)) {
        CKvLog::Output("The data set name \"" + dataset + "\" is not usable; the data set stays " + m_strDataset,
                       KVLOG_SYSTEM, false);
        return;
    }
    m_strDataset = dataset;
    if (m_pSettings)
        m_pSettings->SetString(m_strPrefix + "\\DATASET", dataset);
    m_strOwner = CKvDbDatasetSet::GetDSOwner(m_eDatasetIndex, dataset);
}

void CKvGuiSelectDlg::V_SaveData()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        c->OnOK();
}

void CKvGuiSelectDlg::V_ClearData()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        if (!c->GetReadOnly())
            c->OnClear();
}

bool CKvGuiSelectDlg::V_UpdateSelDlg(std::string)
{
    return true;
}

void CKvGuiSelectDlg::OnOK()
{
    V_SaveData();
    if (m_pCopy && m_pCallerSettings)
        m_pCallerSettings->MergeSettingsSubset(m_strPrefix, m_pCopy.get());
    KvDialog::OnOK();
}

void CKvGuiSelectDlg::OnCancel()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        c->OnCancel();
    KvDialog::OnCancel();
}

void CKvGuiSelectDlg::UpdateSelectDlgRadioButton()
{
    for (CKvGuiSelectSuperCtrl* c : m_vecSuperCtrls)
        c->UpdateSelRej();
}

std::string CKvGuiSelectDlg::GetOpTable(bool withOwner)
{
    const std::string table = "GULF_MEXICO_OPERATORS";
    if (!withOwner)
        return table;
    return CKvDbDatasetSet::GetDSOwner(DSI_LEH, "GULF_MEXICO") + "." + table;
}

void CKvGuiSelectDlg::BuildMultiDatasetTable(CKvSettings* settings, E_Layer, E_DATASET_INDEX index, std::string,
                                             std::string suffix, std::string& tables, std::string& plainTables)
{
    std::string post = m_strPrefix.substr(0, m_strPrefix.find('\\'));
    if (m_strPrefix.empty()) {
        std::vector<std::string> posts;
        post = settings && settings->GetVecString("POST_LIST", posts) && !posts.empty() ? posts.front() : "Post#1";
    }
    std::vector<std::string> sets;
    if (settings)
        settings->GetVecString(post + "\\USET_LIST", sets);
    bool missing = sets.empty();
    if (!missing) {
        tables.clear();
        plainTables.clear();
        for (const std::string& u : sets) {
            std::string dataset = m_strDataset;
            // an unusable name counts as missing
            if (!settings->GetString(post + "\\" + u + "\\DATASET", dataset) || !IsUsableName(dataset)) {
                missing = true;
                continue;
            }
            const std::string owner = CKvDbDatasetSet::GetDSOwner(index, dataset);
            // the owner goes into the list statements as well
            if (!IsUsableName(owner)) {
                missing = true;
                continue;
            }
            m_strOwner = owner;
            const std::string separator = tables.empty() ? "" : ";";
            tables += separator + owner + "." + dataset + suffix;
            plainTables += separator + owner + "." + dataset;
        }
    }
    if (!missing)
        return;
    m_strDataset = CKvDbDatasetSet::S_GetGlobalDataset();
    m_strOwner = CKvDbDatasetSet::S_GetGlobalOwner();
    tables = IsUsableName(m_strOwner) && IsUsableName(m_strDataset) ? m_strOwner + "." + m_strDataset + suffix
                                                                   : std::string();
}

CKvSettings* CKvGuiSelectDlg::GetQueryResults()
{
    return &m_cQueryResults;
}

CZVGuiSelectDlg::CZVGuiSelectDlg(CKvSettings* settings, std::string prefix, const kvui::DialogResource& resource,
                                 QWidget* parent, bool standAlone, E_DATASET_INDEX, bool child)
    : CKvGuiSelectDlg(settings, std::move(prefix), resource, parent, standAlone, DSI_FIELD_HDR, child)
{
}

CZVGuiSelectDlg::~CZVGuiSelectDlg() = default;
