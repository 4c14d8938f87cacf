// The log-image download dialog.
#include "KvLogImageDownloadDlg.h"

#include "KvGuiProgressDlg.h"
#include "KvLogImageDlgs.h"
#include "KvRepDialogs.h"
#include "KvRepSelectViewer.h"
#include "KvRepShell.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QEventLoop>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

using namespace kvui;

namespace {

const char* const kFailed = "Download failed!";

bool IsAddress(const std::string& text)
{
    const QUrl url(QString::fromStdString(text));
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "file");
}

// Percent-encodes every segment of a path written with "/" or "\".
QString EncodePath(const std::string& path)
{
    QString encoded;
    QString text = QString::fromStdString(path);
    text.replace('\\', '/');
    const QStringList segments = text.split('/');
    for (int i = 0; i < segments.size(); ++i) {
        if (i > 0)
            encoded += '/';
        encoded += QString::fromLatin1(QUrl::toPercentEncoding(segments[i]));
    }
    return encoded;
}

QString EncodeName(const std::string& name)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(name)));
}

// The address of the server base (scheme and host) and an encoded path.
QUrl ServerAddress(const std::string& base, const QString& encodedPath)
{
    std::string root = base;
    while (!root.empty() && root.back() == '/')
        root.pop_back();
    return QUrl(QString::fromStdString(root) + encodedPath, QUrl::StrictMode);
}

// A file the desktop would run rather than show.
bool IsProgram(const std::string& file)
{
    static const char* const programs[] = {"application/x-executable", "application/x-sharedlib",
                                           "application/x-pie-executable", "application/x-desktop",
                                           "application/x-shellscript", "application/x-msdownload",
                                           "application/x-ms-dos-executable", "application/x-dosexec",
                                           "application/vnd.microsoft.portable-executable",
                                           "application/x-java-archive", "text/x-python", "application/x-perl",
                                           "application/x-ms-shortcut", "application/x-msi"};
    const QMimeDatabase mimes;
    for (const QMimeType& type : {mimes.mimeTypeForFile(QString::fromStdString(file)),
                                  mimes.mimeTypeForFile(QString::fromStdString(file), QMimeDatabase::MatchContent)})
        for (const char* program : programs)
            if (type.inherits(program))
                return true;
    return false;
}

// Opens a downloaded file with the desktop; a program is never started.
bool OpenWithDesktop(const std::string& file)
{
    if (IsProgram(kvfs::NativePath(file))) {
        ShowMessage("The file " + kvfs::NativePath(file) + " is a program and is not opened.");
        return true;
    }
    return kvrepshell::Open(file);
}

// The folder, made when missing; false, said with the cause, when it cannot be.
bool MakeFolders(const std::string& folder)
{
    const std::string native = kvfs::NativePath(folder);
    std::error_code ec;
    if (kvfs::MakeFolders(native, ec))
        return true;
    ShowMessage(kvfs::FolderNotMade(native, ec) + "\n" + kFailed);
    return false;
}

} // namespace

const DialogResource& CKvLogImageDownloadDlg::Resource()
{
    static const DialogResource r{
        IDD, "Log Image Download", "MS Sans Serif", 8, 260, 120, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Do you want to open or save this file?", 10, 8, 240, 10, 0},
            {IDC_HELP_TEXT, Kind::Static, "", 10, 22, 240, 44, 0},
            {IDC_NOT_SHOW, Kind::CheckBox, "Do not show me this dialog again", 10, 72, 160, 12, 0},
            {IDC_OPEN, Kind::Button, "Open", 10, 96, 55, 14, st::Default},
            {IDC_OPEN_WITH, Kind::Button, "Open With ...", 72, 96, 55, 14, 0},
            {IDC_SAVE, Kind::Button, "Save", 134, 96, 55, 14, 0},
            {IDCANCEL, Kind::Button, "Cancel", 196, 96, 55, 14, 0},
        }};
    return r;
}

CKvLogImageDownloadDlg::CKvLogImageDownloadDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_OPEN, [this] { OnOpen(); });
    OnCommand(IDC_SAVE, [this] { OnSave(); });
    OnCommand(IDC_OPEN_WITH, [this] { OnOpenWith(); });
}

CKvLogImageDownloadDlg::~CKvLogImageDownloadDlg() = default;

std::string CKvLogImageDownloadDlg::ServerBase()
{
    std::string base = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "IMAGE_SERVER", false);
    if (base == CKvUtRegistry::NO_VALUE)
        return std::string();
    if (!base.empty() && base.find("://") == std::string::npos)
        base = "http://" + base;
    return base;
}

int CKvLogImageDownloadDlg::DoModal()
{
    int notShow = 0;
    if (m_pSettings)
        m_pSettings->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow);
    if (notShow == 1) {
        bool open = true;
        if (m_pSettings)
            m_pSettings->GetBoolean(kvlogimage::OPEN, open);
        if (open)
            OpenDownloaded();
        else
            SaveAndShowFolder();
        return IDOK;
    }
    return KvDialog::DoModal();
}

bool CKvLogImageDownloadDlg::OnInitDialog()
{
    SetDlgItemText(IDC_HELP_TEXT, "Open - Download the file to working folder and open it with default viewer.\n"
                                  "Open With - Download the file and select a viewer to open the file. \n"
                                  "Save - Download the file to working folder.");
    int notShow = 0;
    if (m_pSettings)
        m_pSettings->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow);
    CheckDlgButton(IDC_NOT_SHOW, notShow == 1);
    return true;
}

void CKvLogImageDownloadDlg::StoreChoice(bool open)
{
    if (!m_pSettings)
        return;
    m_pSettings->SetInteger(kvlogimage::NOT_SHOW_DLG, IsDlgButtonChecked(IDC_NOT_SHOW) ? 1 : 0);
    m_pSettings->SetBoolean(kvlogimage::OPEN, open);
    SaveLogImageSettings(m_pSettings, true);
}

void CKvLogImageDownloadDlg::OnOpen()
{
    StoreChoice(true);
    OpenDownloaded();
}

void CKvLogImageDownloadDlg::OnSave()
{
    StoreChoice(false);
    SaveAndShowFolder();
}

void CKvLogImageDownloadDlg::OnOpenWith()
{
    if (Download())
        OpenWithChooser(m_strLocalFile);
}

bool CKvLogImageDownloadDlg::ComposeLocal(bool quiet)
{
    std::string folderName;
    if (!kvlogimage::KindFolderName(m_strKind, folderName)) {
        if (!quiet)
            ShowMessage(kvlogimage::UNKNOWN_KIND);
        return false;
    }
    const std::string root = kvlogimage::Root(m_pSettings);
    if (root.empty())
        return false;
    const std::string kind = root + folderName;
    // Folder and file names from the row are single components: nothing
    // the database holds can lead the file out of the kind's folder.
    using kvlogimage::SafePathPart;
    if (m_strKind == "Unit Image File Index")
        m_strTargetFolder = kind + "/" + SafePathPart(m_strUnitNumber);
    else if (m_strKind == "Active Lease Images")
        m_strTargetFolder = kind + "/" + SafePathPart(m_strLeaseNumber);
    else
        m_strTargetFolder = kind + "/" + SafePathPart(m_strLocation) + "/" + SafePathPart(m_strWellLabel);
    const std::string file = m_strKind == "Log Images" ? SafePathPart(m_strLogId) + ".tif" : SafePathPart(m_strFileId);
    m_strLocalFile = m_strTargetFolder + "/" + file;
    return true;
}

bool CKvLogImageDownloadDlg::PrepareFolder()
{
    if (!ComposeLocal(false))
        return false;
    return MakeFolders(m_strTargetFolder);
}

bool CKvLogImageDownloadDlg::ComposeAddress()
{
    m_address = QUrl();
    std::string base;
    auto needServer = [&]() {
        base = ServerBase();
        if (base.empty())
            ShowMessage("The image server is not set (registry value IMAGE_SERVER). " + std::string(kFailed));
        return !base.empty();
    };
    if (m_strKind == "Log Images") {
        bool server = true;
        std::string source;
        if (m_pSettings)
            m_pSettings->GetBoolean(kvlogimage::SRC_DEFAULT, server);
        if (!server && !(m_pSettings && m_pSettings->GetString(kvlogimage::SRC_PATH, source) && !source.empty())) {
            ShowMessage("There is no customized data source avalaible.\n\t\t\t\t\t\t\t\t\tKV's data source will be used.");
            server = true;
        }
        if (server) {
            if (!needServer())
                return false;
            m_address = ServerAddress(base, "/LogImages/Logs/" + EncodeName(m_strLogId + ".tif"));
        } else if (IsAddress(source)) {
            QString prefix = QString::fromStdString(source);
            prefix.replace('\\', '/');
            m_address = QUrl(prefix + EncodeName(m_strLogId + ".tif"), QUrl::StrictMode);
        } else {
            // a folder: the file is copied from there
            m_address = QUrl::fromLocalFile(QString::fromStdString(
                kvfs::NativePath(source + kvlogimage::SafePathPart(m_strLogId) + ".tif")));
        }
    } else if (m_strKind == "Well File Images" || m_strKind == "Directional Images") {
        if (!needServer())
            return false;
        m_address = ServerAddress(base, "/LeaseImages/" + EncodePath(m_strServerPath) + "//" + EncodeName(m_strFileId));
    } else if (m_strKind == "Active Lease Images") {
        if (!needServer())
            return false;
        m_address = ServerAddress(base, "/LeaseImages/Active%20Leases/PIDataFiles/11/" + EncodeName(m_strFileId));
    } else if (m_strKind == "Unit Image File Index") {
        if (!needServer())
            return false;
        m_address = ServerAddress(base, "/UnitImages/units/pidatafiles/8/" + EncodeName(m_strFileId));
    } else {
        ShowMessage(kvlogimage::UNKNOWN_KIND);
        return false;
    }
    return m_address.isValid();
}

bool CKvLogImageDownloadDlg::BuildPaths()
{
    return ComposeLocal(false) && ComposeAddress();
}

bool CKvLogImageDownloadDlg::IsDownloaded()
{
    // asked for every painted row: no folder is made and nothing is said
    if (!ComposeLocal(true))
        return false;
    return kvfs::IsFile(kvfs::NativePath(m_strLocalFile));
}

bool CKvLogImageDownloadDlg::Download()
{
    if (isVisible())
        EndDialog(IDOK);
    if (!PrepareFolder() || !BuildPaths())
        return false;
    struct stat st;
    if (kvfs::StatOf(kvfs::NativePath(m_strLocalFile), st) == 0) {
        const int answer = ShowMessage("The file exists in your working folder.\n"
                                       "Click Yes to use the existing file; No to download the new one.",
                                       "", KV_MB_YESNO | KV_MB_ICONQUESTION);
        if (answer == KV_IDYES)
            return true;
    }
    if (Fetch())
        return true;
    ShowMessage(kFailed);
    return false;
}

bool CKvLogImageDownloadDlg::Fetch()
{
    kvfs::AtomicFile out(kvfs::NativePath(m_strLocalFile));
    if (!out.IsOpen())
        return false;
    CKvGuiProgressDlg progress;
    progress.Create(parentWidget() ? parentWidget() : this);
    progress.SetStep(1);
    progress.SetRange(0, 100);

    QNetworkAccessManager network;
    network.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(m_address);
    QNetworkReply* reply = network.get(request);
    bool writeFailed = false;
    bool cancelled = false;
    CKvDownloadProgress callback(&progress);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (!out.Write(reply->readAll().toStdString())) {
            writeFailed = true;
            reply->abort();
        }
    });
    auto report = [&](qint64 received, qint64 total) {
        if (!callback.OnProgress(received, std::max<qint64>(total, 0)) && !reply->isFinished()) {
            cancelled = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, report);
    // Cancel also works while nothing arrives
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { report(0, 0); });
    poll.start(50);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    poll.stop();
    if (!writeFailed && reply->bytesAvailable() > 0)
        writeFailed = !out.Write(reply->readAll().toStdString());
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && !cancelled && !writeFailed &&
                    (status == 0 || (status >= 200 && status < 300));
    reply->deleteLater();
    progress.DestroyWindow();
    // the old file is replaced only by a whole new one
    return ok && out.Commit();
}

void CKvLogImageDownloadDlg::OpenDownloaded()
{
    if (!Download())
        return;
    if (m_strKind == "Log Images") {
        const std::string file = m_strTargetFolder + "/" + kvlogimage::SafePathPart(m_strLogId) + ".tif";
        if (!OpenWithDesktop(file))
            OpenWithChooser(file);
        return;
    }
    OpenWithDesktop(m_strLocalFile);
}

void CKvLogImageDownloadDlg::SaveAndShowFolder()
{
    if (Download())
        kvrepshell::Open(m_strTargetFolder);
}

void CKvLogImageDownloadDlg::OpenWithChooser(const std::string& path)
{
    // The program chooser is the viewer wizard; the viewer it picked opens
    // the file.
    CKvSettings scratch;
    CKvSettings* store = m_pSettings ? m_pSettings : &scratch;
    CKvRepSelectViewerSheet wizard(store, parentWidget());
    if (wizard.DoModal() != CKvWizardSheet::ID_WIZFINISH)
        return;
    std::string viewer;
    if (!store->GetString(kvviewer::PATH, viewer) || viewer.empty())
        return;
    if (!kvrepshell::Start(viewer, {kvfs::NativePath(path)}))
        ShowMessage("The viewer " + viewer + " could not be started.");
}
