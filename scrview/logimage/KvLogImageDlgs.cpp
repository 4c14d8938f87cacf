// The working-folder, size and source dialogs of the log images.
#include "KvLogImageDlgs.h"

#include "DirDialog.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <system_error>

using namespace kvui;

namespace {

const char* const kSaveSystem = "Save settings to system folder (To be used by administrator only)";

// Saves by the rule of every option dialog: the system copy only when the
// box asks for it and the home folder is on a local disk.
void SaveByRule(CKvSettings* store, bool systemBox)
{
    SaveLogImageSettings(store, !(systemBox && IsHomeOnFixedDrive()));
}

// The same folder, whatever separators and final separator it is written with.
bool SameFolder(const std::string& a, const std::string& b)
{
    auto clean = [](const std::string& s) {
        return QDir::cleanPath(QString::fromStdString(kvfs::NativePath(s)));
    };
    return clean(a) == clean(b);
}

// The folder the picker starts in, made when missing; one that cannot be
// made is said, and the picker starts where it can.
void MakeFolder(const std::string& folder)
{
    const std::string native = kvfs::NativePath(folder);
    std::error_code ec;
    if (!kvfs::MakeFolders(native, ec))
        ShowMessage(kvfs::FolderNotMade(native, ec));
}

// The folder picker, owned by the dialog's window; the folder chosen, or "".
std::string PickFolder(const std::string& start, QWidget* owner)
{
    CDirDialog picker(kvfs::NativePath(start).c_str(), nullptr, owner ? owner->window() : nullptr, false);
    return picker.DoModal() == IDOK ? picker.GetPath() : std::string();
}

} // namespace

// --- working folder ---------------------------------------------------------

const DialogResource& CKvLogImageFolderDlg::Resource()
{
    static const DialogResource r{
        IDD, "Choose Working Folder for Log Images", "MS Sans Serif", 8, 260, 92, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Working folder:", 10, 10, 100, 10, 0},
            {IDC_FOLDER, Kind::Edit, "", 10, 22, 180, 13, st::ReadOnly | st::AutoHScroll | st::Border},
            {IDC_BROWSE, Kind::Button, "Browse...", 198, 21, 52, 14, 0},
            {IDC_SAVE_SYSTEM, Kind::CheckBox, kSaveSystem, 10, 44, 240, 12, 0},
            {IDC_NOT_SHOW, Kind::CheckBox, "Do not show log image dialog", 10, 58, 150, 10, st::Hidden},
            {IDOK, Kind::Button, "OK", 140, 72, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 200, 72, 50, 14, 0},
        }};
    return r;
}

CKvLogImageFolderDlg::CKvLogImageFolderDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

CKvLogImageFolderDlg::~CKvLogImageFolderDlg() = default;

std::string CKvLogImageFolderDlg::CurrentFolder() const
{
    std::string folder;
    if (m_pSettings && m_pSettings->GetString(kvlogimage::FOLDER, folder))
        return folder;
    const std::string work = kvlogimage::WorkFolder();
    return work.empty() ? std::string() : work + "/";
}

bool CKvLogImageFolderDlg::OnInitDialog()
{
    SetDlgItemText(IDC_FOLDER, CurrentFolder());
    EnableItem(IDC_SAVE_SYSTEM, IsHomeOnFixedDrive());
    return true;
}

void CKvLogImageFolderDlg::OnBrowse()
{
    const std::string current = CurrentFolder();
    MakeFolder(current);
    const std::string chosen = PickFolder(current, this);
    if (chosen.empty())
        return;
    SetDlgItemText(IDC_FOLDER, chosen);
    if (!SameFolder(chosen, current))
        m_bFolderChanged = true;
}

void CKvLogImageFolderDlg::OnOK()
{
    if (m_pSettings) {
        m_pSettings->SetString(kvlogimage::FOLDER, GetDlgItemText(IDC_FOLDER));
        SaveByRule(m_pSettings, IsDlgButtonChecked(IDC_SAVE_SYSTEM));
    }
    EndDialog(IDOK);
}

// --- folder size ------------------------------------------------------------

const DialogResource& CKvLogImageSizeDlg::Resource()
{
    static const DialogResource r{
        IDD, "Log Image Folder Size Control", "MS Sans Serif", 8, 260, 100, st::ModalFrame | st::SysMenu,
        {
            {IDC_LIMIT, Kind::CheckBox, "Limit log image folder size", 10, 10, 150, 12, 0},
            {IDC_STATIC, Kind::Static, "Amount of disc space to use:", 20, 30, 100, 10, 0},
            {IDC_SIZE, Kind::ComboBox, "", 122, 28, 50, 80, st::DropList},
            {IDC_STATIC, Kind::Static, "MB", 176, 30, 20, 10, 0},
            {IDC_DELETE, Kind::Button, "Delete Now", 198, 27, 52, 14, 0},
            {IDC_SAVE_SYSTEM, Kind::CheckBox, kSaveSystem, 10, 54, 240, 12, 0},
            {IDOK, Kind::Button, "OK", 140, 78, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 200, 78, 50, 14, 0},
        }};
    return r;
}

CKvLogImageSizeDlg::CKvLogImageSizeDlg(CKvSettings* store, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(store)
{
    OnCommand(IDC_LIMIT, [this] { OnLimit(); });
    OnCommand(IDC_DELETE, [this] { OnDeleteNow(); });
}

CKvLogImageSizeDlg::~CKvLogImageSizeDlg() = default;

bool CKvLogImageSizeDlg::OnInitDialog()
{
    bool on = true;
    int size = 200;
    if (m_pSettings) {
        m_pSettings->GetBoolean(kvlogimage::BUFF_ON, on);
        m_pSettings->GetInteger(kvlogimage::BUFF_SIZE, size);
    }
    CheckDlgButton(IDC_LIMIT, on);
    auto* list = Item<QComboBox>(IDC_SIZE);
    list->clear();
    for (const char* entry : {"50", "100", "200", "500", "1000"})
        list->addItem(entry);
    const int at = list->findText(QString::number(size));
    list->setCurrentIndex(at >= 0 ? at : list->findText("100"));
    EnableItem(IDC_SAVE_SYSTEM, IsHomeOnFixedDrive());
    OnLimit();
    return true;
}

void CKvLogImageSizeDlg::OnLimit()
{
    const bool on = IsDlgButtonChecked(IDC_LIMIT);
    EnableItem(IDC_SIZE, on);
    EnableItem(IDC_DELETE, on);
}

void CKvLogImageSizeDlg::OnDeleteNow()
{
    std::string folder;
    // without a stored folder there is nothing this button deletes
    if (m_pSettings && m_pSettings->GetString(kvlogimage::FOLDER, folder))
        kvlogimage::DeleteImageFolder(folder + "LogImages");
}

void CKvLogImageSizeDlg::OnOK()
{
    if (m_pSettings) {
        m_pSettings->SetBoolean(kvlogimage::BUFF_ON, IsDlgButtonChecked(IDC_LIMIT));
        m_pSettings->SetInteger(kvlogimage::BUFF_SIZE, std::atoi(GetDlgItemText(IDC_SIZE).c_str()));
        SaveByRule(m_pSettings, IsDlgButtonChecked(IDC_SAVE_SYSTEM));
    }
    EndDialog(IDOK);
}

bool CKvLogImageSizeDlg::CheckFolderSize()
{
    bool on = true;
    if (m_pSettings && m_pSettings->GetBoolean(kvlogimage::BUFF_ON, on) && !on)
        return true;
    std::string name;
    if (!kvlogimage::KindFolderName(m_strKind, name)) {
        ShowMessage(kvlogimage::UNKNOWN_KIND);
        return false;
    }
    const std::string root = kvlogimage::Root(m_pSettings);
    if (root.empty())
        return true;
    const std::string folder = root + name;
    if (!kvfs::IsFolder(kvfs::NativePath(folder)))
        return true;
    int megabytes = 200;
    if (m_pSettings)
        m_pSettings->GetInteger(kvlogimage::BUFF_SIZE, megabytes);
    const std::uint64_t limit = std::uint64_t(std::max(megabytes, 0)) * 1000000u;
    if (kvlogimage::FolderSize(folder) <= limit)
        return true;
    const int answer = ShowMessage("The size of log image working folder exceeds limit. \n"
                                   "Do you want to delete all files in the folder?",
                                   "", KV_MB_YESNO | KV_MB_ICONQUESTION);
    if (answer != KV_IDYES)
        return true;
    return kvlogimage::DeleteImageFolder(folder);
}

// --- source -----------------------------------------------------------------

const DialogResource& CKvLogImageSourceDlg::Resource()
{
    static const DialogResource r{
        IDD, "Choose the Source to Download Log Images", "MS Sans Serif", 8, 260, 110, st::ModalFrame | st::SysMenu,
        {
            {IDC_KORVANE, Kind::RadioButton, "Use Korvane Inc.'s data.", 10, 10, 150, 12, st::Group},
            {IDC_CHOOSE, Kind::RadioButton, "Choose data source.", 10, 26, 150, 12, 0},
            {IDC_SOURCE, Kind::Edit, "", 22, 42, 168, 13, st::AutoHScroll | st::Border},
            {IDC_BROWSE, Kind::Button, "Browse...", 198, 41, 52, 14, 0},
            {IDC_SAVE_SYSTEM, Kind::CheckBox, kSaveSystem, 10, 64, 240, 12, st::Group},
            {IDOK, Kind::Button, "OK", 140, 88, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 200, 88, 50, 14, 0},
        }};
    return r;
}

CKvLogImageSourceDlg::CKvLogImageSourceDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_KORVANE, [this] { OnRadio(); });
    OnCommand(IDC_CHOOSE, [this] { OnRadio(); });
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

CKvLogImageSourceDlg::~CKvLogImageSourceDlg() = default;

bool CKvLogImageSourceDlg::OnInitDialog()
{
    bool server = true;
    if (m_pSettings)
        m_pSettings->GetBoolean(kvlogimage::SRC_DEFAULT, server);
    CheckDlgButton(IDC_CHOOSE, !server);
    CheckDlgButton(IDC_KORVANE, server);
    EnableItem(IDC_SAVE_SYSTEM, IsHomeOnFixedDrive());
    OnRadio();
    return true;
}

void CKvLogImageSourceDlg::OnRadio()
{
    const bool custom = IsDlgButtonChecked(IDC_CHOOSE);
    ShowItem(IDC_SOURCE, custom);
    ShowItem(IDC_BROWSE, custom);
    std::string path;
    if (custom && m_pSettings && m_pSettings->GetString(kvlogimage::SRC_PATH, path))
        SetDlgItemText(IDC_SOURCE, path);
}

void CKvLogImageSourceDlg::OnBrowse()
{
    std::string start;
    // no drive letters here: the picker starts in the user's home folder
    if (!m_pSettings || !m_pSettings->GetString(kvlogimage::SRC_PATH, start) || start.empty())
        start = QDir::homePath().toStdString() + "/";
    MakeFolder(start);
    const std::string chosen = PickFolder(start, this);
    if (!chosen.empty())
        SetDlgItemText(IDC_SOURCE, chosen);
}

void CKvLogImageSourceDlg::OnOK()
{
    if (IsDlgButtonChecked(IDC_CHOOSE)) {
        std::string source = GetDlgItemText(IDC_SOURCE);
        if (source.empty()) {
            ShowMessage("You need choose a data source.");
            return;
        }
        // the separator that both a folder and an address take
        if (source.back() != '\\' && source.back() != '/')
            source += '/';
        if (m_pSettings) {
            m_pSettings->SetString(kvlogimage::SRC_PATH, source);
            m_pSettings->SetBoolean(kvlogimage::SRC_DEFAULT, false);
        }
    } else if (m_pSettings) {
        m_pSettings->SetBoolean(kvlogimage::SRC_DEFAULT, true);
    }
    if (m_pSettings)
        SaveByRule(m_pSettings, IsDlgButtonChecked(IDC_SAVE_SYSTEM));
    EndDialog(IDOK);
}
