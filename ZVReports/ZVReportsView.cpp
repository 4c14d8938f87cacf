// The report viewer's browser: navigation watch, parameter forms, the
// frame "detail", HTML/PDF, refresh, stop and the progress box.
#include "ZVReportsView.h"

#include "KvGenericReportBuilder.h"
#include "KvReportServerWait.h"
#include "KvRptParaFormDlg.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvWindowMessage.h"
#include "ZVGuiServerNameDlg.h"
#include "ZVReportsDoc.h"
#include "ZVReportsRules.h"
#include "kvdialog.h"
#include "kvmsgbox.h"
#include "kvwaitcursor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QResource>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <map>

namespace {

// The frames' script: the target frame of a clicked link or submitted
// form, and the frames that finished loading.
const char* const kFrameScript = R"JS(
(function () {
  if (window.__zvReports) return;
  window.__zvReports = true;
  var top = window === window.top;
  var bridge = null, waiting = [];
  // only the top frame has the channel: the others hand it their messages
  function send(m) {
    if (!top) { window.top.postMessage({ __zvReports: m }, '*'); return; }
    if (bridge) bridge[m.kind](m.url, m.target); else waiting.push(m);
  }
  if (top) {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.zvReports;
      waiting.forEach(send);
      waiting = [];
    });
    window.addEventListener('message', function (e) {
      var m = e.data && e.data.__zvReports;
      if (m && e.source && e.source.top === window) send(m);
    });
  }
  function targetOf(el) {
    var t = el.getAttribute('target');
    if (!t) { var b = document.querySelector('base[target]'); t = b ? b.getAttribute('target') : ''; }
    if (!t || t === '_self') return window.name;
    if (t === '_top' || t === '_parent') return '';
    return t;
  }
  // a report page's link is decided by the viewer before it loads
  document.addEventListener('click', function (e) {
    var a = e.target && e.target.closest ? e.target.closest('a[href]') : null;
    if (!a || e.defaultPrevented || e.button !== 0 || e.ctrlKey || e.shiftKey || e.metaKey || e.altKey) return;
    if (!/\.jsp/i.test(a.href) || a.getAttribute('target') === '_blank') return;
    e.preventDefault();
    send({ kind: 'navigate', url: a.href, target: targetOf(a) });
  });
  function watchFrames() {
    var frames = document.querySelectorAll('frame, iframe');
    for (var i = 0; i < frames.length; ++i) {
      (function (f) {
        f.addEventListener('load', function () { send({ kind: 'frameLoaded', url: '', target: f.name || '' }); });
      })(frames[i]);
    }
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watchFrames);
  else watchFrames();
})();
)JS";

QString ChannelScript()
{
    // a resource built into the web channel's library, no file
    const QResource resource(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (resource.isValid())
        source = QString::fromUtf8(resource.uncompressedData());
    return source + QString::fromUtf8(kFrameScript);
}

std::string Key(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

// The browser page: navigations go to the view; nothing reaches a log.
class CZVReportsPage : public QWebEnginePage
{
public:
    CZVReportsPage(QWebEngineProfile* profile, CZVReportsView* view) : QWebEnginePage(profile, view), m_pView(view) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        return m_pView->AcceptNavigation(url, type, isMainFrame);
    }
    // the pages' console lines may quote addresses with the login
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    CZVReportsView* m_pView;
};

// The frames' script talks to this object.
class CZVReportsBridge : public QObject
{
    Q_OBJECT
public:
    explicit CZVReportsBridge(CZVReportsView* view) : QObject(view), m_pView(view) {}
public slots:
    void navigate(const QString& url, const QString& target) { m_pView->OnLinkClicked(url, target); }
    void frameLoaded(const QString&, const QString& name) { m_pView->OnFrameLoaded(name); }

private:
    CZVReportsView* m_pView;
};

CZVReportsView::CZVReportsView(CZVReportsDoc* document, QWidget* parent)
    : QWebEngineView(parent)
    , m_pDocument(document)
{
    // no storage name: an off-the-record profile
    m_pProfile = new QWebEngineProfile(this);
    m_pProfile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    auto* page = new CZVReportsPage(m_pProfile, this);
    auto* channel = new QWebChannel(page);
    channel->registerObject(QStringLiteral("zvReports"), new CZVReportsBridge(this));
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("zvReportsFrames"));
    script.setSourceCode(ChannelScript());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    page->scripts().insert(script);
    setPage(page);
    connect(page, &QWebEnginePage::loadStarted, this, [this] { m_bMainLoading = true; });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
        m_bMainLoading = false;
        // the page that says the server is asked is up: now it is asked
        if (!m_startAsked.isEmpty()) {
            const QUrl start = m_startAsked;
            m_startAsked.clear();
            m_answerWait.start(kvrptwait::AnswerWait());
            setUrl(start);
            return;
        }
        m_answerWait.stop();
    });
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        const bool web = info.url().scheme().startsWith(QLatin1String("http"));
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus) {
            m_bServerPage = web && !info.isErrorPage();
        } else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && web &&
                   (info.errorDomain() == QWebEngineLoadingInfo::ConnectionErrorDomain ||
                    info.errorDomain() == QWebEngineLoadingInfo::DnsErrorDomain ||
                    info.errorDomain() == QWebEngineLoadingInfo::HttpErrorDomain)) {
            ShowNoAnswer(info.errorString());
        }
    });
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &CZVReportsView::OnTimer);
    // A server that takes the request and never answers is said after the
    // wait, where the browser would wait for minutes.
    m_answerWait.setSingleShot(true);
    connect(&m_answerWait, &QTimer::timeout, this, [this] {
        this->page()->triggerAction(QWebEnginePage::Stop);
        ShowNoAnswer(QString::fromStdString(kvrptwait::NoAnswerCause()));
    });
}

CZVReportsView::~CZVReportsView()
{
    EndProgressDialog();
    // the page goes before its profile
    delete page();
}

CKvSettings* CZVReportsView::GetLayerSettings(int layer) const
{
    if (!m_pDocument || !m_pDocument->GetSettingsMgr())
        return nullptr;
    return m_pDocument->GetSettingsMgr()->GetLayerSettings(static_cast<E_Layer>(layer));
}

void CZVReportsView::OnInitialUpdate()
{
    NavigateStart();
    if (m_pDocument)
        m_pDocument->SetTitle("GOM Reports");
}

void CZVReportsView::NavigateStart()
{
    // without a server there is no start page: the page says so
    if (!kvzvreports::HasServer()) {
        const QString text = QString(kvzvreports::NO_SERVER_TEXT).toHtmlEscaped();
        setHtml(QStringLiteral("<html><head><title>GOM Reports</title></head><body style=\"font-family:sans-serif\">"
                               "<h3>%1</h3><p>The reports come from the report server named there.</p></body></html>")
                    .arg(text));
        return;
    }
    // the page says at once which server is asked, and how long it is waited for
    m_startAsked = QUrl(QString::fromStdString(kvzvreports::ServerUrl(kvzvreports::START_PATH)));
    const QString text = QStringLiteral("Asking the report server %1 for its reports...")
                             .arg(QString::fromStdString(CKvGenericReportBuilder::S_GetServerName()))
                             .toHtmlEscaped();
    setHtml(QStringLiteral("<html><head><title>GOM Reports</title></head><body style=\"font-family:sans-serif\">"
                           "<h3>%1</h3><p>It is given %2 seconds to answer.</p></body></html>")
                .arg(text)
                .arg(kvrptwait::AnswerWaitSeconds()));
}

void CZVReportsView::ShowNoAnswer(const QString& why)
{
    // the server by its name only: the address may carry the login
    m_bServerPage = false;
    const QString text =
        QString::fromStdString(kvrptwait::NoAnswerText(CKvGenericReportBuilder::S_GetServerName())).toHtmlEscaped();
    setHtml(QStringLiteral("<html><head><title>GOM Reports</title></head><body style=\"font-family:sans-serif\">"
                           "<h3>%1</h3><p>%2</p><p>Refresh asks it again.</p></body></html>")
                .arg(text, why.toHtmlEscaped()));
}

void CZVReportsView::OnButtonPgrefresh()
{
    if (SayIfNoServer())
        return;
    const std::string copy = m_bPdf ? kvzvreports::ToPdf(m_strLastReportUrl) : m_strLastReportUrl;
    const bool report = copy.find("pdf") != std::string::npos || copy.find("htmlcss") != std::string::npos;
    if (report && m_bServerPage) {
        RefreshHtmlView();
        return;
    }
    // Unlike a refresh that waits for a report asked for before, the page
    // shown is asked for again, as the browser's own reload asks.
    if (m_bServerPage)
        page()->triggerAction(QWebEnginePage::Reload);
    else
        NavigateStart();
}

bool CZVReportsView::SayIfNoServer() const
{
    if (kvzvreports::HasServer())
        return false;
    KvShowMessage(kvzvreports::NO_SERVER_TEXT, "GOM Reports", KV_MB_OK | KV_MB_ICONINFORMATION);
    return true;
}

void CZVReportsView::OnLinkClicked(const QString& url, const QString& target)
{
    // the frames' script held the link back: decided here, and let go on
    // into its frame when nothing else is to be done
    const QUrl address(url);
    const std::string frame = target.toStdString();
    if (!OnBeforeNavigate2(address, frame))
        return;
    if (frame.empty()) {
        m_clickedTargets[Key(address)] = frame;
        setUrl(address);
        return;
    }
    NavigateFrame(Key(address), frame);
}

void CZVReportsView::NavigateFrame(const std::string& url, const std::string& frame)
{
    m_clickedTargets[Key(QUrl(QString::fromStdString(url)))] = frame;
    const QString args = QString::fromUtf8(
        QJsonDocument(QJsonArray{QString::fromStdString(url), QString::fromStdString(frame)}).toJson(QJsonDocument::Compact));
    page()->runJavaScript(QStringLiteral("(function (a) { window.open(a[0], a[1]); })(%1);").arg(args),
                          QWebEngineScript::ApplicationWorld);
}

void CZVReportsView::OnFrameLoaded(const QString& name)
{
    if (name == QLatin1String("detail"))
        m_bDetailLoading = false;
}

std::string CZVReportsView::TargetOf(const QUrl& url, bool isMainFrame)
{
    const std::string key = Key(url);
    auto clicked = m_clickedTargets.find(key);
    if (clicked != m_clickedTargets.end()) {
        const std::string target = clicked->second;
        m_clickedTargets.erase(clicked);
        return target;
    }
    return isMainFrame ? std::string() : std::string("?");
}

bool CZVReportsView::AcceptNavigation(const QUrl& url, int, bool isMainFrame)
{
    return OnBeforeNavigate2(url, TargetOf(url, isMainFrame));
}

bool CZVReportsView::OnBeforeNavigate2(const QUrl& url, const std::string& targetFrame)
{
    kvui::WaitCursor wait;
    const kvzvreports::Decision d = kvzvreports::Decide(Key(url), targetFrame);
    if (d.action == kvzvreports::Action::Pass)
        return true;
    if (d.action == kvzvreports::Action::Form) {
        // the form is modal: it runs after the browser's callback returns
        const int row = static_cast<int>(d.row - kvzvreports::FormRows().data());
        QTimer::singleShot(0, this, [this, row, base = d.base] { RunForm(row, base); });
        return false;
    }
    const int parent = KvWindowHandle(window());
    QTimer::singleShot(0, this, [base = d.base, parent] { kvzvreports::OpenScreenReport(base, parent); });
    return false;
}

void CZVReportsView::RunForm(int index, std::string base)
{
    const kvzvreports::FormRow& row = kvzvreports::FormRows().at(index);
    CKvSettings* global = m_pDocument ? m_pDocument->GetGlobalSettings() : nullptr;
    if (!global)
        return;
    global->SetLayerID(row.layer);
    std::unique_ptr<CKvRptParaFormDlg> form = row.make(global, GetLayerSettings(row.layer), row.key);
    std::string params;
    if (!form->GetParamString(params, true))
        return;
    form.reset();
    std::string request = (row.bidderPage ? kvzvreports::BidderPageRequest(base) : base) + params;
    PrepareBeforeNavigate(request);
    NavigateDetail(request);
}

void CZVReportsView::NavigateDetail(const std::string& url)
{
    m_bDetailLoading = true;
    NavigateFrame(url, "detail");
}

void CZVReportsView::PrepareBeforeNavigate(std::string& url)
{
    StartProgressDialog();
    m_strLastReportUrl = url;
    if (m_bPdf)
        url = kvzvreports::ToPdf(url);
}

void CZVReportsView::RefreshHtmlView()
{
    if (SayIfNoServer())
        return;
    std::string copy = m_strLastReportUrl;
    if (m_bPdf)
        copy = kvzvreports::ToPdf(copy);
    if (copy.find("pdf") == std::string::npos && copy.find("htmlcss") == std::string::npos)
        return;
    StartProgressDialog();
    NavigateDetail(copy);
}

void CZVReportsView::OnButtonPdf()
{
    if (SayIfNoServer())
        return;
    m_bPdf = true;
    RefreshHtmlView();
}

void CZVReportsView::OnButtonHtml()
{
    if (SayIfNoServer())
        return;
    m_bPdf = false;
    RefreshHtmlView();
}

void CZVReportsView::OnZvrptViewStop()
{
    page()->triggerAction(QWebEnginePage::Stop);
    EndProgressDialog();
    m_strLastReportUrl = kvzvreports::ServerUrl(kvzvreports::STOP_PATH);
    NavigateDetail(m_strLastReportUrl);
}

void CZVReportsView::OnToolsOptions()
{
    CZVGuiServerNameDlg dialog(this);
    if (dialog.DoModal() == kvui::IDOK)
        NavigateStart();
}

void CZVReportsView::OnSettingsServer()
{
    OnToolsOptions();
}

bool CZVReportsView::IsBusy() const
{
    return m_bMainLoading || m_bDetailLoading;
}

void CZVReportsView::StartProgressDialog()
{
    if (m_pProgress)
        return;
    static const kvui::DialogResource resource = [] {
        kvui::DialogResource r;
        r.id = IDD_PROGRESS;
        r.caption = "Message";
        r.pointSize = 12;
        r.cx = 173;
        r.cy = 39;
        r.controls = {{IDC_PROGRESS_TEXT, kvui::Kind::Static, "Generating Report...", 10, 14, 153, 12, kvui::st::Center}};
        return r;
    }();
    m_pProgress = new kvui::KvDialog(resource, nullptr);
    m_pProgress->SetDlgItemText(IDC_PROGRESS_TEXT, "Generating Report...");
    m_pProgress->setModal(false);
    m_pProgress->show();
    m_timer.start();
}

void CZVReportsView::EndProgressDialog()
{
    m_timer.stop();
    if (m_pProgress) {
        delete m_pProgress.data();
        m_pProgress = nullptr;
    }
}

void CZVReportsView::OnTimer()
{
    if (!IsBusy())
        EndProgressDialog();
}

#include "ZVReportsView.moc"
