// The report frame's browser view: link handling, request links, downloads
// and the notice window.
#include "KvHtmlRptView.h"

#include "KvLogImageDlgs.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvReportServerWait.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QLibrary>
#include <QTimerEvent>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>


using namespace kvui;

namespace kvhtmlrpt {

namespace {

ReportOpener& Opener()
{
    static ReportOpener opener;
    return opener;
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
        ShowMessage("The report cannot be opened: the report windows are not started.");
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

// An entry point of a library beside this one; null when there is none.
template <class Function> Function Resolve(const char* library, const char* symbol)
{
    QLibrary lib(QString::fromStdString(kvfs::ModuleFile(library)));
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
        m_answerWait.stop();
        m_bBusy = false;
        m_bLoaded = true;
        m_bShownPage = m_bShownPage || ok;
    });
    m_answerWait.setSingleShot(true);
    connect(&m_answerWait, &QTimer::timeout, this, [this] { ShowNoAnswer(m_answerAsked); });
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
    // a report server that takes the request and never answers is said
    // after the wait, where the browser would wait for minutes
    if (url.scheme().startsWith(QLatin1String("http"))) {
        m_answerAsked = url;
        m_answerWait.start(kvrptwait::AnswerWait());
    }
    load(url);
}

void CKvHtmlRptView::ShowNoAnswer(const QUrl& url)
{
    page()->triggerAction(QWebEnginePage::Stop);
    // the server by its name only: the address may carry the login
    const std::string server = url.adjusted(QUrl::RemoveUserInfo).authority().toStdString();
    CKvLog::Output(kvrptwait::NoAnswerText(server) + " " + kvrptwait::NoAnswerCause(), KVLOG_SYSTEM, true);
    setHtml(QStringLiteral("<html><head><title>Report</title></head><body style=\"font-family:sans-serif\">"
                           "<h3>%1</h3><p>%2</p></body></html>")
                .arg(QString::fromStdString(kvrptwait::NoAnswerText(server)).toHtmlEscaped(),
                     QString::fromStdString(kvrptwait::NoAnswerCause()).toHtmlEscaped()));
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
            ShowMessage("The comment editor (CommentEd) cannot be loaded.");
        return;
    case kvhtmlrpt::Request::Image:
        if (!r.refusal.empty())
            ShowMessage(r.refusal);
        else if (auto open = Resolve<OpenImageFunction>("ImgLaunch", "OpenImage"))
            open(kvfs::NativePath(r.image).c_str());
        else
            ShowMessage("The image opener (ImgLaunch) cannot be loaded.");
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

