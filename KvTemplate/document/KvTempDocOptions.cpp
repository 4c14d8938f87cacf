// User options of the template document (automatic refresh, Unix-style
// pick, full-map display mode) and the help commands, which open the help
// file, the release notes, e-mails and the download page with the desktop.
// The three addresses are installation settings of the registry, with
// defaults.
#include "KvTempDoc.h"

#include "KvDbInfo.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include "kvdesktop.h"
#include <QGuiApplication>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {

CKvTempDoc::ShellOpen& ShellHook()
{
    static CKvTempDoc::ShellOpen hook;
    return hook;
}

std::string HomeFolder()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false);
}

// An address of the installation: the registry value, else the default.
std::string Endpoint(const char* value, const char* fallback)
{
    const std::string text = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), value, false);
    return text.empty() || text == CKvUtRegistry::NO_VALUE ? fallback : text;
}

std::string FeedbackAddress()
{
    return Endpoint("FEEDBACK_ADDRESS", "support@korvane.com");
}

std::string DownloadPage()
{
    return Endpoint("DOWNLOAD_PAGE", "https://www.korvane.com/download");
}

bool IsFile(const std::string& path)
{
    return kvfs::IsFile(kvfs::NativePath(path));
}

// A file of the home folder with the desktop; a missing file says failure,
// a file the desktop has no program for says so and where the file is.
void OpenHomeFile(const std::string& path, const char* failure)
{
    if (!IsFile(path)) {
        KvShowMessage(failure, "", KV_MB_OK);
        return;
    }
    if (CKvTempDoc::S_ShellOpen(path))
        return;
    const std::string native = kvfs::NativePath(path);
    const std::string text = std::string(failure) + "\nNo program on this desktop opens files of the type " +
                             kvui::DesktopType(native) + ": open " + native + " with one that does.";
    KvShowMessage(text.c_str(), "", KV_MB_OK);
}

// An address of a setting with the desktop; when nothing takes it, what
// the command would have started and the setting that names the address
// (said here, unlike the Windows shell's failures: a Linux desktop often
// has no program for mail or pages, and the command would do nothing).
void OpenAddress(const std::string& target, const std::string& command, const std::string& what,
                 const char* setting)
{
    if (CKvTempDoc::S_ShellOpen(target))
        return;
    const std::string text = command + " opens " + what + ", and no program on this desktop takes " +
                             kvui::DesktopType(target) + " addresses. The address is the setting " + setting +
                             " of " + CKvUtRegistry::S_GetHomePath() + ".";
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONINFORMATION);
}

std::string ErrorReportAddress()
{
    return Endpoint("ERROR_REPORT_ADDRESS", "support@korvane.com");
}

} // namespace

void CKvTempDoc::S_SetShellOpen(ShellOpen open)
{
    ShellHook() = std::move(open);
}

bool CKvTempDoc::S_ShellOpen(const std::string& target)
{
    if (ShellHook())
        return ShellHook()(target);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    const bool address = target.rfind("mailto:", 0) == 0 || target.find("://") != std::string::npos;
    const QUrl url = address ? QUrl(QString::fromStdString(target))
                             : QUrl::fromLocalFile(QString::fromStdString(kvfs::NativePath(target)));
    return kvui::OpenOnDesktop(url);
}

void CKvTempDoc::InitRefresh()
{
    bool on = true;
    if (GetGlobalSettings())
        GetGlobalSettings()->GetBoolean(UserKey(KVS_AUTO_REFRESH), on);
    GetLayerManager()->SetAutoRefresh(on);
}

void CKvTempDoc::OnSettingsUnixstylePick()
{
    CKvDispView* view = V_GetMapView();
    const bool current = view ? view->GetUnixStylePick() : false;
    bool next = false;
    if (!current) {
        const std::string question = std::string("With Unix Style Pick off, you just push left mouse button down ") +
                                     "at the starting point, then hold the button, " +
                                     "and release it at the end point.\n" + "If you turn on Unix Style Pick, " +
                                     "you will need to have left mouse button down at the starting point, and  " +
                                     "left button down again at the end point. " +
                                     "Are you sure you want to turn this option on?\n" +
                                     "This option applies to zoom in, pick by window and edit(move).";
        if (KvShowMessage(question.c_str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES)
            return;
        next = true;
    }
    if (view)
        view->SetUnixStylePick(next);
    if (GetGlobalSettings())
        GetGlobalSettings()->SetBoolean(KVS_UNIX_STYLE_PICK, next);
}

void CKvTempDoc::OnSettingsFullmapdisplaymode()
{
    bool mode = false;
    GetGlobalSettings()->GetBoolean(KVS_FULL_MAP_DISP_MODE, mode);
    GetGlobalSettings()->SetBoolean(KVS_FULL_MAP_DISP_MODE, !mode);
}

// The help is the user's guide as an HTML page (no Windows help viewer
// here), one for both editions: the GIS edition has no guide of its own.
void CKvTempDoc::HelpContents(bool /*gis*/)
{
    OpenHomeFile(HomeFolder() + "\\Help\\tambrpchlp.html", "The help content file can not be opened.");
}

// The release notes are an HTML page, which any desktop's browser opens.
void CKvTempDoc::HelpReleaseNotes()
{
    OpenHomeFile(HomeFolder() + "\\App\\ReleaseNotes.html", "Unable to open the Release Notes file.");
}

void CKvTempDoc::HelpFeedback()
{
    const std::string address = FeedbackAddress();
    OpenAddress("mailto:" + address, "Send Feedback", "a new e-mail to " + address, "FEEDBACK_ADDRESS");
}

void CKvTempDoc::HelpDownload()
{
    const std::string page = DownloadPage();
    OpenAddress(page, "Download Latest", "the page " + page, "DOWNLOAD_PAGE");
}

void CKvTempDoc::HelpReportError()
{
    KvShowMessage("Please attach the log file with your email!", "", KV_MB_OK | KV_MB_ICONINFORMATION);
    S_ShellOpen("mailto:" + ErrorReportAddress());
}
