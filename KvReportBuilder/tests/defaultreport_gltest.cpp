// A formatted report shown for real: the builders' base sends the request
// to the report server (Python's http.server stands in), the screen-report
// library opens its report window of the kind "oracle_rpt" on it, and the
// window shows the server's page.
#include "reportbuilder_support.h"

#include "KvGenericReportBuilder.h"
#include "KvHtmlRptView.h"
#include "KvRepFrame2.h"
#include "KvRepWindows.h"
#include "kvbrowserengine.h"
#include "kvtestapp.h"
#include "scrview.h"
#include "kvtestwait.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <unistd.h>

namespace {

class DefaultReportBuilder : public CKvGenericReportBuilder
{
public:
    DefaultReportBuilder()
        : CKvGenericReportBuilder(L_FIELDS)
    {
    }
    bool V_RunReport(std::string) override { return true; }
};

bool DefaultReportWait(const std::function<bool()>& done)
{
    return kvui::WaitUntil(done);
}

class DefaultReport : public rbtest::ReportDb
{
protected:
    DefaultReport()
        : ReportDb(20, 40)
    {
        kvui::PrepareBrowserEngine();
        kvui::TestApplication();
    }
    void SetUp() override
    {
        ReportDb::SetUp();
        if (HasFatalFailure())
            return;
        kvrpt::SetRecorder(nullptr); // the windows open
        kvscrview::ConnectParts();
        ASSERT_TRUE(server.Started());
        CKvGenericReportBuilder::S_SetServerName(server.Host());
        UseDataset(L_FIELDS, "GULF_MEXICO", "Default Report");
    }

    rbtest::FixtureServer server;
};

} // namespace

TEST_F(DefaultReport, TheReportWindowShowsTheServersPage)
{
    DefaultReportBuilder builder;
    EXPECT_EQ(builder.V_RunOracleReport("field", "p_dataset=TAMBRIN.GULF_MEXICO p_clause=FIELD_NAME = 'EI330'", "FF",
                                        true, "", false, true, false),
              "");
    ASSERT_TRUE(DefaultReportWait([] { return ScreenRptExist("oracle0"); }));
    auto* frame = dynamic_cast<CKvRepFrame2*>(kvscrview::FrameOfSlot(kvscrview::FindWindow("oracle0")));
    ASSERT_NE(frame, nullptr);
    QPointer<CKvRepFrame2> guard = frame;
    ASSERT_TRUE(DefaultReportWait([&] { return frame->GetBrowserView()->IsLoaded(); }));
    EXPECT_EQ(frame->windowTitle(), "Oracle Report");
    EXPECT_TRUE(DefaultReportWait([&] { return frame->GetBrowserView()->title() == rbtest::FixtureServer::PAGE_TEXT; }))
        << frame->GetBrowserView()->title().toStdString();
    // the server was sent the request as built, without the password
    ASSERT_FALSE(server.Requests().empty());
    EXPECT_EQ(server.Requests().front(),
              "/reports/rwservlet?report=field.jsp&USERID=TAMBRIN@DEMO&P_CONNECT=TAMBRIN@DEMO&DESTYPE=cache"
              "&MODE=bitmap&DESFORMAT=htmlcss&PAGESTREAM=yes&paramform=no&recursive_load=no"
              "&p_dataset=TAMBRIN.GULF_MEXICO&p_clause=FIELD_NAME%20=%20%27EI330%27"); // as the browser escapes it
    EXPECT_TRUE(Messages().empty());
    ScreenRptDestroy("oracle0");
    EXPECT_TRUE(DefaultReportWait([&] { return !ScreenRptExist("oracle0") && guard.isNull(); }));
}
