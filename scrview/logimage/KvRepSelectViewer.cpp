// The viewer wizard: its pages, the known-viewer list and the searches.
#include "KvRepSelectViewer.h"

#include "DirDialog.h"
#include "KvLogImageDlgs.h"
#include "KvRepText.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

using namespace kvui;
namespace fs = std::filesystem;

namespace kvviewer {

namespace {

// A browser plug-in that is opened through the browser.
const char* const kPlugin = "NP_PRIZM32.DLL";

std::string Upper(std::string text)
{
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

void Record(SearchResult& result, const std::string& file, const std::string& path)
{
    result.paths[file] = path;
    if (file != BrowserEntry().file)
        result.found.push_back(file);
}

// The plug-in is opened with the browser's program.
void PointPluginAtBrowser(SearchResult& result)
{
    const auto browser = result.paths.find(BrowserEntry().file);
    for (auto& [file, path] : result.paths)
        if (Upper(kvreptext::TrimBlanks(file)) == kPlugin)
            path = browser != result.paths.end() ? browser->second : path;
}

// A folder that cannot be read is passed over; links to folders are not
// followed, so that a link back up the tree never makes the walk endless.
void SearchTree(const fs::path& folder, const std::vector<KnownViewer>& viewers, SearchResult& result)
{
    std::vector<std::string> names;
    std::error_code ec;
    kvfs::ListFolder(folder.string(), names, ec);
    std::vector<fs::path> subfolders;
    std::vector<fs::path> files;
    for (const std::string& name : names) {
        const fs::path path = folder / name;
        struct stat own;
        if (kvfs::LinkStatOf(path.string(), own) != 0)
            continue;
        if (S_ISDIR(own.st_mode))
            subfolders.push_back(path);
        else if (!kvfs::IsFolder(path.string()))
            files.push_back(path);
    }
    for (const fs::path& sub : subfolders)
        SearchTree(sub, viewers, result);
    for (const KnownViewer& v : viewers) {
        const std::string wanted = Upper(v.file);
        for (const fs::path& f : files)
            if (Upper(f.filename().string()) == wanted)
                Record(result, v.file, f.string());
    }
}

} // namespace

KnownViewer BrowserEntry()
{
    // the desktop's browser where the Windows list adds Internet Explorer
    return {"firefox", "Web Browser", "usr/bin/"};
}

std::vector<KnownViewer> ReadViewerList()
{
    const std::string home = kvlogimage::HomeFolder();
    const std::string path = home.empty() ? std::string("TAB\\logimage.txt") : home + "\\TAB\\logimage.txt";
    std::string text;
    if (home.empty() || !kvfs::ReadFile(kvfs::NativePath(path), text)) {
        // the one viewer looked for without a list: the desktop's image viewer
        const KnownViewer fallback{"eog", "Eye of GNOME", "usr/bin/"};
        ShowMessage("Can't open tab file " + kvfs::NativePath(path) + ".\n" + fallback.display +
                    " will be searched on your computer.");
        return {fallback};
    }
    std::vector<KnownViewer> viewers = ParseViewerList(text);
    viewers.push_back(BrowserEntry());
    return viewers;
}

SearchResult QuickSearch(const std::vector<KnownViewer>& viewers, const std::string& volume)
{
    SearchResult result;
    for (const KnownViewer& v : viewers) {
        const std::string path = kvfs::NativePath(WithSlash(volume) + WithSlash(v.folder) + v.file);
        struct stat st;
        if (!v.file.empty() && kvfs::StatOf(path, st) == 0 && !S_ISDIR(st.st_mode))
            Record(result, v.file, path);
    }
    PointPluginAtBrowser(result);
    return result;
}

SearchResult FullSearch(const std::vector<KnownViewer>& viewers, const std::string& root)
{
    SearchResult result;
    SearchTree(fs::path(kvfs::NativePath(root)), viewers, result);
    PointPluginAtBrowser(result);
    return result;
}

std::vector<std::string> MountedVolumes()
{
    std::vector<std::string> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady())
            volumes.push_back(WithSlash(volume.rootPath().toStdString()));
    std::sort(volumes.begin(), volumes.end());
    volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
    return volumes;
}

} // namespace kvviewer

namespace {

std::string StoredString(const CKvSettings* store, const char* key, const std::string& fallback)
{
    std::string value;
    return store && store->GetString(key, value) ? value : fallback;
}

} // namespace

// --- step 1 -----------------------------------------------------------------

const DialogResource& CKvRepSelectViewerPage1::Resource()
{
    static const DialogResource r{
        IDD, "Select Viewer Step 1", "MS Sans Serif", 8, 250, 120, 0,
        {
            {IDC_CURRENT, Kind::Static, "", 10, 10, 230, 20, 0},
            {IDC_FROM_DISK, Kind::RadioButton, "Choose a viewer from directory", 20, 40, 180, 12, st::Group},
            {IDC_FROM_LIST, Kind::RadioButton, "Choose a viewer  from recommended list", 20, 58, 180, 12, 0},
            {IDC_VIEW_LIST, Kind::Button, "View List", 190, 76, 50, 14, 0},
        }};
    return r;
}

CKvRepSelectViewerPage1::CKvRepSelectViewerPage1(CKvSettings* store)
    : CKvWizardPage(Resource())
    , m_pSettings(store)
{
    OnCommand(IDC_FROM_DISK, [this] { OnRadio(); });
    OnCommand(IDC_FROM_LIST, [this] { OnRadio(); });
    OnCommand(IDC_VIEW_LIST, [this] { OnViewList(); });
}

bool CKvRepSelectViewerPage1::OnInitDialog()
{
    const std::string name = StoredString(m_pSettings, kvviewer::NAME, "");
    SetDlgItemText(IDC_CURRENT, name.empty() ? "Currently there is no viewer chosen for log images."
                                             : "Currently " + name + " is chosen as log image viewer.");
    int recommended = 1;
    if (m_pSettings)
        m_pSettings->GetInteger(kvviewer::CHOOSE_RECOMMENDED, recommended);
    CheckDlgButton(IDC_FROM_LIST, recommended == 1);
    CheckDlgButton(IDC_FROM_DISK, recommended != 1);
    return true;
}

bool CKvRepSelectViewerPage1::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_NEXT);
    OnRadio();
    return true;
}

void CKvRepSelectViewerPage1::OnRadio()
{
    // Choosing from the directory hands no sample image to a desktop program
    // chooser: the step that follows picks the program itself.
    EnableItem(IDC_VIEW_LIST, IsDlgButtonChecked(IDC_FROM_LIST));
}

void CKvRepSelectViewerPage1::OnViewList()
{
    const std::vector<kvviewer::KnownViewer> viewers = kvviewer::ReadViewerList();
    if (viewers.empty())
        return;
    CKvRepViewerListDlg list(viewers, this);
    list.DoModal();
}

int CKvRepSelectViewerPage1::OnWizardNext()
{
    const bool recommended = IsDlgButtonChecked(IDC_FROM_LIST);
    if (m_pSettings)
        m_pSettings->SetInteger(kvviewer::CHOOSE_RECOMMENDED, recommended ? 1 : 0);
    return recommended ? int(CKvRepSelectViewerPage1B::IDD) : int(CKvRepSelectViewerPage1A::IDD);
}

// --- a program from the disk ------------------------------------------------

const DialogResource& CKvRepSelectViewerPage1A::Resource()
{
    static const DialogResource r{
        IDD, "Select Viewer Step 2", "MS Sans Serif", 8, 250, 120, 0,
        {
            {IDC_STATIC, Kind::Static, "Viewer program:", 10, 20, 100, 10, 0},
            {IDC_PATH, Kind::Edit, "", 10, 34, 170, 13, st::ReadOnly | st::AutoHScroll | st::Border},
            {IDC_BROWSE, Kind::Button, "Browse...", 188, 33, 52, 14, 0},
        }};
    return r;
}

CKvRepSelectViewerPage1A::CKvRepSelectViewerPage1A(CKvSettings* store)
    : CKvWizardPage(Resource())
    , m_pSettings(store)
{
    OnCommand(IDC_BROWSE, [this] { OnBrowse(); });
}

bool CKvRepSelectViewerPage1A::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    return true;
}

void CKvRepSelectViewerPage1A::OnBrowse()
{
    QFileDialog picker(QApplication::activeWindow(), "Choose the Viewer", "/usr/bin/", "Programs (*)");
    picker.setFileMode(QFileDialog::ExistingFile);
    if (picker.exec() == QDialog::Accepted && !picker.selectedFiles().isEmpty())
        TakeChosenFile(picker.selectedFiles().front().toStdString());
}

bool CKvRepSelectViewerPage1A::TakeChosenFile(const std::string& path)
{
    const std::string native = kvfs::NativePath(path);
    struct stat st;
    if (kvfs::StatOf(native, st) != 0) {
        ShowMessage("This file does not exist. Please choose aother one.");
        return false;
    }
    // a program is a file the user may run (there is no ".exe" to look for)
    if (!S_ISREG(st.st_mode) || kvfs::AccessOf(native, X_OK) != 0) {
        ShowMessage("This is not a executable file. Please choose aother one.");
        return false;
    }
    const std::string chosen = QFileInfo(QString::fromStdString(native)).absoluteFilePath().toStdString();
    SetDlgItemText(IDC_PATH, chosen);
    if (m_pSettings) {
        m_pSettings->SetString(kvviewer::PATH, chosen);
        m_pSettings->SetString(kvviewer::NAME, chosen);
    }
    return true;
}

int CKvRepSelectViewerPage1A::OnWizardNext()
{
    if (GetDlgItemText(IDC_PATH).empty()) {
        ShowMessage("Nothing is chosen. Please choose a viewer.");
        return -1;
    }
    return CKvRepSelectViewerFinish::IDD;
}

// --- search options ---------------------------------------------------------

const DialogResource& CKvRepSelectViewerPage1B::Resource()
{
    static const DialogResource r{
        IDD, "Select Viewer Step 2", "MS Sans Serif", 8, 250, 120, 0,
        {
            {IDC_QUICK, Kind::RadioButton, "Quick Search", 10, 10, 100, 12, st::Group},
            {IDC_DRIVE_LABEL, Kind::Static, "Volume:", 24, 28, 40, 10, 0},
            {IDC_DRIVE, Kind::ComboBox, "", 66, 26, 120, 80, st::DropList},
            {IDC_FULL, Kind::RadioButton, "Full Search", 10, 50, 100, 12, 0},
            {IDC_FOLDER_LABEL, Kind::Static, "Folder:", 24, 68, 40, 10, 0},
            {IDC_FOLDER, Kind::Edit, "", 66, 66, 140, 13, st::ReadOnly | st::AutoHScroll | st::Border},
            {IDC_FOLDER_BROWSE, Kind::Button, "...", 212, 65, 20, 14, 0},
        }};
    return r;
}

CKvRepSelectViewerPage1B::CKvRepSelectViewerPage1B(CKvSettings* store)
    : CKvWizardPage(Resource())
    , m_pSettings(store)
{
    OnCommand(IDC_QUICK, [this] { OnRadio(); });
    OnCommand(IDC_FULL, [this] { OnRadio(); });
    OnCommand(IDC_FOLDER_BROWSE, [this] { OnBrowse(); });
}

bool CKvRepSelectViewerPage1B::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    SetDlgItemText(IDC_FOLDER, StoredString(m_pSettings, kvviewer::PROGRAM_FOLDER, kvviewer::DEFAULT_PROGRAM_FOLDER));
    bool quick = true;
    if (m_pSettings)
        m_pSettings->GetBoolean(kvviewer::QUICK_SEARCH, quick);
    CheckDlgButton(IDC_QUICK, quick);
    CheckDlgButton(IDC_FULL, !quick);
    const std::string drive = StoredString(m_pSettings, kvviewer::QUICK_SEARCH_DRIVE, kvviewer::DEFAULT_DRIVE);
    auto* drives = Item<QComboBox>(IDC_DRIVE);
    drives->clear();
    std::vector<std::string> volumes = kvviewer::MountedVolumes();
    if (volumes.empty())
        volumes.push_back(drive);
    for (const std::string& v : volumes)
        drives->addItem(QString::fromStdString(v));
    const int at = drives->findText(QString::fromStdString(drive));
    if (at >= 0)
        drives->setCurrentIndex(at);
    OnRadio();
    return true;
}

void CKvRepSelectViewerPage1B::OnRadio()
{
    const bool quick = IsDlgButtonChecked(IDC_QUICK);
    EnableItem(IDC_DRIVE, quick);
    EnableItem(IDC_DRIVE_LABEL, quick);
    EnableItem(IDC_FOLDER, !quick);
    EnableItem(IDC_FOLDER_LABEL, !quick);
    EnableItem(IDC_FOLDER_BROWSE, !quick);
}

void CKvRepSelectViewerPage1B::OnBrowse()
{
    const std::string start = StoredString(m_pSettings, kvviewer::PROGRAM_FOLDER, kvviewer::DEFAULT_PROGRAM_FOLDER);
    CDirDialog picker(kvfs::NativePath(start).c_str(), nullptr, window(), false);
    if (picker.DoModal() != IDOK)
        return;
    SetDlgItemText(IDC_FOLDER, picker.GetPath());
    if (m_pSettings)
        m_pSettings->SetString(kvviewer::PROGRAM_FOLDER, picker.GetPath());
}

int CKvRepSelectViewerPage1B::OnWizardNext()
{
    if (m_pSettings) {
        m_pSettings->SetBoolean(kvviewer::QUICK_SEARCH, IsDlgButtonChecked(IDC_QUICK));
        m_pSettings->SetString(kvviewer::QUICK_SEARCH_DRIVE, GetDlgItemText(IDC_DRIVE));
        m_pSettings->SetBoolean(kvviewer::NEED_NEW_SEARCH, true);
    }
    return CKvRepSelectViewerPage2::IDD;
}

// --- the viewers found ------------------------------------------------------

const DialogResource& CKvRepSelectViewerPage2::Resource()
{
    static const DialogResource r{IDD, "Select Viewer Step 3", "MS Sans Serif", 8, 250, 120, 0,
                                  {
                                      {IDC_TEXT, Kind::Static, "", 10, 8, 230, 12, 0},
                                      {IDC_LIST, Kind::ListBox, "", 10, 24, 230, 86, st::Border | st::VScroll},
                                  }};
    return r;
}

CKvRepSelectViewerPage2::CKvRepSelectViewerPage2(CKvSettings* store)
    : CKvWizardPage(Resource())
    , m_pSettings(store)
{
}

bool CKvRepSelectViewerPage2::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT);
    bool search = true;
    if (m_pSettings)
        m_pSettings->GetBoolean(kvviewer::NEED_NEW_SEARCH, search);
    if (!search)
        return true;
    m_viewers = kvviewer::ReadViewerList();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool quick = true;
    if (m_pSettings)
        m_pSettings->GetBoolean(kvviewer::QUICK_SEARCH, quick);
    m_result =
        quick ? kvviewer::QuickSearch(m_viewers,
                                      StoredString(m_pSettings, kvviewer::QUICK_SEARCH_DRIVE, kvviewer::DEFAULT_DRIVE))
              : kvviewer::FullSearch(m_viewers, StoredString(m_pSettings, kvviewer::PROGRAM_FOLDER,
                                                             kvviewer::DEFAULT_PROGRAM_FOLDER));
    QApplication::restoreOverrideCursor();

    auto* list = Item<QListWidget>(IDC_LIST);
    list->clear();
    m_listed.clear();
    const std::string chosen = StoredString(m_pSettings, kvviewer::NAME, "");
    int select = 0;
    for (const std::string& file : m_result.found) {
        std::string display = file;
        for (const kvviewer::KnownViewer& v : m_viewers)
            if (v.file == file) {
                display = v.display;
                break;
            }
        if (display == chosen)
            select = int(m_listed.size());
        list->addItem(QString::fromStdString(display));
        m_listed.push_back(file);
    }
    if (!m_listed.empty()) {
        list->setCurrentRow(select);
        SetDlgItemText(IDC_TEXT, "Please choose a viewer from recommended list:");
    } else {
        SetDlgItemText(IDC_TEXT, "No viewer from recommended list is found in this search.");
        GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK);
    }
    return true;
}

int CKvRepSelectViewerPage2::OnWizardNext()
{
    const int row = Item<QListWidget>(IDC_LIST)->currentRow();
    if (row < 0 || row >= int(m_listed.size()))
        return -1;
    const std::string& file = m_listed[size_t(row)];
    if (m_pSettings) {
        m_pSettings->SetString(kvviewer::PATH, m_result.paths[file]);
        m_pSettings->SetString(kvviewer::NAME, Item<QListWidget>(IDC_LIST)->item(row)->text().toStdString());
    }
    return 0;
}

// --- finish -----------------------------------------------------------------

const DialogResource& CKvRepSelectViewerFinish::Resource()
{
    static const DialogResource r{IDD, "Select Viewer", "MS Sans Serif", 8, 250, 120, 0,
                                  {{IDC_TEXT, Kind::Static, "", 10, 20, 230, 60, 0}}};
    return r;
}

CKvRepSelectViewerFinish::CKvRepSelectViewerFinish(CKvSettings* store)
    : CKvWizardPage(Resource())
    , m_pSettings(store)
{
}

bool CKvRepSelectViewerFinish::OnSetActive()
{
    GetSheet()->SetWizardButtons(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_FINISH);
    const std::string name = StoredString(m_pSettings, kvviewer::NAME, "");
    const std::string path = StoredString(m_pSettings, kvviewer::PATH, "");
    SetDlgItemText(IDC_TEXT, name + " (" + path + ") opens the log images.\nClick Finish to keep this choice.");
    return true;
}

int CKvRepSelectViewerFinish::OnWizardBack()
{
    int recommended = 1;
    if (m_pSettings)
        m_pSettings->GetInteger(kvviewer::CHOOSE_RECOMMENDED, recommended);
    return recommended == 1 ? int(CKvRepSelectViewerPage2::IDD) : int(CKvRepSelectViewerPage1A::IDD);
}

bool CKvRepSelectViewerFinish::OnWizardFinish()
{
    if (m_pSettings) {
        m_pSettings->SetBoolean(kvviewer::NEED_NEW_SEARCH, false);
        SaveLogImageSettings(m_pSettings, true);
    }
    return true;
}

// --- the viewer list --------------------------------------------------------

const DialogResource& CKvRepViewerListDlg::Resource()
{
    static const DialogResource r{IDD, "Log Image Viewers", "MS Sans Serif", 8, 260, 140, st::ModalFrame | st::SysMenu,
                                  {
                                      {IDC_LIST, Kind::ListBox, "", 10, 10, 240, 100, st::Border | st::VScroll},
                                      {IDOK, Kind::Button, "OK", 200, 118, 50, 14, st::Default},
                                  }};
    return r;
}

CKvRepViewerListDlg::CKvRepViewerListDlg(const std::vector<kvviewer::KnownViewer>& viewers, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_viewers(viewers)
{
}

bool CKvRepViewerListDlg::OnInitDialog()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    for (const kvviewer::KnownViewer& v : m_viewers)
        if (v.file != kvviewer::BrowserEntry().file)
            list->addItem(QString::fromStdString(v.display + " (" + v.folder + v.file + ")"));
    return true;
}

// --- the sheet --------------------------------------------------------------

CKvRepSelectViewerSheet::CKvRepSelectViewerSheet(CKvSettings* store, QWidget* parent)
    : CKvWizardSheet("Select Log Image Viewer", parent)
{
    AddPage(new CKvRepSelectViewerPage1(store));
    AddPage(new CKvRepSelectViewerPage1A(store));
    AddPage(new CKvRepSelectViewerPage1B(store));
    AddPage(new CKvRepSelectViewerPage2(store));
    AddPage(new CKvRepSelectViewerFinish(store));
}
