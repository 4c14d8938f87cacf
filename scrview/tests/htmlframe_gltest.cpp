// The formatted reports' window on the browser, against a loopback report
// server: the HTML and PDF addresses, reloads, the "Generating Report..."
// notice, links on the loaded page, the close messages, the placement and a
// window that only served a download.
#include "KvHtmlRptView.h"
#include "KvMisc.h"
#include "KvRepFrame2.h"
#include "KvRepThread.h"
#include "KvRepWindows.h"
#include "KvReportServerWait.h"
#include "KvWindowMessage.h"

#include "httpfixture.h"
#include "kvbrowserengine.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "scrview.h"
#include "kvtestwait.h"
#include "silent_server.h"

#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QElapsedTimer>
#include <QPointer>
#include <QWindow>
#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

QApplication& BrowserApplication()
{
    kvui::PrepareBrowserEngine();
    return kvui::TestApplication();
}

using kvui::WaitUntil;

// A window that the report frame tells of its close.
class Caller : public QWidget
{
public:
    std::vector<std::string> closed;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType()) {
            auto* m = static_cast<CKvWindowMessage*>(e);
            if (m->Message() == CKvRepFrame2::WM_CLOSED)
                closed.push_back(reinterpret_cast<const char*>(m->WParam()));
            return true;
        }
        return QWidget::event(e);
    }
};

// The application exists before the server's socket is made.
struct WithBrowserApplication
{
    WithBrowserApplication() { BrowserApplication(); }
};

class HtmlFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QWebEngineProfile::defaultProfile()->setDownloadPath(QString::fromStdString((install.root / "dl").string()));
        kvhtmlrpt::SetReportOpener([this](const kvhtmlrpt::ReportCall& call) { calls.push_back(call); });
        CKvMisc::SetConnectString("prog", "Secret", "tambrin");
        server.Serve("/rpt/wells.jsp", Page("Wells"), "text/html");
        server.Serve("/rpt/wells_SUM.JSP", Page("Summary"), "text/html");
    }
    void TearDown() override { kvhtmlrpt::SetReportOpener({}); }

    static QByteArray Page(const char* title)
    {
        return QByteArray("<html><head><title>") + title +
               "</title></head><body>"
               "<a id='log' href='dummy.jsp?rpttype=logimage&api=177090001&user=Scott/TiGer@Orcl'>log</a> "
               "<a id='dir' href='DUMMY.JSP?RPTTYPE=DIRIMAGE&API=17709'>dir</a> "
               "<a id='detail' href='Detail.jsp?Well=A1&fmt=htmlcss'>detail</a> "
               "<a id='sum' href='wells_SUM.JSP?fmt=htmlcss'>sum</a> "
               "<a id='none' href='DUMMY.JSP?RPTTYPE=NOTHING'>none</a>"
               "</body></html>";
    }

    KvReportInfo Request(const std::string& key, const std::string& address, bool pdf = false)
    {
        KvReportInfo r;
        r.strKey = key;
        r.strClause = server.BaseStd() + address;
        r.strWindowName = "oracle0";
        r.bHtmlReport = pdf;
        return r;
    }

    // A frame, shown and loaded.
    QPointer<CKvRepFrame2> Open(const KvReportInfo& request, QWidget* caller = nullptr)
    {
        QPointer<CKvRepFrame2> frame = new CKvRepFrame2(request, caller);
        frame->ActivateFrame();
        frame->InitialLoad();
        EXPECT_TRUE(WaitUntil([&] { return frame->GetBrowserView()->IsLoaded(); }));
        return frame;
    }

    void Click(CKvRepFrame2* frame, const char* id)
    {
        frame->GetBrowserView()->page()->runJavaScript(QString("document.getElementById('%1').click();").arg(id));
    }

    WithBrowserApplication app;
    kvtest::TempInstall install;
    scrviewtest::HttpFixture server;
    std::vector<kvhtmlrpt::ReportCall> calls;
};

TEST_F(HtmlFrameTest, FormatsRewriteTheAddressAndTheNoticeLastsTheLoad)
{
    QPointer<CKvRepFrame2> frame = new CKvRepFrame2(Request("oracle_rpt2", "/rpt/wells.jsp?fmt=htmlcss&t=htmlcss"));
    frame->ActivateFrame();
    EXPECT_FALSE(frame->IsCommandChecked(CKvRepFrame2::ID_PDF));
    EXPECT_TRUE(frame->IsCommandChecked(CKvRepFrame2::ID_HTML));
    frame->InitialLoad();
    ASSERT_NE(frame->GeneratingWindow(), nullptr);
    EXPECT_EQ(frame->GeneratingWindow()->GetDlgItemText(CKvRepNoticeDlg::IDC_TEXT), "Generating Report...");
    EXPECT_TRUE(frame->IsCommandEnabled(CKvRepFrame2::ID_STOP));
    ASSERT_TRUE(WaitUntil([&] { return frame->GetBrowserView()->IsLoaded(); }));
    // the notice goes at the next timer tick after the load
    EXPECT_TRUE(WaitUntil([&] { return frame->GeneratingWindow() == nullptr; }, 2000));
    EXPECT_FALSE(frame->IsCommandEnabled(CKvRepFrame2::ID_STOP));
    EXPECT_EQ(frame->GetBrowserView()->title(), "Wells");

    frame->OnCommand(CKvRepFrame2::ID_PDF);
    EXPECT_TRUE(frame->IsPdfFormat());
    EXPECT_TRUE(frame->Action(CKvRepFrame2::ID_PDF_MENU)->isChecked());
    EXPECT_FALSE(frame->Action(CKvRepFrame2::ID_HTML)->isChecked());
    ASSERT_TRUE(WaitUntil([&] { return server.Requests().contains("/rpt/wells.jsp?fmt=pdf&t=pdf"); }));
    frame->OnCommand(CKvRepFrame2::ID_HTML);
    EXPECT_EQ(frame->ReloadAddress().toString().toStdString(), server.BaseStd() + "/rpt/wells.jsp?fmt=htmlcss&t=htmlcss");
    EXPECT_TRUE(WaitUntil([&] { return server.Hits("/rpt/wells.jsp") == 3; }));
    delete frame;

    // the third kind keeps its address and has no format commands
    QPointer<CKvRepFrame2> third = Open(Request("oracle_rpt3", "/rpt/wells.jsp?fmt=pdf", true));
    EXPECT_FALSE(third->IsCommandEnabled(CKvRepFrame2::ID_PDF));
    EXPECT_FALSE(third->IsCommandEnabled(CKvRepFrame2::ID_HTML));
    EXPECT_FALSE(third->Action(CKvRepFrame2::ID_PDF_MENU)->isEnabled());
    EXPECT_TRUE(server.Requests().contains("/rpt/wells.jsp?fmt=pdf"));
    third->OnCommand(CKvRepFrame2::ID_HTML);
    EXPECT_TRUE(third->IsPdfFormat());
    EXPECT_EQ(third->ReloadAddress().toString().toStdString(), server.BaseStd() + "/rpt/wells.jsp?fmt=pdf");
    delete third;
}

TEST_F(HtmlFrameTest, AnAddressEndingInAQuestionMarkReloadsTheRequest)
{
    server.Serve("/rpt/empty.jsp", "<html><body>no report</body></html>", "text/html");
    QPointer<CKvRepFrame2> frame = Open(Request("oracle_rpt", "/rpt/wells.jsp?fmt=pdf"));
    EXPECT_TRUE(server.Requests().contains("/rpt/wells.jsp?fmt=htmlcss"));
    frame->GetBrowserView()->Navigate(QUrl(server.Base() + "/rpt/empty.jsp?"));
    ASSERT_TRUE(WaitUntil([&] { return server.Hits("/rpt/empty.jsp") == 1 && frame->GetBrowserView()->IsLoaded(); }));
    EXPECT_EQ(frame->ReloadAddress().toString().toStdString(), server.BaseStd() + "/rpt/wells.jsp?fmt=htmlcss");
    frame->OnCommand(CKvRepFrame2::ID_REFRESH);
    EXPECT_TRUE(WaitUntil([&] { return server.Hits("/rpt/wells.jsp") == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return !frame->GetBrowserView()->IsBusy() && frame->GetBrowserView()->IsLoaded(); }));
    delete frame;
}

TEST_F(HtmlFrameTest, LinksOnTheLoadedPage)
{
    QPointer<CKvRepFrame2> frame = Open(Request("oracle_rpt2", "/rpt/wells.jsp?fmt=htmlcss"));
    const QUrl shown = frame->GetBrowserView()->url();

    Click(frame, "log");
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == 1; }));
    EXPECT_EQ(calls[0].key, "wlogimage");
    EXPECT_EQ(calls[0].where, " well_id in ('177090001')");
    EXPECT_EQ(calls[0].user, "Scott");
    EXPECT_EQ(calls[0].password, "TiGer"); // as written
    EXPECT_EQ(calls[0].database, "Orcl");
    EXPECT_EQ(calls[0].windowName, "well0");
    EXPECT_EQ(calls[0].parent, frame.data());

    Click(frame, "dir"); // no USER: the program's logon
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[1].key, "wdirimage");
    EXPECT_EQ(calls[1].windowName, "well0");
    EXPECT_EQ(calls[1].user, "prog");
    EXPECT_EQ(calls[1].password, "Secret");

    Click(frame, "detail");
    ASSERT_TRUE(WaitUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls[2].key, "oracle_rpt2");
    EXPECT_EQ(calls[2].where, server.BaseStd() + "/rpt/Detail.jsp?Well=A1&fmt=htmlcss");
    EXPECT_EQ(calls[2].windowName, "oracle0");
    EXPECT_EQ(calls[2].title, "zvoracle1");
    EXPECT_EQ(calls[2].options, "Oracle Detail Report");

    Click(frame, "none"); // caught, and nothing opens
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetBrowserView()->url(), shown);
    EXPECT_EQ(server.Hits("/rpt/DUMMY.JSP") + server.Hits("/rpt/dummy.jsp") + server.Hits("/rpt/Detail.jsp"), 0);

    // a summary page loads in place and opens no window
    Click(frame, "sum");
    ASSERT_TRUE(WaitUntil([&] { return frame->GetBrowserView()->title() == "Summary"; }));
    EXPECT_EQ(server.Hits("/rpt/wells_SUM.JSP"), 1);
    EXPECT_EQ(calls.size(), 3u);
    delete frame;
}

TEST_F(HtmlFrameTest, LibraryWindowsLoadReloadAndOpenTheirLinksAsWindows)
{
    kvscrview::ConnectParts(); // the library's start, in place of the recording opener
    server.Serve("/rpt/Detail.jsp", Page("Detail"), "text/html");
    const std::string address = server.BaseStd() + "/rpt/wells.jsp?fmt=htmlcss";
    char title[] = "Wells Report";
    ScreenRptGetdataAndCreate("oracle_rpt2", "", "", "", "", address.c_str(), 0, "htmlwells", "zvhtmlwells", title);
    ASSERT_TRUE(WaitUntil([] { return ScreenRptExist("htmlwells"); }));
    auto* frame = dynamic_cast<CKvRepFrame2*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("htmlwells")));
    ASSERT_NE(frame, nullptr);
    QPointer<CKvRepFrame2> guard = frame;
    ASSERT_TRUE(WaitUntil([&] { return frame->GetBrowserView()->IsLoaded(); }));
    EXPECT_EQ(server.Hits("/rpt/wells.jsp"), 1);

    // the thread's reload message runs Refresh
    ScreenRptSendMessage("htmlwells", WM_USER + 1000, 1, 1);
    EXPECT_TRUE(WaitUntil([&] { return server.Hits("/rpt/wells.jsp") == 2; }));
    ASSERT_TRUE(WaitUntil([&] { return !frame->GetBrowserView()->IsBusy() && frame->GetBrowserView()->IsLoaded(); }));

    // a detail link opens the detail report window through the library
    Click(frame, "detail");
    ASSERT_TRUE(WaitUntil([] { return ScreenRptExist("oracle0"); })) << calls.size();
    EXPECT_TRUE(WaitUntil([&] { return server.Hits("/rpt/Detail.jsp") == 1; }));
    EXPECT_TRUE(calls.empty());
    auto* detail = dynamic_cast<CKvRepFrame2*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("oracle0")));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->windowTitle(), "Oracle Detail Report");

    ScreenRptDestroy("oracle0");
    ScreenRptDestroy("htmlwells");
    EXPECT_TRUE(WaitUntil([&] { return !ScreenRptExist("oracle0") && !ScreenRptExist("htmlwells") && guard.isNull(); }));
}

TEST_F(HtmlFrameTest, CloseTellsTheCallerAndKeepsThePlacement)
{
    Caller caller;
    QPointer<CKvRepFrame2> frame = Open(Request("oracle_rpt2", "/rpt/wells.jsp?fmt=htmlcss"), &caller);
    EXPECT_EQ(frame->RegistryKey(), "Software\\Korvane\\ZVMain\\oracle_rpt2");
    // a kind never placed opens at three quarters of the screen, not at the size of an empty page
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frame->size(), QSize(free.width() * 3 / 4, free.height() * 3 / 4));
    EXPECT_TRUE(free.contains(frame->geometry()));
    frame->setGeometry(40, 50, 640, 480);
    QCoreApplication::processEvents();
    const QRect placed = frame->geometry();
    frame->OnCommand(CKvRepFrame2::ID_EXIT);
    ASSERT_TRUE(WaitUntil([&] { return frame.isNull(); }));
    EXPECT_EQ(caller.closed, std::vector<std::string>{"oracle0"});
    std::string size, zoomed, iconic;
    ASSERT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, "Software\\Korvane\\ZVMain\\oracle_rpt2", "Window Size", size));
    char expected[64];
    std::snprintf(expected, sizeof expected, "%04d %04d %04d %04d", placed.left(), placed.top(),
                  placed.left() + placed.width(), placed.top() + placed.height());
    EXPECT_EQ(size, expected);
    EXPECT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, "Software\\Korvane\\ZVMain\\oracle_rpt2", "Window Zoomed",
                                zoomed));
    EXPECT_EQ(zoomed, "False");
    EXPECT_TRUE(kvreg::GetValue(kvreg::Root::CurrentUser, "Software\\Korvane\\ZVMain\\oracle_rpt2", "Window Iconic",
                                iconic));
    EXPECT_EQ(iconic, "False");

    // the next window of the kind opens where the last one was
    kvreg::SetValue(kvreg::Root::CurrentUser, "Software\\Korvane\\ZVMain\\oracle_rpt2", "Window Size",
                    "0060 0070 0560 0470");
    QPointer<CKvRepFrame2> again = new CKvRepFrame2(Request("oracle_rpt2", "/rpt/wells.jsp"), &caller);
    again->ActivateFrame();
    QCoreApplication::processEvents();
    EXPECT_EQ(again->geometry().size(), QSize(500, 400));
    // the report functions close it without a message to the caller
    KvSendMessage(again, CKvRepFrame2::WM_DESTROY_REPORT, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return again.isNull(); }));
    EXPECT_EQ(caller.closed.size(), 1u);
}

TEST_F(HtmlFrameTest, AWindowThatOnlyServedADownloadClosesWhenItIsDone)
{
    server.Serve("/rpt/export.jsp", QByteArray(20000, 'x'), "application/octet-stream");
    Caller caller;
    QPointer<CKvRepFrame2> frame = new CKvRepFrame2(Request("oracle_rpt3", "/rpt/export.jsp"), &caller);
    frame->ActivateFrame();
    frame->InitialLoad();
    ASSERT_TRUE(WaitUntil([&] { return frame.isNull(); }));
    EXPECT_EQ(caller.closed, std::vector<std::string>{"oracle0"});
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(install.root / "dl" / "export.jsp"); }, 5000));

    // a window that shows a report stays when a link of it downloads
    QPointer<CKvRepFrame2> report = Open(Request("oracle_rpt3", "/rpt/wells.jsp"));
    report->GetBrowserView()->Navigate(QUrl(server.Base() + "/rpt/export.jsp"));
    ASSERT_TRUE(WaitUntil([&] { return report->GetBrowserView()->DownloadStarted(); }));
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(report.isNull());
    delete report;
}

} // namespace

// A report server that takes the connection and never answers: the
// "Generating Report..." notice shows the wait; once it is over the window
// says that the server does not answer (by its name, never the login), and
// the notice goes.
TEST(HtmlFrameSilentServer, AServerThatNeverAnswersIsSaidAfterTheWait)
{
    WithBrowserApplication app;
    kvtest::TempInstall install;
    kvtest::SilentServer silent;
    ASSERT_TRUE(silent.Listening());
    const std::string server = silent.HostPort();
    const int wait = kvrptwait::AnswerWait();
    // (long enough for the browser's first request on a busy machine)
    kvrptwait::SetAnswerWait(5000);
    // the HTML report and the PDF one (Images > PDF Report)
    for (const bool pdf : {false, true}) {
        SCOPED_TRACE(pdf ? "PDF" : "HTML");
        KvReportInfo request;
        request.strKey = "oracle_rpt2";
        request.strClause = "http://scott:tiger@" + server + "/rpt/wells.jsp?fmt=htmlcss&t=htmlcss";
        request.strWindowName = "oracle0";
        QPointer<CKvRepFrame2> frame = new CKvRepFrame2(request);
        frame->ActivateFrame();
        if (pdf)
            frame->OnCommand(CKvRepFrame2::ID_PDF);
        frame->InitialLoad();
        ASSERT_NE(frame->GeneratingWindow(), nullptr);
        // while the server is waited for, the notice is on the screen as the
        // transient window of the frame's window (made anew by the browser
        // view meanwhile), which the window system keeps it above
        for (int i = 0; i < 25; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_NE(frame->GeneratingWindow(), nullptr);
        ASSERT_NE(frame->GeneratingWindow()->windowHandle(), nullptr);
        EXPECT_TRUE(frame->GeneratingWindow()->isVisible());
        EXPECT_EQ(frame->GeneratingWindow()->windowHandle()->transientParent(), frame->windowHandle());
        EXPECT_EQ(frame->GeneratingWindow()->parentWidget(), nullptr);
        const std::string said = kvrptwait::NoAnswerText(server);
        const auto text = [&] {
            auto answer = std::make_shared<std::optional<QString>>();
            frame->GetBrowserView()->page()->toPlainText([answer](const QString& t) { *answer = t; });
            WaitUntil([&] { return answer->has_value(); });
            return answer->value_or(QString()).toStdString();
        };
        std::string page;
        ASSERT_TRUE(WaitUntil([&] { return (page = text()).find(said) != std::string::npos; }, 30000)) << page;
        EXPECT_NE(page.find("It gave no answer in 5 seconds."), std::string::npos) << page;
        EXPECT_EQ(page.find("tiger"), std::string::npos) << page;
        EXPECT_TRUE(silent.Asked()) << "the server was never asked";
        EXPECT_TRUE(WaitUntil([&] { return frame->GeneratingWindow() == nullptr; }, 2000));
        delete frame;
    }
    kvrptwait::SetAnswerWait(wait);
}
