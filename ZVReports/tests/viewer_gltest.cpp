// The report viewer against a loopback report server whose start page has
// the frames "menu" and "detail", judged by the server's request log: a
// report link opens its form and then the request with the parameters in
// "detail"; pdf links and links into "detail" load unchanged; the bid
// pages; detail pages in a report window; PDF, HTML, Refresh and Stop.
#include "paraform_env.h"
#include "reports_env.h"

#include "KvGenericReportBuilder.h"
#include "KvLog.h"
#include "KvReportServerWait.h"
#include "KvRptParaFormDlg.h"
#include "ZVHostWindow.h"
#include "ZVReportsDoc.h"
#include "ZVReportsFrame.h"
#include "ZVReportsRules.h"
#include "ZVReportsView.h"
#include "httpfixture.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestwait.h"
#include "kvtestprocess.h"
#include "silent_server.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

using kvui::Spin;
using kvui::WaitUntil;

std::vector<std::string> g_viewerScreenReports;

void ViewerStubScreenReport(const char* key, const char*, const char*, const char*, const char*, const char* clause,
                            int, const char*, const char*, char*)
{
    g_viewerScreenReports.push_back(std::string(key) + "|" + clause);
}

const char* const kViewerMenu = R"(<html><body>
<a id="sum" href="/reports/rwservlet?report=sum.jsp&desformat=htmlcss">sum</a>
<a id="sumpdf" href="/reports/rwservlet?report=sum.jsp&desformat=pdf">pdf</a>
<a id="sumdetail" href="/reports/rwservlet?report=sum.jsp&desformat=htmlcss&in=detail" target="detail">d</a>
<a id="lost" href="/reports/rwservlet?report=lostbid.jsp&desformat=htmlcss">lost</a>
<a id="lostmixed" href="/reports/rwservlet?report=LostBid.jsp&desformat=htmlcss">lost</a>
<a id="lease" href="/reports/rwservlet?report=lease.jsp&desformat=htmlcss&lenum=G00100">lease</a>
<a id="leasedetail" href="/reports/rwservlet?report=lease.jsp&desformat=htmlcss&lenum=G00101" target="detail">l</a>
</body></html>)";

class ReportsViewer : public paratest::ParaDb
{
protected:
    void SetUp() override
    {
        reportstest::BrowserApplication();
        paratest::ParaDb::SetUp();
        m_keptServer = CKvGenericReportBuilder::S_GetServerName();
        StartServer();
        g_viewerScreenReports.clear();
        kvzvreports::SetScreenReportEntry(ViewerStubScreenReport);
        m_doc = std::make_unique<CZVReportsDoc>();
        m_view = std::make_unique<CZVReportsView>(m_doc.get());
        m_view->resize(800, 600);
        m_view->show();
        m_view->OnInitialUpdate();
        // The links are clicked from script: the frames' documents must have
        // loaded, which on a loaded machine comes long after their requests.
        ASSERT_TRUE(WaitUntil([this] {
            return Script("(() => { const m = window.frames['menu'], d = window.frames['detail'];"
                          " return !!m && !!d && m.document.readyState === 'complete' &&"
                          " d.document.readyState === 'complete' && !!m.document.getElementById('sum'); })()")
                .toBool();
        }));
        // and the page's own load is over (the browser says so apart from
        // the frames, and later under load): the view then knows the page
        // came from the server
        ASSERT_TRUE(WaitUntil([this] { return m_view->IsServerPageShown(); }));
        m_start = m_server->Requests().size(); // the start page's own requests stay in the log
    }
    void TearDown() override
    {
        m_view.reset();
        m_doc.reset();
        kvzvreports::SetScreenReportEntry(nullptr);
        CKvGenericReportBuilder::S_SetServerName(m_keptServer);
        m_server.reset();
        paratest::ParaDb::TearDown();
    }
    // The loopback report server, named as the report builders' server.
    void StartServer()
    {
        m_server = std::make_unique<scrviewtest::HttpFixture>();
        m_server->Serve("/rpt/index",
                        "<html><frameset cols=\"40%,60%\"><frame name=\"menu\" src=\"/rpt/menu\">"
                        "<frame name=\"detail\" src=\"/rpt/blank\"></frameset></html>",
                        "text/html");
        m_server->Serve("/rpt/menu", kViewerMenu, "text/html");
        m_server->Serve("/rpt/blank", "<html><body>blank</body></html>", "text/html");
        m_server->Serve("/reports/rwservlet", "<html><body>report</body></html>", "text/html");
        CKvGenericReportBuilder::S_SetServerName(m_server->BaseStd().substr(7));
    }
    std::string PageText()
    {
        auto answer = std::make_shared<std::optional<QString>>();
        m_view->page()->toPlainText([answer](const QString& t) { *answer = t; });
        WaitUntil([&] { return answer->has_value(); });
        return answer->value_or(QString()).toStdString();
    }
    // The value of a script run in the page, once the page answered.
    QVariant Script(const QString& script)
    {
        auto answer = std::make_shared<std::optional<QVariant>>();
        m_view->page()->runJavaScript(script, [answer](const QVariant& v) { *answer = v; });
        WaitUntil([&] { return answer->has_value(); });
        return answer->value_or(QVariant());
    }
    void Click(const char* id)
    {
        m_view->page()->runJavaScript(
            QStringLiteral("window.frames['menu'].document.getElementById('%1').click();").arg(id));
    }
    // The requests of rwservlet since the start page loaded.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> out;
        const QStringList all = m_server->Requests();
        for (qsizetype i = static_cast<qsizetype>(m_start); i < all.size(); ++i)
            if (all[i].startsWith("/reports/rwservlet"))
                out.push_back(all[i].toStdString());
        return out;
    }
    bool WaitReports(std::size_t n) { return WaitUntil([&] { return Reports().size() >= n; }); }
    static std::function<void(CKvRptParaFormDlg&)> ChooseSale()
    {
        return [](CKvRptParaFormDlg& d) {
            d.SetDlgItemText(43050, "CENTRAL GULF 9");
            d.SendCommand(kvui::IDOK);
        };
    }

    std::unique_ptr<scrviewtest::HttpFixture> m_server;
    std::unique_ptr<CZVReportsDoc> m_doc;
    std::unique_ptr<CZVReportsView> m_view;
    std::string m_keptServer;
    std::size_t m_start = 0;
};

const std::string kViewerSumRequest = "/reports/rwservlet?report=sum.jsp&desformat=htmlcss&recursive_load=no"
                                      "&USERID=TAMBRIN%2Ftambrin%40TEST&P_CONNECT=TAMBRIN%2Ftambrin%40TEST"
                                      "&p_dataset=TAMBRIN.GULF_MEXICO&p_snam=%20=%20%60CENTRAL%20GULF%209%60%20";

TEST_F(ReportsViewer, ReportLinkFormThenRequestInDetail)
{
    EXPECT_TRUE(m_view->Profile()->isOffTheRecord());
    kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, ChooseSale());
    Click("sum");
    ASSERT_TRUE(WaitReports(1)) << testing::PrintToString(m_server->Requests());
    EXPECT_EQ(form.Runs(), 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{kViewerSumRequest});
    EXPECT_EQ(m_view->GetLastReportUrl(), m_server->BaseStd() + kViewerSumRequest);
    // the box goes once the browser is idle
    EXPECT_TRUE(WaitUntil([&] { return m_view->GetProgressBox() == nullptr; }));
    EXPECT_FALSE(m_view->IsProgressTimerRunning());
    // the report itself loaded in "detail": the menu is still there
    Spin(300);
    EXPECT_EQ(m_server->Hits("/rpt/index"), 1);
}

TEST_F(ReportsViewer, CancelledFormLoadsNothing)
{
    kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, [](CKvRptParaFormDlg& d) { d.SendCommand(kvui::IDCANCEL); });
    Click("sum");
    ASSERT_TRUE(WaitUntil([&] { return form.Runs() == 1; }));
    Spin(800);
    EXPECT_TRUE(Reports().empty()) << testing::PrintToString(Reports());
    EXPECT_EQ(m_view->GetProgressBox(), nullptr);
}

TEST_F(ReportsViewer, PdfAndDetailLinksLoadUnchanged)
{
    kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, ChooseSale());
    // the link into "detail" first: the pdf link replaces the menu
    Click("sumdetail");
    ASSERT_TRUE(WaitReports(1));
    Click("sumpdf");
    ASSERT_TRUE(WaitReports(2));
    EXPECT_EQ(form.Runs(), 0);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"/reports/rwservlet?report=sum.jsp&desformat=htmlcss&in=detail",
                                                   "/reports/rwservlet?report=sum.jsp&desformat=pdf"}));
}

TEST_F(ReportsViewer, LostBidsRequestedOnTheBidderPage)
{
    for (const char* link : {"lost", "lostmixed"}) {
        SCOPED_TRACE(link);
        const std::size_t before = Reports().size();
        kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, ChooseSale());
        Click(link);
        ASSERT_TRUE(WaitReports(before + 1));
        const std::string request = Reports().back();
        EXPECT_EQ(request.rfind("/reports/rwservlet?report=bidder.jsp&desformat=htmlcss&recursive_load=no&USERID=", 0),
                  0u)
            << request;
        EXPECT_EQ(request.substr(request.size() - 9), "&p_flag=2") << request;
        EXPECT_TRUE(WaitUntil([&] { return m_view->GetProgressBox() == nullptr; }));
    }
}

TEST_F(ReportsViewer, DetailPageOpensAReportWindow)
{
    Click("lease");
    ASSERT_TRUE(WaitUntil([] { return !g_viewerScreenReports.empty(); }));
    EXPECT_EQ(g_viewerScreenReports,
              std::vector<std::string>{"oracle_rpt|" + m_server->BaseStd() +
                                       "/reports/rwservlet?report=lease.jsp&desformat=htmlcss&lenum=G00100"
                                       "&recursive_load=no"});
    Spin(500);
    EXPECT_TRUE(Reports().empty());
    // in "detail" it loads there
    Click("leasedetail");
    ASSERT_TRUE(WaitReports(1));
    EXPECT_EQ(g_viewerScreenReports.size(), 1u);
}

TEST_F(ReportsViewer, PdfHtmlRefreshAndStop)
{
    // before any report, the formats ask for nothing
    m_view->RefreshHtmlView();
    EXPECT_EQ(m_view->GetProgressBox(), nullptr);
    {
        kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, ChooseSale());
        Click("sum");
        ASSERT_TRUE(WaitReports(1));
    }
    std::string pdf = kViewerSumRequest;
    pdf.replace(pdf.find("htmlcss"), 7, "pdf");
    m_view->OnButtonPdf();
    EXPECT_TRUE(m_view->OnUpdateButtonPdf());
    ASSERT_TRUE(WaitReports(2));
    m_view->OnButtonPgrefresh();
    ASSERT_TRUE(WaitReports(3));
    m_view->OnButtonHtml();
    ASSERT_TRUE(WaitReports(4));
    EXPECT_EQ(Reports(), (std::vector<std::string>{kViewerSumRequest, pdf, pdf, kViewerSumRequest}));
    // the last report keeps the HTML form
    EXPECT_EQ(m_view->GetLastReportUrl(), m_server->BaseStd() + kViewerSumRequest);
    m_view->OnZvrptViewStop();
    EXPECT_EQ(m_view->GetProgressBox(), nullptr);
    ASSERT_TRUE(WaitReports(5));
    EXPECT_EQ(Reports().back(),
              "/reports/rwservlet?report=blank.jsp&DESTYPE=cache&mode=bitmap&desformat=htmlcss&p_stopped=1");
    EXPECT_EQ(m_view->GetLastReportUrl(), m_server->BaseStd() + Reports().back());
}

// The toolbar's Refresh before any report asks the server for the page
// shown, as the page's own reload does; a server that no longer answers is
// said on the page, by its name, and Refresh then asks the server named now
// for its start page.
TEST_F(ReportsViewer, RefreshAsksTheServerAndSaysWhenItDoesNotAnswer)
{
    ASSERT_TRUE(WaitUntil([this] { return m_view->IsServerPageShown(); }));
    const int starts = m_server->Hits("/rpt/index");
    m_view->OnButtonPgrefresh();
    ASSERT_TRUE(WaitUntil([&] { return m_server->Hits("/rpt/index") > starts; })) << "Refresh asked nothing";
    EXPECT_EQ(m_view->GetProgressBox(), nullptr);
    EXPECT_TRUE(Reports().empty()) << Reports().front();

    // the server gone: the page says so, naming it
    const std::string gone = m_server->BaseStd().substr(7);
    m_server.reset();
    m_view->OnButtonPgrefresh();
    const std::string said = "The report server " + gone + " does not answer.";
    ASSERT_TRUE(WaitUntil([&] { return PageText().find(said) != std::string::npos; }, 30000)) << PageText();
    EXPECT_FALSE(m_view->IsServerPageShown());
    EXPECT_EQ(PageText().find("tambrin"), std::string::npos) << "no login on the page";

    // a server answering again: its start page
    StartServer();
    m_view->OnButtonPgrefresh();
    EXPECT_TRUE(WaitUntil([&] { return m_server->Hits("/rpt/index") == 1 && m_view->IsServerPageShown(); }));
}

// The viewer with every kind of the product's log on, Qt's debug messages
// on, and the process's standard error (where the browser engine and Qt
// write) caught in a file from before the browser starts.
class ReportsViewerLog : public ReportsViewer
{
protected:
    void SetUp() override
    {
        std::fflush(stderr);
        m_keptStderr = ::dup(2);
        m_console = std::tmpfile();
        ASSERT_NE(m_console, nullptr);
        ::dup2(::fileno(m_console), 2);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--enable-logging=stderr");
        QLoggingCategory::setFilterRules("*.debug=true");
        CKvLog::SetLogLevel(1111);
        ReportsViewer::SetUp();
    }
    void TearDown() override
    {
        ReportsViewer::TearDown();
        RestoreStderr();
        if (m_console)
            std::fclose(m_console);
    }
    void RestoreStderr()
    {
        if (m_keptStderr < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_keptStderr, 2);
        ::close(m_keptStderr);
        m_keptStderr = -1;
        QLoggingCategory::setFilterRules("*.debug=false");
    }
    std::string Console()
    {
        std::fflush(stderr);
        std::string text;
        std::rewind(m_console);
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_console)) > 0;)
            text.append(buffer, n);
        return text;
    }

    int m_keptStderr = -1;
    std::FILE* m_console = nullptr;
};

TEST_F(ReportsViewerLog, NoAddressWithTheConnectStringIsLogged)
{
    if (!kvtest::InOwnProcess()) // the console is caught from before the browser engine starts
        return;
    qDebug("viewer log test: console caught");
    {
        kvui::ModalScript<CKvRptParaFormDlg> form(nullptr, ChooseSale());
        Click("sum");
        ASSERT_TRUE(WaitReports(1));
    }
    m_view->OnButtonPdf();
    ASSERT_TRUE(WaitReports(2));
    m_view->OnButtonPgrefresh();
    ASSERT_TRUE(WaitReports(3));
    m_view->OnButtonHtml();
    ASSERT_TRUE(WaitReports(4));
    Spin(300);
    // The requests carried the connect string.
    for (const std::string& request : Reports())
        ASSERT_NE(request.find("P_CONNECT=TAMBRIN%2Ftambrin%40TEST"), std::string::npos) << request;
    m_view.reset();
    const std::string console = Console();
    RestoreStderr();
    const std::string log = LogText();
    // The catching works: the log got the form's statements, the console
    // the line above.
    EXPECT_NE(log.find("select"), std::string::npos) << log;
    EXPECT_NE(console.find("viewer log test: console caught"), std::string::npos);
    // The login in an address, encoded or not, and the parameters that
    // carry it (the link's own address, before them, may be logged).
    for (const char* secret : {"%2Ftambrin", "/tambrin@", "P_CONNECT", "USERID"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret << "\n" << log;
        EXPECT_EQ(console.find(secret), std::string::npos) << secret << "\n" << console;
    }
}

class ReportsModule : public paratest::ParaDb
{
protected:
    void SetUp() override
    {
        reportstest::BrowserApplication();
        paratest::ParaDb::SetUp();
        m_keptServer = CKvGenericReportBuilder::S_GetServerName();
    }
    void TearDown() override
    {
        CKvGenericReportBuilder::S_SetServerName(m_keptServer);
        paratest::ParaDb::TearDown();
    }
    // The text the viewer's page shows, once it has loaded some.
    static std::string PageText(CZVReportsView* view)
    {
        std::string text;
        WaitUntil([&] {
            auto answer = std::make_shared<std::optional<QString>>();
            view->page()->toPlainText([answer](const QString& t) { *answer = t; });
            WaitUntil([&] { return answer->has_value(); });
            text = answer->value_or(QString()).toStdString();
            return !text.empty();
        });
        return text;
    }
    std::string m_keptServer;
};

TEST_F(ReportsModule, HostOpensTheViewerFrame)
{
    CKvGenericReportBuilder::S_SetServerName("127.0.0.1:1");
    CZVHostWindow host;
    std::string error;
    ASSERT_TRUE(host.LoadModule(ZVREPORTS_MODULE, error)) << error;
    ASSERT_NE(host.FindDocType("ZVReports"), nullptr);
    host.show();
    QMainWindow* frame = host.OpenDocument("ZVReports");
    ASSERT_NE(frame, nullptr);
    auto* reports = dynamic_cast<CZVReportsFrame*>(frame);
    ASSERT_NE(reports, nullptr);
    EXPECT_EQ(reports->GetDocument()->GetTitle(), "GOM Reports");
    std::string address;
    reports->GetDocument()->GetGlobalSettings()->GetString("ZVREPORT_ADDRESS", address);
    EXPECT_EQ(address.substr(address.size() - 9), "/sdb1.asp");
    for (int id : {36701, 36709, 36702, 36703, 57665, 36704, 36705, 36706, 36707, 36708})
        EXPECT_NE(reports->Action(id), nullptr) << id;
    EXPECT_TRUE(reports->Action(36709)->isChecked());
    reports->SendCommand(36702);
    EXPECT_TRUE(reports->GetView()->IsPdfMode());
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& m : host.FrameMessages())
            if (m.message == 1143)
                return true;
        return false;
    }));
    // the frames go before the host (its destructor leaves a closed one to the MDI area)
    host.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Without a report server the page says that none is set and where to set
// it, and so do Refresh, the formats and the workspace commands, which then
// do nothing else (no format change, no command to the host).
TEST_F(ReportsModule, WithoutAServerThePageAndTheCommandsSaySo)
{
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::NO_SERVER_NAME);
    CZVHostWindow host;
    std::string error;
    ASSERT_TRUE(host.LoadModule(ZVREPORTS_MODULE, error)) << error;
    host.show();
    auto* reports = dynamic_cast<CZVReportsFrame*>(host.OpenDocument("ZVReports"));
    ASSERT_NE(reports, nullptr);
    const std::string note = "No report server is set: Settings > Server...";
    EXPECT_NE(PageText(reports->GetView()).find(note), std::string::npos) << PageText(reports->GetView());
    kvui::MessageCapture boxes;
    for (int id : {36701, 36709, 36702, 36205, 36208}) {
        SCOPED_TRACE(id);
        boxes.Clear();
        reports->SendCommand(id);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{note});
    }
    EXPECT_FALSE(reports->GetView()->IsPdfMode());
    EXPECT_TRUE(reports->GetView()->GetLastReportUrl().empty());
    // with a server named, PDF Format takes the format again
    CKvGenericReportBuilder::S_SetServerName("127.0.0.1:1");
    boxes.Clear();
    reports->SendCommand(36702);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(reports->GetView()->IsPdfMode());
    host.MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A report server that takes the connection and never answers: the page
// says at once which server is asked and how long it is waited for, never
// that no server is set, and once the wait is over that the server does
// not answer.
TEST_F(ReportsModule, AServerThatNeverAnswersIsSaidAfterTheWait)
{
    kvtest::SilentServer silent;
    ASSERT_TRUE(silent.Listening());
    const std::string server = silent.HostPort();
    CKvGenericReportBuilder::S_SetServerName(server);
    const int wait = kvrptwait::AnswerWait();
    kvrptwait::SetAnswerWait(2000);
    CZVReportsDoc doc;
    CZVReportsView view(&doc);
    view.resize(800, 600);
    view.show();
    view.OnInitialUpdate();
    const std::string asking = PageText(&view);
    EXPECT_NE(asking.find("Asking the report server " + server + " for its reports..."), std::string::npos) << asking;
    EXPECT_NE(asking.find("It is given 2 seconds to answer."), std::string::npos) << asking;
    const std::string said = "The report server " + server + " does not answer.";
    std::string text;
    ASSERT_TRUE(WaitUntil([&] { return (text = PageText(&view)).find(said) != std::string::npos; }, 20000)) << text;
    EXPECT_NE(text.find("It gave no answer in 2 seconds."), std::string::npos) << text;
    EXPECT_EQ(text.find("No report server is set"), std::string::npos) << text;
    EXPECT_TRUE(silent.Asked()) << "the server was never asked";
    EXPECT_FALSE(view.IsServerPageShown());
    kvrptwait::SetAnswerWait(wait);
}

} // namespace
