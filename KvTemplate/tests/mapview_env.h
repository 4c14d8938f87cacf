// The map-view tests' environment: one installation per test program with
// the shipped templates and a freshly built demo database (the Gulf of
// Mexico data set with its areas, lease blocks and wells), and a fixture
// that shows a template document in a template map view whose drawing
// window has a fixed size in pixels.
#pragma once

// The builder's headers come before Qt's, whose "slots" keyword they use
// as a name.
#include "demo_database.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvMisc.h"
#include "KvTempTreeView.h"
#include "KvTempView.h"
#include "kvmessagebox.h"
#include "template_testenv.h"

#include <QImage>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <map>
#include <memory>

namespace viewtest {

using temptest::TempDoc;
namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

class ViewEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        kvui::TestApplication();
        m_install = std::make_unique<disptest::TempInstall>("_view");
        temptest::CopyTemplates(*m_install);
        demodb::Options options;
        options.home = std::getenv("TAMBRIN_BINARY_DIR");
        options.oracleHome = (m_install->home / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 200;
        options.sizes.blocks = 400;
        demodb::BuildReport report;
        kvui::MessageCapture quiet;
        m_built = demodb::BuildDemoDatabase(options, report, m_error);
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        // The layer manager logs on with the saved connect string.
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SaveConnectStringToFile(false);
    }
    void TearDown() override { m_install.reset(); }

    static const disptest::TempInstall& Install() { return *s_env->m_install; }
    static bool Built() { return s_env->m_built; }
    static const std::string& Error() { return s_env->m_error; }
    static ViewEnvironment* s_env;

private:
    std::unique_ptr<disptest::TempInstall> m_install;
    bool m_built = false;
    std::string m_error;
};

inline ViewEnvironment* ViewEnvironment::s_env =
    static_cast<ViewEnvironment*>(::testing::AddGlobalTestEnvironment(new ViewEnvironment));

// Rows of a statement the test trusts (its own literals).
inline Rows Query(const std::string& sql)
{
    Rows rows;
    CKvDbAbsDataMgr mgr;
    mgr.Connect();
    const int n = mgr.Select(sql);
    for (int r = 0; r < n; ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < mgr.NumberOfCols(); ++c)
            row.push_back(mgr.GetItem(r, c));
        rows.push_back(std::move(row));
    }
    mgr.Disconnect();
    return rows;
}

// Items of a layer in a display map, by culture.
inline std::map<int, int> LayerCounts(CKvDispMap* map, E_Layer layer)
{
    std::map<int, int> counts;
    std::vector<int> posts;
    map->GetPostList(layer, posts);
    for (int post : posts)
        for (int uset : map->GetUSetList(layer, post))
            for (int culture : map->GetCultureList(layer, post, uset))
                counts[culture] += map->GetCultureCount(layer, post, uset, static_cast<KVCulture>(culture));
    return counts;
}

// What the drawing window holds now, read from its framebuffer without
// painting it (a grab would paint it first).
inline QImage Shown(CKvGLWidget* window)
{
    window->makeCurrent();
    const int width = window->GetWidth(), height = window->GetHeight();
    QImage image(width, height, QImage::Format_RGBA8888);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    window->doneCurrent();
    return image.mirrored();
}

// Mouse input on a drawing window, as the window system sends it.
inline void SendMouse(QWidget* window, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
}

inline CKvDispPoint P(double x, double y)
{
    return CKvDispPoint(x, y, 0.0, true);
}

// The template map view with its pop-up menu answered by the test: the
// labels shown are kept, the entry labelled `choice` is chosen (none when
// no entry has that label).
class RecordingView : public CKvTempView
{
public:
    using CKvTempView::CKvTempView;
    int TrackPickMenu(QMenu& menu, QPoint) override
    {
        menus.emplace_back();
        const QList<QAction*> actions = menu.actions();
        for (const QAction* action : actions)
            menus.back().push_back(action->text().toStdString());
        for (const QAction* action : actions)
            if (action->text().toStdString() == choice)
                return action->data().toInt();
        return 0;
    }
    std::vector<std::vector<std::string>> menus;
    std::string choice;
};

// The layer tree with its context menu answered by the test (no command
// unless `command` is set); the menus shown are counted, the commands the
// last one offered enabled are kept.
class RecordingTree : public CKvTempTreeView
{
public:
    using CKvTempTreeView::CKvTempTreeView;
    int TrackMenu(QMenu& menu, QPoint) override
    {
        ++menus;
        offered.clear();
        for (QAction* action : menu.actions())
            if (action->isEnabled())
                offered.push_back(action->data().toInt());
        return command;
    }
    int menus = 0;
    int command = 0;
    std::vector<int> offered;
};

// The document as the map program arranges its views: the layer tree
// first, the map view second.
class ProgramDoc : public TempDoc
{
public:
    CKvDispView* V_GetMapView() override { return dynamic_cast<CKvDispView*>(GetView(1)); }
    CKvTempTreeView* V_GetTreeView() override { return dynamic_cast<CKvTempTreeView*>(GetView(0)); }
};

// A template map view on a new template document, shown in a frame; the
// view's first update loads the Western and Central Gulf template.  With
// `withTree` the document is the program's, with its layer tree.
class MapView : public ::testing::Test
{
protected:
    explicit MapView(bool withTree = false) : m_bWithTree(withTree) {}

    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << "the demo database was not built: " << ViewEnvironment::Error();
        m_strSavedDataset = CKvDbDatasetSet::S_GetGlobalDataset();
        CKvDbDatasetSet::Clear();
        boxes = std::make_unique<kvui::MessageCapture>();
        log = std::make_unique<disptest::LogCapture>();
        doc = m_bWithTree ? std::make_unique<ProgramDoc>() : std::make_unique<TempDoc>();
        ASSERT_TRUE(doc->OnNewDocument());
        frame = std::make_unique<temptest::MainWindow>();
        if (m_bWithTree) {
            tree = new RecordingTree(frame.get());
            tree->SetDocument(doc.get());
            tree->setGeometry(0, 0, 200, 600);
        }
        view = new RecordingView(frame.get());
        view->SetMap(doc->GetDispMap());
        view->SetDocument(doc.get());
        view->GetGLWindow()->setFixedSize(800, 600);
        frame->resize(900, 700);
        view->resize(900, 700);
        frame->show();
        ASSERT_TRUE(temptest::WaitFor([this] { return view->IsGLCreated(); })) << "no OpenGL window";
        if (tree)
            tree->OnInitialUpdate();
        view->OnInitialUpdate();
        Settle();
    }
    void TearDown() override
    {
        frame.reset();
        doc.reset();
        log.reset();
        boxes.reset();
        // Builds and templates switch the global dataset; later tests, and
        // the area lookups read once per process, expect it back.
        CKvDbDatasetSet::S_SetGlobalDataset(m_strSavedDataset);
    }

    // Lets the window system deliver pending resizes and paints.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The drawing window's size becomes width x height.
    void ResizeClient(int width, int height)
    {
        view->GetGLWindow()->setFixedSize(width, height);
        frame->resize(width + 100, height + 100);
        view->resize(width + 100, height + 100);
        ASSERT_TRUE(temptest::WaitFor([&] {
            const CRect r = view->GetClientRect();
            return r.Width() == width && r.Height() == height;
        }));
        Settle();
    }
    // A map of its own bounds, fitted without a margin.
    void UseMapBounds(double x1, double y1, double x2, double y2)
    {
        doc->GetDispMap()->SetMapBound(P(x1, y1), P(x2, y2));
        view->ResetZoom();
        ASSERT_TRUE(view->FitMapIntoView());
    }
    void ViewPort(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
    {
        doc->GetDispMap()->GetViewPort(lowerLeft, upperRight);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        SendMouse(view->GetGLWindow(), type, at, button, held);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void Drag(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Click(QPoint at)
    {
        Press(at);
        Release(at);
    }

    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<disptest::LogCapture> log;
    std::unique_ptr<TempDoc> doc;
    std::unique_ptr<temptest::MainWindow> frame;
    RecordingView* view = nullptr; // owned by the frame
    RecordingTree* tree = nullptr; // owned by the frame
    bool m_bWithTree = false;

private:
    std::string m_strSavedDataset;
};

// A built map of 40 x 20 map units in a drawing window of 800 x 400 pixels,
// 0.05 units a pixel, filled by the test.
class BuiltMapView : public MapView
{
protected:
    void SetUp() override
    {
        MapView::SetUp();
        if (HasFatalFailure())
            return;
        map = doc->GetDispMap();
        map->Clear(true);
        ResizeClient(800, 400);
        UseMapBounds(0, 0, 40, 20);
        doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    }
    void Line(E_Layer layer, KVCulture culture, const std::string& id, CKvDispPoint a, CKvDispPoint b, int post = 1)
    {
        auto* item = new CKvDispPolyLine({a, b});
        item->SetID(id);
        map->AddItem(item, layer, post, 0, culture, false);
    }
    // Every item drawn into the lists and the window.
    void Compile()
    {
        map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                  static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        view->OnDraw();
    }

    CKvDispMap* map = nullptr;
};

} // namespace viewtest
