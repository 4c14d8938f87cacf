// The block and extension selection dialog and its area-only variant:
// templates, searching, listing, adding and removing rows, neighbour
// blocks and the pick on the lease-map window.  Block list files are in
// KvGuiBlkExtDlgFiles.cpp.
#include "KvGuiBlkExtDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbUtil.h"
#include "KvException.h"
#include "KvListCtrlEx.h"
#include "KvNeighborBlocks.h"
#include "KvTableOwner.h"
#include "kvcontrols.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cctype>
#include <functional>

using namespace kvui;

namespace {

using C = CKvGuiBlkExtDlg;

std::vector<Control> Template(bool blocks)
{
    const std::uint64_t list = st::ExtendedSel | st::Border | st::VScroll;
    const std::uint64_t blockStyle = blocks ? 0 : st::Hidden;
    std::vector<Control> c = {
        {IDC_STATIC, Kind::Static, "Find:", 7, 9, 20, 8, 0},
        {C::IDC_FIND, Kind::Edit, "", 30, 7, 120, 12, st::AutoHScroll | st::Border},
        {C::IDC_SEARCH, Kind::Button, "Search...", 155, 6, 50, 14, st::Default | st::Disabled},
        {C::IDC_RADIO_SEARCH, Kind::RadioButton, "Search...", 215, 8, 50, 10, st::Group},
        {C::IDC_RADIO_INSERT, Kind::RadioButton, "Insert...", 270, 8, 50, 10, 0},
        {IDC_STATIC, Kind::Static, "Search records that", 7, 26, 70, 8, 0},
        {C::IDC_CONTAIN, Kind::RadioButton, "Contain", 80, 25, 45, 10, st::Group},
        {C::IDC_START_WITH, Kind::RadioButton, "Start with", 128, 25, 50, 10, 0},
        {C::IDC_END_WITH, Kind::RadioButton, "End with", 180, 25, 45, 10, 0},
        {IDC_STATIC, Kind::Static, "Available Areanames", 7, 42, 100, 8, 0},
        {C::IDC_AVAIL_LIST, Kind::ListBox, "", 7, 52, 120, 150, list | st::Sort},
        {C::IDC_BLKEXT_LABEL, Kind::Static, "Block/Extension", 132, 42, 60, 8, blockStyle},
        {C::IDC_BLKEXT_LIST, Kind::ListBox, "", 132, 52, 60, 150, list | blockStyle},
        {C::IDC_ADD, Kind::Button, "Add ->", 198, 52, 58, 14, 0},
        {C::IDC_REMOVE, Kind::Button, "<- Remove", 198, 70, 58, 14, 0},
        {C::IDC_IMPORTMAP, Kind::Button, "Select from Map", 198, 92, 58, 14, blockStyle},
        {C::IDC_IMPORT, Kind::Button, "Import", 198, 110, 58, 14, blockStyle},
        {C::IDC_EXPORT, Kind::Button, "Export", 198, 128, 58, 14, blockStyle},
        {C::IDC_NEIGHBOR, Kind::Button, "Neighbor Blocks", 198, 146, 58, 14, blockStyle},
    };
    if (blocks) {
        c.push_back({C::IDC_LIST_FILE, Kind::CheckBox, "", 198, 168, 10, 10, 0});
        c.push_back({C::IDC_LIST_FILE_BUTTON, Kind::Button, "File...", 210, 166, 46, 14, 0});
    }
    c.push_back({C::IDC_SELECTED, Kind::ListView, "", 262, 52, 170, 150, st::ExtendedSel | st::Border});
    c.push_back({IDOK, Kind::Button, "OK", 130, 212, 50, 14, 0});
    c.push_back({C::IDC_CLEAR, Kind::Button, "Clear", 190, 212, 50, 14, st::Disabled});
    c.push_back({IDCANCEL, Kind::Button, "Cancel", 250, 212, 50, 14, 0});
    return c;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The texts of the selected entries of a list, top to bottom.
std::vector<std::string> SelectedTexts(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

// Deletes the entries of `texts` and selects the one now at the place of
// the last deleted.
void DeleteEntries(QListWidget* list, const std::vector<std::string>& texts)
{
    int last = -1;
    for (const std::string& text : texts)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString() == text) {
                delete list->takeItem(i);
                last = i;
                break;
            }
    if (last < 0)
        return;
    list->clearSelection();
    if (list->count() > 0) {
        const int at = std::min(last, list->count() - 1);
        list->setCurrentRow(at, QItemSelectionModel::ClearAndSelect);
    }
}

// Selects the entry that begins with `text`, or every entry.
void SelectFound(QListWidget* list, const std::string& text)
{
    const int first = FindString(list, -1, QString::fromStdString(text));
    list->clearSelection();
    if (first >= 0)
        list->setCurrentRow(first, QItemSelectionModel::ClearAndSelect);
    else
        list->selectAll();
}

// Runs `sql` on a new connection and fills `list` with the first column of
// its rows but those `held` names; errors and an empty result are shown.
void FillFromQuery(QListWidget* list, const std::string& sql, const std::function<bool(const std::string&)>& held)
{
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        db.Select(sql);
        if (db.NumberOfRows() == 0)
            ShowMessage("No Matches found!");
        list->clear();
        for (int row = 0; row < db.NumberOfRows(); ++row) {
            const std::string text = db.GetItem(row, 0);
            if (!held(text))
                AddString(list, QString::fromStdString(text));
        }
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    db.FreeData();
    if (db.IsConnected())
        db.Disconnect();
}

// The lease-map window's entry point, bound on first use: the mapgfx
// library installed beside this one (it links this library, so this one
// cannot link it).
using MapgfxFunction = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);

std::string& LeaseMapLibraryName()
{
    static std::string name;
    return name;
}

MapgfxFunction LeaseMapWindow(std::string& error)
{
    static MapgfxFunction function = nullptr;
    static std::string loadedName;
    const std::string name = LeaseMapLibraryName().empty() ? kvfs::ModuleFile("mapgfx") : LeaseMapLibraryName();
    if (!function || loadedName != name) {
        function = nullptr;
        QLibrary library(QString::fromStdString(name));
        if (library.load())
            function = reinterpret_cast<MapgfxFunction>(library.resolve("mapgfx"));
        if (!function)
            error = library.errorString().toStdString();
        loadedName = name;
    }
    return function;
}

} // namespace

const DialogResource& CKvGuiBlkExtDlg::Resource(int id)
{
    static const DialogResource blocks{IDD, "Area Block/Extension Selection Dialog", "MS Sans Serif", 8, 440, 234,
                                       st::ModalFrame | st::SysMenu, Template(true)};
    static const DialogResource areas{CKvGuiAreaDlg::IDD, "Area Selection Dialog", "MS Sans Serif", 8, 440, 234,
                                      st::ModalFrame | st::SysMenu, Template(false)};
    return id == CKvGuiAreaDlg::IDD ? areas : blocks;
}

CKvGuiBlkExtDlg::CKvGuiBlkExtDlg(QWidget* parent)
    : CKvGuiBlkExtDlg(IDD, parent)
{
}

CKvGuiBlkExtDlg::CKvGuiBlkExtDlg(int resource, QWidget* parent)
    : CKvReusableDialog(Resource(resource), parent)
{
    m_pSelectedList = new CListCtrlEx(this);
    m_pSelectedList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Place(IDC_SELECTED, m_pSelectedList);
    Wire();
}

CKvGuiBlkExtDlg::~CKvGuiBlkExtDlg() = default;

void CKvGuiBlkExtDlg::Wire()
{
    OnCommand(IDC_RADIO_SEARCH, [this] { OnRadioSearch(); });
    OnCommand(IDC_RADIO_INSERT, [this] { OnRadioInsert(); });
    Connect(IDC_FIND, Notify::Changed, [this] { UpdateActionButtons(); });
    OnCommand(IDC_SEARCH, [this] { OnSearchButton(); });
    Connect(IDC_AVAIL_LIST, Notify::SelChange, [this] { OnSelchangeAvailList(); });
    Connect(IDC_AVAIL_LIST, Notify::DblClick, [this] { OnDblclkAvailList(); });
    OnCommand(IDC_ADD, [this] { OnAddButton(); });
    OnCommand(IDC_REMOVE, [this] { OnRemoveButton(); });
    OnCommand(IDC_CLEAR, [this] { OnClearButton(); });
    OnCommand(IDC_IMPORTMAP, [this] { OnButtonImportmap(); });
    OnCommand(IDC_IMPORT, [this] { OnButtonImport(); });
    OnCommand(IDC_EXPORT, [this] { OnButtonExport(); });
    OnCommand(IDC_NEIGHBOR, [this] { OnButtonNeighbor(); });
    OnCommand(IDC_LIST_FILE_BUTTON, [this] { OnButtonListFile(); });
    OnCommand(IDC_LIST_FILE, [this] { OnCheckListFile(); });
    QObject::connect(m_pSelectedList, &QTreeWidget::itemClicked, this, [this] { OnClickList1(); });
}

QListWidget* CKvGuiBlkExtDlg::AvailList() const
{
    return Item<QListWidget>(IDC_AVAIL_LIST);
}

QListWidget* CKvGuiBlkExtDlg::BlockList() const
{
    return Item<QListWidget>(IDC_BLKEXT_LIST);
}

int CKvGuiBlkExtDlg::AreaType(const std::string& column)
{
    return column == "areaname" ? 0 : column == "stcode" ? 1 : 2;
}

void CKvGuiBlkExtDlg::SetType(BlkExtSelection& selection, std::string owner)
{
    m_pSelection = &selection;
    m_strOwner = owner.empty() ? CKvDbDatasetSet::S_GetGlobalOwner() : std::move(owner);
}

bool CKvGuiBlkExtDlg::OnInitDialog()
{
    CheckDlgButton(IDC_RADIO_SEARCH, true);
    AvailList()->clear();
    BlockList()->clear();
    UpdateActionButtons();
    if (!m_bColumns)
        V_PopulateSelectedListBoxColumns();
    m_bColumns = true;
    m_selection = m_pSelection ? *m_pSelection : BlkExtSelection();
    OnChangeAreatype();
    RefreshSelectedListBox();
    if (m_selection.first.size() < 2)
        m_relation.clear();
    CheckDlgButton(IDC_CONTAIN, true);
    m_snapshot = {m_relation, m_strField, m_strListFile, m_bListFile};
    if (GetDlgItem(IDC_LIST_FILE))
        CheckDlgButton(IDC_LIST_FILE, m_bListFile);
    return true;
}

void CKvGuiBlkExtDlg::V_PopulateSelectedListBoxColumns()
{
    m_pSelectedList->InsertColumn(0, "Selected Area", LVCFMT_LEFT, 200);
    m_pSelectedList->InsertColumn(1, "Block/Extension", LVCFMT_LEFT, 120);
}

void CKvGuiBlkExtDlg::UpdateActionButtons()
{
    EnableItem(IDC_ADD, true);
    EnableItem(IDC_REMOVE, true);
    EnableItem(IDC_SEARCH, true);
    EnableItem(IDC_CLEAR, !m_selection.first.empty());
    if (AvailList()->count() == 0)
        EnableItem(IDC_ADD, false);
    if (m_pSelectedList->GetItemCount() == 0 || m_pSelectedList->selectedItems().isEmpty())
        EnableItem(IDC_REMOVE, false);
    if (IsDlgButtonChecked(IDC_RADIO_SEARCH))
        OnRadioSearch();
    else
        OnRadioInsert();
}

void CKvGuiBlkExtDlg::OnRadioSearch()
{
    SetDlgItemText(IDC_SEARCH, "Search...");
    for (int id : {IDC_CONTAIN, IDC_START_WITH, IDC_END_WITH})
        EnableItem(id, true);
}

void CKvGuiBlkExtDlg::OnRadioInsert()
{
    SetDlgItemText(IDC_SEARCH, "Insert...");
    for (int id : {IDC_CONTAIN, IDC_START_WITH, IDC_END_WITH})
        EnableItem(id, false);
}

std::string CKvGuiBlkExtDlg::GetAreaQuery(const std::string& pattern)
{
    // the area column is one of the three area forms, the table a plain name
    if ((m_strField != "areaname" && m_strField != "stcode" && m_strField != "area_abbr") ||
        !kvora::IsPlainIdentifier(m_strTable, true))
        return std::string();
    return "select distinct " + m_strField + " from " + m_strTable + " where " + m_strField + " like " +
           kvora::QuoteLiteral(pattern);
}

std::string CKvGuiBlkExtDlg::BlockTablePrefix() const
{
    const std::string prefix = m_strOwner + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    return kvora::IsPlainIdentifier(prefix + "_connam2", true) ? prefix : std::string();
}

std::string CKvGuiBlkExtDlg::GetBlkExtQuery(const std::string& area)
{
    const std::string p = BlockTablePrefix();
    if (p.empty())
        return std::string();
    std::string sql = "select decode(substr(areacode, 1, 3), '426', lbnum||lbext || '-S',"
                      "'427', lbnum||lbext || '-L',";
    for (const char* code : {"420", "421", "422", "423", "424", "425", "428", "429"})
        sql += std::string("'") + code + "', lbnum||lbext || '-BAY',";
    sql += "lbnum||lbext) from ";
    const std::string value = kvora::QuoteLiteral(area);
    if (m_strField == "areaname")
        return sql + p + "_lbi where areacode = (select stcode from " + p + "_connam2 where areaname = " + value +
               ")order by\tto_number(lbnum)";
    if (m_strField == "stcode")
        return sql + p + "_lbi where areacode = " + value + "order by to_number(lbnum)";
    return sql + p + "_lbi where areacode in (select stcode from " + p + "_connam2 where area_abbr = " + value +
           ")order by to_number(lbnum)";
}

void CKvGuiBlkExtDlg::OnSearchButton()
{
    const std::string text = Upper(GetDlgItemText(IDC_FIND));
    if (!IsDlgButtonChecked(IDC_RADIO_SEARCH)) {
        if (text.empty())
            ShowMessage("Error! The string is blank!!");
        else if (!AddSelectedExts(text, std::string()))
            ShowMessage("The string has already been added!!");
        else
            RefreshSelectedListBox();
        if (auto* find = Item<QLineEdit>(IDC_FIND))
            find->selectAll();
        return;
    }
    const std::string pattern = IsDlgButtonChecked(IDC_CONTAIN)      ? "%" + text + "%"
                                : IsDlgButtonChecked(IDC_START_WITH) ? text + "%"
                                                                     : "%" + text;
    const std::string sql = GetAreaQuery(pattern);
    if (sql.empty()) {
        ShowMessage("The table or column names of the area search cannot be used in a query.");
        return;
    }
    FillFromQuery(AvailList(), sql, [this](const std::string& area) {
        for (std::size_t i = 0; i < m_selection.first.size(); ++i)
            if (m_selection.first[i] == area && m_selection.second[i].empty())
                return true;
        return false;
    });
    SelectFound(AvailList(), pattern);
    UpdateActionButtons();
}

void CKvGuiBlkExtDlg::OnSelchangeAvailList()
{
    BlockList()->clear();
    m_strListedArea.clear();
    UpdateActionButtons();
}

void CKvGuiBlkExtDlg::OnDblclkAvailList()
{
    QListWidgetItem* current = AvailList()->currentItem();
    if (!current)
        return;
    const std::string area = current->text().toStdString();
    BlockList()->clear();
    const std::string sql = GetBlkExtQuery(area);
    if (sql.empty()) {
        ShowMessage("The table or column names of the block list cannot be used in a query.");
        return;
    }
    FillFromQuery(BlockList(), sql, [this, &area](const std::string& block) {
        for (std::size_t i = 0; i < m_selection.first.size(); ++i)
            if (m_selection.first[i] == area && m_selection.second[i] == block)
                return true;
        return false;
    });
    m_strListedArea = area;
    SelectFound(BlockList(), area);
    UpdateActionButtons();
}

bool CKvGuiBlkExtDlg::AddSelectedExts(const std::string& area, const std::string& block)
{
    return kvblk::AddRow(m_selection, area, block);
}

void CKvGuiBlkExtDlg::OnAddButton()
{
    const std::vector<std::string> areas = SelectedTexts(AvailList());
    const std::vector<std::string> blocks = SelectedTexts(BlockList());
    std::vector<std::string> notedBlocks, notedAreas;
    if (!blocks.empty()) {
        const std::string area = m_strListedArea;
        for (const std::string& block : blocks)
            if (AddSelectedExts(area, block))
                notedBlocks.push_back(block);
        if (static_cast<int>(blocks.size()) == BlockList()->count())
            notedAreas.push_back(area);
    } else {
        for (const std::string& area : areas)
            if (AddSelectedExts(area, std::string()))
                notedAreas.push_back(area);
    }
    DeleteEntries(BlockList(), notedBlocks);
    DeleteEntries(AvailList(), notedAreas);
    RefreshSelectedListBox();
}

void CKvGuiBlkExtDlg::OnRemoveButton()
{
    std::vector<int> rows;
    for (int row = 0; row < m_pSelectedList->GetItemCount(); ++row)
        if (m_pSelectedList->GetItemState(row, LVIS_SELECTED))
            rows.push_back(row);
    if (rows.empty())
        return;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const std::string area = m_pSelectedList->GetItemText(*it, 0);
        const std::string block = m_pSelectedList->GetItemText(*it, 1);
        for (std::size_t i = m_selection.first.size(); i-- > 0;)
            if (m_selection.first[i] == area && m_selection.second[i] == block) {
                m_selection.first.erase(m_selection.first.begin() + static_cast<std::ptrdiff_t>(i));
                m_selection.second.erase(m_selection.second.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
    RefreshSelectedListBox();
    const int count = m_pSelectedList->GetItemCount();
    if (count > 0) {
        const int at = std::min(rows.front(), count - 1);
        m_pSelectedList->SetItemState(at, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_pSelectedList->scrollToItem(m_pSelectedList->topLevelItem(at));
        m_pSelectedList->SetExtendedStyle(m_pSelectedList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        m_pSelectedList->setFocus();
        EnableItem(IDC_REMOVE, true);
    }
}

void CKvGuiBlkExtDlg::OnClearButton()
{
    m_selection.first.clear();
    m_selection.second.clear();
    m_relation.clear();
    RefreshSelectedListBox();
}

void CKvGuiBlkExtDlg::OnClickList1()
{
    EnableItem(IDC_REMOVE, true);
    m_pSelectedList->SetExtendedStyle(m_pSelectedList->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

void CKvGuiBlkExtDlg::RefreshSelectedListBox()
{
    EnableItem(IDC_REMOVE, false);
    m_pSelectedList->clear();
    for (std::size_t i = 0; i < m_selection.first.size() && i < m_selection.second.size(); ++i) {
        const int row = static_cast<int>(i);
        m_pSelectedList->AddItem(row, 0, m_selection.first[i]);
        m_pSelectedList->AddItem(row, 1, m_selection.second[i]);
    }
    UpdateActionButtons();
}

void CKvGuiBlkExtDlg::OnChangeAreatype()
{
    m_pNeighbor = std::make_unique<CNeighborBlocks>(m_selection, m_relation, AreaType(m_strField), m_strOwner);
}

void CKvGuiBlkExtDlg::OnButtonNeighbor()
{
    if (m_pNeighbor)
        m_pNeighbor->PopulateNeighbor();
    RefreshSelectedListBox();
}

void CKvGuiBlkExtDlg::S_SetLeaseMapLibrary(const std::string& path)
{
    LeaseMapLibraryName() = path;
}

void CKvGuiBlkExtDlg::OnButtonImportmap()
{
    std::string error;
    const MapgfxFunction mapgfx = LeaseMapWindow(error);
    if (!mapgfx) {
        ShowMessage("The lease-map window could not be loaded:\n" + error);
        return;
    }
    // the logon in force, not a new login that could end the program
    const std::string user = CKvDbInfo::GetUsername();
    const std::string password = CKvDbInfo::GetPassword();
    const std::string service = CKvDbInfo::GetConnectType();
    const std::string owner = CKvTableOwner().GetTableOwner();
    AddPickedBlocks(mapgfx(user.c_str(), password.c_str(), service.c_str(), 1, "", owner.c_str()));
}

void CKvGuiBlkExtDlg::AddPickedBlocks(const char* text)
{
    if (!text)
        return;
    for (const kvblk::PickedBlock& pick : kvblk::ParsePickText(text)) {
        std::string area = pick.area;
        if (m_strField == "stcode")
            area = CKvDbUtil::S_GetArea(pick.area, false);
        else if (m_strField == "area_abbr")
            area = CKvDbUtil::S_GetArea(pick.area, true);
        AddSelectedExts(area, pick.block);
    }
    RefreshSelectedListBox();
}

void CKvGuiBlkExtDlg::OnOK()
{
    if (GetDlgItem(IDC_LIST_FILE))
        m_bListFile = IsDlgButtonChecked(IDC_LIST_FILE);
    if (m_pSelection)
        *m_pSelection = m_selection;
    EndDialog(IDOK);
}

void CKvGuiBlkExtDlg::OnCancel()
{
    const bool fieldChanged = m_strField != m_snapshot.field;
    m_relation = m_snapshot.relation;
    m_strField = m_snapshot.field;
    m_strListFile = m_snapshot.listFile;
    m_bListFile = m_snapshot.listFileFlag;
    if (fieldChanged)
        OnChangeAreatype();
    EndDialog(IDCANCEL);
}

CKvGuiAreaDlg::CKvGuiAreaDlg(QWidget* parent)
    : CKvGuiBlkExtDlg(IDD, parent)
{
}

CKvGuiAreaDlg::~CKvGuiAreaDlg() = default;

void CKvGuiAreaDlg::V_PopulateSelectedListBoxColumns()
{
    SelectedList()->InsertColumn(0, "Selected Area", LVCFMT_LEFT, 320);
    SelectedList()->InsertColumn(1, "Block/Extension", LVCFMT_LEFT, 0);
}
