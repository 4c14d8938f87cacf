// Commands of the map view on a built map: the drawing editor's commands
// with the click-to-click pan, their enabling by the document's state, the
// map settings, the distance read-out, and the view's files: CGM at the
// sizing dialog's scale, the
// picture of the printed page as SVG, map files in the older layout and
// their one conversion, and the preparation of a DXF overlay.
#include "mapview_env.h"

#include "KvColorButton.h"
#include "KvCoordDialog.h"
#include "KvDispCustomExt.h"
#include "KvDispFileIO.h"
#include "KvDispGLWidget.h"
#include "KvDispPolyLine.h"
#include "KvGuiMapPropSheet.h"
#include "KvGuiPrintControl.h"
#include "KvGuiSizingDlg.h"
#include "cgm_decoder.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvmodalscript.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <GL/gl.h>

#include <sys/resource.h>

#include <csignal>
#include <regex>
#include <cstring>

namespace {

using namespace viewtest;

// Editor codes of the commands used here.
enum { kNewLine = 19, kNewText = 20, kMoveItem = 13, kPan = 31 };

// The version in a map file's first header block.
int FileVersion(const fs::path& file)
{
    const std::string bytes = disptest::ReadAll(file);
    if (bytes.size() < 12)
        return -1;
    int32_t version = 0;
    std::memcpy(&version, bytes.data() + 8, sizeof version); // after the block's size and count
    return version;
}

// Whether the line across the window at pixel row 200 shows.
bool LineShown(CKvGLWidget* window)
{
    const QImage image = Shown(window);
    for (int y = 197; y <= 203; ++y)
        if (image.pixelColor(400, y) != image.pixelColor(5, 5))
            return true;
    return false;
}

class MapCommands : public BuiltMapView
{
protected:
    void Line(const std::string& id, CKvDispPoint a, CKvDispPoint b)
    {
        BuiltMapView::Line(L_WELLS, C_CULT_WELL_BOTTOM, id, a, b);
    }
    std::string Work(const std::string& name) const { return (ViewEnvironment::Install().work / name).string(); }
};

// ---------------------------------------------------------------------------
// Drawing editor and pan

TEST_F(MapCommands, ACommandEndsThePanAndASecondPanGivesTheEditorBack)
{
    CKvDispCustomExt* editor = view->GetCustom();
    view->V_OnCustomButtonClick(kNewLine);
    EXPECT_TRUE(view->GetEditMode());
    EXPECT_EQ(view->GetEventMode(), kNewLine);

    view->OnCustomPan();
    EXPECT_TRUE(view->GetPanFlags() & CKvDispView::PAN_ON);
    EXPECT_EQ(editor->GetCurMode(), kPan) << "the editor pans";
    view->OnCustomPan();
    EXPECT_FALSE(view->GetPanFlags() & CKvDispView::PAN_ON);
    EXPECT_TRUE(view->GetEditMode()) << "the editor's activity comes back";
    EXPECT_EQ(editor->GetCurMode(), kNewLine);
    EXPECT_EQ(view->GetEventMode(), kNewLine);

    // A command while panning: the pan goes first, then the editor has it.
    view->OnCustomPan();
    view->V_OnCustomButtonClick(kMoveItem);
    EXPECT_FALSE(view->GetPanFlags() & CKvDispView::PAN_ON);
    EXPECT_EQ(editor->GetCurMode(), kMoveItem);
    EXPECT_TRUE(view->GetEditMode());
    EXPECT_EQ(view->GetEventMode(), kMoveItem);

    // Panning an idle editor leaves no tool.
    view->V_OnCustomButtonClick(kMoveItem); // the second press ends the command
    EXPECT_FALSE(view->GetEditMode());
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    view->OnCustomPan();
    view->OnCustomPan();
    EXPECT_FALSE(view->GetEditMode());
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
}

TEST_F(MapCommands, TheDrawingCommandsFollowTheDocumentsState)
{
    QAction command("New Text");
    command.setCheckable(true);
    auto framework = [&command] {
        command.setEnabled(true);
        command.setChecked(true);
    };

    // Templates shown: an open editor is saved and closed; disabled.
    for (int state : {CKvDispDoc::STATE_REGION_TEMPLATE, CKvDispDoc::STATE_AREA_TEMPLATES}) {
        doc->SetState(state);
        view->SetEditMode(true);
        framework();
        view->V_OnCustomCommandUI(&command, kNewLine);
        EXPECT_FALSE(view->GetEditMode()) << state;
        EXPECT_FALSE(command.isEnabled()) << state;
        EXPECT_FALSE(command.isChecked()) << state;
    }
    // The state of the Alaska region's first template: left as it was.
    doc->SetState(CKvDispDoc::STATE_PARENT_TEMPLATE);
    framework();
    view->V_OnCustomCommandUI(&command, kNewLine);
    EXPECT_TRUE(command.isEnabled());
    EXPECT_TRUE(command.isChecked());

    // A built map: New Text only while the custom layer is on.
    doc->SetState(CKvDispDoc::STATE_MAP_BUILT);
    doc->SetCustomLayerOnOff(true);
    view->V_OnCustomButtonClick(kNewText);
    ASSERT_TRUE(view->GetEditMode());
    view->V_OnCustomCommandUI(&command, kNewText);
    EXPECT_TRUE(command.isEnabled());
    EXPECT_TRUE(view->GetEditMode());
    doc->SetCustomLayerOnOff(false);
    view->V_OnCustomCommandUI(&command, kNewText);
    EXPECT_FALSE(command.isEnabled());
    EXPECT_FALSE(command.isChecked());
    EXPECT_FALSE(view->GetEditMode()) << "the editor opened through New Text is closed";
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    // Without an open editor a command is shown unchecked.
    framework();
    view->V_OnCustomCommandUI(&command, kNewLine);
    EXPECT_FALSE(command.isChecked());
}

using SheetScript = kvui::ModalScript<CKvGuiMapPropSheet>;

TEST_F(MapCommands, MapSettingsColourTheBackgroundOnOKAndCancelWritesNothing)
{
    CKvSettings* global = doc->GetGlobalSettings();
    const std::string user = CKvDbInfo::GetUsername() + "\\";
    global->SetInteger(user + KVS_BACKGRD_COLOR, 0);
    global->SetInteger(user + KVS_BACKGRD_BRIGHTNESS_INDEX, 0);
    global->Delete(user + KVS_POLYGONFILL_BRIGHTNESS_INDEX);
    const int chosen = 4;
    // A line across the map at half its height, pixel row 200.
    Line("ACROSS", P(0, 10), P(40, 10));
    Compile();
    Settle();
    auto corner = [this] { return Shown(view->GetGLWindow()).pixelColor(5, 5); };
    const QColor before = corner();
    ASSERT_TRUE(LineShown(view->GetGLWindow())) << "the line is drawn";

    // Cancel: the choice goes nowhere.
    {
        SheetScript script(nullptr, [](CKvGuiMapPropSheet& sheet) {
            CKvGuiMapPropPg* page = sheet.GetMapPage();
            EXPECT_EQ(page->GetColorButton()->GetCWTValue(), 0);
            page->GetColorButton()->SetChange(chosen);
            page->GetColorButton()->click();
            sheet.PressCancel();
        });
        const std::uint64_t revision = global->GetRevision();
        view->OnMapProperty();
        EXPECT_EQ(script.Runs(), 1);
        EXPECT_EQ(global->GetRevision(), revision) << "nothing is written";
        Settle();
        EXPECT_EQ(corner(), before);
    }

    // OK: the colour reaches the settings and the window's background.
    SheetScript script(nullptr, [](CKvGuiMapPropSheet& sheet) {
        CKvGuiMapPropPg* page = sheet.GetMapPage();
        page->GetColorButton()->SetChange(chosen);
        page->GetColorButton()->click();
        sheet.PressOK();
    });
    view->OnMapProperty();
    EXPECT_EQ(script.Runs(), 1);
    int colour = -1, background = -1, fill = -1;
    EXPECT_TRUE(global->GetInteger(user + KVS_BACKGRD_COLOR, colour));
    EXPECT_EQ(colour, chosen);
    EXPECT_TRUE(global->GetInteger(user + KVS_BACKGRD_BRIGHTNESS_INDEX, background));
    EXPECT_EQ(background, 0);
    EXPECT_TRUE(global->GetInteger(user + KVS_POLYGONFILL_BRIGHTNESS_INDEX, fill));
    EXPECT_EQ(fill, 3) << "the sheet's own start value";
    Settle();
    const QColor expected = CColorButton::GetColorValue(chosen);
    const QColor now = corner();
    EXPECT_NE(now, before);
    EXPECT_NEAR(now.red(), expected.red(), 2);
    EXPECT_NEAR(now.green(), expected.green(), 2);
    EXPECT_NEAR(now.blue(), expected.blue(), 2);
    EXPECT_TRUE(LineShown(view->GetGLWindow())) << "the map is drawn again on the new background";
    EXPECT_TRUE(boxes->Texts().empty());
}

// ---------------------------------------------------------------------------
// Distance read-out

TEST_F(MapCommands, TheDistanceReadOutMeasuresTheDraggedLineInMapUnits)
{
    doc->GetBounds().SetFeet(false);
    view->OnToolCheckDist();
    CKvDistanceDialog* dialog = view->GetDistDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_DISTANCE);
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_UNIT), "meter");

    // 0.05 map units a pixel: pixel (80, 360) is (4, 2), pixel (320, 40)
    // is (16, 18); offsets 12 and 16 make a distance of 20.
    Press({80, 360});
    double x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    CKvDispView::S_GetDistancePoints(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 4.0);
    EXPECT_DOUBLE_EQ(y1, 2.0);
    EXPECT_EQ(x2, 0.0) << "a new line clears the end point";
    EXPECT_EQ(y2, 0.0);
    Drag({200, 200});
    Drag({320, 40});
    Release({320, 40});
    CKvDispView::S_GetDistancePoints(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x2, 16.0);
    EXPECT_DOUBLE_EQ(y2, 18.0);
    EXPECT_DOUBLE_EQ(dialog->GetDistance(), 20.0);
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_DISTANCE), "20.00");
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_OFFSET_X), "12.00");
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_OFFSET_Y), "16.00");
    EXPECT_TRUE(boxes->Texts().empty());

    // The next press starts again from nothing.
    Press({0, 400});
    CKvDispView::S_GetDistancePoints(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 0.0);
    EXPECT_DOUBLE_EQ(y1, 0.0);
    EXPECT_EQ(x2, 0.0);
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_DISTANCE), "");
    Release({800, 0});
    EXPECT_NEAR(dialog->GetDistance(), std::hypot(40.0, 20.0), 1e-9);

    // On a map in feet the read-out says so; OK ends the tool.
    doc->GetBounds().SetFeet(true);
    view->OnToolCheckDist();
    EXPECT_EQ(view->GetDistDlg(), dialog) << "one dialog per view";
    EXPECT_EQ(dialog->GetDlgItemText(CKvDistanceDialog::IDC_UNIT), "feet");
    temptest::DialogScript::Press(*dialog, kvui::IDOK);
    EXPECT_EQ(view->GetEventMode(), CKvDispView::EVENT_NONE);
    Press({100, 100});
    Release({100, 100});
    CKvDispView::S_GetDistancePoints(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, 0.0) << "no longer measured";
    EXPECT_DOUBLE_EQ(x2, 40.0);
}

// ---------------------------------------------------------------------------
// Files

namespace {

// A CGM file's picture of the shape `width` by `height`: its longer side
// (the metric scale), its size and the points of its polylines in inches
// from its corner, the picture lying in the middle of the VDC extent.
struct CgmPicture
{
    double side = 0.0, width = 0.0, height = 0.0;
    std::vector<std::vector<std::pair<double, double>>> lines;
};

CgmPicture ReadCgm(const fs::path& file, double width, double height)
{
    CgmPicture picture;
    bool ok = false;
    const std::vector<cgmtest::Element> elements = cgmtest::Decode(disptest::ReadAll(file), &ok);
    EXPECT_TRUE(ok);
    const double w = width / std::max(width, height), h = height / std::max(width, height);
    double left = 0.0, bottom = 0.0;
    for (const cgmtest::Element& e : elements) {
        if (e.cls == 2 && e.id == 1) {
            picture.side = e.Float(2) / 25.4;
            picture.width = w * picture.side;
            picture.height = h * picture.side;
        }
        if (e.cls == 2 && e.id == 6) {
            left = (e.Fixed(8) - w) / 2.0;
            bottom = (e.Fixed(12) - h) / 2.0;
        }
        if (e.cls == 4 && e.id == 1) {
            picture.lines.emplace_back();
            for (size_t at = 0; at + 8 <= e.params.size(); at += 8)
                picture.lines.back().emplace_back((e.Fixed(at) - left) * picture.side,
                                                  (e.Fixed(at + 4) - bottom) * picture.side);
        }
    }
    return picture;
}

} // namespace

// The built map at the map's scale: a 36,000-foot square on an extended
// bound of the view's map at 16,000 feet to the inch.
TEST_F(MapCommands, ACgmOfTheBuiltMapCoversTheExtendedBoundAtTheMapsScale)
{
    map->Clear(true);
    doc->GetBounds().SetFeet(true);
    doc->GetBounds().SetScale(16000);
    UseMapBounds(0, 0, 60000, 60000);
    auto* square = new CKvDispPolyLine({P(12000, 12000), P(48000, 12000), P(48000, 48000), P(12000, 48000),
                                        P(12000, 12000)});
    square->SetID("SQUARE");
    map->AddItem(square, L_WELLS, 1, 0, C_CULT_WELL_BOTTOM, false);
    Compile();
    int scale = 0;
    temptest::DialogScript answer(
        [&scale](kvui::KvDialog& d) {
            scale = static_cast<CKvGuiSizingDlg&>(d).GetScale();
            temptest::DialogScript::Press(d, kvui::IDOK);
        },
        CKvGuiSizingDlg::IDD);
    fs::create_directories(kvfs::NativePath(Work("plot")));
    view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, Work("plot\\ignored.cgm"), "map.cgm");
    ASSERT_EQ(answer.Runs(), 1);
    EXPECT_EQ(scale, 16000) << "the map's own scale";
    EXPECT_TRUE(boxes->Texts().empty()) << "no zoom, no question";
    const fs::path file = kvfs::NativePath(Work("plot\\map.cgm"));
    ASSERT_TRUE(fs::exists(file)) << "the folder of the path and the file name";
    EXPECT_EQ(log->Count("Saving map to - " + file.string() + " - is completed successfully."), 1u);
    CKvDispPoint lowerLeft, upperRight;
    map->GetExtMapBound(lowerLeft, upperRight);
    const double w = (upperRight.GetX() - lowerLeft.GetX()) / 16000, h = (upperRight.GetY() - lowerLeft.GetY()) / 16000;
    const CgmPicture picture = ReadCgm(file, w, h);
    EXPECT_NEAR(picture.side, std::max(w, h), 0.01);
    ASSERT_EQ(picture.lines.size(), 1u);
    ASSERT_EQ(picture.lines[0].size(), 5u);
    const double side = 36000.0 / 16000; // 2.25 inches
    const auto [x0, y0] = picture.lines[0][0];
    EXPECT_NEAR(picture.lines[0][2].first - x0, side, 0.002);
    EXPECT_NEAR(picture.lines[0][2].second - y0, side, 0.002);
    EXPECT_NEAR(x0, (12000 - lowerLeft.GetX()) / 16000, 0.002);
}

TEST_F(MapCommands, AZoomedMapAnsweredNoCoversTheViewPortAtTheClosestScale)
{
    map->Clear(true);
    doc->GetBounds().SetFeet(true);
    doc->GetBounds().SetScale(16000);
    UseMapBounds(0, 0, 400000, 200000);
    Line("DIAGONAL", P(0, 0), P(400000, 200000));
    Compile();
    view->ZoomInByPercentage(50);
    ASSERT_GT(view->GetZoomIndex(), 0);
    CKvDispPoint lowerLeft, upperRight;
    ViewPort(lowerLeft, upperRight);
    boxes->Answer(KV_IDNO);
    int scale = 0;
    temptest::DialogScript answer(
        [&scale](kvui::KvDialog& d) {
            scale = static_cast<CKvGuiSizingDlg&>(d).GetScale();
            temptest::DialogScript::Press(d, kvui::IDOK);
        },
        CKvGuiSizingDlg::IDD);
    view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, Work("zoomed.cgm"), "zoomed.cgm");
    ASSERT_EQ(answer.Runs(), 1);
    EXPECT_EQ(boxes->Texts(),
              std::vector<std::string>{"This is a zoomed map. Would you like to create CGM of the full map?"});
    EXPECT_FALSE(view->GetFullMapFlag());
    CKvGuiSizingDlg closest;
    closest.SetBounds(CMinMax2Dd_t(lowerLeft, upperRight));
    closest.SetUnit(0);
    EXPECT_EQ(scale, closest.CalculateScaleClosed()) << "the closest standard scale of the view port";
    const double w = upperRight.GetX() - lowerLeft.GetX(), h = upperRight.GetY() - lowerLeft.GetY();
    const CgmPicture picture = ReadCgm(kvfs::NativePath(Work("zoomed.cgm")), w, h);
    EXPECT_NEAR(picture.side, std::max(w, h) / scale, 0.01);
    // The diagonal is cut at the view port's border.
    ASSERT_EQ(picture.lines.size(), 1u);
    for (const auto& [x, y] : picture.lines[0]) {
        EXPECT_GE(x, -0.001);
        EXPECT_LE(x, picture.width + 0.001);
        EXPECT_GE(y, -0.001);
        EXPECT_LE(y, picture.height + 0.001);
    }
}

TEST_F(MapCommands, ACancelledCgmWritesNothingAndAFailedOneSaysSo)
{
    doc->GetBounds().SetScale(1000); // the dialog's scale, which OK takes
    temptest::DialogScript cancel([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); }, CKvGuiSizingDlg::IDD);
    view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, Work("none.cgm"), "none.cgm");
    EXPECT_EQ(cancel.Runs(), 1);
    EXPECT_FALSE(temptest::Exists(Work("none.cgm")));
    EXPECT_TRUE(boxes->Texts().empty());

    temptest::DialogScript ok([](kvui::KvDialog& d) { temptest::DialogScript::Press(d, kvui::IDOK); },
                              CKvGuiSizingDlg::IDD);
    view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, Work("no such folder\\a.cgm"), "a.cgm");
    ASSERT_EQ(ok.Runs(), 1);
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_NE(boxes->Texts()[0].find("could not be written"), std::string::npos) << boxes->Texts()[0];
    EXPECT_NE(boxes->Texts()[0].find("a.cgm"), std::string::npos) << "the file is named";
    EXPECT_EQ(log->Count("Saving map to - " + Work("no such folder\\a.cgm") + " - is completed successfully."), 0u);
}

// The picture of the printed page: a square of 36,000 feet on a map in
// feet, at 16,000 feet to the inch, is 2.25 inches wide in the SVG file.
TEST_F(MapCommands, ThePictureOfThePageIsAnSvgFileAtThePlotScale)
{
    map->Clear(true);
    doc->GetBounds().SetFeet(true);
    UseMapBounds(0, 0, 60000, 60000);
    auto* square = new CKvDispPolyLine({P(12000, 12000), P(48000, 12000), P(48000, 48000), P(12000, 48000),
                                        P(12000, 12000)});
    square->SetID("SQUARE");
    map->AddItem(square, L_WELLS, 1, 0, C_CULT_WELL_BOTTOM, false);
    Compile();
    temptest::DialogScript answer(
        [](kvui::KvDialog& d) {
            static_cast<CKvGuiPrintControl&>(d).SetPrintScale(16000, true);
            temptest::DialogScript::Press(d, kvui::IDOK);
        },
        CKvGuiPrintControl::IDD);
    const std::string path = Work("page.emf");
    view->BuildEMF(path);
    ASSERT_EQ(answer.Runs(), 1);
    const fs::path svg = kvfs::NativePath(Work("page.svg"));
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_EQ(log->Count("Saving map to - " + path + " - is completed successfully."), 1u);

    QSvgRenderer renderer(QString::fromStdString(svg.string()));
    ASSERT_TRUE(renderer.isValid());
    // The page is the map at the plot scale: 60,000 feet are 3.75 inches.
    const std::string text = disptest::ReadAll(svg);
    std::smatch size;
    ASSERT_TRUE(std::regex_search(text, size, std::regex(R"re(<svg width="([0-9.]+)mm" height="([0-9.]+)mm")re")));
    EXPECT_NEAR(std::stod(size[1]), 3.75 * 25.4, 0.1);
    EXPECT_NEAR(std::stod(size[2]), 3.75 * 25.4, 0.1);
    // Drawn at a hundredth of an inch a pixel, the square is 2.25 inches
    // wide and high, 0.75 inch from the page's left and top.
    QImage image(375, 375, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "the square is drawn";
    EXPECT_NEAR(right - left, 225, 3);
    EXPECT_NEAR(bottom - top, 225, 3);
    EXPECT_NEAR(left, 75, 3);
    EXPECT_NEAR(top, 75, 3);
}

TEST_F(MapCommands, CancellingThePlotSettingsWritesNoPicture)
{
    temptest::DialogScript cancel([](kvui::KvDialog& d) { d.EndDialog(kvui::IDCANCEL); }, CKvGuiPrintControl::IDD);
    view->BuildEMF(Work("none.emf"));
    EXPECT_EQ(cancel.Runs(), 1);
    EXPECT_FALSE(temptest::Exists(Work("none.svg")));
    EXPECT_EQ(log->Count("Saving map to - " + Work("none.emf") + " - is completed successfully."), 0u);
}

TEST_F(MapCommands, APictureThatCannotBeWrittenIsNotReportedSaved)
{
    temptest::DialogScript answer([](kvui::KvDialog& d) { temptest::DialogScript::Press(d, kvui::IDOK); },
                                  CKvGuiPrintControl::IDD);
    const std::string path = Work("no such folder\\page.emf");
    view->BuildEMF(path);
    ASSERT_EQ(answer.Runs(), 1);
    EXPECT_FALSE(temptest::Exists(Work("no such folder\\page.svg")));
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_NE(boxes->Texts()[0].find("could not be written"), std::string::npos) << boxes->Texts()[0];
    EXPECT_EQ(log->Count("Saving map to - " + path + " - is completed successfully."), 0u);
}

// An older map file is converted only when the user says so: No shows it
// as it is and leaves the file; Yes rewrites it once, and it then loads.
TEST_F(MapCommands, AnOlderMapFileIsConvertedOnlyAfterTheQuestion)
{
    Line("W-ONE", P(2, 2), P(38, 18));
    Line("W-TWO", P(2, 18), P(38, 2));
    Compile();
    const std::string current = Work("Current.map"), older = Work("Older.map");
    ASSERT_TRUE(view->SaveMapToFile(current, false));
    ASSERT_TRUE(view->SaveMapToFile(older, true));
    EXPECT_EQ(FileVersion(kvfs::NativePath(current)), CKvDispFileIO::MAP_FILE_VERSION);
    EXPECT_EQ(FileVersion(kvfs::NativePath(older)), CKvDispFileIO::MAP_FILE_R5_VERSION);
    const std::string before = disptest::ReadAll(kvfs::NativePath(older));

    boxes->Answer(KV_IDNO);
    EXPECT_EQ(view->ReadMapFile(older), CKvDispView::MapRead::Current) << "shown as it is";
    EXPECT_EQ(disptest::ReadAll(kvfs::NativePath(older)), before);
    EXPECT_EQ(map->GetCultureCount(L_WELLS, 1, 0, C_CULT_WELL_BOTTOM), 2);
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_EQ(boxes->Texts()[0], "The map file " + kvfs::NativePath(older) +
                                     " was saved by an older version.\nDo you want to convert it to the current "
                                     "version? (No opens it as it is and leaves the file unchanged.)");

    boxes->Answer(KV_IDYES);
    EXPECT_FALSE(view->LoadMapFromFile(older)) << "converted";
    EXPECT_EQ(FileVersion(kvfs::NativePath(older)), CKvDispFileIO::MAP_FILE_VERSION);
    EXPECT_EQ(map->GetCultureCount(L_WELLS, 1, 0, C_CULT_WELL_BOTTOM), 2);
    EXPECT_TRUE(view->LoadMapFromFile(older));
    EXPECT_EQ(map->GetCultureCount(L_WELLS, 1, 0, C_CULT_WELL_BOTTOM), 2);
    EXPECT_EQ(doc->GetState(), CKvDispDoc::STATE_MAP_BUILT);
    EXPECT_EQ(boxes->Count(), 2u) << "asked once more, for the conversion only";
}

// The file written back cannot grow beyond half the older file's size:
// the conversion says so once, the older file stays, and the map is shown
// as it was read.
TEST_F(MapCommands, AnOlderMapFileThatCannotBeWrittenBackIsTriedOnce)
{
    Line("W-ONE", P(2, 2), P(38, 18));
    Compile();
    const std::string older = Work("Stuck.map");
    ASSERT_TRUE(view->SaveMapToFile(older, true));
    const std::string before = disptest::ReadAll(kvfs::NativePath(older));
    ASSERT_GT(before.size(), 64u);

    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = before.size() / 2;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // the session's log, past the limit too, says first that it cannot grow
    boxes->Answer(KV_IDOK);
    boxes->Answer(KV_IDYES);
    const CKvDispView::MapRead read = view->ReadMapFile(older);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousSignal);

    EXPECT_EQ(read, CKvDispView::MapRead::Current);
    EXPECT_EQ(disptest::ReadAll(kvfs::NativePath(older)), before);
    EXPECT_EQ(map->GetCultureCount(L_WELLS, 1, 0, C_CULT_WELL_BOTTOM), 1);
    const std::vector<std::string> texts = boxes->Texts();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts.front().rfind("The log file ", 0), 0u) << texts.front();
    EXPECT_NE(texts.front().find(std::strerror(EFBIG)), std::string::npos) << texts.front();
    EXPECT_EQ(texts.back().rfind("The map file " + older + " could not be converted to the current layout: ", 0), 0u)
        << texts.back();
    EXPECT_NE(texts.back().find("It is opened as it is."), std::string::npos) << texts.back();
}

TEST_F(MapCommands, ADxfOverlayKeepsOrReplacesTheMapAsAsked)
{
    Line("W-ONE", P(2, 2), P(38, 18));
    Compile();
    const std::string dxf = Work("coast.dxf");
    auto wells = [this] { return map->GetCultureCount(L_WELLS, 1, 0, C_CULT_WELL_BOTTOM); };

    EXPECT_TRUE(view->LoadDXF(dxf, false, false));
    EXPECT_EQ(wells(), 1) << "neither cleared nor asked";
    EXPECT_TRUE(boxes->Texts().empty());

    boxes->Answer(KV_IDYES);
    EXPECT_TRUE(view->LoadDXF(dxf, false, true));
    EXPECT_EQ(wells(), 1) << "overlaid";
    ASSERT_EQ(boxes->Count(), 1u);
    EXPECT_EQ(boxes->Messages()[0].caption, "Overlay New Data?");
    EXPECT_EQ(boxes->Texts()[0], "If you wish to Overlay the new data, Press Yes.\nIf you want replace the old data "
                                 "with the new data, Press No.");

    boxes->Answer(KV_IDNO);
    EXPECT_TRUE(view->LoadDXF(dxf, false, true));
    EXPECT_EQ(wells(), 0) << "replaced";

    Line("W-ONE", P(2, 2), P(38, 18));
    EXPECT_TRUE(view->LoadDXF(dxf, true, true));
    EXPECT_EQ(wells(), 0);
    EXPECT_EQ(boxes->Count(), 2u) << "clearing asks nothing";
}

} // namespace
