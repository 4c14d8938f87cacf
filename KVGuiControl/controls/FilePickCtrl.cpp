// The folder and file browser dialog and the load-location chooser.
#include "FilePickCtrl.h"

#include "KvUtRegistry.h"
#include "kvcontrols.h"
#include "kvfs.h"

#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

using namespace kvui;

namespace {

constexpr int KIND_ROLE = Qt::UserRole;     // ITEM_UP, ITEM_ROOT, 1 folder, 0 file
constexpr int NAME_ROLE = Qt::UserRole + 1; // the entry's real name
const char* const kDefaultType = "All files (*.txt)";

// The text between the last "(" and the last ")", or "" without one.
std::string MaskPattern(const std::string& mask)
{
    const size_t close = mask.rfind(')');
    if (close == std::string::npos)
        return std::string();
    const size_t open = mask.rfind('(', close);
    return open == std::string::npos ? std::string() : mask.substr(open + 1, close - open - 1);
}

bool IsRoot(const std::string& folder)
{
    return QDir(QString::fromStdString(folder)).isRoot();
}

} // namespace

const DialogResource& CFilePickCtrl::Resource()
{
    static const DialogResource r{
        IDD, "", "MS Sans Serif", 8, 325, 251, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Current Drive:", 7, 7, 50, 8, 0},
            {IDC_DRIVE, Kind::ComboBox, "", 60, 5, 100, 80, st::DropList},
            {IDC_FOLDER_LABEL, Kind::Static, "Current Directory:", 7, 24, 62, 8, 0},
            {IDC_FOLDER, Kind::Edit, "", 70, 22, 248, 12, st::ReadOnly | st::Border | st::AutoHScroll},
            {IDC_LIST, Kind::ListBox, "", 7, 40, 311, 150, st::ExtendedSel | st::Border},
            {IDC_TYPE_LABEL, Kind::Static, "File Type:", 7, 198, 40, 8, 0},
            {IDC_TYPE, Kind::ComboBox, "", 50, 196, 150, 80, st::DropList | st::Sort},
            {IDC_NAME_LABEL, Kind::Static, "File Name:", 7, 214, 40, 8, 0},
            {IDC_NAME, Kind::ComboBox, "", 50, 212, 150, 80, st::DropDown | st::Sort},
            {IDOK, Kind::Button, "OK", 210, 230, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 266, 230, 50, 14, 0},
        }};
    return r;
}

CFilePickCtrl::CFilePickCtrl(QWidget* parent)
    : CKvReusableDialog(Resource(), parent)
{
    Connect(IDC_DRIVE, Notify::SelChange, [this] {
        auto* drives = Item<QComboBox>(IDC_DRIVE);
        m_strCurrent = drives->currentData().toString().toStdString();
        Populate();
    });
    Connect(IDC_TYPE, Notify::SelChange, [this] {
        m_nCurrentType = Item<QComboBox>(IDC_TYPE)->currentIndex();
        Populate();
    });
    connect(Item<QListWidget>(IDC_LIST), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { OnDoubleClick(item); });
}

CFilePickCtrl::~CFilePickCtrl() = default;

void CFilePickCtrl::SetStartPath(const char* folder)
{
    m_strCurrent = folder ? folder : "/";
    if (m_strCurrent.empty() || m_strCurrent.back() != '/')
        m_strCurrent += '/';
}

void CFilePickCtrl::SetDirOnly(int on)
{
    m_bDirOnly = on;
    if (on)
        m_nCurrentType = 0;
}

int CFilePickCtrl::AddFilemask(const char* mask)
{
    const std::string text = mask ? mask : "";
    const size_t close = text.rfind(')');
    if (m_bDirOnly || close == std::string::npos || text.rfind('(', close) == std::string::npos)
        return 0;
    m_masks.push_back(text);
    return 1;
}

void CFilePickCtrl::DeleteFilemasks()
{
    m_masks.clear();
    m_nCurrentType = 0;
}

int CFilePickCtrl::DoModal(const char* caption)
{
    m_strResult.clear();
    m_strCaption = caption ? caption : "";
    const int result = KvDialog::DoModal();
    // the types are the caller's for one run
    DeleteFilemasks();
    return result;
}

void CFilePickCtrl::GetSelectedItem(char* out) const
{
    if (!out)
        return;
    const size_t n = std::min(m_strResult.size(), MAX_PATH_TEXT);
    std::memcpy(out, m_strResult.data(), n);
    out[n] = '\0';
}

int CFilePickCtrl::GetMultipleSelectedItem(std::vector<std::string>& items) const
{
    items = m_selected;
    return static_cast<int>(items.size());
}

std::string CFilePickCtrl::DisplayName(const std::string& name)
{
    std::string shown = QString::fromStdString(name).toLower().toStdString();
    for (size_t i = 0; i < shown.size(); ++i)
        if (i == 0 || shown[i - 1] == ' ')
            shown[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(shown[i])));
    return shown;
}

void CFilePickCtrl::SizeDropDown(int id)
{
    auto* combo = Item<QComboBox>(id);
    combo->setMaxVisibleItems(std::max(1, combo->count()));
}

bool CFilePickCtrl::OnInitDialog()
{
    setWindowTitle(QString::fromStdString(m_strCaption));
    ShowItem(IDC_FOLDER_LABEL, m_nShowPath != 0);
    ShowItem(IDC_FOLDER, m_nShowPath != 0);
    EnableItem(IDC_NAME, m_bSaveFile != 0);
    auto* types = Item<QComboBox>(IDC_TYPE);
    types->clear();
    if (m_bDirOnly) {
        ShowItem(IDC_TYPE_LABEL, false);
        ShowItem(IDC_TYPE, false);
    } else {
        if (!m_bCustomTypesOnly)
            AddString(types, kDefaultType);
        for (const std::string& mask : m_masks)
            AddString(types, QString::fromStdString(mask));
        SizeDropDown(IDC_TYPE);
        types->setCurrentIndex(std::min(m_nCurrentType, types->count() - 1));
    }
    QFileIconProvider icons;
    auto* drives = Item<QComboBox>(IDC_DRIVE);
    drives->clear();
    int currentDrive = -1;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString path = drive.absoluteFilePath();
        drives->addItem(icons.icon(QFileIconProvider::Drive), "(" + path + ")", path);
        if (QString::fromStdString(m_strCurrent).startsWith(path))
            currentDrive = drives->count() - 1;
    }
    const int iconSize = m_bLargeDriveIcons ? 32 : 16;
    drives->setIconSize(QSize(iconSize, iconSize));
    SizeDropDown(IDC_DRIVE);
    drives->setCurrentIndex(currentDrive);
    auto* list = Item<QListWidget>(IDC_LIST);
    list->setViewMode(m_bLargeFileIcons ? QListView::IconMode : QListView::ListMode);
    list->setIconSize(m_bLargeFileIcons ? QSize(32, 32) : QSize(16, 16));
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strStart = m_strCurrent;
    Populate();
    return true;
}

std::string CFilePickCtrl::Pattern() const
{
    return MaskPattern(Item<QComboBox>(IDC_TYPE)->currentText().toStdString());
}

void CFilePickCtrl::Populate()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    list->clear();
    SetDlgItemText(IDC_FOLDER, m_strCurrent);
    QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);
    const bool root = IsRoot(m_strCurrent);
    auto* first = new QListWidgetItem(folderIcon, root ? "[Root]" : "[Up one directory]", list);
    first->setData(KIND_ROLE, root ? ITEM_ROOT : ITEM_UP);

    struct Entry
    {
        std::string shown, name;
        QIcon icon;
    };
    std::vector<Entry> folders, files;
    // the folder's entries: folders (links to them too) without the dot
    // ones, and every other entry the type's pattern matches
    std::vector<std::string> names;
    std::error_code error;
    kvfs::ListFolder(m_strCurrent, names, error);
    const QString pattern = QString::fromStdString(Pattern());
    const QRegularExpression match = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
    for (const std::string& name : names) {
        const std::string path = kvfs::JoinPath(m_strCurrent, name);
        if (kvfs::IsFolder(path)) {
            if (name.front() != '.')
                folders.push_back({DisplayName(name), name, folderIcon});
        } else if (!m_bDirOnly && (pattern.isEmpty() || match.match(QString::fromStdString(name)).hasMatch())) {
            files.push_back({DisplayName(name), name, icons.icon(QFileInfo(QString::fromStdString(path)))});
        }
    }
    auto byShown = [](const Entry& a, const Entry& b) { return a.shown < b.shown; };
    std::stable_sort(folders.begin(), folders.end(), byShown);
    std::stable_sort(files.begin(), files.end(), byShown);
    const QFontMetrics metrics(list->font());
    m_nWidest = metrics.horizontalAdvance(first->text());
    for (const auto& [entries, kind] : {std::pair{&folders, 1}, std::pair{&files, 0}}) {
        for (const Entry& e : *entries) {
            auto* item = new QListWidgetItem(e.icon, QString::fromStdString(e.shown), list);
            item->setData(KIND_ROLE, kind);
            item->setData(NAME_ROLE, QString::fromStdString(e.name));
            m_nWidest = std::max(m_nWidest, metrics.horizontalAdvance(item->text()));
        }
    }
    list->setGridSize(QSize(m_nWidest + 35, std::max(metrics.height(), list->iconSize().height()) + 4));
}

void CFilePickCtrl::OnDoubleClick(QListWidgetItem* item)
{
    if (!item)
        return;
    const int kind = item->data(KIND_ROLE).toInt();
    if (kind == 0)
        return;
    if (kind == ITEM_UP) {
        const size_t last = m_strCurrent.find_last_of('/', m_strCurrent.size() - 2);
        if (last != std::string::npos)
            m_strCurrent.erase(last + 1);
    } else if (kind != ITEM_ROOT) {
        m_strCurrent += item->data(NAME_ROLE).toString().toStdString() + "/";
    }
    Populate();
}

void CFilePickCtrl::OnOK()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list->count() && !first; ++i)
        if (list->item(i)->isSelected())
            first = list->item(i);
    const std::string folderText = GetDlgItemText(IDC_FOLDER);
    if (!first) {
        m_strResult = folderText;
    } else {
        const int kind = first->data(KIND_ROLE).toInt();
        const std::string name = first->data(NAME_ROLE).toString().toStdString();
        if (kind != 0 && !m_bDirOnly) {
            m_strResult = folderText;
        } else if (kind != 0) {
            std::string folder = m_strCurrent;
            if (kind == ITEM_UP) {
                const size_t last = folder.find_last_of('/', folder.size() - 2);
                if (last != std::string::npos)
                    folder.erase(last + 1);
            } else if (kind != ITEM_ROOT) {
                folder += name + "/";
            }
            m_strResult = m_strCurrent = folder;
        } else {
            // paths use the real names: on a case-sensitive file system the
            // capitalised name shown may name no file
            m_strResult = m_strCurrent + name;
            m_selected.clear();
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->isSelected())
                    m_selected.push_back(m_strCurrent + list->item(i)->data(NAME_ROLE).toString().toStdString());
        }
    }
    // the current folder already ends with its separator
    if (m_bSaveFile)
        m_strResult = m_strCurrent + GetDlgItemText(IDC_NAME);
    if (m_strResult.size() > MAX_PATH_TEXT)
        m_strResult.resize(MAX_PATH_TEXT);
    EndDialog(IDOK);
}

void CFilePickCtrl::OnCancel()
{
    m_strCurrent = m_strStart;
    EndDialog(IDCANCEL);
}

bool CKvImportFromDlg::m_bstatUserFolder = true;

const DialogResource& CKvImportFromDlg::Resource()
{
    static const DialogResource r{
        IDD, "Folder", "MS Sans Serif", 8, 177, 75, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Load File From", 7, 5, 163, 42, 0},
            {IDC_USER_FOLDER, Kind::RadioButton, "User Folder (Saved Files)", 15, 17, 140, 10, st::Group},
            {IDC_SYSTEM_FOLDER, Kind::RadioButton, "System Folder (Template Files)", 15, 31, 140, 10, 0},
            {IDOK, Kind::Button, "OK", 63, 54, 50, 14, st::Default},
        }};
    return r;
}

CKvImportFromDlg::CKvImportFromDlg(QWidget* parent)
    : CKvReusableDialog(Resource(), parent)
{
}

CKvImportFromDlg::~CKvImportFromDlg() = default;

bool CKvImportFromDlg::IsUserFolderSameAsSysFolder()
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    return work == home;
}

bool CKvImportFromDlg::OnInitDialog()
{
    CheckDlgButton(m_bstatUserFolder ? IDC_USER_FOLDER : IDC_SYSTEM_FOLDER, true);
    return true;
}

void CKvImportFromDlg::OnOK()
{
    m_bstatUserFolder = IsDlgButtonChecked(IDC_USER_FOLDER);
    EndDialog(IDOK);
}
