// The map program's start-up on the demo database: the logon with the saved
// login or through the dialog, --logon before a saved login of another
// user, a refused logon ending it without a window,
// the three panes, the status panes, the start banner in the log view and
// file, the default template drawn and fitted to the view, and the
// first-start bar layout.
#include "tambrin_testenv.h"

#include "KvDbInfo.h"
#include "KvDispGLWidget.h"
#include "KvGuiDbInfo.h"
#include "KvLog.h"
#include "KvLogView.h"
#include "KvMisc.h"
#include "KvSettingsManager.h"
#include "KvToolBar.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>

#include <algorithm>
#include <fstream>

using namespace tambrintest;
using namespace tambrin;

namespace {

class Startup : public TambrinApp
{
};

std::vector<std::string> LogViewLines(CTambrinPC3SplitterFrame* frame)
{
    std::vector<std::string> lines;
    QListWidget* list = frame->GetLogView()->ListBox();
    for (int i = 0; i < list->count(); ++i)
        lines.push_back(list->item(i)->text().toStdString());
    return lines;
}

} // namespace

TEST_F(Startup, LogsOnWithTheSavedLoginAndShowsTheThreePanes)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "DEMO");
    CTambrinPC3SplitterFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->windowTitle().startsWith("TAMBRIN PC"));

    // the tree left, the map above the log right; the document's views in that order
    EXPECT_EQ(frame->GetOuterSplitter()->widget(0), frame->GetTreeView());
    EXPECT_EQ(frame->GetOuterSplitter()->widget(1), frame->GetInnerSplitter());
    EXPECT_EQ(frame->GetInnerSplitter()->widget(0), frame->GetMapView());
    EXPECT_EQ(frame->GetInnerSplitter()->widget(1), frame->GetLogView());
    EXPECT_EQ(Doc()->V_GetTreeView(), frame->GetTreeView());
    EXPECT_EQ(Doc()->V_GetMapView(), frame->GetMapView());
    EXPECT_GT(frame->GetMapView()->height(), 3 * frame->GetLogView()->height());

    // the default template of a new map
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_FALSE(Doc()->IsMapChanged());

    // status panes: message, the three of the map view, Done, the key states
    CTambrinPCStatusBar* status = frame->GetStatusBar();
    ASSERT_EQ(status->GetCount(), 8);
    EXPECT_EQ(status->GetPaneText(1), "TAMBRIN PC");
    EXPECT_EQ(status->GetPaneText(2), "Status Field 2");
    EXPECT_EQ(status->GetPaneText(3), "Status Field 3");
    EXPECT_EQ(status->GetPaneText(4), "Done");
    EXPECT_FALSE(status->AddPane(ID_INDICATOR_X, 1));
    EXPECT_FALSE(status->AddPane(999, 9));

    // the banner: five system lines, the third with its time stamp
    const std::vector<std::string> view = LogViewLines(frame);
    auto start = std::find_if(view.begin(), view.end(),
                              [](const std::string& l) { return l.rfind("TAMBRIN PC start...", 0) == 0; });
    ASSERT_NE(start, view.end());
    EXPECT_NE(start->find(" - At:"), std::string::npos) << *start;
    ASSERT_GE(start - view.begin(), 2);
    EXPECT_EQ(*(start - 1), "********** ");
    ASSERT_NE(start + 1, view.end());
    EXPECT_EQ(*(start + 1), "********** ");
    const std::vector<std::string> file = LogLines();
    EXPECT_NE(std::find_if(file.begin(), file.end(),
                           [](const std::string& l) { return l.rfind("TAMBRIN PC start...", 0) == 0; }),
              file.end());

    // the version check waits for its timer
    EXPECT_TRUE(frame->GetMapView()->IsVersionTimerRunning());
}

TEST_F(Startup, FirstStartShowsEveryBarButOptionWithoutLabels)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPC3SplitterFrame* frame = Frame();
    for (int bar : {ID_VIEW_STANDARD, ID_VIEW_MAP, ID_VIEW_PICK, ID_VIEW_EDIT})
        EXPECT_FALSE(frame->GetToolBar(bar)->isHidden()) << bar;
    EXPECT_TRUE(frame->GetToolBar(ID_VIEW_OPTION)->isHidden());
    EXPECT_FALSE(frame->GetABEBar()->isHidden());
    EXPECT_EQ(frame->GetBarRecord()[CTambrinPC3SplitterFrame::BAR_LABELS], 0);
    EXPECT_EQ(frame->toolBarArea(frame->GetABEBar()), Qt::TopToolBarArea);

    // toggling Edit always leaves Option hidden
    frame->OnCommand(ID_VIEW_OPTION);
    EXPECT_FALSE(frame->GetToolBar(ID_VIEW_OPTION)->isHidden());
    frame->OnCommand(ID_VIEW_EDIT);
    EXPECT_TRUE(frame->GetToolBar(ID_VIEW_EDIT)->isHidden());
    EXPECT_TRUE(frame->GetToolBar(ID_VIEW_OPTION)->isHidden());
    frame->OnCommand(ID_VIEW_LABELS);
    EXPECT_EQ(frame->GetBarRecord()[CTambrinPC3SplitterFrame::BAR_LABELS], 1);

    // the layout is kept at close and read at the next start
    frame->close();
    m_app.reset();
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_TRUE(Frame()->GetToolBar(ID_VIEW_EDIT)->isHidden());
    EXPECT_FALSE(Frame()->GetToolBar(ID_VIEW_MAP)->isHidden());
    EXPECT_EQ(Frame()->GetBarRecord()[CTambrinPC3SplitterFrame::BAR_LABELS], 1);
    Frame()->close();
    m_app.reset();
    // "/s" ignores the saved layout
    ASSERT_EQ(StartApp({"/s"}), CTambrinPCApp::Start::Ready);
    EXPECT_FALSE(Frame()->GetToolBar(ID_VIEW_EDIT)->isHidden());
    EXPECT_EQ(Frame()->GetBarRecord()[CTambrinPC3SplitterFrame::BAR_LABELS], 0);
}

// A map named on the command line in a folder whose name starts with an s
// is opened, and its path is not taken for the "/s" word: the saved bar
// layout stays.
TEST_F(Startup, AMapNamedInAFolderStartingWithSIsOpenedWithTheSavedLayout)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    BuildFirstBlockMap();
    const std::string name = Doc()->GetSettingsManager()->GetMapName();
    const fs::path map = Work() / "saved" / (name + ".map");
    fs::create_directories(map.parent_path());
    CommandWithFile(ID_FILE_SAVE_AS, map);
    ASSERT_TRUE(fs::exists(map));
    Frame()->OnCommand(ID_VIEW_EDIT);
    ASSERT_TRUE(Frame()->GetToolBar(ID_VIEW_EDIT)->isHidden());
    Frame()->close();
    m_app.reset();

    ASSERT_EQ(StartApp({map.string()}), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(Doc()->GetSettingsManager()->GetMapName(), name);
    EXPECT_TRUE(Frame()->GetToolBar(ID_VIEW_EDIT)->isHidden());
    EXPECT_FALSE(Frame()->GetToolBar(ID_VIEW_MAP)->isHidden());
}

TEST_F(Startup, TheFirstTemplateFillsTheMapViewAtTheSizeItGets)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPC3SplitterFrame* frame = Frame();
    // the window manager sizes the window after it was shown
    frame->showNormal();
    frame->resize(1300, 900);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QImage image = frame->GetMapView()->GetGLWindow()->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    ASSERT_GT(image.width(), 600);
    // the box of what is drawn on the background
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "nothing is drawn in the map view";
    const double wide = double(right - left + 1) / image.width();
    const double high = double(bottom - top + 1) / image.height();
    EXPECT_GT(std::max(wide, high), 0.6) << "the template is not fitted to the view: " << wide << " x " << high;
}

TEST_F(Startup, ACancelledLoginEndsWithoutAWindow)
{
    SaveLogin("TAMBRIN", "", "DEMO");
    OnModal<CKvGuiDbInfo>([](CKvGuiDbInfo& dlg) { dlg.SendCommand(kvui::IDCANCEL); });
    EXPECT_EQ(StartApp(), CTambrinPCApp::Start::LogonRefused);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(Doc(), nullptr);
}

TEST_F(Startup, TheLogonOptionFillsInUserAndServiceAndAsksThePassword)
{
    RemoveLogin();
    std::string user, password, service;
    OnModal<CKvGuiDbInfo>([&](CKvGuiDbInfo& dlg) {
        user = dlg.GetDlgItemText(CKvGuiDbInfo::IDC_USER);
        password = dlg.GetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD);
        service = dlg.GetDlgItemText(CKvGuiDbInfo::IDC_ALIAS);
        dlg.SetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD, "tambrin");
        dlg.SendCommand(kvui::IDOK);
    });
    ASSERT_EQ(StartApp({"--logon", "TAMBRIN@DEMO"}), CTambrinPCApp::Start::Ready);
    EXPECT_EQ(user, "TAMBRIN");
    EXPECT_EQ(password, "");
    EXPECT_EQ(service, "DEMO");
    // no failed attempt with the empty password was shown
    EXPECT_EQ(m_boxes->Count(), 0u);
    EXPECT_EQ(CKvDbInfo::GetUsername(), "TAMBRIN");
}

TEST_F(Startup, TheLogonOptionGoesBeforeASavedLoginOfAnotherUser)
{
    const auto savedLines = [this] {
        std::vector<std::string> lines;
        std::ifstream in(UserWork() / "kvLogin.ini");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
        return lines;
    };
    const struct Case
    {
        const char* name;
        const char* savedUser;
        const char* savedPassword;
        const char* logon;    // the option's user@service
        bool answer;          // the dialog: the user's password and OK, or Cancel
        bool asked;           // whether the dialog came
        const char* loggedOn; // user@service, "" for a refused start
        const char* savedAfter;
    } cases[] = {
        {"another user saved: asked for the option's", "TAMBRIN", "tambrin", "GOMDATA@DEMO", true, true,
         "GOMDATA@DEMO", "GOMDATA"},
        {"cancelled: the saved login stays", "TAMBRIN", "tambrin", "GOMDATA@DEMO", false, true, "", "TAMBRIN"},
        {"the option's own login saved, any case", "GOMDATA", "gomdata", "gomdata@demo", true, false,
         "GOMDATA@DEMO", "GOMDATA"},
        {"the saved user without a password", "GOMDATA", "", "GOMDATA@DEMO", true, true, "GOMDATA@DEMO",
         "GOMDATA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveLogin(c.savedUser, c.savedPassword, "DEMO");
        bool asked = false;
        std::string user, password, service;
        // the dialog answered when it comes, if it comes
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dlg = dynamic_cast<CKvGuiDbInfo*>(QApplication::activeModalWidget());
            if (!dlg || asked)
                return;
            asked = true;
            user = dlg->GetDlgItemText(CKvGuiDbInfo::IDC_USER);
            password = dlg->GetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD);
            service = dlg->GetDlgItemText(CKvGuiDbInfo::IDC_ALIAS);
            if (!c.answer) {
                dlg->SendCommand(kvui::IDCANCEL);
                return;
            }
            dlg->SetDlgItemText(CKvGuiDbInfo::IDC_PASSWORD, "gomdata");
            dlg->SendCommand(kvui::IDOK);
        });
        answer.start(10);
        const CTambrinPCApp::Start start = StartApp({"--logon", c.logon});
        answer.stop();
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_EQ(user, "GOMDATA");
            EXPECT_EQ(password, "") << "the saved password is another user's";
            EXPECT_EQ(service, "DEMO");
        }
        if (*c.loggedOn) {
            ASSERT_EQ(start, CTambrinPCApp::Start::Ready);
            EXPECT_EQ(CKvDbInfo::GetUsername() + "@" + CKvDbInfo::GetConnectType(), c.loggedOn);
            EXPECT_EQ(Frame()->windowTitle().toStdString(), std::string("TAMBRIN PC - ") + c.loggedOn);
        } else {
            EXPECT_EQ(start, CTambrinPCApp::Start::LogonRefused);
        }
        const std::vector<std::string> lines = savedLines();
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[1], c.savedAfter);
        // the saved login is read from its file again, not the option's
        std::string u, p, s;
        CKvMisc::GetParsedConnectString(u, p, s, true);
        EXPECT_EQ(u, c.savedAfter);
        EXPECT_FALSE(p.empty());
        EXPECT_EQ(m_boxes->Count(), 0u);
        m_app.reset();
    }
}
