// The export's query-window page and layer page in a sheet that adds them
// after the export sheet's own pages, and the pick-boundary window that the
// query page opens: a window picked on the Western and Central Gulf
// template fills the page with the window's corners (checked against
// PROJ's cs2cs), the window's commands, its release of the OpenGL context,
// and its use while the wizard runs modally; the layer page and the sets a
// layer's "Details..." sheet narrows (a cancelled sheet changes nothing).
#include "mapview_env.h"

#include "KvDispGL.h"
#include "KvExportBoundaryPages.h"
#include "KvGuiDMSCtrl.h"
#include "KvGuiExpQualifierSheet.h"
#include "KvGuiWellDatasetPage.h"
#include "KvGuiWellSheet.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSelectDlg.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvPickBdry.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmodalscript.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <sstream>

namespace {

using namespace viewtest;

// The export sheet's own pages come first: the query page is the ninth.
constexpr unsigned kQueryPage = 8;

const char* const kEmptyMessage =
    "Both latitude and longitude of the lower left corner\n     and upper right corner must have values";
const char* const kOrderMessage = "      Both latitude and longitude of the lower left corner\nshould be smaller than "
                                  "the latitude and longitude of the upper right corner";

class ExportPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ViewEnvironment::Built()) << ViewEnvironment::Error();
        CKvDbDatasetSet::Clear();
        CKvExportPage3::m_vecCheckID.clear(); // no layers remembered from an earlier test's export
        layers.SetGlobalSettings(&global);
        layers.SetSettingsManager(&settings);
    }
    void TearDown() override
    {
        sheet.reset();
        Settle();
    }
    // A sheet with the two pages added after its own; not shown modally.
    void Open(const std::string& type, bool pc = true)
    {
        sheet = std::make_unique<CKvExportPropSheet>("Export Selection", nullptr, kQueryPage);
        page2 = new CKvExportPage2();
        page3 = new CKvExportPage3();
        sheet->AddPage(page2);
        sheet->AddPage(page3);
        sheet->SetExpSetMngr(&settings);
        sheet->SetLayerMngr(&layers);
        sheet->SetExpSettings(&exportSettings);
        sheet->SetProjInfo(&project);
        sheet->SetFileType(type);
        sheet->SetPCFlag(pc);
        sheet->Start();
    }
    void Click(kvui::KvDialog* page, int id) { page->Item<QAbstractButton>(id)->click(); }
    // The user's choice of an entry of a list.
    static void Choose(QComboBox* combo, const char* text)
    {
        const int index = combo->findText(text);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // The four corner groups: lower-left latitude and longitude, upper-right
    // latitude and longitude (1000: empty).
    void SetCorners(double latMin, double lonMin, double latMax, double lonMax)
    {
        const double values[4] = {latMin, lonMin, latMax, lonMax};
        for (int g = 0; g < 4; ++g) {
            if (values[g] == 1000.0)
                page2->GetGroup(g)->ClearDMS();
            else
                page2->GetGroup(g)->SetDMS(values[g]);
        }
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    kvui::MessageCapture boxes;
    disptest::LogCapture log;
    CKvSettings global;
    CKvSettings exportSettings;
    CKvSettingsManager settings{true, nullptr, std::string()};
    CKvLayerMgr layers;
    CKvProjectInfo project;
    std::unique_ptr<CKvExportPropSheet> sheet;
    CKvExportPage2* page2 = nullptr; // owned by the sheet
    CKvExportPage3* page3 = nullptr;
};

TEST_F(ExportPages, TheEntireDatabaseIsTheGulfWindowWhateverTheEditsHold)
{
    Open("ESRI Shapefile");
    ASSERT_EQ(sheet->GetActiveId(), CKvExportPage2::IDD);
    EXPECT_EQ(sheet->GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT));
    EXPECT_TRUE(page2->IsDlgButtonChecked(CKvExportPage2::IDC_WITHIN));
    sheet->SetExpProj(116);
    SetCorners(1.0, 2.0, 3.0, 4.0);
    Click(page2, CKvExportPage2::IDC_ENTIRE);
    for (int id : {int(CKvExportPage2::IDC_CHOOSE), int(CKvExportPage2::IDC_FORMAT), 7011, 7017, 7023, 7031})
        EXPECT_FALSE(page2->GetDlgItem(id)->isEnabled()) << id;
    ASSERT_TRUE(sheet->Next());
    EXPECT_EQ(sheet->GetActiveId(), CKvExportPage3::IDD);
    const CKvMapBounds& stored = settings.GetMapBounds();
    EXPECT_DOUBLE_EQ(stored.GetLatMin(), 22.0);
    EXPECT_DOUBLE_EQ(stored.GetLatMax(), 34.0);
    EXPECT_DOUBLE_EQ(stored.GetLonMin(), -100.0);
    EXPECT_DOUBLE_EQ(stored.GetLonMax(), -75.0);
    EXPECT_EQ(stored.GetPrimeProj(), 116);
    EXPECT_TRUE(boxes.Texts().empty());

    ASSERT_TRUE(sheet->Back());
    Click(page2, CKvExportPage2::IDC_WITHIN);
    for (int id : {int(CKvExportPage2::IDC_CHOOSE), int(CKvExportPage2::IDC_FORMAT), 7011, 7031})
        EXPECT_TRUE(page2->GetDlgItem(id)->isEnabled()) << id;
}

TEST_F(ExportPages, ATypedWindowNeedsFourCornersLowerLeftBelowUpperRight)
{
    Open("ESRI Shapefile");
    const struct
    {
        double latMin, lonMin, latMax, lonMax;
        const char* message; // null: accepted
    } cases[] = {
        {27.5, -94.0, 28.5, 1000.0, kEmptyMessage},
        {1000.0, -94.0, 28.5, -93.0, kEmptyMessage},
        {27.5, -94.0, 28.5, -94.0, kOrderMessage}, // no width
        {28.5, -94.0, 28.5, -93.0, kOrderMessage}, // no height
        {28.5, -94.0, 27.5, -93.0, kOrderMessage},
        {27.5, -94.0, 28.5, -93.25, nullptr},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        SetCorners(c.latMin, c.lonMin, c.latMax, c.lonMax);
        const bool moved = sheet->Next();
        EXPECT_EQ(moved, c.message == nullptr) << c.latMin << " " << c.lonMax;
        if (c.message)
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(boxes.Texts().empty());
    }
    const CKvMapBounds& stored = settings.GetMapBounds();
    EXPECT_DOUBLE_EQ(stored.GetLatMin(), 27.5);
    EXPECT_DOUBLE_EQ(stored.GetLonMin(), -94.0);
    EXPECT_DOUBLE_EQ(stored.GetLatMax(), 28.5);
    EXPECT_DOUBLE_EQ(stored.GetLonMax(), -93.25);
    EXPECT_EQ(stored.GetPrimeProj(), 115) << "the sheet's projection";
}

TEST_F(ExportPages, DecimalDegreesAndBackKeepTheCorners)
{
    Open("ESRI Shapefile");
    auto* format = page2->Item<QComboBox>(CKvExportPage2::IDC_FORMAT);
    ASSERT_EQ(format->count(), 2);
    EXPECT_EQ(format->itemText(0).toStdString(), "d/m/s");
    EXPECT_EQ(format->currentIndex(), 0);
    // Values whose seconds are whole: 27 30 0, -93 15 0, 28 7 30, -92 0 0.
    SetCorners(27.5, -93.25, 28.125, -92.0);
    Choose(format, "degree.degree");
    EXPECT_TRUE(page2->GetGroup(0)->IsDecimal());
    EXPECT_DOUBLE_EQ(std::stod(page2->GetDlgItemText(7011)), 27.5);
    Choose(format, "d/m/s");
    EXPECT_FALSE(page2->GetGroup(0)->IsDecimal());
    const double expected[4] = {27.5, -93.25, 28.125, -92.0};
    for (int g = 0; g < 4; ++g)
        EXPECT_NEAR(page2->GetGroup(g)->GetDMS(), expected[g], 1e-9) << g;
    EXPECT_EQ(page2->GetDlgItemText(7023), "28");
    EXPECT_EQ(page2->GetDlgItemText(7024), "7");
}

// ---------------------------------------------------------------------------
// The pick-boundary window

class BoundaryWindow : public ExportPages
{
protected:
    // "Choose the boundary": the window opens on the Western and Central
    // Gulf template; its drawing window is 800 x 600 pixels.
    CKvPickBdryFrame* Choose()
    {
        Click(page2, CKvExportPage2::IDC_CHOOSE);
        CKvPickBdryFrame* frame = page2->GetPickFrame();
        if (!frame)
            return nullptr;
        window = frame;
        frame->GetView()->GetGLWindow()->setFixedSize(800, 600);
        frame->resize(900, 760);
        temptest::WaitFor([frame] { return frame->GetView()->IsGLCreated(); });
        Settle();
        return frame;
    }
    void Mouse(CKvPickBdryView* view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* gl = view->GetGLWindow();
        QMouseEvent event(type, QPointF(at), QPointF(gl->mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(gl, &event);
    }
    // A window dragged from pixel (200, 500) to (600, 100) on a view port
    // that puts them at grid (1,400,000, 9,900,000) and (1,800,000,
    // 10,300,000) of the template's projection (UTM zone 15, NAD27, feet),
    // the pick-boundary dialog answered with OK or Cancel.
    int PickWindow(CKvPickBdryFrame* frame, bool accept)
    {
        CKvPickBdryDoc* doc = frame->GetDocument();
        doc->GetSettingsMgr()->GetLayerSettings(L_LEASE_BLOCKS)->SetVecString(KVS_POST_LIST, {});
        doc->OnCommand(CKvPickBdryDoc::ID_PICK_WINDOW);
        doc->GetDispMap()->SetViewPort(P(1200000, 9800000), P(2000000, 10400000));
        CKvPickBdryView* view = frame->GetView();
        Mouse(view, QEvent::MouseButtonPress, {200, 500}, Qt::LeftButton, Qt::LeftButton);
        Mouse(view, QEvent::MouseMove, {600, 100}, Qt::NoButton, Qt::LeftButton);
        temptest::DialogScript answer(
            [accept](kvui::KvDialog& d) {
                if (accept)
                    temptest::DialogScript::Press(d, kvui::IDOK);
                else
                    d.EndDialog(kvui::IDCANCEL);
            },
            CKvPickBdryDlg::IDD);
        Mouse(view, QEvent::MouseButtonRelease, {600, 100}, Qt::LeftButton, Qt::NoButton);
        return answer.Runs();
    }

    QPointer<CKvPickBdryFrame> window;
};

TEST_F(BoundaryWindow, AWindowPickedThereFillsThePageAndClosesTheWindow)
{
    Open("ESRI Shapefile");
    CKvPickBdryFrame* frame = Choose();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->GetView()->IsGLCreated());
    CKvPickBdryDoc* doc = frame->GetDocument();
    EXPECT_EQ(doc->GetTitle(), "Western and Central Gulf");
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
    EXPECT_FALSE(doc->GetSettingsMgr()->GetXYBounded()) << "a shapefile export is not drawn from the display";
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(page2->isEnabled());

    ASSERT_EQ(PickWindow(frame, true), 1);
    ASSERT_TRUE(temptest::WaitFor([this] { return window.isNull(); })) << "the window closes itself";
    EXPECT_TRUE(page2->isEnabled());
    EXPECT_TRUE(sheet->isEnabled());
    const CKvMapBounds* picked = page2->GetExpMapBounds();
    EXPECT_FALSE(picked->GetDefaultFlag());
    // PROJ: cs2cs +proj=utm +zone=15 +datum=NAD27 +units=us-ft +to
    // +proj=longlat +datum=NAD27 of the two grid corners.
    const double expected[4] = {27.2802625183, -93.7404065456, 28.3819980997, -92.5035416014};
    EXPECT_NEAR(picked->GetLatMin(), expected[0], 1e-6);
    EXPECT_NEAR(picked->GetLonMin(), expected[1], 1e-6);
    EXPECT_NEAR(picked->GetLatMax(), expected[2], 1e-6);
    EXPECT_NEAR(picked->GetLonMax(), expected[3], 1e-6);
    // The page shows the window (to the hundredth of a second) and the
    // sheet takes its projection.
    for (int g = 0; g < 4; ++g)
        EXPECT_NEAR(page2->GetGroup(g)->GetDMS(), expected[g], 0.01 / 3600 + 1e-9) << g;
    EXPECT_EQ(sheet->GetExpProj(), picked->GetPrimeProj());
    ASSERT_TRUE(sheet->Next());
    EXPECT_NEAR(settings.GetMapBounds().GetLatMax(), expected[2], 0.01 / 3600 + 1e-9);
}

TEST_F(BoundaryWindow, ClosingItWithoutAPickLeavesThePageAndReleasesTheOpenGLContext)
{
    Open("ESRI Shapefile");
    SetCorners(27.5, -94.0, 28.5, -93.0);
    CKvPickBdryFrame* frame = Choose();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(PickWindow(frame, false), 1);
    EXPECT_FALSE(window.isNull()) << "a cancelled pick leaves the window open";
    EXPECT_TRUE(frame->GetDocument()->IsPickOne());
    EXPECT_TRUE(page2->GetExpMapBounds()->GetDefaultFlag());

    CKvPickBdryView* view = frame->GetView();
    CKvDispMap* map = frame->GetDocument()->GetDispMap();
    ASSERT_TRUE(view->IsGLCreated());
    frame->GetDocument()->OnCommand(CKvPickBdryDoc::ID_EXIT);
    // Before the window object goes, its view has let go of the context.
    EXPECT_FALSE(view->IsGLCreated());
    EXPECT_NE(map->GetContext(), static_cast<const CKvDisplayContext*>(view->GetGLContext()));
    ASSERT_TRUE(temptest::WaitFor([this] { return window.isNull(); }));
    EXPECT_TRUE(page2->isEnabled());
    EXPECT_TRUE(page2->GetExpMapBounds()->GetDefaultFlag());
    EXPECT_NEAR(page2->GetGroup(0)->GetDMS(), 27.5, 1e-9) << "the typed window stays";
    EXPECT_NEAR(page2->GetGroup(3)->GetDMS(), -93.0, 1e-9);
}

TEST_F(BoundaryWindow, ItsCommandsShowThePickModeAtOnce)
{
    Open("SMT File");
    CKvPickBdryFrame* frame = Choose();
    ASSERT_NE(frame, nullptr);
    CKvPickBdryDoc* doc = frame->GetDocument();
    EXPECT_TRUE(doc->GetSettingsMgr()->GetXYBounded()) << "an SMT export is drawn from the display";
    QAction* one = frame->GetAction(CKvPickBdryDoc::ID_PICK_ONE);
    QAction* multiple = frame->GetAction(CKvPickBdryDoc::ID_PICK_MULTIPLE);
    QAction* stop = frame->GetAction(CKvPickBdryDoc::ID_STOP);
    QAction* zoomOut = frame->GetAction(CKvPickBdryDoc::ID_ZOOM_OUT);
    ASSERT_TRUE(one && multiple && stop && zoomOut);
    EXPECT_TRUE(one->isChecked());
    EXPECT_FALSE(stop->isEnabled());
    // The status-bar prompts and tool tips.
    const struct
    {
        int id;
        const char* prompt;
        const char* tip;
    } texts[] = {{CKvPickBdryDoc::ID_WEST_CENTRAL, "Display Western and Central Gulf Template", "Western and Central Gulf"},
                 {CKvPickBdryDoc::ID_EAST, "Display Eastern Gulf of Mexico Template", "Eastern Gulf"},
                 {CKvPickBdryDoc::ID_ZOOM_IN, "Zoom in an screen area", "Zoom In"},
                 {CKvPickBdryDoc::ID_ZOOM_OUT, "UnZoom", "Zoom Out"},
                 {CKvPickBdryDoc::ID_PICK_WINDOW, "Pick By Window", "Pick By Window"},
                 {CKvPickBdryDoc::ID_STOP, "Stop Picking", "Stop Picking"}};
    for (const auto& t : texts) {
        EXPECT_EQ(frame->GetAction(t.id)->statusTip().toStdString(), t.prompt);
        EXPECT_EQ(frame->GetAction(t.id)->toolTip().toStdString(), t.tip);
    }
    EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    multiple->trigger();
    EXPECT_TRUE(multiple->isChecked());
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(stop->isEnabled()) << "nothing picked yet";
    doc->AddTemplate("17709");
    doc->RefreshFrameCommands();
    EXPECT_TRUE(stop->isEnabled());
    frame->GetAction(CKvPickBdryDoc::ID_PICK_WINDOW)->trigger();
    EXPECT_FALSE(stop->isEnabled());

    // A click zoom enables Zoom Out; Zoom Out disables it at once.
    EXPECT_FALSE(zoomOut->isEnabled());
    frame->GetAction(CKvPickBdryDoc::ID_ZOOM_IN)->trigger();
    Mouse(frame->GetView(), QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
    Mouse(frame->GetView(), QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(frame->GetView()->GetZoomIndex(), 1);
    EXPECT_TRUE(zoomOut->isEnabled());
    zoomOut->trigger();
    EXPECT_EQ(frame->GetView()->GetZoomIndex(), 0);
    EXPECT_FALSE(zoomOut->isEnabled());

    // The regions set the bounds type from the export before they load.
    doc->GetSettingsMgr()->SetXYBounded(false);
    frame->GetAction(CKvPickBdryDoc::ID_EAST)->trigger();
    EXPECT_EQ(doc->GetTitle(), "Eastern Gulf");
    EXPECT_TRUE(doc->GetSettingsMgr()->GetXYBounded());
    EXPECT_TRUE(one->isChecked());
}

// The boundary window is usable while the wizard runs modally, and the
// wizard waits for it.
TEST_F(BoundaryWindow, ItTakesInputWhileTheWizardRunsModally)
{
    sheet = std::make_unique<CKvExportPropSheet>("Export Selection", nullptr, kQueryPage);
    page2 = new CKvExportPage2();
    sheet->AddPage(page2);
    sheet->SetExpSetMngr(&settings);
    sheet->SetLayerMngr(&layers);
    sheet->SetProjInfo(&project);
    int zoomIndex = -1;
    bool sheetBlocked = false;
    QTimer script;
    script.setInterval(5);
    QObject::connect(&script, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != sheet.get() || !sheet->isVisible())
            return;
        script.stop();
        CKvPickBdryFrame* frame = Choose();
        if (!frame) {
            sheet->Cancel();
            return;
        }
        frame->GetDocument()->OnCommand(CKvPickBdryDoc::ID_ZOOM_IN);
        // A click through the window system on the middle of the map.
        QWidget* gl = frame->GetView()->GetGLWindow();
        const QPoint middle = gl->mapTo(frame, QPoint(400, 300));
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, Qt::NoModifier, middle);
        Settle();
        zoomIndex = frame->GetView()->GetZoomIndex();
        sheetBlocked = QApplication::activeModalWidget() == frame;
        frame->close();
        Settle();
        sheet->Cancel();
    });
    script.start();
    sheet->DoModal();
    EXPECT_EQ(zoomIndex, 1) << "the click reached the boundary window";
    EXPECT_TRUE(sheetBlocked) << "the wizard waits for the boundary window";
}

TEST_F(BoundaryWindow, TheWindowGoesWithTheWizard)
{
    Open("ESRI Shapefile");
    ASSERT_NE(Choose(), nullptr);
    sheet.reset();
    Settle();
    EXPECT_TRUE(window.isNull());
}

// ---------------------------------------------------------------------------
// The layer page

class LayerPage : public ExportPages
{
protected:
    // The layer page after "Query the entire database".
    void OpenLayers(const std::string& type, bool pc = true)
    {
        Open(type, pc);
        Click(page2, CKvExportPage2::IDC_ENTIRE);
        ASSERT_TRUE(sheet->Next());
        ASSERT_EQ(sheet->GetActiveId(), CKvExportPage3::IDD);
    }
    bool LayerOn(E_Layer layer)
    {
        bool on = false;
        settings.GetLayerSettings(layer)->GetBoolean(KVS_ON_OFF, on);
        return on;
    }
    bool Enabled(int id) { return page3->GetDlgItem(id)->isEnabled(); }
    bool Shown(int id) { return !page3->GetDlgItem(id)->isHidden(); }
};

TEST_F(LayerPage, AGeoQuestExportOffersOnlyWellsAndItsProjection)
{
    OpenLayers("GeoQuest File");
    for (const auto& box : page3->GetBoxes()) {
        EXPECT_EQ(Enabled(static_cast<int>(box.check)), box.layer == L_WELLS) << box.check;
        EXPECT_FALSE(page3->IsDlgButtonChecked(static_cast<int>(box.check))) << box.check;
    }
    EXPECT_TRUE(Enabled(CKvExportPage3::IDC_PROJECTION));
    EXPECT_FALSE(sheet->Next());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"You have to select at least one layer"});

    Click(page3, 7037);
    EXPECT_TRUE(Shown(CKvExportPage3::IDC_PROJECTION)) << "shown while Wells is checked";
    EXPECT_TRUE(LayerOn(L_WELLS));
    EXPECT_EQ(page3->GetCount(), 1);
    Click(page3, 7037);
    EXPECT_FALSE(Shown(CKvExportPage3::IDC_PROJECTION));
    EXPECT_FALSE(LayerOn(L_WELLS));
    Click(page3, 7037);

    // The projection list sets the export's projection.
    auto* projections = page3->Item<QComboBox>(CKvExportPage3::IDC_PROJECTION);
    Choose(projections, "116 UTM");
    EXPECT_EQ(sheet->GetExpProj(), 116);
    boxes.Clear();
    ASSERT_TRUE(page3->OnWizardNext() != -1);
    EXPECT_EQ(settings.GetMapBounds().GetPrimeProj(), 116);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(LayerPage, AnSmtExportExportsNoWellsAndNoFieldLayers)
{
    OpenLayers("SMT File");
    for (int id : {7037, 7038, 7043, 7049, 7047, 7045})
        EXPECT_FALSE(Enabled(id)) << id;
    for (int id : {7017, 7039, 7035, 7033, 7031})
        EXPECT_TRUE(Enabled(id)) << id;
    Click(page3, 7033);
    EXPECT_FALSE(Shown(CKvExportPage3::IDC_PROJECTION)) << "only a GeoQuest export of wells picks a projection";
}

TEST_F(LayerPage, TheCheckedLayersAreOnInTheExportAndTheNextDesktopPageShowsThem)
{
    OpenLayers("ESRI Shapefile");
    EXPECT_TRUE(Enabled(7043)) << "the demo database has field data sets";
    Click(page3, 7017); // Lease History
    Click(page3, 7033); // Pipelines
    EXPECT_EQ(page3->GetCount(), 2);
    EXPECT_TRUE(LayerOn(L_LEASES));
    EXPECT_TRUE(LayerOn(L_PIPELINES));
    EXPECT_FALSE(LayerOn(L_WELLS));
    EXPECT_TRUE(Enabled(7018)) << "Details of a checked layer";
    EXPECT_FALSE(Enabled(7038));
    ASSERT_NE(page3->OnWizardNext(), -1);

    // The next desktop export shows the same layers checked.
    OpenLayers("ESRI Shapefile");
    EXPECT_TRUE(page3->IsDlgButtonChecked(7017));
    EXPECT_TRUE(page3->IsDlgButtonChecked(7033));
    EXPECT_FALSE(page3->IsDlgButtonChecked(7037));
    EXPECT_TRUE(Shown(7018));

    // A page that is not the desktop edition's shows no Details buttons and
    // no remembered layers.
    OpenLayers("ESRI Shapefile", false);
    EXPECT_FALSE(page3->IsDlgButtonChecked(7017));
    for (int id : {7018, 7040, 7036, 7034, 7032, 7044, 7050, 7048, 7046})
        EXPECT_FALSE(Shown(id)) << id;
}

TEST_F(LayerPage, DetailsNarrowALayersSetsAndACancelledSheetChangesNothing)
{
    OpenLayers("ESRI Shapefile");
    Click(page3, 7017); // Lease History
    CKvSettings* leases = settings.GetLayerSettings(L_LEASES);
    const auto lines = [leases] {
        std::ostringstream out;
        leases->WriteSettingsFile(out, false);
        return out.str();
    };
    const std::string before = lines();
    // a new set in Select mode, then Cancel or OK
    const auto details = [this](bool ok) {
        std::string title;
        kvui::ModalScript<CKvGuiExpQualifierSheet> script(nullptr, [&](CKvGuiExpQualifierSheet& sheet) {
            title = sheet.GetTitle();
            CKvGuiExpQualifierPg* page = sheet.GetQualifierPage();
            page->Item<QAbstractButton>(CKvGuiQualifierPg::IDC_SELECT)->click();
            // New opens the lease selection dialog for the set
            kvui::ModalScript<CKvGuiSelectDlg> select(nullptr, [](CKvGuiSelectDlg& dialog) { dialog.SendCommand(kvui::IDOK); });
            page->Item<QAbstractButton>(CKvGuiQualifierPg::IDC_NEW)->click();
            EXPECT_EQ(select.Runs(), 1);
            ok ? sheet.PressOK() : sheet.PressCancel();
        });
        Click(page3, 7018);
        EXPECT_EQ(script.Runs(), 1);
        EXPECT_EQ(title, CKvLayerInfo::GetLayerTitle(L_LEASES));
    };
    details(false);
    EXPECT_EQ(lines(), before);
    details(true);
    std::vector<std::string> sets;
    leases->GetVecString("Post#1\\USET_LIST", sets);
    ASSERT_EQ(sets.size(), 1u);
    std::string name;
    leases->GetString("Post#1\\" + sets.front() + "\\QUAL_NAME", name);
    EXPECT_EQ(name, "Qualifier_Set_#" + sets.front().substr(5));
    bool select = false;
    leases->GetBoolean("Post#1\\SELECT_QUALIFIER", select);
    EXPECT_TRUE(select);

    // the wells' details choose the export's well datasets on a copy too:
    // the wizard's PC flag decides the set controls
    Click(page3, 7037);
    CKvSettings* wells = settings.GetLayerSettings(L_WELLS);
    ASSERT_TRUE(wells);
    std::ostringstream wellsBefore;
    wells->WriteSettingsFile(wellsBefore, false);
    bool pc = !sheet->GetPCFlag();
    std::string wellsTitle;
    {
        kvui::ModalScript<CKvGuiExpWellDatasetSheet> script(nullptr, [&](CKvGuiExpWellDatasetSheet& sheet) {
            wellsTitle = sheet.GetTitle();
            pc = sheet.GetPCFlag();
            CKvGuiExpWellDatasetPg* page = sheet.GetDatasetPage();
            page->Item<QAbstractButton>(CKvGuiWellDatasetPage::IDC_REMOVE_ALL)->click();
            sheet.PressCancel();
        });
        Click(page3, 7038);
        EXPECT_EQ(script.Runs(), 1);
    }
    EXPECT_EQ(wellsTitle, CKvLayerInfo::GetLayerTitle(L_WELLS));
    EXPECT_EQ(pc, sheet->GetPCFlag());
    std::ostringstream wellsAfter;
    wells->WriteSettingsFile(wellsAfter, false);
    EXPECT_EQ(wellsAfter.str(), wellsBefore.str());
}

} // namespace
