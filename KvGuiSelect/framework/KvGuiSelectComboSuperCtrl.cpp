// The combo super-control: a value criterion whose distinct values load
// at the first drop-down, with the list dialog for several values.
#include "KvGuiSelectComboSuperCtrl.h"

#include "KvComboBoxExx.h"
#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvGuiListSel.h"
#include "KvGuiSelect_p.h"
#include "KvGuiSelectDlg.h"
#include "KvSettings.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

using kvselect::TrimBlanks;

const char* const CKvGuiSelectComboSuperCtrl::LIST_TEXT = "<LIST>";
const char* const CKvGuiSelectComboSuperCtrl::LOADING_TEXT = "Loading...";

CKvGuiSelectComboSuperCtrl::CKvGuiSelectComboSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int comboId,
                                                       int listButtonId, int selectRadioId, int rejectRadioId,
                                                       std::string column, std::string table,
                                                       std::string settingString)
    : CKvGuiSelectSuperCtrl(dialog, labelId, selectRadioId, rejectRadioId, std::move(column), std::move(table),
                            std::move(settingString))
    , m_nListButtonId(listButtonId)
    , m_nComboId(comboId)
{
    m_bListLoaded = false;
}

CKvGuiSelectComboSuperCtrl::~CKvGuiSelectComboSuperCtrl() = default;

bool CKvGuiSelectComboSuperCtrl::Initialize()
{
    if (m_pDialog && !m_pCombo) {
        auto* combo = new CComboBoxExx;
        if (combo->SubclassDlgItem(m_nComboId, m_pDialog))
            m_pCombo = combo;
        else
            delete combo;
    }
    if (m_pCombo && m_bStartQuery)
        m_pCombo->AddString(LOADING_TEXT);
    CKvSettings* s = Settings();
    bool on = false;
    std::vector<std::string> values;
    if (s && s->GetBoolean(Key("ON_OFF"), on) && on && s->GetVecString(Key(), values)) {
        m_vecItems = values;
        bool listFile = false;
        s->GetBoolean(Key("LIST_FILE\\ON_OFF"), listFile);
        ShowValues(listFile);
    }
    return CKvGuiSelectSuperCtrl::Initialize();
}

void CKvGuiSelectComboSuperCtrl::ShowValues(bool listFile)
{
    if (!m_pCombo)
        return;
    const QSignalBlocker block(m_pCombo);
    if (m_vecItems.size() >= 2 || listFile) {
        m_pCombo->SetWindowText(LIST_TEXT);
    } else if (m_vecItems.size() == 1) {
        m_pCombo->SetWindowText(m_vecItems.front());
        if (m_pCombo->GetWindowText().empty()) {
            const int at = m_pCombo->FindString(-1, m_vecItems.front());
            if (at >= 0)
                m_pCombo->setCurrentIndex(at);
        }
    }
}

std::string CKvGuiSelectComboSuperCtrl::V_BuildOrderBy()
{
    return " order by " + m_strColumnName;
}

std::string CKvGuiSelectComboSuperCtrl::V_BuildQuery()
{
    const std::string& c = m_strColumnName;
    auto part = [&c](const std::string& table) {
        return "SELECT DISTINCT " + c + " FROM " + table + " WHERE " + c + " IS NOT NULL ";
    };
    if (m_strTableName.find(';') == std::string::npos)
        return part(m_strTableName) + V_BuildOrderBy();
    std::string sql;
    size_t start = 0;
    for (;;) {
        const size_t end = m_strTableName.find(';', start);
        sql += (start ? " UNION (" : "(") + part(m_strTableName.substr(start, end - start)) + ")";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return sql + V_BuildOrderBy();
}

std::string CKvGuiSelectComboSuperCtrl::ResultKey() const
{
    CKvSettings* s = Settings();
    return (s ? s->GetLayerString() : std::string()) + "\\" + Prefix() + "\\" + m_strSettingString;
}

unsigned CKvGuiSelectComboSuperCtrl::DoQuery(void* record)
{
    auto* query = static_cast<CKvGuiSelectQueryData*>(record);
    if (!query)
        return 0xFFFFFFFEu;
    try {
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        mgr.Connect();
        mgr.Select(query->m_strSql);
        std::vector<std::string> values;
        values.reserve(mgr.NumberOfRows());
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            values.emplace_back(mgr.GetItem(r, 0));
        CKvGuiSelectDlg::GetQueryResults()->SetVecString(query->m_strResultKey, values);
        mgr.Disconnect();
        mgr.FreeData();
        query->m_strError.clear();
        return 0;
    } catch (const CKvException& e) {
        query->m_strError = e.GetErrorMessage(false, false);
        return 0xFFFFFFFEu;
    }
}

bool CKvGuiSelectComboSuperCtrl::FillData()
{
    if (m_bListLoaded || !m_pPendingQuery || !m_pCombo)
        return false;
    CKvSettings* results = CKvGuiSelectDlg::GetQueryResults();
    const std::string key = ResultKey();
    std::vector<std::string> values;
    if (!results->GetVecString(key, values))
        return false;
    ResetComboBox();
    if (m_pCombo->property(kvui::SORTED_PROPERTY).toBool()) {
        for (const std::string& value : values)
            m_pCombo->AddString(value);
    } else {
        // the whole list in one insertion; adding selects nothing and keeps
        // the text, as AddString does
        QStringList texts;
        texts.reserve(static_cast<int>(values.size()));
        for (const std::string& value : values)
            texts << QString::fromStdString(value);
        const QSignalBlocker block(m_pCombo);
        const std::string text = m_pCombo->GetWindowText();
        m_pCombo->addItems(texts);
        m_pCombo->setCurrentIndex(-1);
        m_pCombo->SetWindowText(text);
    }
    // one line of the combo's font each: the list lays out without
    // measuring every value (tens of thousands in a well list)
    if (auto* list = qobject_cast<QListView*>(m_pCombo->view()))
        list->setUniformItemSizes(true);
    kvselect::FitListWidth(m_pCombo, values, 5);
    m_bListLoaded = true;
    m_pPendingQuery.reset();
    results->Delete(key);
    return true;
}

void CKvGuiSelectComboSuperCtrl::ResetComboBox()
{
    if (!m_pCombo)
        return;
    const QSignalBlocker block(m_pCombo);
    const std::string text = TrimBlanks(m_pCombo->GetWindowText());
    m_pCombo->ResetContent();
    if (!text.empty())
        m_pCombo->SetWindowText(text);
}

void CKvGuiSelectComboSuperCtrl::LoadList()
{
    for (;;) {
        const bool gui = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (gui)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        m_pPendingQuery = std::make_unique<CKvGuiSelectQueryData>(V_BuildQuery(), ResultKey());
        DoQuery(m_pPendingQuery.get());
        const bool filled = FillData();
        if (gui)
            QApplication::restoreOverrideCursor();
        if (filled)
            return;
        // a failed load is shown, not swallowed, and may be tried again
        // now or at the next drop-down
        const std::string error = m_pPendingQuery ? m_pPendingQuery->m_strError : std::string();
        m_pPendingQuery.reset();
        const std::string caption = m_pDialog ? m_pDialog->windowTitle().toStdString() : std::string();
        if (kvui::ShowMessage("The list of " + m_strColumnName + " could not be loaded:\n" + error, caption,
                              KV_MB_RETRYCANCEL | KV_MB_ICONERROR) != KV_IDRETRY)
            return;
    }
}

bool CKvGuiSelectComboSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id == m_nComboId && m_nComboId) {
        switch (code) {
        case 1: // selection changed
        case 5: // edit changed
            m_bOn = true;
            if (m_bStartQuery)
                UpdateSelRej();
            break;
        case 4: // focus lost
            m_bOn = m_pCombo && !m_pCombo->GetWindowText().empty();
            if (m_bStartQuery)
                UpdateSelRej();
            break;
        case 7: // the list is about to open
            if (!m_bListLoaded && m_bStartQuery)
                LoadList();
            break;
        default:
            break;
        }
        return true;
    }
    if (id == m_nListButtonId && m_nListButtonId && code == 0) {
        OnListButton();
        return true;
    }
    return CKvGuiSelectSuperCtrl::ExecuteCommand(id, code);
}

void CKvGuiSelectComboSuperCtrl::OnListButton()
{
    CKvGuiListSel dlg(m_strColumnName, m_strTableName, m_pCombo, m_vecItems, CKvGuiListSel::IDD, nullptr);
    RunListDialog(dlg);
}

void CKvGuiSelectComboSuperCtrl::RunListDialog(CKvGuiListSel& dlg)
{
    std::string listFile;
    bool listFileOn = false;
    ReadListFile(listFile, listFileOn);
    dlg.SetListFileName(listFile);
    dlg.SetListFileFlag(listFileOn);
    dlg.SetEnableFileButtonFlag(m_bFileButton);
    if (dlg.DoModal() == kvui::IDOK) {
        listFileOn = dlg.GetListFileFlag();
        listFile = dlg.GetListFileName();
        if (m_pCombo)
            m_pCombo->setFocus();
        m_bOn = !m_vecItems.empty() || listFileOn;
        WriteListFile(listFile, listFileOn);
    }
    if (m_bStartQuery)
        UpdateSelRej();
}

void CKvGuiSelectComboSuperCtrl::AddStringToVector(CComboBoxExx* box, const std::string& value)
{
    m_vecItems.push_back(value);
    if (box)
        box->SetWindowText(m_vecItems.size() >= 2 ? std::string(LIST_TEXT) : value);
    m_bOn = true;
}

std::string CKvGuiSelectComboSuperCtrl::TrimmedText() const
{
    return m_pCombo ? TrimBlanks(m_pCombo->GetWindowText()) : std::string();
}

void CKvGuiSelectComboSuperCtrl::WriteValues(const std::vector<std::string>& values, int controlType)
{
    CKvSettings* s = Settings();
    if (!s)
        return;
    s->SetVecString(Key(), values);
    int type = 0;
    if (!s->GetInteger(Key("CONTROL_TYPE"), type))
        s->SetInteger(Key("CONTROL_TYPE"), controlType);
    s->SetInteger(Key("TYPE"), 6);
}

bool CKvGuiSelectComboSuperCtrl::OnOK()
{
    const std::string text = TrimmedText();
    if (!text.empty()) {
        m_bOn = true;
        if (text != LIST_TEXT)
            m_vecItems = {text};
        WriteValues(m_vecItems, 1);
    } else {
        m_bOn = false;
    }
    return CKvGuiSelectSuperCtrl::OnOK();
}

void CKvGuiSelectComboSuperCtrl::OnClear()
{
    if (m_pCombo) {
        const QSignalBlocker block(m_pCombo);
        m_pCombo->SetWindowText("");
    }
    m_vecItems.clear();
    CKvGuiSelectSuperCtrl::OnClear();
}

void CKvGuiSelectComboSuperCtrl::V_SetBkColor(const QColor& color, bool redraw)
{
    if (m_pCombo)
        m_pCombo->SetBkColor(color, redraw);
}

void CKvGuiSelectComboSuperCtrl::V_SetTextColor(const QColor& color, bool redraw)
{
    if (m_pCombo)
        m_pCombo->SetTextColor(color, redraw);
}

bool CKvGuiSelectComboSuperCtrl::V_Update()
{
    m_bListLoaded = false;
    if (m_bStartQuery)
        ResetComboBox();
    return true;
}
