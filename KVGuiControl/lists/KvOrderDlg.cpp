// The custom area-name order dialog, the order-by dialog and the combo box
// that reports to its parent.
#include "KvOrderDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbNames_p.h"
#include "KvException.h"
#include "KvTableOwner.h"
#include "KvWindowMessage.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>

using namespace kvui;

std::map<std::string, int> CCustomOrderDlg::s_mapCurrent;
std::map<std::string, int> CCustomOrderDlg::s_mapDefault;

const DialogResource& CCustomOrderDlg::Resource()
{
    static const DialogResource r{
        IDD, "Customize Area Name Order", "MS Sans Serif", 8, 234, 183, st::ModalFrame | st::SysMenu,
        {
            {IDOK, Kind::Button, "&OK", 16, 155, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "&Cancel", 168, 155, 50, 14, 0},
            {IDC_LIST, Kind::ListBox, "", 15, 21, 124, 127, st::Border | st::VScroll},
            {IDC_MOVE_UP, Kind::Button, "Move &Up", 168, 63, 50, 14, 0},
            {IDC_TOP, Kind::Button, "&Top", 168, 33, 50, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move &Down", 168, 91, 50, 14, 0},
            {IDC_BOTTOM, Kind::Button, "&Bottom", 168, 119, 50, 14, 0},
            {IDC_RESET, Kind::Button, "&Reset...", 92, 155, 50, 14, 0},
            {29100, Kind::Static, "Order by Areanames in This Order", 25, 5, 107, 8, 0},
        }};
    return r;
}

CCustomOrderDlg::CCustomOrderDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_RESET, [this] { OnBtnReset(); });
    OnCommand(IDC_MOVE_UP, [this] { OnBtnMoveup(); });
    OnCommand(IDC_BOTTOM, [this] { OnBtnDown(); });
    OnCommand(IDC_MOVE_DOWN, [this] { OnBtnMovedown(); });
    OnCommand(IDC_TOP, [this] { OnBtnTop(); });
    Connect(IDC_LIST, Notify::SelChange, [this] { OnSelchangeListArea(); });
}

CCustomOrderDlg::~CCustomOrderDlg() = default;

std::string CCustomOrderDlg::GetArea() const
{
    const QListWidgetItem* item = Item<QListWidget>(IDC_LIST)->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

std::string CCustomOrderDlg::Table() const
{
    const std::string owner = CKvTableOwner().GetTableOwner();
    if (!kvora::IsPlainIdentifier(owner)) {
        kvgui::LogFailure("Not a valid table owner: " + owner);
        return std::string();
    }
    return owner + ".tam2000_area_order";
}

int CCustomOrderDlg::ReadOrder(const std::string& column, std::map<std::string, int>& positions, bool fill,
                               int limit)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const std::string table = Table();
    if (table.empty())
        return 0;
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    int rows = 0;
    try {
        mgr.Connect();
        mgr.Select("select areaname from " + table + " order by " + column);
        rows = limit < 0 ? mgr.NumberOfRows() : std::min(limit, mgr.NumberOfRows());
        for (int row = 0; row < rows; ++row) {
            const std::string name = mgr.GetItem(row, 0);
            if (fill)
                list->addItem(QString::fromStdString(name));
            positions[name] = row;
        }
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
    }
    mgr.FreeData();
    if (mgr.IsConnected())
        mgr.Disconnect();
    return rows;
}

bool CCustomOrderDlg::OnInitDialog()
{
    Item<QListWidget>(IDC_LIST)->clear();
    const int rows = ReadOrder("seq", s_mapCurrent, true, -1);
    ReadOrder("defseq", s_mapDefault, false, rows);
    return true;
}

void CCustomOrderDlg::Select(int row)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    list->setCurrentRow(row);
    OnSelchangeListArea();
}

void CCustomOrderDlg::OnBtnTop()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int p = list->currentRow();
    if (p > 0)
        list->insertItem(0, list->takeItem(p));
    if (p >= 0)
        Select(0);
}

void CCustomOrderDlg::OnBtnMoveup()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int p = list->currentRow();
    if (p > 0) {
        list->insertItem(p - 1, list->takeItem(p));
        Select(p - 1);
    } else if (p == 0) {
        Select(0);
    }
}

void CCustomOrderDlg::OnBtnMovedown()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int p = list->currentRow();
    if (p >= 0 && p + 1 < list->count()) {
        list->insertItem(p + 1, list->takeItem(p));
        Select(p + 1);
    } else if (p >= 0) {
        Select(p);
    }
}

void CCustomOrderDlg::OnBtnDown()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int p = list->currentRow();
    if (p < 0)
        return;
    if (p != list->count() - 1)
        list->addItem(list->takeItem(p));
    Select(list->count() - 1);
}

void CCustomOrderDlg::OnSelchangeListArea()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int p = list->currentRow();
    if (p < 0)
        return;
    const bool first = p == 0;
    const bool last = p == list->count() - 1 && !first;
    EnableItem(IDC_TOP, !first);
    EnableItem(IDC_MOVE_UP, !first);
    EnableItem(IDC_MOVE_DOWN, !last);
    EnableItem(IDC_BOTTOM, !last);
}

void CCustomOrderDlg::OnBtnReset()
{
    if (ShowMessage("Are you sure you want to reset?", "", KV_MB_YESNO) != KV_IDYES)
        return;
    Item<QListWidget>(IDC_LIST)->clear();
    ReadOrder("defseq", s_mapDefault, true, -1);
}

void CCustomOrderDlg::OnOK()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const std::string table = Table();
    if (table.empty()) {
        EndDialog(IDOK);
        return;
    }
    CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
    try {
        mgr.Connect();
        // all rewritten positions or none: a failure between the delete of a
        // position and its insert must not leave an area without its row
        mgr.BeginTransaction();
        for (int i = 0; i < list->count(); ++i) {
            const std::string name = list->item(i)->text().toStdString();
            const auto current = s_mapCurrent.find(name);
            if (current != s_mapCurrent.end() && current->second == i)
                continue;
            const int defaultPosition = s_mapDefault.count(name) ? s_mapDefault[name] : i;
            mgr.Delete("delete from " + table + " where seq = " + std::to_string(i + 1));
            mgr.Insert("insert into " + table + " values (" + kvgui::Literal(name) + ", " + std::to_string(i + 1) +
                       ", " + std::to_string(defaultPosition + 1) + ")");
        }
        if (!mgr.EndTransaction(true))
            ShowMessage("The area name order could not be saved.");
    } catch (const CKvException& e) {
        mgr.EndTransaction(false);
        ShowMessage(e.GetErrorMessage(true, true));
    }
    mgr.FreeData();
    if (mgr.IsConnected())
        mgr.Disconnect();
    EndDialog(IDOK);
}

const DialogResource& COrderDlg::Resource()
{
    static const DialogResource r{
        IDD, "Order By", "MS Sans Serif", 8, 211, 87, st::ModalFrame | st::SysMenu,
        {
            {IDOK, Kind::Button, "&OK", 40, 64, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "&Cancel", 120, 64, 50, 14, 0},
            {IDC_GROUP, Kind::GroupBox, "Order By", 10, 7, 191, 48, 0},
            {IDC_CUSTOM, Kind::RadioButton, "Custom", 22, 21, 60, 10, st::Group},
            {IDC_AREA_NAME, Kind::RadioButton, "Area Name", 22, 37, 60, 10, 0},
            {IDC_CUSTOMIZE, Kind::Button, "&Customize...", 120, 19, 60, 14, 0},
        }};
    return r;
}

COrderDlg::COrderDlg(QWidget* parent)
    : CKvReusableDialog(Resource(), parent)
{
    OnCommand(IDC_CUSTOM, [this] { EnableItem(IDC_CUSTOMIZE, true); });
    OnCommand(IDC_AREA_NAME, [this] { EnableItem(IDC_CUSTOMIZE, false); });
    OnCommand(IDC_CUSTOMIZE, [this] { OnBtnCustomize(); });
}

COrderDlg::~COrderDlg() = default;

bool COrderDlg::OnInitDialog()
{
    CheckDlgButton(IDC_CUSTOM, m_bCustom);
    CheckDlgButton(IDC_AREA_NAME, !m_bCustom);
    EnableItem(IDC_CUSTOMIZE, m_bCustom);
    return true;
}

void COrderDlg::OnBtnCustomize()
{
    CCustomOrderDlg custom(nullptr);
    custom.DoModal();
}

void COrderDlg::OnOK()
{
    m_bCustom = IsDlgButtonChecked(IDC_CUSTOM);
    EndDialog(IDOK);
}

CSuperComboBox::CSuperComboBox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { Notify(WM_USER + 1); });
    connect(this, &QComboBox::editTextChanged, this, [this] { Notify(WM_USER + 1); });
}

CSuperComboBox::~CSuperComboBox() = default;

void CSuperComboBox::Notify(int message)
{
    KvSendMessage(parentWidget(), message, 0, 0);
}

void CSuperComboBox::wheelEvent(QWheelEvent* event)
{
    Notify(WM_USER);
    QComboBox::wheelEvent(event);
}
