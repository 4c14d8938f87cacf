// The lease colour map module in the ZV host on the demo database: the
// prepared map made from the database by the maker, shown by the module
// with its layer tree; the panes' sizes, activation, the reload commands
// and a missing map file.
#include "mapview_env.h"

#include "LeaseColorMapMaker.h"
#include "ZVHostWindow.h"
#include "ZVLeaseColorMapDoc.h"
#include "ZVLeaseColorMapFrame.h"
#include "ZVLeaseColorMapViews.h"

#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvLayerInfo.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTreeWidget>

#include <filesystem>

namespace {

using namespace viewtest;

// The label offsets (.off) are written only when labels were moved.
const char* const kLeaseColorFiles[] = {"Gulf_Of_Mexico.mpi", "Gulf_Of_Mexico.map"};

std::filesystem::path LeaseColorTemplateFolder()
{
    return ViewEnvironment::Install().home / "template";
}

// The prepared map, made once per program.
const std::string& LeaseColorMapMade()
{
    static std::string error = [] {
        std::string failure;
        kvui::MessageCapture quiet;
        if (!leasecolormap::MakeMap(LeaseColorTemplateFolder().string(), failure))
            return failure.empty() ? std::string("failed") : failure;
        return std::string();
    }();
    return error;
}

int LeaseColorItems(CKvDispMap* map, E_Layer layer)
{
    int items = 0;
    for (const auto& [culture, count] : LayerCounts(map, layer))
        items += count;
    return items;
}

class LeaseColorHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        ASSERT_EQ(LeaseColorMapMade(), "");
        CKvDbDatasetSet::Clear();
        boxes = std::make_unique<kvui::MessageCapture>();
        host = std::make_unique<CZVHostWindow>();
        std::string error;
        const std::string library = std::string(std::getenv("TAMBRIN_BINARY_DIR")) + "/lib/libZVLeaseColorMap.so";
        ASSERT_TRUE(host->LoadModule(library, error)) << error;
        host->resize(1000, 800);
        host->show();
        Open();
    }
    void Open()
    {
        frame = qobject_cast<CZVLeaseColorMapFrame*>(host->OpenDocument("ZVLeaseColorMap"));
        ASSERT_TRUE(frame);
        ASSERT_TRUE(temptest::WaitFor([this] { return frame->GetMapView()->IsGLCreated(); })) << "no OpenGL window";
        Settle();
        doc = frame->GetDocument();
        view = frame->GetMapView();
    }
    void TearDown() override
    {
        host.reset();
        boxes.reset();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    int Items(E_Layer layer) { return LeaseColorItems(doc->GetDispMap(), layer); }

    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<CZVHostWindow> host;
    CZVLeaseColorMapFrame* frame = nullptr;
    CZVLeaseColorMapDoc* doc = nullptr;
    CZVLeaseColorMapView* view = nullptr;
};

TEST(LeaseColorMapMaker, WritesTheSettingsAndTheMapFiles)
{
    ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
    ASSERT_EQ(LeaseColorMapMade(), "");
    for (const char* file : kLeaseColorFiles)
        EXPECT_GT(std::filesystem::file_size(LeaseColorTemplateFolder() / file), 0u) << file;
}

TEST_F(LeaseColorHost, ShowsThePreparedMapWithItsBlocksAndLeasesAsTheDatabaseHoldsThem)
{
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
    EXPECT_EQ(doc->GetState(), CZVLeaseColorMapDoc::kShownState);
    // The saved map is in the module's projection.
    EXPECT_EQ(doc->GetMapBoundPtr()->GetPrimeProj(), CZVLeaseColorMapDoc::kProjection);
    EXPECT_TRUE(doc->GetLayerManager()->GetActiveMap());
    EXPECT_EQ(doc->GetTitle(), CZVLeaseColorMapDoc::kMapName);
    // The window is captioned with the map's name, and the host's title names it.
    EXPECT_EQ(frame->windowTitle().toStdString(), CZVLeaseColorMapDoc::kMapName);
    EXPECT_EQ(host->windowTitle().toStdString(), std::string("ZV - [") + CZVLeaseColorMapDoc::kMapName + "]");
    // Every lease block of the region is on the map, and only the offshore
    // layers are.
    const Rows blocks = Query("select count(*) from TAMBRIN.GULF_MEXICO_LBI");
    ASSERT_EQ(blocks.size(), 1u);
    const int blockItems = LayerCounts(doc->GetDispMap(), L_LEASE_BLOCKS)[C_CULT_LB_BOUND];
    EXPECT_EQ(blockItems, std::stoi(blocks[0][0]));
    EXPECT_GT(Items(L_LEASES), 0);
    EXPECT_EQ(Items(L_WELLS), 0);
    EXPECT_EQ(Items(L_PIPELINES), 0);
    EXPECT_EQ(view->GetZoomIndex(), 0);
    // Drawn: the view holds more than its background.
    const QImage picture = view->GetGLWindow()->GrabImage();
    const QRgb background = picture.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < picture.height(); y += 3)
        for (int x = 0; x < picture.width(); x += 3)
            drawn += picture.pixel(x, y) != background;
    EXPECT_GT(drawn, 100);
}

TEST_F(LeaseColorHost, TheTreeHoldsTheSevenOffshoreLayersOnly)
{
    QTreeWidget* tree = frame->GetTree()->GetTreeCtrl();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* group = tree->topLevelItem(0);
    EXPECT_EQ(group->text(0).toStdString(), "Offshore Layers");
    std::vector<std::string> layers;
    for (int i = 0; i < group->childCount(); ++i) {
        layers.push_back(group->child(i)->text(0).toStdString());
    }
    const std::vector<std::string> expected(leasecolormap::OffshoreLayers().begin(),
                                            leasecolormap::OffshoreLayers().end());
    EXPECT_EQ(layers, expected);
    EXPECT_EQ(frame->GetTree()->FindLayerHTREEITEM("Wells"), nullptr);
}

TEST(LeaseColorTree, GroupsAndTheirLayers)
{
    struct Case
    {
        const char* group;
        bool fields;
        std::vector<std::string> layers;
    };
    const Case cases[] = {
        {"Onshore Layers", false, {"County Lines", "State Lines", "Land Culture", "Survey Abstract", "Township Section"}},
        {"Shot Points", false, {"2D Shotpoints", "3D Shotpoints"}},
        {"Misc Well Layers", false, {"APDs", "Plans", "Platforms"}},
        {"Misc Lease Layers", false, {"Lease Term Data", "Units", "Planning Area"}},
        {"Field Layers", true, {"Fields", "Field Blocks", "Sands", "Reservoirs"}},
        {"Field Layers", false, {}},
        {"Wells", true, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const char* layer : CZVLeaseColorMapTreeView::S_GroupLayers(c.group, c.fields))
            got.push_back(layer);
        EXPECT_EQ(got, c.layers) << c.group << (c.fields ? " with fields" : "");
    }
}

TEST(LeaseColorFrame, PaneSizesFollowTheClientWidthAndTheScreenHeight)
{
    const auto wide = CZVLeaseColorMapFrame::S_PaneSizes(1200, 1024);
    EXPECT_EQ(wide.treeWidth, 200);
    EXPECT_EQ(wide.treeHeight, 1024);
    EXPECT_EQ(wide.mapWidth, 900);
    EXPECT_EQ(wide.mapHeight, 854);
    EXPECT_EQ(wide.logWidth, 900);
    EXPECT_EQ(wide.logHeight, 170);
    EXPECT_EQ(CZVLeaseColorMapFrame::S_PaneSizes(1000, 1024).mapWidth, 751);
}

TEST_F(LeaseColorHost, ActivationShowsTheFrameMaximisedAndTheReloadsKeepTheMap)
{
    auto* window = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
    ASSERT_TRUE(window);
    window->showNormal();
    Settle();
    frame->ActivateFrame();
    Settle();
    EXPECT_TRUE(window->isMaximized());
    // The map view holds the window's focus (whether the window itself is
    // active is the display's affair).
    QWidget* focus = view->window()->focusWidget();
    EXPECT_TRUE(focus && (focus == view || view->isAncestorOf(focus))) << (focus ? focus->metaObject()->className() : "none");

    const int blocks = Items(L_LEASE_BLOCKS);
    ASSERT_GT(blocks, 0);
    view->ZoomInByPercentage(20);
    EXPECT_GT(view->GetZoomIndex(), 0);
    // 57600 and 32781 load the map file again, not zoomed.
    for (int command : {CZVLeaseColorMapFrame::ID_FILE_NEW, CZVLeaseColorMapFrame::ID_GULF_OF_MEXICO}) {
        ASSERT_TRUE(frame->RunCommand(command));
        Settle();
        EXPECT_EQ(view->GetZoomIndex(), 0) << command;
        EXPECT_EQ(Items(L_LEASE_BLOCKS), blocks) << command;
    }
    // The view commands reach the view.
    ASSERT_TRUE(frame->RunCommand(CZVLeaseColorMapFrame::ID_ZOOM_AREA));
    EXPECT_TRUE(view->GetZoominState());
    ASSERT_TRUE(frame->RunCommand(CZVLeaseColorMapFrame::ID_ZOOM_PERCENT));
    EXPECT_GT(view->GetZoomIndex(), 0);
    ASSERT_TRUE(frame->RunCommand(CZVLeaseColorMapFrame::ID_UNZOOM));
    EXPECT_EQ(view->GetZoomIndex(), 0);
    EXPECT_FALSE(frame->RunCommand(CZVLeaseColorMapFrame::ID_FILE_PRINT)) << "the host's";
}

// The tool buttons show the view's state: Zoom in stays pressed until a
// zoom is made, Pan while the view pans; and the scroll bars follow a pan
// as they follow a zoom.
TEST_F(LeaseColorHost, TheToolButtonsShowTheViewsStateAndTheBarsFollowAPan)
{
    using F = CZVLeaseColorMapFrame;
    const auto pressed = [this] {
        std::vector<int> ids;
        for (int id : {F::ID_ZOOM_AREA, F::ID_ZOOM_PERCENT, F::ID_UNZOOM, F::ID_PAN})
            if (frame->FindAction(id)->isChecked())
                ids.push_back(id);
        return ids;
    };
    const std::pair<int, std::vector<int>> steps[] = {{F::ID_ZOOM_AREA, {F::ID_ZOOM_AREA}},
                                                      {F::ID_ZOOM_PERCENT, {}},
                                                      {F::ID_UNZOOM, {}},
                                                      {F::ID_ZOOM_PERCENT, {}}};
    for (const auto& [id, shown] : steps) {
        frame->FindAction(id)->trigger();
        Settle();
        EXPECT_EQ(pressed(), shown) << id;
    }
    ASSERT_GT(view->GetZoomIndex(), 0);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : view->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Horizontal)
            bar = b;
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->isEnabled()) << "a zoomed map scrolls";
    const int before = bar->value();

    frame->FindAction(F::ID_PAN)->trigger();
    Settle();
    EXPECT_EQ(pressed(), std::vector<int>{F::ID_PAN});
    // Two clicks, the second 100 pixels left of the first: the map moves
    // left under the window, the window east on the map.
    view->OnLButtonDown(0, QPoint(300, 200));
    view->OnLButtonDown(0, QPoint(200, 200));
    Settle();
    EXPECT_GT(bar->value(), before);
    EXPECT_EQ(bar->value(), view->GetScrollInfo(CKvScrollView::SB_HORZ).nPos);
    frame->FindAction(F::ID_PAN)->trigger();
    Settle();
    EXPECT_EQ(pressed(), std::vector<int>{}) << "Pan off";
}

// A second map view of the same document, for its own fit.
class LeaseColorFitView : public CZVLeaseColorMapView
{
public:
    using CZVLeaseColorMapView::FitMapIntoView;
};

TEST_F(LeaseColorHost, TheViewsOwnFitKeepsAZoomAndAddsAnOldestStepBack)
{
    auto* fit = new LeaseColorFitView;
    fit->setParent(frame);
    fit->SetDocument(doc);
    fit->SetMap(doc->GetDispMap());
    fit->setGeometry(0, 0, 400, 300);
    fit->show();
    ASSERT_TRUE(temptest::WaitFor([fit] { return fit->IsGLCreated(); }));
    ASSERT_TRUE(fit->FitMapIntoView());
    EXPECT_TRUE(fit->GetZoomHistory().empty()) << "not zoomed: no step back";
    fit->ZoomInByPercentage(20);
    ASSERT_GT(fit->GetZoomIndex(), 0);
    const size_t steps = fit->GetZoomHistory().size();
    const double scale = fit->GetScale();
    const CKvDispPoint lowerLeft = fit->GetZoomHistory().front().lowerLeft;
    ASSERT_TRUE(fit->FitMapIntoView());
    EXPECT_EQ(fit->GetZoomHistory().size(), steps + 1);
    EXPECT_EQ(fit->GetScale(), scale) << "the zoom stays on screen";
    EXPECT_EQ(fit->GetZoomHistory()[1].lowerLeft.GetX(), lowerLeft.GetX()) << "the older steps keep their order";
    delete fit;
}

TEST_F(LeaseColorHost, AMissingMapFileLeavesTheMapEmpty)
{
    const auto folder = LeaseColorTemplateFolder();
    std::filesystem::rename(folder / "Gulf_Of_Mexico.map", folder / "Gulf_Of_Mexico.map.kept");
    boxes->Clear();
    frame->RunCommand(CZVLeaseColorMapFrame::ID_FILE_NEW);
    Settle();
    std::filesystem::rename(folder / "Gulf_Of_Mexico.map.kept", folder / "Gulf_Of_Mexico.map");
    EXPECT_EQ(Items(L_LEASE_BLOCKS), 0);
    EXPECT_EQ(view->GetZoomIndex(), 0);
}

} // namespace
