// The area, block and extension super-control.
#include "KvGuiSelectABESuperCtrl.h"

#include "KvAreaComboBox.h"
#include "KvComboBoxExx.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvGuiBlkExtDlg.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSelect_p.h"
#include "KvNeighborBlocks.h"
#include "KvSettings.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <iterator>

using kvselect::TrimBlanks;

namespace {

const char* const LIST_TEXT = CKvGuiSelectComboSuperCtrl::LIST_TEXT;

} // namespace

const char* const CKvGuiSelectABESuperCtrl::AREA_NAME_ENTRY = " -AREA NAME-";
const char* const CKvGuiSelectABESuperCtrl::AREA_CODE_ENTRY = " -AREA CODE-";
const char* const CKvGuiSelectABESuperCtrl::MMS_CODE_ENTRY = " -MMS CODE-";

CKvGuiSelectABESuperCtrl::CKvGuiSelectABESuperCtrl() = default;

CKvGuiSelectABESuperCtrl::CKvGuiSelectABESuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int areaComboId,
                                                   int blockComboId, int listButtonId, int selectRadioId,
                                                   int rejectRadioId, std::string dataSetName,
                                                   std::string settingString, std::string owner)
    : CKvGuiSelectSuperCtrl(dialog, labelId, selectRadioId, rejectRadioId, "N/A", "N/A", std::move(settingString))
    , m_strOwner(std::move(owner))
    , m_nAreaComboId(areaComboId)
    , m_nBlockComboId(blockComboId)
    , m_nListButtonId(listButtonId)
    , m_strDataSetName(std::move(dataSetName))
{
    const std::string tables = m_strOwner + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    m_strAreaTable = tables + "_CONNAM2";
    m_strBlockTable = tables + "_LBI";
}

CKvGuiSelectABESuperCtrl::~CKvGuiSelectABESuperCtrl() = default;

void CKvGuiSelectABESuperCtrl::SetOwnerString(std::string owner)
{
    m_strOwner = std::move(owner);
}

bool CKvGuiSelectABESuperCtrl::ModeOfEntry(const std::string& text, Mode& mode)
{
    if (text == AREA_NAME_ENTRY)
        mode = MODE_AREA_NAME;
    else if (text == AREA_CODE_ENTRY)
        mode = MODE_AREA_CODE;
    else if (text == MMS_CODE_ENTRY)
        mode = MODE_MMS_CODE;
    else
        return false;
    return true;
}

const char* CKvGuiSelectABESuperCtrl::EntryOf(const std::string& areaOption)
{
    if (areaOption == "stcode")
        return AREA_CODE_ENTRY;
    if (areaOption == "areaname")
        return AREA_NAME_ENTRY;
    return MMS_CODE_ENTRY;
}

std::string CKvGuiSelectABESuperCtrl::DialogColumn(const std::string& areaOption)
{
    // the block dialog knows its columns without the table alias
    return areaOption.rfind("c.", 0) == 0 ? areaOption.substr(2) : areaOption;
}

std::string CKvGuiSelectABESuperCtrl::V_AreaOptionOf(Mode mode) const
{
    switch (mode) {
    case MODE_AREA_NAME:
        return "areaname";
    case MODE_AREA_CODE:
        return "stcode";
    case MODE_MMS_CODE:
        break;
    }
    return "area_abbr";
}

std::string CKvGuiSelectABESuperCtrl::V_BuildAreaQuery(Mode mode) const
{
    if (!kvora::IsPlainIdentifier(m_strAreaTable, true))
        return std::string();
    auto entries = [](const char* first, const char* second) {
        return std::string("select '") + first + "' from dual union select '" + second + "' from dual union ";
    };
    switch (mode) {
    case MODE_AREA_NAME:
        return entries(AREA_CODE_ENTRY, MMS_CODE_ENTRY) + "select distinct areaname from " + m_strAreaTable;
    case MODE_AREA_CODE:
        return entries(AREA_NAME_ENTRY, MMS_CODE_ENTRY) + "select distinct stcode from " + m_strAreaTable;
    case MODE_MMS_CODE:
        break;
    }
    return entries(AREA_NAME_ENTRY, AREA_CODE_ENTRY) + "select distinct area_abbr from " + m_strAreaTable +
           " where area_abbr is not null";
}

std::string CKvGuiSelectABESuperCtrl::V_BuildBlockQuery(const std::string& area) const
{
    if (!kvora::IsPlainIdentifier(m_strAreaTable, true) || !kvora::IsPlainIdentifier(m_strBlockTable, true))
        return std::string();
    // the statement text is all the data manager takes: the area text goes
    // in as a quoted literal
    const std::string value = kvora::QuoteLiteral(area);
    std::string condition;
    // "in", not "=": an area name of two rows would fail the statement
    if (m_strAreaOption == "areaname")
        condition = "areacode in (select stcode from " + m_strAreaTable + " where areaname = " + value + ")";
    else if (m_strAreaOption == "stcode")
        condition = "areacode = " + value;
    else
        condition = "areacode in (select stcode from " + m_strAreaTable + " where area_abbr = " + value + ")";
    return "select " + kvselect::BlockNameSql("lbnum||lbext", "areacode") + " from " + m_strBlockTable + " where " +
           condition + " order by to_number(lbnum)";
}

void CKvGuiSelectABESuperCtrl::V_initializeDialog()
{
    m_pBlockDlg = std::make_unique<CKvGuiBlkExtDlg>(nullptr);
}

void CKvGuiSelectABESuperCtrl::SetComboText(CComboBoxExx* combo, const std::string& text)
{
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->SetWindowText(text);
}

void CKvGuiSelectABESuperCtrl::ResetCombo(CComboBoxExx* combo)
{
    if (!combo)
        return;
    const QSignalBlocker block(combo);
    combo->ResetContent();
}

bool CKvGuiSelectABESuperCtrl::Initialize()
{
    if (!m_pBlockDlg)
        V_initializeDialog();
    for (auto [id, combo] : {std::pair{m_nAreaComboId, &m_pAreaCombo}, std::pair{m_nBlockComboId, &m_pBlockCombo}}) {
        if (*combo || !m_pDialog)
            continue;
        auto* box = new CComboBoxExx;
        if (box->SubclassDlgItem(id, m_pDialog))
            *combo = box;
        else
            delete box;
    }
    CKvSettings* s = Settings();
    std::string option;
    if (s)
        s->GetString(Key("AREA_OPTION"), option);
    SetComboText(m_pAreaCombo, EntryOf(option));
    OnSelchangeArenamCombo(true);
    bool on = false;
    if (s && s->GetBoolean(Key("ON_OFF"), on) && on) {
        bool listFile = false;
        s->GetBoolean(Key("LIST_FILE\\ON_OFF"), listFile);
        InitializeFromSettings(Key("AREA_LIST"), m_vecAreas, true);
        InitializeFromSettings(Key("BEXT_LIST"), m_vecBlocks, false);
        // lists of different lengths: a missing block is the whole area
        m_vecBlocks.resize(m_vecAreas.size());
        if (listFile) {
            SetComboText(m_pAreaCombo, LIST_TEXT);
            SetComboText(m_pBlockCombo, LIST_TEXT);
        }
    }
    if (s && s->GetString(Key("AREA_OPTION"), option))
        m_strAreaOption = option;
    return CKvGuiSelectSuperCtrl::Initialize();
}

void CKvGuiSelectABESuperCtrl::InitializeFromSettings(const std::string& key, std::vector<std::string>& list,
                                                      bool areaList)
{
    CKvSettings* s = Settings();
    if (!s || !s->GetVecString(key, list))
        return;
    CComboBoxExx* combo = areaList ? m_pAreaCombo : m_pBlockCombo;
    if (list.size() >= 2)
        SetComboText(combo, LIST_TEXT);
    else if (list.size() == 1)
        SetComboText(combo, list.front());
}

void CKvGuiSelectABESuperCtrl::OnSelchangeArenamCombo(bool fromEdit)
{
    SwitchModeOrListBlocks(fromEdit, true);
}

void CKvGuiSelectABESuperCtrl::SwitchModeOrListBlocks(bool fromEdit, bool focusToBlocks)
{
    if (!m_pAreaCombo || !m_pBlockCombo)
        return;
    std::string text = m_pAreaCombo->GetWindowText();
    if (!fromEdit && m_pAreaCombo->count() > 0) {
        int at = m_pAreaCombo->currentIndex();
        // nothing chosen: the entry the text names (as the type-ahead
        // chooses it), else the first
        if (at < 0)
            at = std::max(m_pAreaCombo->FindStringExact(-1, text), 0);
        text = m_pAreaCombo->itemText(at).toStdString();
    }
    const std::string blockText = m_pBlockCombo->GetWindowText();
    m_pBlockCombo->setEnabled(true);
    ResetCombo(m_pBlockCombo);
    Mode mode = MODE_MMS_CODE;
    if (ModeOfEntry(text, mode)) {
        if (m_pDialog)
            m_pDialog->SetDlgItemText(m_nFirstId, mode == MODE_AREA_NAME   ? V_GetAreanameLabel()
                                                  : mode == MODE_AREA_CODE ? V_GetAreacodeLabel()
                                                                           : V_GetMMSLabel());
        m_strAreaQuery = V_BuildAreaQuery(mode);
        m_strAreaOption = V_AreaOptionOf(mode);
        AddListToCombo(m_nAreaComboId, true);
        return;
    }
    m_vecAreas.clear();
    m_vecBlocks.clear();
    m_strBlockQuery = V_BuildBlockQuery(text);
    AddListToCombo(m_nBlockComboId, false);
    SetComboText(m_pBlockCombo, blockText);
    if (blockText.empty())
        PutHeldBlockBack(text);
    m_strListedArea = text;
    m_strListedOption = m_strAreaOption;
    m_strHeldBlock.clear();
    if (focusToBlocks)
        SetFocusToBextCombo();
}

void CKvGuiSelectABESuperCtrl::HoldBlock()
{
    const std::string block = m_pBlockCombo ? TrimBlanks(m_pBlockCombo->GetWindowText()) : std::string();
    if (!block.empty() && block != LIST_TEXT && !m_strListedArea.empty())
        m_strHeldBlock = block;
}

void CKvGuiSelectABESuperCtrl::PutHeldBlockBack(const std::string& area)
{
    // Departs from emptying the block with every edit of the area: the
    // block is kept when the area is named again another way (a naming of
    // it or of it with its additions) and still has that block.
    if (m_strHeldBlock.empty() || !m_pBlockCombo || m_pBlockCombo->FindStringExact(-1, m_strHeldBlock) < 0)
        return;
    const std::set<std::string> held = AreaCodesOf(m_strListedArea, m_strListedOption);
    const std::set<std::string> now = AreaCodesOf(area, m_strAreaOption);
    std::vector<std::string> shared;
    std::set_intersection(held.begin(), held.end(), now.begin(), now.end(), std::back_inserter(shared));
    if (!shared.empty())
        SetComboText(m_pBlockCombo, m_strHeldBlock);
}

std::set<std::string> CKvGuiSelectABESuperCtrl::AreaCodesOf(const std::string& area,
                                                            const std::string& areaOption) const
{
    const std::string column = DialogColumn(areaOption);
    if (!kvora::IsPlainIdentifier(m_strAreaTable, true) ||
        (column != "areaname" && column != "stcode" && column != "area_abbr"))
        return {};
    std::set<std::string> codes;
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select("select stcode from " + m_strAreaTable + " where " + column + " = " + kvora::QuoteLiteral(area));
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            codes.insert(mgr.GetItem(r, 0));
        mgr.FreeData();
        mgr.Disconnect();
    } catch (const CKvException&) {
        // not known: no block is put back
        codes.clear();
        if (mgr.IsConnected())
            mgr.Disconnect();
    }
    return codes;
}

void CKvGuiSelectABESuperCtrl::AddListToCombo(int controlId, bool areaList)
{
    CComboBoxExx* combo = controlId == m_nAreaComboId ? m_pAreaCombo : m_pBlockCombo;
    const std::string& sql = areaList ? m_strAreaQuery : m_strBlockQuery;
    const std::string caption = m_pDialog ? m_pDialog->windowTitle().toStdString() : std::string();
    // a table name that is no plain name runs no statement
    if (sql.empty()) {
        kvui::ShowMessage("The area and block tables " + m_strAreaTable + " and " + m_strBlockTable +
                              " cannot be used in a query.",
                          caption, KV_MB_OK);
        // no mode entry stays behind as the text, which OK would take for an area
        ResetCombo(combo);
        if (m_pDialog)
            m_pDialog->EnableItem(m_nListButtonId, false);
        return;
    }
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        mgr.Select(sql);
        std::vector<std::string> rows;
        for (int r = 0; r < mgr.NumberOfRows(); ++r)
            rows.emplace_back(mgr.GetItem(r, 0));
        if (combo) {
            const QSignalBlocker block(combo);
            combo->ResetContent();
            for (const std::string& row : rows)
                combo->AddString(row);
            kvselect::FitListWidth(combo, rows, 3);
        }
        mgr.FreeData();
        mgr.Disconnect();
        if (m_pDialog)
            m_pDialog->EnableItem(m_nListButtonId, true);
    } catch (const CKvException& e) {
        kvui::ShowMessage(e.GetErrorMessage(true, true), caption, KV_MB_OK);
        mgr.FreeData();
        mgr.Disconnect();
        ResetCombo(combo);
        if (m_pDialog)
            m_pDialog->EnableItem(m_nListButtonId, false);
    }
}

bool CKvGuiSelectABESuperCtrl::SetFocusToBextCombo()
{
    if (!m_pAreaCombo || !m_pBlockCombo)
        return false;
    std::string area = m_pAreaCombo->GetWindowText();
    if (m_pAreaCombo->FindStringExact(-1, area) < 0) {
        // blanks inside a name typed are taken as one: the area shows as
        // its list names it
        const int found = m_pAreaCombo->FindStringExact(-1, kvselect::SingleBlanks(area));
        if (found < 0 || area.find(' ') == std::string::npos) {
            SetComboText(m_pBlockCombo, std::string());
            return false;
        }
        area = m_pAreaCombo->itemText(found).toStdString();
        SetComboText(m_pAreaCombo, area);
    }
    if (!m_pBlockCombo->GetWindowText().empty())
        return false;
    int start = 0, end = 0;
    m_pAreaCombo->GetEditSel(start, end);
    if (start == end || (start == 0 && end == static_cast<int>(QString::fromStdString(area).size()))) {
        m_pBlockCombo->setFocus();
        return true;
    }
    SetComboText(m_pBlockCombo, std::string());
    return false;
}

void CKvGuiSelectABESuperCtrl::OnEditchangeArenamCombo()
{
    m_vecAreas.clear();
    m_vecBlocks.clear();
    if (!m_pBlockCombo)
        return;
    HoldBlock();
    m_pBlockCombo->setEnabled(true);
    ResetCombo(m_pBlockCombo);
    if (!SetFocusToBextCombo())
        return;
    const int at = m_pAreaCombo->currentIndex();
    m_strHandledChoice = at >= 0 ? m_pAreaCombo->itemText(at).toStdString() : m_pAreaCombo->GetWindowText();
    m_bChoiceHandled = true;
    QTimer::singleShot(0, m_pAreaCombo, [this] { m_bChoiceHandled = false; });
    OnSelchangeArenamCombo(false);
}

bool CKvGuiSelectABESuperCtrl::TakeTypedArea()
{
    if (!m_pAreaCombo || !m_pBlockCombo)
        return false;
    const std::string text = kvselect::SingleBlanks(m_pAreaCombo->GetWindowText());
    Mode mode = MODE_MMS_CODE;
    if (text.empty() || text == LIST_TEXT || ModeOfEntry(text, mode) || m_pAreaCombo->FindStringExact(-1, text) >= 0)
        return false;
    switch (CKvAreaComboBox::S_ModeNaming(m_strAreaTable, text)) {
    case CKvAreaComboBox::MODE_AREA_CODE: mode = MODE_AREA_CODE; break;
    case CKvAreaComboBox::MODE_AREA_NAME: mode = MODE_AREA_NAME; break;
    case CKvAreaComboBox::MODE_MMS_CODE: mode = MODE_MMS_CODE; break;
    default: return false;
    }
    if (V_AreaOptionOf(mode) == m_strAreaOption)
        return false;
    // as the block dialog's area combo takes a code, a name or an MMS code
    const std::string block = m_pBlockCombo->GetWindowText();
    SetComboText(m_pAreaCombo, mode == MODE_AREA_NAME   ? AREA_NAME_ENTRY
                               : mode == MODE_AREA_CODE ? AREA_CODE_ENTRY
                                                        : MMS_CODE_ENTRY);
    OnSelchangeArenamCombo(true);
    const int found = m_pAreaCombo->FindStringExact(-1, text);
    SetComboText(m_pAreaCombo, found >= 0 ? m_pAreaCombo->itemText(found).toStdString() : text);
    SwitchModeOrListBlocks(true, false);
    if (!block.empty())
        SetComboText(m_pBlockCombo, block);
    return true;
}

void CKvGuiSelectABESuperCtrl::OnKillfocusArenamCombo()
{
    TakeTypedArea();
    if (m_pAreaCombo && m_pBlockCombo && m_pAreaCombo->GetWindowText() == LIST_TEXT)
        m_pBlockCombo->setEnabled(false);
}

bool CKvGuiSelectABESuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != 0 && id == m_nAreaComboId) {
        if (code == 5) { // edit changed
            m_bOn = true;
            UpdateSelRej();
            OnEditchangeArenamCombo();
        } else if (code == 1) { // selection changed
            m_bOn = true;
            UpdateSelRej();
            // a choice from the list that its edit change already took (the
            // list may since have been refilled) is not taken twice
            const int at = m_pAreaCombo ? m_pAreaCombo->currentIndex() : -1;
            const bool taken = m_bChoiceHandled && (at < 0 || m_pAreaCombo->itemText(at).toStdString() ==
                                                                  m_strHandledChoice);
            m_bChoiceHandled = false;
            if (!taken) {
                HoldBlock();
                ResetCombo(m_pBlockCombo);
                OnSelchangeArenamCombo(false);
            }
        } else if (code == 4) { // focus lost
            m_bOn = m_pAreaCombo && !m_pAreaCombo->GetWindowText().empty();
            UpdateSelRej();
            OnKillfocusArenamCombo();
        }
        return true;
    }
    if (id != 0 && id == m_nBlockComboId)
        return true;
    if (id != 0 && id == m_nListButtonId && code == 0) {
        OnListButton();
        return true;
    }
    return CKvGuiSelectSuperCtrl::ExecuteCommand(id, code);
}

void CKvGuiSelectABESuperCtrl::OnListButton()
{
    std::string listFile;
    bool listFileOn = false;
    ReadListFile(listFile, listFileOn);
    if (!m_pBlockDlg)
        V_initializeDialog();
    m_pBlockDlg->SetSqlStatement(m_strAreaQuery);
    m_pBlockDlg->SetFieldString(DialogColumn(m_strAreaOption));
    m_pBlockDlg->SetTableName(m_strAreaTable);
    const std::string area = m_pAreaCombo ? m_pAreaCombo->GetWindowText() : std::string();
    const std::string block = m_pBlockCombo ? m_pBlockCombo->GetWindowText() : std::string();
    if (area != LIST_TEXT) {
        m_vecAreas.clear();
        m_vecBlocks.clear();
        if (!area.empty() || !block.empty()) {
            m_vecAreas.push_back(area);
            m_vecBlocks.push_back(block);
        } else {
            listFileOn = false;
        }
    }
    m_selection = {m_vecAreas, m_vecBlocks};
    m_pBlockDlg->SetType(m_selection, m_strOwner);
    m_pBlockDlg->SetListFileName(listFile);
    m_pBlockDlg->SetListFileFlag(listFileOn);
    if (m_pBlockDlg->DoModal() == kvui::IDOK) {
        const std::string field = m_pBlockDlg->GetFieldString();
        if (field != DialogColumn(m_strAreaOption)) {
            m_strAreaOption = field;
            SetComboText(m_pAreaCombo, EntryOf(field));
            OnSelchangeArenamCombo(true);
        }
        if (m_pAreaCombo)
            m_pAreaCombo->setFocus();
        m_vecAreas = m_selection.first;
        m_vecBlocks = m_selection.second;
        m_vecBlocks.resize(m_vecAreas.size());
        if (CNeighborBlocks* neighbors = m_pBlockDlg->GetNeighborBlockPointer())
            neighbors->InsertMapToTable(m_pBlockDlg->GetNeighborRel());
        listFileOn = m_pBlockDlg->GetListFileFlag();
        listFile = m_pBlockDlg->GetListFileName();
        if (m_vecAreas.size() >= 2 || listFileOn) {
            SetComboText(m_pAreaCombo, LIST_TEXT);
            SetComboText(m_pBlockCombo, LIST_TEXT);
            if (m_pBlockCombo)
                m_pBlockCombo->setEnabled(false);
            m_bOn = true;
        } else if (m_vecAreas.size() == 1) {
            SetComboText(m_pAreaCombo, m_vecAreas.front());
            SetComboText(m_pBlockCombo, m_vecBlocks.front());
            m_bOn = true;
        } else {
            ResetCombo(m_pBlockCombo);
            SetComboText(m_pAreaCombo, std::string());
            m_bOn = false;
        }
        WriteListFile(listFile, listFileOn);
    }
    UpdateSelRej();
}

bool CKvGuiSelectABESuperCtrl::OnOK()
{
    TakeTypedArea();
    const std::string area = kvselect::SingleBlanks(m_pAreaCombo ? m_pAreaCombo->GetWindowText() : std::string());
    const std::string block = TrimBlanks(m_pBlockCombo ? m_pBlockCombo->GetWindowText() : std::string());
    CKvSettings* s = Settings();
    if (area.empty() && block.empty()) {
        m_bOn = false;
    } else {
        m_bOn = true;
        if (area != LIST_TEXT) {
            m_vecAreas = {area};
            m_vecBlocks = {block};
        }
        if (s) {
            s->SetVecString(Key("AREA_LIST"), m_vecAreas);
            s->SetVecString(Key("BEXT_LIST"), m_vecBlocks);
            s->SetInteger(Key("TYPE"), 6);
            s->SetInteger(Key("CONTROL_TYPE"), 9);
            s->SetString(Key("AREA_OPTION"), m_strAreaOption);
        }
    }
    return CKvGuiSelectSuperCtrl::OnOK();
}

std::string CKvGuiSelectABESuperCtrl::UnknownAreaOrBlock() const
{
    const std::string column = DialogColumn(m_strAreaOption);
    const char* const naming = column == "areaname" ? "area names" : column == "stcode" ? "area codes" : "MMS codes";
    for (size_t i = 0; i < m_vecAreas.size(); ++i) {
        const std::string area = kvselect::SingleBlanks(m_vecAreas[i]);
        const std::string block = i < m_vecBlocks.size() ? TrimBlanks(m_vecBlocks[i]) : std::string();
        // a pattern names no one area
        if (area.empty() || area.find('*') != std::string::npos)
            continue;
        const std::set<std::string> codes = AreaCodesOf(area, m_strAreaOption);
        if (codes.empty())
            return "There is no area \"" + area + "\" among the " + naming + ".";
        if (CKvDbUtil::S_IsWholeAreaBlock(block) || !kvora::IsPlainIdentifier(m_strBlockTable, true))
            continue;
        // the block with its list suffix ("12-L") or without it
        const size_t dash = block.find('-');
        const std::string number = dash != std::string::npos && dash > 0 ? block.substr(0, dash) : block;
        std::string in;
        for (const std::string& code : codes)
            in += (in.empty() ? "" : ", ") + kvora::QuoteLiteral(code);
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        int found = -1;
        try {
            mgr.Connect();
            mgr.Select("select count(*) from " + m_strBlockTable + " where areacode in (" + in +
                       ") and lbnum || lbext = " + kvora::QuoteLiteral(number));
            if (mgr.NumberOfRows() > 0)
                found = std::atoi(mgr.GetItem(0, 0));
            mgr.FreeData();
            mgr.Disconnect();
        } catch (const CKvException&) {
            // not known either way: nothing is said of it
            if (mgr.IsConnected())
                mgr.Disconnect();
        }
        if (found == 0)
            return "The area \"" + area + "\" has no block \"" + block + "\".";
    }
    return std::string();
}

void CKvGuiSelectABESuperCtrl::OnClear()
{
    SetComboText(m_pAreaCombo, std::string());
    SetComboText(m_pBlockCombo, std::string());
    if (m_pBlockCombo)
        m_pBlockCombo->setEnabled(false);
    m_vecAreas.clear();
    m_vecBlocks.clear();
    m_strListedArea.clear();
    m_strHeldBlock.clear();
    CKvGuiSelectSuperCtrl::OnClear();
}

void CKvGuiSelectABESuperCtrl::V_SetBkColor(const QColor& color, bool redraw)
{
    for (CComboBoxExx* combo : {m_pAreaCombo, m_pBlockCombo})
        if (combo)
            combo->SetBkColor(color, redraw);
}

void CKvGuiSelectABESuperCtrl::V_SetTextColor(const QColor& color, bool redraw)
{
    for (CComboBoxExx* combo : {m_pAreaCombo, m_pBlockCombo})
        if (combo)
            combo->SetTextColor(color, redraw);
}

void CKvGuiSelectABESuperCtrl::GetAreacodeAndBlkExt(BlkExtSelection& out)
{
    std::vector<std::string> wholeAreas, blockAreas, blocks;
    for (size_t i = 0; i < m_vecAreas.size(); ++i) {
        const std::string block = i < m_vecBlocks.size() ? m_vecBlocks[i] : std::string();
        if (TrimBlanks(block).empty()) {
            wholeAreas.push_back(m_vecAreas[i]);
        } else {
            blockAreas.push_back(m_vecAreas[i]);
            blocks.push_back(block);
        }
    }
    if (m_strAreaOption == "areaname") {
        wholeAreas = wholeAreas.size() == 1 ? CKvDbUtil::S_GetAreaFromAreanameWithWC(wholeAreas.front(), false)
                                            : CKvDbUtil::S_GetAreacodeFromAreanameVec(wholeAreas);
        blockAreas = CKvDbUtil::S_GetAreacodeFromAreanameVec(blockAreas);
    } else if (m_strAreaOption == "stcode") {
        std::vector<std::string> codes;
        for (const std::string& pattern : wholeAreas)
            for (std::string& code : CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(pattern))
                codes.push_back(std::move(code));
        wholeAreas = std::move(codes);
    } else {
        wholeAreas = CKvDbUtil::S_GetAreacodeFromMMSVec(wholeAreas);
        blockAreas = CKvDbUtil::S_GetAreacodeFromMMSandBlkVec(blockAreas, blocks);
    }
    out.first.clear();
    out.second.clear();
    for (size_t i = 0; i < blockAreas.size() && i < blocks.size(); ++i) {
        out.first.push_back(blockAreas[i]);
        out.second.push_back(kvblk::StripSuffix(blocks[i]));
    }
    for (const std::string& code : wholeAreas) {
        out.first.push_back(code);
        out.second.push_back(" ");
    }
}
