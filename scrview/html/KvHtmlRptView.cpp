// The report frame's browser view: link handling, request links, downloads
// and the notice window.
#include "KvHtmlRptView.h"

#include "KvLogImageDlgs.h"
#include "KvMisc.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QLibrary>
#include <QTimerEvent>
#include <QUrlQuery>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <filesystem>

using namespace kvui;
namespace fs = std::filesystem;

namespace kvhtmlrpt {

namespace {

ReportOpener& Opener()
{
    static ReportOpener opener;
    return opener;
}

// The page's file name in upper case ("" for an address without a path).
QString PageName(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded).toUpper();
}

std::string InClause(const char* column, const std::string& value)
{
    return std::string(" ") + column + " in (" + kvora::QuoteLiteral(value) + ")";
}

// The file below the home folder that an IMAGEFILE value names; `refusal`
// says why there is none.
std::string ImageBelowHome(const std::string& home, const std::string& relative, std::string& refusal)
{
    if (home.empty()) {
        refusal = "The home folder is not set.";
        return std::string();
    }
    std::string text = relative;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    const fs::path below = fs::path(text).lexically_normal();
    // the value comes from a web page: it names a file of the home folder,
    // never one elsewhere
    bool inside = !text.empty() && below.is_relative() && !below.has_root_name();
    for (const fs::path& part : below)
        if (part == "..")
            inside = false;
    if (!inside) {
        refusal = "The image file " + relative + " is not in the home folder.";
        return std::string();
    }
    return kvfs::JoinPath(home, below.generic_string());
}

} // namespace

void SetReportOpener(ReportOpener opener)
{
    Opener() = std::move(opener);
}

void OpenReport(const ReportCall& call)
{
    if (Opener())
        Opener()(call);
    else
        ShowMessage("The report windows are not in this version.");
}

LinkAction DecideLink(const QUrl& url, bool loaded)
{
    // while a page loads, the frame's own navigation and the server's
    // redirections pass
    if (!loaded)
        return LinkAction::Follow;
    const QString page = PageName(url);
    if (page == "DUMMY.JSP")
        return LinkAction::Request;
    // summary pages load in place only
    if (page.endsWith("_SUM.JSP"))
        return LinkAction::Follow;
    if (page.endsWith(".JSP"))
        return LinkAction::Detail;
    return LinkAction::Follow;
}

bool GetUrlParam(const QUrl& url, const std::string& name, std::string& value)
{
    // whole names, any letter case; the value as the page wrote it
    const QString wanted = QString::fromStdString(name);
    const QUrlQuery query(url);
    for (const auto& [key, item] : query.queryItems(QUrl::FullyDecoded))
        if (key.compare(wanted, Qt::CaseInsensitive) == 0) {
            value = item.toStdString();
            return true;
        }
    return false;
}

void SplitConnectString(const std::string& connect, std::string& user, std::string& password, std::string& database)
{
    const size_t slash = connect.find('/');
    const size_t at = connect.find('@');
    user = slash == std::string::npos ? std::string() : connect.substr(0, slash);
    if (at == std::string::npos) {
        password.clear();
        database = connect;
        return;
    }
    password = slash == std::string::npos || slash > at ? std::string() : connect.substr(slash + 1, at - slash - 1);
    database = connect.substr(at + 1);
}

Request ParseRequest(const QUrl& url, const std::string& connect, const std::string& home)
{
    Request r;
    std::string type, logon;
    GetUrlParam(url, "RPTTYPE", type);
    type = kvora::ToUpperAscii(type); // a keyword: "logimage" asks what "LOGIMAGE" does
    GetUrlParam(url, "DATASET", r.dataset);
    GetUrlParam(url, "USER", logon);
    if (logon.empty())
        logon = connect;
    SplitConnectString(logon, r.user, r.password, r.database);

    auto report = [&](const char* key, const char* column, const std::string& value, const char* window,
                      const char* title, const char* options) {
        r.kind = Request::Report;
        r.report = {key, r.user, r.password, r.database, r.dataset, InClause(column, value), nullptr, window, title,
                    options};
    };
    std::string value;
    if (type == "WELLCMT" || type == "LECMT") {
        const bool well = type == "WELLCMT";
        GetUrlParam(url, well ? "API" : "OCS", value);
        r.kind = Request::CommentEditor;
        r.item = value;
        r.itemKind = well ? 1 : 2;
    } else if (type == "LOGIMAGE") {
        GetUrlParam(url, "API", value);
        report("wlogimage", "well_id", value, "well0", "zvwlogimagerep0", "Log Images");
    } else if (type == "DIRIMAGE") {
        GetUrlParam(url, "API", value);
        report("wdirimage", "well_id", value, "well0", "zvwdirimagerep0", "Directional Images");
    } else if (type == "ALIMAGE") {
        GetUrlParam(url, "LENUM", value);
        report("laimg", "lease_number", value, "leaseActiveImage0", "zvlaimgrep0", "Active Lease Images");
    } else if (type == "IMAGE") {
        GetUrlParam(url, "IMAGEFILE", value);
        r.kind = Request::Image;
        r.image = ImageBelowHome(home, value, r.refusal);
    }
    return r;
}

bool OpenOracleDetailReport(const std::string& url, QWidget* parent)
{
    OpenReport({"oracle_rpt2", "", "", "", "", url, parent, "oracle0", "zvoracle1", "Oracle Detail Report"});
    return true;
}

} // namespace kvhtmlrpt

namespace {

using CommentEditorFunction = void (*)(const char*, const char*, const char*, const char*, const char*, int, int);
using OpenImageFunction = void (*)(const char*);

// An entry point of a library found at run time; null when there is none.
template <class Function> Function Resolve(const char* library, const char* symbol)
{
    QLibrary lib(library);
    if (!lib.load())
        return nullptr;
    return reinterpret_cast<Function>(lib.resolve(symbol));
}

// The page of the view: link clicks go through the view's handling.
class ReportPage : public QWebEnginePage
{
public:
    ReportPage(QWebEngineProfile* profile, CKvHtmlRptView* view)
        : QWebEnginePage(profile, view)
        , m_view(view)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame)
            return true;
        return m_view->OnBeforeNavigate(url, type == NavigationTypeReload);
    }

private:
    CKvHtmlRptView* m_view;
};

} // namespace

CKvHtmlRptView::CKvHtmlRptView(QWidget* parent)
    : QWebEngineView(parent)
{
    auto* page = new ReportPage(QWebEngineProfile::defaultProfile(), this);
    setPage(page);
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        m_bBusy = true;
        m_bLoaded = false;
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        m_bBusy = false;
        m_bLoaded = true;
        m_bShownPage = m_bShownPage || ok;
    });
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this,
            [this](QWebEngineDownloadRequest* download) {
                if (download->page() == this->page())
                    OnDownload(download);
            });
}

CKvHtmlRptView::~CKvHtmlRptView() = default;

void CKvHtmlRptView::Navigate(const QUrl& url)
{
    m_bLoaded = false;
    m_bBusy = true;
    load(url);
}

bool CKvHtmlRptView::OnBeforeNavigate(const QUrl& url, bool reload)
{
    // a reload of the page shown is no link
    switch (kvhtmlrpt::DecideLink(url, m_bLoaded && !reload)) {
    case kvhtmlrpt::LinkAction::Request:
        HandleReportRequest(url);
        return false;
    case kvhtmlrpt::LinkAction::Detail:
        kvhtmlrpt::OpenOracleDetailReport(url.toString().toStdString(), window());
        return false;
    case kvhtmlrpt::LinkAction::Follow:
        break;
    }
    return true;
}

void CKvHtmlRptView::HandleReportRequest(const QUrl& url)
{
    const kvhtmlrpt::Request r =
        kvhtmlrpt::ParseRequest(url, CKvMisc::GetConnectString(), kvlogimage::HomeFolder());
    switch (r.kind) {
    case kvhtmlrpt::Request::None:
        return;
    case kvhtmlrpt::Request::Report: {
        kvhtmlrpt::ReportCall call = r.report;
        call.parent = window();
        kvhtmlrpt::OpenReport(call);
        return;
    }
    case kvhtmlrpt::Request::CommentEditor:
        if (auto editor = Resolve<CommentEditorFunction>("CommentEd", "Open_Comment_Editor"))
            editor(r.dataset.c_str(), r.user.c_str(), r.password.c_str(), r.database.c_str(), r.item.c_str(),
                   r.itemKind, 1);
        else
            ShowMessage("The comment editor is not in this version.");
        return;
    case kvhtmlrpt::Request::Image:
        if (!r.refusal.empty())
            ShowMessage(r.refusal);
        else if (auto open = Resolve<OpenImageFunction>("ImgLaunch", "OpenImage"))
            open(kvfs::NativePath(r.image).c_str());
        else
            ShowMessage("The image opener is not in this version.");
        return;
    }
}

void CKvHtmlRptView::OnDownload(QWebEngineDownloadRequest* download)
{
    m_bDownloadStarted = true;
    download->accept();
    // a window that opened on a download and shows no page closes when the
    // download is over
    if (m_bShownPage)
        return;
    m_pDownload = download;
    connect(download, &QObject::destroyed, this, [this, download] {
        if (m_pDownload == download)
            m_pDownload = nullptr;
    });
    if (!m_nDownloadTimer)
        m_nDownloadTimer = startTimer(200);
}

void CKvHtmlRptView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_nDownloadTimer || m_nDownloadTimer == 0) {
        QWebEngineView::timerEvent(event);
        return;
    }
    if (m_bBusy || (m_pDownload && !m_pDownload->isFinished()))
        return;
    killTimer(m_nDownloadTimer);
    m_nDownloadTimer = 0;
    if (m_bDownloadStarted && m_closeFrame)
        m_closeFrame();
    m_bDownloadStarted = false;
}

// --- the notice window ------------------------------------------------------

const DialogResource& CKvRepNoticeDlg::Resource()
{
    static const DialogResource r{IDD, "Message", "MS Sans Serif", 10, 162, 31, st::ModalFrame,
                                  {{IDC_TEXT, Kind::Static, "No Record Found", 10, 10, 142, 12, st::Center}}};
    return r;
}

CKvRepNoticeDlg::CKvRepNoticeDlg()
    : KvDialog(Resource(), nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
}

bool CKvRepNoticeDlg::Create(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    return true;
}
