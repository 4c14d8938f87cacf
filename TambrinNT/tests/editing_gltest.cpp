// Drawing and editing user-drawn objects on a built map as a user does it:
// the edit bar's buttons of the program's frame, the window system's mouse
// on the map window (QTest), the dialogs answered as a user answers them;
// what the map then holds is read back from its custom layer, and what the
// window shows from its picture.
#include "tambrin_testenv.h"

#include "KvColor.h"
#include "KvDispCult.h"
#include "KvDispCustomExt.h"
#include "KvDispGLWidget.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvDispPost.h"
#include "KvDispText.h"
#include "KvDispUSet.h"
#include "KvExportPropSheet.h"
#include "KvColorFillCtrlDlg.h"
#include "KvGuiClearCustomObjDlg.h"
#include "KvGuiSearchReplaceDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvImportPropSheet.h"
#include "KvMapBounds.h"
#include "KvGuiVerticeBuilder.h"
#include "KvNewLineCtrlDlg.h"
#include "KvNewTextDlg.h"
#include "KvSettingsManager.h"
#include "KvToolBar.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCSplash.h"
#include "TambrinPCStrings.h"
#include "TambrinPCViews.h"
#include "kvfs.h"
#include "kvmodalscript.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QOpenGLFunctions>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include <shapefil.h>

using namespace tambrintest;
using namespace tambrin;

namespace {

// Commands of the edit bar.
constexpr int kErase = 32963, kMove = 32964, kRotate = 32965, kModify = 32966, kText = 32969,
              kPolyline = 32970, kUndo = 32971;

using Items = std::vector<std::unique_ptr<CKvDisplayItem>>;

class Editing : public TambrinApp
{
protected:
    void SetUp() override
    {
        TambrinApp::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        // the start-up picture takes the first press; a user waits for it
        if (CTambrinPCSplashWnd* splash = CTambrinPCSplashWnd::Current())
            splash->HideSplashScreen();
        Frame()->resize(1200, 900);
        BuildFirstBlockMap();
        ASSERT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
        QTest::qWait(50);
        m_before = Picture();
    }
    void TearDown() override
    {
        CKvDispCustomExt::m_eLineColor = 8;
        TambrinApp::TearDown();
    }

    CKvGLWidget* Window() const { return Frame()->GetMapView()->GetGLWindow(); }
    CKvDispCustomExt* Editor() const { return Frame()->GetMapView()->GetCustom(); }
    CKvDispPoint MapPoint(QPoint pixel) const { return Editor()->ConvertXYtoMap(pixel); }
    // The map drawn afresh, as the next repaint shows it.
    QImage Picture() const { return Window()->grabFramebuffer(); }
    // What the window shows now, also what was drawn over the map since its
    // last repaint (the picture the window keeps).
    QImage Shown() const
    {
        CKvGLWidget* window = Window();
        if (!window->MakeCurrent(window->context()))
            return QImage();
        const qreal ratio = window->devicePixelRatioF();
        QImage image(int(window->width() * ratio), int(window->height() * ratio), QImage::Format_RGBA8888);
        QOpenGLFunctions* gl = window->context()->functions();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, window->defaultFramebufferObject());
        gl->glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
        window->DoneCurrent();
        return image.mirrored().convertToFormat(QImage::Format_RGB32);
    }

    // A button of the edit bar, pressed when the frame offers it.
    void Press(int command)
    {
        Frame()->UpdateCommandUI();
        QAction* action = Frame()->Action(command);
        ASSERT_NE(action, nullptr) << command;
        ASSERT_TRUE(action->isEnabled()) << "command " << command << " is not offered";
        action->trigger();
    }
    bool Offered(int command)
    {
        Frame()->UpdateCommandUI();
        QAction* action = Frame()->Action(command);
        return action && action->isEnabled();
    }

    // The mouse over the window, with these buttons held.  Sent to the
    // window like the clicks, not through the pointer of the display, which
    // a window of another program may cover.
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(Window()->mapToGlobal(at)), Qt::NoButton, held,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Window(), &move);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Move(at);
        QTest::mouseClick(Window(), button, Qt::NoModifier, at);
    }
    // A press at `from`, moves in ten steps to `to` with the button held,
    // the release at `to`.
    void Drag(QPoint from, QPoint to)
    {
        Move(from);
        QTest::mousePress(Window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 10; ++i)
            Move(from + (to - from) * i / 10, Qt::LeftButton);
        QTest::mouseRelease(Window(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // The objects of one kind the user has drawn (custom layer, post 0, user
    // set 0), as the map holds them.
    Items Drawn(int culture) const
    {
        Items items;
        CKvDispLayer* layer = Doc()->GetDispMap()->GetDispLayer(L_CUSTOM);
        CKvDispPost* post = layer ? layer->GetPost(0) : nullptr;
        CKvDispUSet* uset = post ? post->GetUSet(0) : nullptr;
        CKvDispCult* cult = uset ? uset->GetCulture(culture) : nullptr;
        if (cult)
            for (CKvDisplayItem* item : *cult->GetDispList())
                items.emplace_back(item);
        return items;
    }

    // The vertices of the one polyline drawn, none when there is not one.
    std::vector<CKvDispPoint> PolylineVertices() const
    {
        const Items lines = Drawn(C_CULT_CUSTOM_POLYGON_TEXT);
        EXPECT_EQ(lines.size(), 1u) << "polylines drawn";
        return lines.size() == 1 ? static_cast<CKvDispPolyLine*>(lines[0].get())->GetVertices()
                                 : std::vector<CKvDispPoint>();
    }
    // A new polyline: its button, OK in the "Polyline Dialog".
    void StartPolyline()
    {
        kvui::ModalScript<CKvNewLineCtrlDlg> ok(nullptr,
                                                [](CKvNewLineCtrlDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Press(kPolyline);
    }
    // A text at a point: its button, the click, the text typed in "Text
    // Property" and OK.
    void PlaceText(QPoint at, const std::string& label)
    {
        Press(kText);
        kvui::ModalScript<CKvNewTextDlg> typed(nullptr, [label](CKvNewTextDlg& dlg) {
            dlg.Item<QLineEdit>(CKvNewTextDlg::IDC_TEXT)->setText(QString::fromStdString(label));
            dlg.SendCommand(kvui::IDOK);
        });
        Click(at);
    }
    CKvDispPoint TextPoint() const
    {
        const Items texts = Drawn(C_CULT_CUSTOM_TEXT);
        return texts.size() == 1 ? static_cast<CKvDispText*>(texts[0].get())->GetPoint() : CKvDispPoint();
    }

    // The box of the pixels that differ from the map before any drawing.
    QRect Changed(const QImage& now) const
    {
        QRect box;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != m_before.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    QImage m_before;
};

void ExpectAt(const CKvDispPoint& point, const CKvDispPoint& expected, const std::string& what)
{
    EXPECT_NEAR(point.GetX(), expected.GetX(), 1e-6) << what;
    EXPECT_NEAR(point.GetY(), expected.GetY(), 1e-6) << what;
}

void ExpectVertices(const std::vector<CKvDispPoint>& vertices, const std::vector<CKvDispPoint>& expected)
{
    ASSERT_EQ(vertices.size(), expected.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        ExpectAt(vertices[i], expected[i], "vertex " + std::to_string(i));
}

QRgb Rgb(KVColor colour)
{
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(colour, r, g, b);
    return qRgb(r, g, b);
}

int CountColour(const QImage& image, QRgb colour, QRect within)
{
    int n = 0;
    within &= image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

} // namespace

TEST_F(Editing, PolylineTakesItsVerticesFromClicksWithABandToTheMouse)
{
    // a line colour the map does not use, so that the band can be told apart
    KVColor colour = 1;
    while (colour < 15 && CountColour(m_before, Rgb(colour), m_before.rect()) > 0)
        ++colour;
    ASSERT_EQ(CountColour(m_before, Rgb(colour), m_before.rect()), 0) << "every colour is on the map";
    CKvDispCustomExt::m_eLineColor = colour;

    StartPolyline();
    const QPoint a(300, 200), b(500, 260), c(600, 420), mouse(700, 300);
    Click(a);
    Click(b);
    // the band from the last vertex follows the mouse
    Move(mouse);
    const QImage band = Shown();
    const QRect lastLeg = QRect(b, mouse).normalized().adjusted(-2, -2, 2, 2);
    EXPECT_GT(CountColour(band, Rgb(colour), lastLeg), 150) << "no band from the last vertex to the mouse";
    EXPECT_GT(CountColour(band, Rgb(colour), QRect(a, b).normalized().adjusted(-2, -2, 2, 2)), 150)
        << "the polyline drawn so far is not shown";
    Click(c);
    EXPECT_EQ(Editor()->GetVertexBuffer().size(), 3u);

    Click(c, Qt::RightButton); // finishes it
    ExpectVertices(PolylineVertices(), {MapPoint(a), MapPoint(b), MapPoint(c)});
    for (const auto& line : Drawn(C_CULT_CUSTOM_POLYGON_TEXT))
        EXPECT_EQ(line->GetColor(), colour);
    // drawn where it was clicked, and kept by the map's pictures
    const QImage after = Picture();
    EXPECT_GT(CountColour(after, Rgb(colour), QRect(b, c).normalized().adjusted(-2, -2, 2, 2)), 150);
    EXPECT_EQ(CountColour(after, Rgb(colour), QRect(QPoint(650, 250), mouse).adjusted(0, 0, 40, 40)), 0)
        << "the band is gone";
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(Editing, UndoTakesBackTheLastVertexOfThePolylineBeingDrawn)
{
    StartPolyline();
    EXPECT_FALSE(Offered(kUndo)) << "nothing to take back yet";
    const QPoint a(300, 200), b(500, 260), c(600, 420);
    Click(a);
    Click(b);
    Click(c);
    ASSERT_TRUE(Offered(kUndo));
    Press(kUndo);
    EXPECT_EQ(Editor()->GetVertexBuffer().size(), 2u);
    Press(kUndo);
    Press(kUndo);
    EXPECT_TRUE(Editor()->GetVertexBuffer().empty());
    EXPECT_FALSE(Offered(kUndo));
    // drawing goes on from a new first vertex
    Click(b);
    Click(c);
    Click(c, Qt::RightButton);
    ExpectVertices(PolylineVertices(), {MapPoint(b), MapPoint(c)});
}

TEST_F(Editing, VerticesBuilderLeftWithExitKeepsTheMouseDrawing)
{
    kvui::ModalScript<CKvGuiVerticeBuilder> exit(nullptr, [](CKvGuiVerticeBuilder& builder) {
        builder.SendCommand(kvui::IDCANCEL); // "Exit"
    });
    kvui::ModalScript<CKvNewLineCtrlDlg> ok(nullptr, [](CKvNewLineCtrlDlg& dlg) {
        dlg.SendCommand(CKvNewLineCtrlDlg::IDC_NEW_VERTICES);
        dlg.SendCommand(kvui::IDOK);
    });
    Press(kPolyline);
    EXPECT_EQ(exit.Runs(), 1);
    EXPECT_EQ(m_boxes->Count(), 0u) << (m_boxes->Count() ? m_boxes->Texts()[0] : "");
    EXPECT_TRUE(Drawn(C_CULT_CUSTOM_POLYGON_TEXT).empty());
    const QPoint a(300, 200), b(500, 260);
    Click(a);
    Click(b);
    Click(b, Qt::RightButton);
    EXPECT_EQ(exit.Runs(), 1);
    ExpectVertices(PolylineVertices(), {MapPoint(a), MapPoint(b)});
}

TEST_F(Editing, VerticesTypedInTheBuilderMakeThePolyline)
{
    // grid X/Y of two points of the window, to the cent the builder keeps
    auto cents = [this](QPoint pixel) {
        const CKvDispPoint p = MapPoint(pixel);
        return CKvDispPoint(std::round(p.GetX() * 100) / 100, std::round(p.GetY() * 100) / 100, 0.0, true);
    };
    const CKvDispPoint a = cents(QPoint(300, 200)), b = cents(QPoint(500, 260));
    kvui::ModalScript<CKvGuiVerticeBuilder> typed(nullptr, [&](CKvGuiVerticeBuilder& builder) {
        for (const CKvDispPoint& p : {a, b}) {
            char x[32], y[32];
            std::snprintf(x, sizeof x, "%.2f", p.GetX());
            std::snprintf(y, sizeof y, "%.2f", p.GetY());
            builder.SetDlgItemText(CKvGuiVerticeBuilder::IDC_X, x);
            builder.SetDlgItemText(CKvGuiVerticeBuilder::IDC_Y, y);
            builder.SendCommand(CKvGuiVerticeBuilder::IDC_ADD);
        }
        builder.SendCommand(CKvGuiVerticeBuilder::IDC_ACCEPT);
    });
    kvui::ModalScript<CKvNewLineCtrlDlg> ok(nullptr, [](CKvNewLineCtrlDlg& dlg) {
        dlg.SendCommand(CKvNewLineCtrlDlg::IDC_NEW_VERTICES);
        dlg.SendCommand(kvui::IDOK);
    });
    Press(kPolyline);
    ExpectVertices(PolylineVertices(), {a, b});
    // the tool stays on for the mouse
    Click(QPoint(600, 420));
    EXPECT_EQ(Editor()->GetVertexBuffer().size(), 1u);
}

TEST_F(Editing, TextIsPlacedMovedRotatedAndChangedWithTheMouse)
{
    const QPoint at(400, 250);
    PlaceText(at, "EI 17709");
    {
        const Items texts = Drawn(C_CULT_CUSTOM_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(static_cast<CKvDispText*>(texts[0].get())->GetLabel(), "EI 17709");
    }
    ExpectAt(TextPoint(), MapPoint(at), "the text is where it was clicked");
    const QRect placed = Changed(Picture());
    ASSERT_FALSE(placed.isEmpty()) << "the text is not drawn";
    EXPECT_TRUE(placed.adjusted(-3, -3, 3, 3).contains(at)) << placed.x() << "," << placed.y();

    // Move: the text, the right button to end the selection, a drag from a
    // base point; it moves by the drag from its first step to the release
    Press(kMove);
    Click(at);
    EXPECT_EQ(Editor()->GetItemsCount(), 1);
    Click(at, Qt::RightButton);
    const QPoint from(420, 260), to(520, 310);
    Drag(from, to);
    const QPoint firstStep = from + (to - from) / 10;
    const CKvDispPoint moved = TextPoint();
    EXPECT_NEAR(moved.GetX() - MapPoint(at).GetX(), MapPoint(to).GetX() - MapPoint(firstStep).GetX(), 1e-6);
    EXPECT_NEAR(moved.GetY() - MapPoint(at).GetY(), MapPoint(to).GetY() - MapPoint(firstStep).GetY(), 1e-6);
    EXPECT_EQ(Editor()->GetItemsCount(), 0) << "the move is committed";
    const QPoint movedPixel = at + (to - firstStep);
    const QRect shown = Changed(Picture());
    EXPECT_TRUE(shown.adjusted(-3, -3, 3, 3).contains(movedPixel)) << "not drawn at its new place";
    EXPECT_FALSE(shown.contains(at)) << "still drawn at its old place";

    // Rotate: a drag straight up from the base point turns it to 90 degrees
    Press(kRotate);
    Click(movedPixel);
    Click(movedPixel, Qt::RightButton);
    Drag(movedPixel, movedPixel - QPoint(0, 80));
    {
        const Items texts = Drawn(C_CULT_CUSTOM_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NEAR(std::fmod(texts[0]->GetDegree() + 360.0, 360.0), 90.0, 1e-6);
    }

    // Modify: its "Text Property" opens with its text; a new one is kept
    Press(kModify);
    Click(movedPixel);
    std::string shownText;
    kvui::ModalScript<CKvNewTextDlg> changed(nullptr, [&](CKvNewTextDlg& dlg) {
        shownText = dlg.Item<QLineEdit>(CKvNewTextDlg::IDC_TEXT)->text().toStdString();
        dlg.Item<QLineEdit>(CKvNewTextDlg::IDC_TEXT)->setText("EUGENE ISLAND");
        dlg.SendCommand(kvui::IDOK);
    });
    Click(movedPixel, Qt::RightButton);
    EXPECT_EQ(shownText, "EI 17709");
    const Items texts = Drawn(C_CULT_CUSTOM_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(static_cast<CKvDispText*>(texts[0].get())->GetLabel(), "EUGENE ISLAND");
    EXPECT_EQ(m_boxes->Count(), 0u);
}

TEST_F(Editing, EraseIsUndoneFromTheEditBar)
{
    StartPolyline();
    const QPoint a(300, 200), b(500, 260);
    Click(a);
    Click(b);
    Click(b, Qt::RightButton);
    ASSERT_EQ(Drawn(C_CULT_CUSTOM_POLYGON_TEXT).size(), 1u);
    const QRect drawn = Changed(Picture());
    ASSERT_FALSE(drawn.isEmpty());

    Press(kErase);
    EXPECT_FALSE(Offered(kUndo));
    Click((a + b) / 2);
    EXPECT_EQ(Editor()->GetItemsCount(), 1);
    Click((a + b) / 2, Qt::RightButton);
    {
        const Items lines = Drawn(C_CULT_CUSTOM_POLYGON_TEXT);
        ASSERT_EQ(lines.size(), 1u) << "kept hidden until the erasure is final";
        EXPECT_FALSE(lines[0]->GetVisibility());
    }
    // nothing of it is left, neither the line nor a trace cut into the map
    // under it
    const QRect left = Changed(Picture());
    EXPECT_TRUE(left.isEmpty()) << "changed at " << left.x() << "," << left.y() << ", " << left.width() << " x "
                                << left.height();

    ASSERT_TRUE(Offered(kUndo));
    Press(kUndo);
    const Items lines = Drawn(C_CULT_CUSTOM_POLYGON_TEXT);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0]->GetVisibility());
    EXPECT_EQ(Changed(Picture()), drawn);
    EXPECT_FALSE(Offered(kUndo));
}

// Every edit of the drawing is a change of the map, which the save question
// then offers to save; choosing items, a dialog cancelled and a polyline
// not yet ended change nothing.
TEST_F(Editing, EveryEditMarksTheMapChanged)
{
    const QPoint at(400, 250), from(420, 260), to(520, 310);
    const QPoint firstStep = from + (to - from) / 10;
    const QPoint moved = at + (to - firstStep);
    struct Step
    {
        const char* what;
        std::function<void()> walk;
        bool changes;
    };
    const Step steps[] = {
        {"a text placed", [&] { PlaceText(at, "EI 17709"); }, true},
        {"the text chosen for a move",
         [&] {
             Press(kMove);
             Click(at);
             Click(at, Qt::RightButton);
         },
         false},
        {"the text moved", [&] { Drag(from, to); }, true},
        {"the text chosen and rotated",
         [&] {
             Press(kRotate);
             Click(moved);
             Click(moved, Qt::RightButton);
             Drag(moved, moved - QPoint(0, 80));
         },
         true},
        {"its Text Property cancelled",
         [&] {
             Press(kModify);
             Click(moved);
             kvui::ModalScript<CKvNewTextDlg> cancel(nullptr,
                                                     [](CKvNewTextDlg& dlg) { dlg.SendCommand(kvui::IDCANCEL); });
             Click(moved, Qt::RightButton);
         },
         false},
        {"its text replaced, Modify still on",
         [&] {
             Click(moved);
             kvui::ModalScript<CKvNewTextDlg> changed(nullptr, [](CKvNewTextDlg& dlg) {
                 dlg.Item<QLineEdit>(CKvNewTextDlg::IDC_TEXT)->setText("EUGENE ISLAND");
                 dlg.SendCommand(kvui::IDOK);
             });
             Click(moved, Qt::RightButton);
         },
         true},
        {"a polyline begun", [&] {
             StartPolyline();
             Click(QPoint(300, 200));
             Click(QPoint(500, 420));
         },
         false},
        {"the polyline ended", [&] { Click(QPoint(500, 420), Qt::RightButton); }, true},
        {"the polyline erased",
         [&] {
             Press(kErase);
             Click(QPoint(400, 310));
             Click(QPoint(400, 310), Qt::RightButton);
         },
         true},
        {"the erasure undone", [&] { Press(kUndo); }, true},
    };
    for (const Step& step : steps) {
        Doc()->MapChanged(false);
        step.walk();
        EXPECT_EQ(Doc()->IsMapChanged(), step.changes) << step.what;
        EXPECT_EQ(Doc()->IsMapEdited(), true) << step.what;
    }
    ASSERT_EQ(Drawn(C_CULT_CUSTOM_POLYGON_TEXT).size(), 1u);
    EXPECT_TRUE(Drawn(C_CULT_CUSTOM_POLYGON_TEXT)[0]->GetVisibility()) << "the polyline is back";
    EXPECT_EQ(m_boxes->Count(), 0u) << (m_boxes->Count() ? m_boxes->Texts()[0] : "");
}

// One question, one answer, with a polyline being drawn when another map
// replaces a changed one: No to "Would you like to save the current map?"
// drops the polyline unasked, Yes ends it into the map it saves; neither
// asks "Do you want to save your Editing Graphics?" after it.
TEST_F(Editing, TheSaveQuestionAnswersForThePolylineBeingDrawn)
{
    for (const int answer : {KV_IDNO, KV_IDYES}) {
        SCOPED_TRACE(answer == KV_IDYES ? "Yes" : "No");
        if (Doc()->GetState() != CKvDispDoc::STATE_MAP_BUILT)
            BuildFirstBlockMap();
        const std::string saved = Doc()->GetSettingsManager()->GetPathName() +
                                  Doc()->GetSettingsManager()->GetMapName() + ".map";
        PlaceText(QPoint(400, 250), "EI 17709");
        StartPolyline();
        Click(QPoint(300, 200));
        Click(QPoint(500, 420));
        ASSERT_TRUE(Drawn(C_CULT_CUSTOM_POLYGON_TEXT).empty()) << "not ended yet";
        m_boxes->Clear();
        m_boxes->Answer(answer);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Would you like to save the current map?"});
        EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_REGION_TEMPLATE);
        if (answer == KV_IDYES) {
            CommandWithFile(ID_FILE_OPEN, kvfs::NativePath(saved));
            EXPECT_EQ(Drawn(C_CULT_CUSTOM_POLYGON_TEXT).size(), 1u) << "the polyline was saved with the map";
            EXPECT_EQ(Drawn(C_CULT_CUSTOM_TEXT).size(), 1u);
        }
    }
}

namespace {

// What a command of the File menu or of the tool bars does to the changed
// flag of a map saved as it is.
enum class Flag
{
    Changes, // the map is changed after it
    Keeps,   // it passes over the map: an unchanged map stays unchanged, a changed one changed
    Saves,   // a changed map is saved, unchanged after it
    Asks,    // another map would replace it: a changed map is asked about first (Cancel keeps it)
};

struct Command
{
    int id;
    const char* what;
    std::function<void()> prepare; // the map as the command needs it, saved after
    std::function<void()> walk;
    Flag flag;
    bool toolKept = false; // the tool the preparation used stays on (Undo's erasure)
};

// Runs `walk` while every modal window it opens is cancelled.
void Cancelling(const std::function<void()>& walk)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (QWidget* shown = QApplication::activeModalWidget())
            shown->close();
    });
    closer.start(5);
    walk();
}

// The Import wizard answered as a user answers it without "...": the type
// "ESRI Shapefile", Next, Import, the path box as it shows.
// The Import Wizard through to Finish with the shapefile type, after
// `prepare` was given the folder it shows (the wizard keeps the folder it
// first showed in the process, which may be another test's).
void ImportShapefileOfThePathShown(CKvImportPropSheet& sheet, const std::function<void(const fs::path&)>& prepare)
{
    auto* page = static_cast<CKvImportPage1*>(sheet.GetActivePage());
    auto* types = page->Item<QComboBox>(CKvImportPage1::IDC_TYPE);
    types->setCurrentIndex(types->findText("ESRI Shapefile"));
    prepare(fs::path(page->GetDlgItemText(CKvImportPage1::IDC_PATH)));
    sheet.Next();
    sheet.Finish();
}

// A point shapefile of one well, without a projection file (longitudes
// and latitudes), with one text field.
void WritePointShapefile(const fs::path& shp, double lon, double lat)
{
    const std::string stem = (shp.parent_path() / shp.stem()).string();
    SHPHandle shapes = SHPCreate(stem.c_str(), SHPT_POINT);
    DBFHandle table = DBFCreate(stem.c_str());
    ASSERT_TRUE(shapes && table);
    DBFAddField(table, "NAME", FTString, 16, 0);
    SHPObject* point = SHPCreateSimpleObject(SHPT_POINT, 1, &lon, &lat, nullptr);
    const int record = SHPWriteObject(shapes, -1, point);
    DBFWriteStringAttribute(table, record, 0, "IMPORTED");
    SHPDestroyObject(point);
    SHPClose(shapes);
    DBFClose(table);
}

} // namespace

// Every command of the File menu and of the Standard, Edit and Option bars,
// found through the frame's menus and bars, is in this list with what it
// does to the changed flag (a command added later and missing here fails
// the test): the edits change the map, whichever command makes them; Save
// and Save As clear the flag; the commands that pass over the map (Export
// and its Cancel, Print, Save CGM, a search that finds nothing ...) leave
// it as it was, changed or not; the roads that replace the map ask first.
TEST_F(Editing, TheChangedFlagFollowsEveryCommandOfTheFileMenuAndTheBars)
{
    CKvTempDoc::S_SetShellOpen([](const std::string&) { return false; });
    const QPoint at(400, 250), from(420, 260), to(520, 310), spare(150, 120);
    const fs::path saved = Work() / "saved";
    fs::create_directories(saved);
    CKvDispMap* map = Doc()->GetDispMap();
    const auto place = [&] { PlaceText(at, "EI 17709"); };
    // a lease block's number on the screen, and a label of the map's to search
    const auto blockNumber = [&]() -> QPoint {
        const CKvDispPoint o = MapPoint(QPoint(0, 0)), dx = MapPoint(QPoint(100, 0)), dy = MapPoint(QPoint(0, 100));
        const double ax = (dx.GetX() - o.GetX()) / 100, ay = (dy.GetY() - o.GetY()) / 100;
        CKvDispLayer* blocks = map->GetDispLayer(L_LEASE_BLOCKS);
        std::vector<int> posts;
        if (blocks && blocks->GetPostList(posts))
            for (int post : posts)
                for (int uset : blocks->GetUSetList(post))
                    if (KvDispItemList* list = blocks->GetDispList(post, uset, C_CULT_LB_TEXT)) {
                        Items texts(list->begin(), list->end());
                        for (const auto& text : texts) {
                            const CKvDispPoint p = static_cast<CKvDispText*>(text.get())->GetPoint();
                            const QPoint pixel(int((p.GetX() - o.GetX()) / ax), int((p.GetY() - o.GetY()) / ay));
                            if (Window()->rect().adjusted(20, 20, -20, -20).contains(pixel))
                                return pixel;
                        }
                    }
        return QPoint(-1, -1);
    };
    // the first label of the leases layer, as the map holds it
    const auto leaseLabel = [&]() -> std::string {
        CKvDispLayer* leases = map->GetDispLayer(L_LEASES);
        std::vector<int> posts;
        if (leases && leases->GetPostList(posts))
            for (int post : posts)
                for (int uset : leases->GetUSetList(post))
                    for (int culture : leases->GetCultureList(post, uset))
                        if (KvDispItemList* list = leases->GetDispList(post, uset, culture)) {
                            Items items(list->begin(), list->end());
                            for (const auto& item : items)
                                if (auto* text = dynamic_cast<CKvDispText*>(item.get());
                                    text && !text->GetLabel().empty())
                                    return text->GetLabel();
                        }
        return std::string();
    };
    // the one shapefile of the folder the wizard shows (it takes no folder of several)
    const auto oneShapefile = [this](const fs::path& folder) {
        const CKvMapBounds& bounds = Doc()->GetSettingsManager()->GetMapBounds();
        fs::remove_all(folder);
        fs::create_directories(folder);
        WritePointShapefile(folder / "wells.shp", (bounds.GetLonMin() + bounds.GetLonMax()) / 2,
                            (bounds.GetLatMin() + bounds.GetLatMax()) / 2);
    };
    const auto none = [] {};
    const auto command = [&](int id) { return [this, id] { Frame()->OnCommand(id); }; };
    const auto cancelled = [&](int id) { return [this, id] { Cancelling([this, id] { Frame()->OnCommand(id); }); }; };
    int copies = 0;
    const Command commands[] = {
        {ID_FILE_NEW, "File > New", none, command(ID_FILE_NEW), Flag::Asks},
        {ID_FILE_OPEN, "File > Open...", none, cancelled(ID_FILE_OPEN), Flag::Asks},
        {ID_SAVE_MAP, "File > Save Map", none, command(ID_SAVE_MAP), Flag::Saves},
        {ID_FILE_SAVE, "Save of the Standard bar", none, command(ID_FILE_SAVE), Flag::Saves},
        {ID_FILE_SAVE_AS, "File > Save As...", none,
         [&] { CommandWithFile(ID_FILE_SAVE_AS, saved / ("COPY" + std::to_string(++copies) + ".map")); },
         Flag::Saves},
        {ID_SAVE_CGM, "File > Save CGM", none,
         [&] {
             kvui::ModalScript<CKvGuiSizingDlg> sizing(nullptr,
                                                       [](CKvGuiSizingDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
             m_boxes->Answer(KV_IDYES); // labels left out, if any
             CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
                 dlg.SetResult({(saved / "map.cgm").string()}, 2);
                 return kvui::IDOK;
             });
             Frame()->OnCommand(ID_SAVE_CGM);
             CTambrinPCFileDlg::S_SetScript(nullptr);
             EXPECT_TRUE(fs::exists(saved / "map.cgm"));
         },
         Flag::Keeps},
        {ID_DELETE_MAPS, "File > Delete Maps... cancelled", none, cancelled(ID_DELETE_MAPS), Flag::Keeps},
        {ID_IMPORT, "File > Import... of a shapefile in the folder the wizard shows", none,
         [&] {
             kvui::ModalScript<CKvImportPropSheet> wizard(
                 nullptr, [&](CKvImportPropSheet& sheet) { ImportShapefileOfThePathShown(sheet, oneShapefile); });
             Frame()->OnCommand(ID_IMPORT);
             ASSERT_EQ(wizard.Runs(), 1);
             EXPECT_GT(DrawnItems(Doc()->GetDispMap(), L_SHAPE), 0) << "the shapefile is drawn";
         },
         Flag::Changes},
        {ID_EXPORT, "File > Export... cancelled", none, cancelled(ID_EXPORT), Flag::Keeps},
        {ID_EXPORT_MXD, "File > Export to MXD... (the builder not installed)", none, command(ID_EXPORT_MXD),
         Flag::Keeps},
        {ID_CGM_COLOR_CHART, "File > CGM Color Chart...", none, cancelled(ID_CGM_COLOR_CHART), Flag::Keeps},
        {ID_FILE_PRINT, "File > Print... cancelled", none, cancelled(ID_FILE_PRINT), Flag::Keeps},
        {ID_FILE_PRINT_SETUP, "File > Print Setup... cancelled", none, cancelled(ID_FILE_PRINT_SETUP), Flag::Keeps},
        {ID_APP_EXIT, "File > Exit", none, [&] { Frame()->OnCommand(ID_APP_EXIT); }, Flag::Asks},
        {ID_HELP_FEEDBACK, "Feedback", none, command(ID_HELP_FEEDBACK), Flag::Keeps},
        {ID_LOG_IMAGES, "Log Images", none, cancelled(ID_LOG_IMAGES), Flag::Keeps},
        {kText, "Text", none, place, Flag::Changes},
        {kPolyline, "Polyline",
         none,
         [&] {
             StartPolyline();
             Click(QPoint(300, 200));
             Click(QPoint(500, 420));
             Click(QPoint(500, 420), Qt::RightButton);
         },
         Flag::Changes},
        {kErase, "Erase", place,
         [&] {
             Press(kErase);
             Click(at);
             Click(at, Qt::RightButton);
         },
         Flag::Changes},
        {kUndo, "Undo of an erasure",
         [&] {
             place();
             Press(kErase);
             Click(at);
             Click(at, Qt::RightButton);
         },
         [&] { Press(kUndo); }, Flag::Changes, true},
        {kMove, "Move", place,
         [&] {
             Press(kMove);
             Click(at);
             Click(at, Qt::RightButton);
             Drag(from, to);
         },
         Flag::Changes},
        {kRotate, "Rotate", place,
         [&] {
             Press(kRotate);
             Click(at);
             Click(at, Qt::RightButton);
             Drag(at, at - QPoint(0, 80));
         },
         Flag::Changes},
        {kModify, "Modify Property", place,
         [&] {
             Press(kModify);
             Click(at);
             kvui::ModalScript<CKvNewTextDlg> changed(nullptr, [](CKvNewTextDlg& dlg) {
                 dlg.Item<QLineEdit>(CKvNewTextDlg::IDC_TEXT)->setText("EUGENE ISLAND");
                 dlg.SendCommand(kvui::IDOK);
             });
             Click(at, Qt::RightButton);
         },
         Flag::Changes},
        {32967, "Search and Replace of a lease's label", none,
         [&] {
             const std::string label = leaseLabel();
             ASSERT_FALSE(label.empty()) << "no lease label on the map";
             kvui::ModalScript<CKvGuiSearchReplaceDlg> replace(nullptr, [label](CKvGuiSearchReplaceDlg& dlg) {
                 dlg.Item<QComboBox>(CKvGuiSearchReplaceDlg::IDC_LAYER)->setCurrentText("LEASES");
                 dlg.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_SEARCH, label);
                 dlg.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_REPLACE, label + " 2");
                 dlg.SendCommand(kvui::IDOK);
             });
             Press(32967);
             EXPECT_EQ(leaseLabel(), label + " 2");
         },
         Flag::Changes},
        {32967, "Search and Replace of a text the map does not hold", none,
         [&] {
             kvui::ModalScript<CKvGuiSearchReplaceDlg> replace(nullptr, [](CKvGuiSearchReplaceDlg& dlg) {
                 dlg.Item<QComboBox>(CKvGuiSearchReplaceDlg::IDC_LAYER)->setCurrentText("LEASES");
                 dlg.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_SEARCH, "NOTHING SUCH");
                 dlg.SetDlgItemText(CKvGuiSearchReplaceDlg::IDC_REPLACE, "OTHER");
                 dlg.SendCommand(kvui::IDOK);
             });
             Press(32967);
         },
         Flag::Keeps},
        {33002, "Color Fill of a lease block", none,
         [&] {
             const QPoint number = blockNumber();
             ASSERT_NE(number, QPoint(-1, -1)) << "no lease block number on the screen";
             kvui::ModalScript<CKvColorFillCtrlDlg> colour(nullptr,
                                                          [](CKvColorFillCtrlDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
             const int drawn = DrawnItems(map, L_CUSTOM);
             Press(33002);
             Click(number);
             Click(number, Qt::RightButton);
             EXPECT_EQ(DrawnItems(map, L_CUSTOM), drawn + 1) << "the fill";
         },
         Flag::Changes},
        {33003, "Well Search cancelled", none, [&] { Cancelling([&] { Press(33003); }); }, Flag::Keeps},
        {33004, "Clear Custom Graphics of the texts", place,
         [&] {
             kvui::ModalScript<CKvGuiClearCustomObjDlg> clear(nullptr, [](CKvGuiClearCustomObjDlg& dlg) {
                 dlg.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_TEXTS, true);
                 dlg.SendCommand(kvui::IDOK);
             });
             Press(kText);
             Press(33004);
             EXPECT_EQ(Drawn(C_CULT_CUSTOM_TEXT).size(), 0u);
         },
         Flag::Changes},
        {33005, "Snap", none, command(33005), Flag::Keeps},
        {32962, "Clear Selection", place,
         [&] {
             Press(kMove);
             Click(at);
             Frame()->OnCommand(32962);
         },
         Flag::Keeps},
        {32972, "by Mouse", none, command(32972), Flag::Keeps},
        {32973, "by Keyboard", none, [&] { Cancelling([&] { Frame()->OnCommand(32973); }); }, Flag::Keeps},
        {32974, "Close Polyline", none, command(32974), Flag::Keeps},
        {32975, "Fill Polygon", none, command(32975), Flag::Keeps},
    };

    // the family: every command of the File menu and of the bars is listed
    std::set<int> family;
    for (QAction* menu : Frame()->menuBar()->actions())
        if (menu->text().remove('&') == "File")
            for (QAction* action : menu->menu()->actions())
                if (action->data().isValid() &&
                    (action->data().toInt() < ID_FILE_MRU_FIRST || action->data().toInt() > ID_FILE_MRU_LAST))
                    family.insert(action->data().toInt());
    for (int bar : {ID_VIEW_STANDARD, ID_VIEW_EDIT, ID_VIEW_OPTION})
        for (QAction* action : Frame()->GetToolBar(bar)->actions())
            if (action->data().isValid())
                family.insert(action->data().toInt());
    std::set<int> listed;
    for (const Command& c : commands)
        listed.insert(c.id);
    for (int id : family)
        EXPECT_TRUE(listed.count(id)) << "command " << id << " (" << CommandText(id)
                                      << ") is not listed with what it does to the changed flag";

    // the tool left on ended, as a user ends it: its button pressed again
    const auto endTool = [&] {
        Frame()->UpdateCommandUI();
        for (QAction* action : Frame()->GetToolBar(ID_VIEW_EDIT)->actions())
            if (action->isCheckable() && action->isChecked() && action->isEnabled())
                action->trigger();
        Doc()->LeaveEditMode();
    };
    const auto change = [&] {
        PlaceText(spare, "CHANGED");
        endTool();
        ASSERT_TRUE(Doc()->IsMapChanged());
    };
    // the map as the command needs it, saved as it is, with no tool on
    const auto ready = [&](const Command& c) {
        endTool();
        if (Doc()->GetState() != CKvDispDoc::STATE_MAP_BUILT)
            BuildFirstBlockMap();
        c.prepare();
        if (!c.toolKept)
            endTool();
        Frame()->OnCommand(ID_SAVE_MAP);
        m_boxes->Clear();
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        ready(c);
        ASSERT_FALSE(Doc()->IsMapChanged()) << "saved first";
        switch (c.flag) {
        case Flag::Changes:
            c.walk();
            EXPECT_TRUE(Doc()->IsMapChanged());
            break;
        case Flag::Keeps:
            c.walk();
            EXPECT_FALSE(Doc()->IsMapChanged()) << "an unchanged map";
            // and over a changed map
            ready(c);
            change();
            c.walk();
            EXPECT_TRUE(Doc()->IsMapChanged()) << "a changed map";
            break;
        case Flag::Saves:
            change();
            c.walk();
            EXPECT_FALSE(Doc()->IsMapChanged());
            break;
        case Flag::Asks:
            change();
            m_boxes->Clear();
            m_boxes->Answer(KV_IDCANCEL);
            c.walk();
            EXPECT_EQ(m_boxes->Texts(), std::vector<std::string>{"Would you like to save the current map?"});
            EXPECT_TRUE(Doc()->IsMapChanged());
            EXPECT_EQ(Doc()->GetState(), CKvDispDoc::STATE_MAP_BUILT);
            EXPECT_TRUE(Frame()->isVisible());
            break;
        }
    }
    CKvTempDoc::S_SetShellOpen(nullptr);
}

// An export that fails and an import that finds nothing to read say why
// and name the folder or the files, in the box and in the log, and leave
// the map as changed as it was: the map opened again (its layers not
// queried), a text drawn, Export of shapefiles with No to the rebuild it
// needs; Import of the folder the wizard shows with no shapefile in it, then
// with two.
TEST_F(Editing, AFailedExportOrImportSaysWhyAndKeepsTheChangedMap)
{
    const fs::path map = kvfs::NativePath(Doc()->GetSettingsManager()->GetPathName() +
                                          Doc()->GetSettingsManager()->GetMapName() + ".map");
    OpenRecent(map);
    ASSERT_FALSE(Doc()->IsMapChanged());
    PlaceText(QPoint(400, 250), "EI 17709");
    Press(kText);
    ASSERT_TRUE(Doc()->IsMapChanged());

    std::string folder;
    kvui::ModalScript<CKvExportPropSheet> wizard(nullptr, [&](CKvExportPropSheet& sheet) {
        auto* page = static_cast<CKvExportPage1*>(sheet.GetActivePage());
        auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
        types->setCurrentIndex(types->findText("ESRI Shapefile"));
        emit types->activated(types->currentIndex());
        folder = page->GetDlgItemText(CKvExportPage1::IDC_FOLDER);
        for (int i = 0; i < 6 && sheet.GetActiveId() != CKvExportFinish::IDD; ++i)
            sheet.Next();
        sheet.Finish();
    });
    m_boxes->Clear();
    m_boxes->Answer(KV_IDNO); // to "The map needs to be rebuilt so it can be exported."
    Frame()->OnCommand(ID_EXPORT);
    ASSERT_EQ(wizard.Runs(), 1);
    const std::vector<std::string> said = m_boxes->Texts();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].rfind("The map needs to be rebuilt so it can be exported.", 0), 0u) << said[0];
    const std::string failure = "File export to " + kvfs::NativePath(folder) +
                                " failed: the map was not rebuilt for it, as it needs to be.";
    EXPECT_EQ(said[1], failure);
    const std::vector<std::string> log = LogLines();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [&](const std::string& line) { return line.find(failure) != std::string::npos; }))
        << "the log says it too";
    EXPECT_TRUE(Doc()->IsMapChanged());

    // the wizard shows the folder with its separator at the end
    std::string shown;
    const auto import = [&](const std::function<void(const fs::path&)>& prepare) {
        kvui::ModalScript<CKvImportPropSheet> sheet(nullptr, [&](CKvImportPropSheet& wizard) {
            ImportShapefileOfThePathShown(wizard, [&](const fs::path& folder) {
                shown = folder.string();
                prepare(folder);
            });
        });
        m_boxes->Clear();
        Frame()->OnCommand(ID_IMPORT);
        EXPECT_EQ(sheet.Runs(), 1);
        return m_boxes->Texts();
    };
    const std::vector<std::string> none = import([](const fs::path& folder) {
        fs::remove_all(folder);
        fs::create_directories(folder);
    });
    ASSERT_EQ(shown.back(), '/');
    EXPECT_EQ(none, std::vector<std::string>{"The folder " + shown +
                                             " holds no ESRI Shapefile (.shp) to import.\nChoose the file with "
                                             "\"...\" in the Import Wizard."});
    const CKvMapBounds& bounds = Doc()->GetSettingsManager()->GetMapBounds();
    const std::vector<std::string> two = import([&](const fs::path& folder) {
        WritePointShapefile(folder / "a.shp", bounds.GetLonMin(), bounds.GetLatMin());
        WritePointShapefile(folder / "b.shp", bounds.GetLonMax(), bounds.GetLatMax());
        fs::rename(folder / "b.shp", folder / "b.SHP"); // any letter case
    });
    EXPECT_EQ(two, std::vector<std::string>{"The folder " + shown +
                                            " holds 2 files of the ESRI Shapefile kind (a.shp, b.SHP).\nChoose one "
                                            "with \"...\" in the Import Wizard."});
    const std::vector<std::string> lines = LogLines();
    EXPECT_TRUE(!two.empty() && std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find("holds 2 files of the ESRI Shapefile kind") != std::string::npos;
    }));
    EXPECT_EQ(DrawnItems(Doc()->GetDispMap(), L_SHAPE), 0);
    EXPECT_TRUE(Doc()->IsMapChanged());
}
