// The value buttons and their popups: what each button draws, which click
// opens which popup, the choice it takes back and tells its parent, and
// where the popups open.  The colour table is replaced by one whose 40
// palette codes stand for colours 100-139, so the palette's numbers are
// checked against the table file, not against an identity.
#include "KvColor.h"
#include "KvColorButton.h"
#include "KvGuiColorPaletteDlg.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPointSymbolButton.h"
#include "KvGuiSymbolDlgs.h"
#include "KvStatic.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path SourceTab()
{
    const char* src = std::getenv("TAMBRIN_SOURCE_DIR");
    return fs::path(src ? src : ".") / "home" / "TAB";
}

class Buttons : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_dir = fs::temp_directory_path() / ("kvbuttons_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        for (const char* file : {"rgb_color.tab", "cgm_color.tab"})
            fs::copy_file(SourceTab() / file, m_dir / file, fs::copy_options::overwrite_existing);
        std::ofstream tpc(m_dir / "tpc_color.tab");
        tpc << "# codes 0-39 stand for palette entries 101-140 #\n";
        for (int code = 0; code < 40; ++code)
            tpc << code << " " << 101 + code << " " << code << "\n";
        tpc.close();
        ASSERT_TRUE(CKvColor::LoadFile(m_dir.string()));
        ASSERT_EQ(CKvColor::Get256CrossIndexRGB(12), 112);
    }
    void TearDown() override
    {
        CKvColor::LoadFile(SourceTab().string());
        fs::remove_all(m_dir);
    }
    fs::path m_dir;
};

void Press(QWidget* w)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

// Counts the clicks a button tells its parent.
struct Clicks
{
    explicit Clicks(QAbstractButton* button)
    {
        QObject::connect(button, &QAbstractButton::clicked, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
};

QImage Picture(QWidget& w)
{
    return w.grab().toImage();
}

// The rows of column x inside the face's bevel whose pixel is black.
std::vector<int> BlackRows(const QImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 2; y < image.height() - 2; ++y)
        if (image.pixelColor(x, y) == QColor(Qt::black))
            rows.push_back(y);
    return rows;
}

// The runs of black and other pixels along row y from x = 3 to the end.
std::vector<int> Runs(const QImage& image, int y, int from, int to)
{
    std::vector<int> runs;
    bool black = true;
    int length = 0;
    for (int x = from; x < to; ++x) {
        const bool b = image.pixelColor(x, y) == QColor(Qt::black);
        if (b != black && length > 0) {
            runs.push_back(length);
            length = 0;
        }
        black = b;
        ++length;
    }
    runs.push_back(length);
    return runs;
}

} // namespace

TEST_F(Buttons, ColourButtonPaintsItsColourUnlessDisabled)
{
    CColorButton button;
    button.LoadBitmaps("FULCLRBTN");
    button.SetChange(112);
    EXPECT_EQ(button.size(), QSize(56, 20));
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(112, r, g, b);
    EXPECT_EQ(Picture(button).pixelColor(28, 10), QColor(r, g, b));
    EXPECT_NE(Picture(button).pixelColor(1, 1), QColor(r, g, b)) << "the swatch is inset";
    button.setEnabled(false);
    EXPECT_NE(Picture(button).pixelColor(28, 10), QColor(r, g, b)) << "disabled: only the face";
}

TEST_F(Buttons, ClicksOpenThePaletteOnlyForTheButtonsOwnKind)
{
    struct Case
    {
        bool full;
        E_DIALOG_TYPE kind;
        E_EVENT_TYPE event;
        bool opens;
    } cases[] = {
        {false, DLG_BASIC_COLOR, EVT_POPUP, true}, {true, DLG_FULL_COLOR, EVT_POPUP, true},
        {false, DLG_FULL_COLOR, EVT_POPUP, false}, {true, DLG_BASIC_COLOR, EVT_POPUP, false},
        {false, DLG_BASIC_COLOR, EVT_BUTTON, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CColorButton> button;
        if (c.full)
            button = std::make_unique<CKvGuiFullColorButton>();
        else
            button = std::make_unique<CKvGuiBasicColorButton>();
        button->SetDlgType(c.kind);
        button->SetEventType(c.event);
        button->SetChange(3);
        button->show();
        Clicks told(button.get());
        bool opened = false;
        QPointer<QTimer> poll = dlgtest::OnNextModal([&](kvui::KvDialog& d) {
            opened = true;
            d.SendCommand(CKvGuiColorPaletteDlg::IDC_FIRST_COLOR + 12);
        });
        Press(button.get());
        EXPECT_EQ(opened, c.opens) << c.full << " " << c.kind << " " << c.event;
        EXPECT_EQ(button->GetCWTValue(), c.opens ? 112 : 3);
        EXPECT_EQ(told.count(), c.opens ? 1 : 0);
        delete poll.data(); // the popup that did not open
    }
}

TEST_F(Buttons, PaletteShowsNumbersAndTheCurrentColour)
{
    struct Case
    {
        int current;
        const char* message;
        int focused; // palette entry, -1 for none
    } cases[] = {
        {112, "CURRENT COLOR INDEX IS    113 ", 12},
        {-1, "CURRENT COLOR   0   IS NOT ON THIS LIST", -1},
        {5, "CURRENT COLOR   6   IS NOT ON THIS LIST", -1},
    };
    for (const Case& c : cases) {
        CKvGuiColorPaletteDlg palette(QRect(100, 100, 56, 20), nullptr, false);
        palette.SetCurrentColor(c.current);
        std::string message, number0, number39;
        QWidget* focus = nullptr;
        const int result = dlgtest::Run<CKvGuiColorPaletteDlg>(palette, [&](CKvGuiColorPaletteDlg& d) {
            message = d.GetDlgItemText(CKvGuiColorPaletteDlg::IDC_MESSAGE);
            number0 = d.GetDlgItemText(CKvGuiColorPaletteDlg::IDC_FIRST_NUMBER);
            number39 = d.GetDlgItemText(CKvGuiColorPaletteDlg::IDC_FIRST_NUMBER + 39);
            focus = d.focusWidget();
            d.SendCommand(kvui::IDCANCEL);
        });
        EXPECT_EQ(result, kvui::IDCANCEL);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(number0, "101");
        EXPECT_EQ(number39, "140");
        if (c.focused >= 0) {
            EXPECT_EQ(focus, palette.GetDlgItem(CKvGuiColorPaletteDlg::IDC_FIRST_COLOR + c.focused));
        }
        EXPECT_EQ(palette.GetSelectedColor(), -1);
    }
}

TEST_F(Buttons, PaletteMoreViewOffersAll256)
{
    CKvGuiColorPaletteDlg palette(QRect(10, 10, 56, 20), nullptr, false);
    palette.SetCurrentColor(200);
    QSize window;
    std::string message;
    bool laidOut = true;
    const int result = dlgtest::Run<CKvGuiColorPaletteDlg>(palette, [&](CKvGuiColorPaletteDlg& d) {
        dlgtest::Click(d, CKvGuiColorPaletteDlg::IDC_MORE);
        window = d.frameGeometry().size();
        message = d.GetDlgItemText(CKvGuiColorPaletteDlg::IDC_MESSAGE);
        for (int i = 0; i < 256; ++i) {
            const QWidget* b = d.MoreButton(i);
            laidOut = laidOut && b->isVisible() && b->x() == 30 * (i % 16) && b->size() == QSize(25, 25) &&
                      d.MoreNumber(i)->text() == QString::number(i + 1) && b->y() - d.MoreButton(0)->y() == 37 * (i / 16);
        }
        EXPECT_EQ(d.focusWidget(), d.MoreButton(200));
        EXPECT_FALSE(d.GetDlgItem(CKvGuiColorPaletteDlg::IDC_FIRST_COLOR)->isVisible());
        d.MoreButton(77)->click();
    });
    EXPECT_TRUE(laidOut);
    EXPECT_EQ(window.width(), 30 * 15 + 25 + 5);
    EXPECT_EQ(message, "CURRENT COLOR INDEX IS    201 ");
    EXPECT_EQ(result, CKvGuiColorPaletteDlg::IDC_FIRST_MORE + 77);
    EXPECT_EQ(palette.GetSelectedColor(), 77);
}

TEST_F(Buttons, PaletteStaysOnTheScreenAndOpensAboveWhenLow)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget owner;
    owner.setGeometry(0, 0, screen.width(), 300);
    owner.show();
    struct Case
    {
        QRect anchor;
        bool flushRight, above;
    } cases[] = {
        {QRect(20, 40, 56, 20), false, false},
        {QRect(screen.width() - 60, 40, 56, 20), true, false},
        {QRect(20, 280, 56, 20), false, true},
    };
    for (const Case& c : cases) {
        CKvGuiColorPaletteDlg palette(c.anchor, &owner, false);
        QRect placed;
        dlgtest::Run<CKvGuiColorPaletteDlg>(palette, [&](CKvGuiColorPaletteDlg& d) {
            placed = d.frameGeometry();
            d.SendCommand(kvui::IDCANCEL);
        });
        if (c.flushRight)
            EXPECT_EQ(placed.left() + placed.width(), screen.width());
        else
            EXPECT_EQ(placed.left(), c.anchor.left());
        if (c.above)
            EXPECT_EQ(placed.top() + placed.height(), c.anchor.top());
        else
            EXPECT_EQ(placed.top(), c.anchor.top() + c.anchor.height());
    }
}

TEST_F(Buttons, LineTypeButtonDrawsItsDashPattern)
{
    struct Case
    {
        int type;
        std::vector<int> runs; // black, gap, black ... along the middle row
    } cases[] = {
        {0, {50}},
        {1, {10, 10, 10, 10, 10}},
        {2, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {3, {10, 2, 2, 2, 10, 2, 2, 2, 10, 2, 2, 2, 2}},
        {4, {10, 2, 2, 2, 2, 2, 10, 2, 2, 2, 2, 2, 10}},
    };
    for (const Case& c : cases) {
        CKvGuiLineTypeButton button;
        button.LoadBitmaps("LINEBTN");
        button.SetLineType(c.type);
        const QImage image = Picture(button);
        EXPECT_EQ(BlackRows(image, 3), std::vector<int>({8, 9, 10, 11})) << "a band 4 pixels high";
        EXPECT_EQ(Runs(image, 10, 3, 53), c.runs) << c.type;
    }
}

TEST_F(Buttons, LineWidthButtonDrawsABandOneHigherThanItsValue)
{
    for (int width = 0; width < 10; ++width) {
        CKvGuiLineWidthButton button;
        button.LoadBitmaps("WIDTHBTN");
        button.SetDlgType(DLG_LINE_WIDTH);
        button.SetLineWidth(width);
        const std::vector<int> rows = BlackRows(Picture(button), 20);
        ASSERT_EQ(static_cast<int>(rows.size()), width + 1) << width;
        EXPECT_EQ(rows.back() - rows.front(), width) << "one band";
        EXPECT_EQ(Runs(Picture(button), rows.front(), 3, 53), std::vector<int>({50}));
    }
    CKvGuiLineWidthButton style;
    style.LoadBitmaps("WIDTHBTN");
    style.SetDlgType(DLG_TEXT_STYLE);
    style.SetLineWidth(3);
    EXPECT_STREQ(CKvGuiLineWidthButton::StyleName(3), "Bold Italic");
    EXPECT_TRUE(BlackRows(Picture(style), 48).empty()) << "a text, not a band";
}

TEST_F(Buttons, PickingTheCurrentTypeStillNotifies)
{
    CKvGuiLineTypeButton button;
    button.SetDlgType(DLG_LINE_TYPE);
    button.SetLineType(2);
    button.show();
    Clicks told(&button);
    bool currentFocused = false;
    dlgtest::OnNextModal([&](kvui::KvDialog& d) {
        currentFocused = d.focusWidget() == d.GetDlgItem(CKvGuiLinePickDlg::IDC_FIRST + 2);
        d.Item<QAbstractButton>(CKvGuiLinePickDlg::IDC_FIRST + 2)->click();
    });
    Press(&button);
    EXPECT_TRUE(currentFocused) << "the current type has the focus";
    EXPECT_EQ(button.GetLineType(), 2);
    EXPECT_EQ(told.count(), 1);

    dlgtest::OnNextModal([&](kvui::KvDialog& d) { d.SendCommand(kvui::IDCANCEL); });
    Press(&button);
    EXPECT_EQ(told.count(), 1) << "a cancelled popup sends nothing";

    button.SetEventType(EVT_BUTTON);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(4, 4), button.mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    Press(&button);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(told.count(), 2) << "a plain button: its click, no popup";
    EXPECT_EQ(button.GetLineType(), 2);
}

TEST_F(Buttons, WidthAndStylePopupsChooseAndPlaceThemselves)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    CKvGuiLineWidthDlg low(QRect(100, screen.height() - 30, 56, 20), nullptr);
    low.SetCurrent(4);
    QRect placed;
    QWidget* focused = nullptr;
    const int result = dlgtest::Run<CKvGuiLineWidthDlg>(low, [&](CKvGuiLineWidthDlg& d) {
        placed = d.frameGeometry();
        focused = d.focusWidget();
        d.Item<QAbstractButton>(CKvGuiLinePickDlg::IDC_FIRST + 7)->click();
    });
    EXPECT_EQ(placed.left(), 156) << "right of the button";
    EXPECT_EQ(placed.top() + placed.height(), screen.height()) << "on the screen's bottom edge";
    EXPECT_EQ(focused, low.Choice(4));
    EXPECT_EQ(result, CKvGuiLinePickDlg::IDC_FIRST + 7);
    EXPECT_EQ(low.GetChosen(), 7);

    kvui::MessageCapture boxes;
    CKvGuiLineWidthDlg off(QRect(-200, -300, 56, 20), nullptr);
    dlgtest::Run<CKvGuiLineWidthDlg>(off, [&](CKvGuiLineWidthDlg& d) { d.SendCommand(kvui::IDCANCEL); });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"LineWidth Dialog: Invalid Coordinates to move window!"}));

    CKvGuiTextStyleDlg style(QRect(40, 50, 56, 20), nullptr);
    style.SetCurrentStyle(2);
    const int chosen = dlgtest::Run<CKvGuiTextStyleDlg>(style, [&](CKvGuiTextStyleDlg& d) {
        placed = d.frameGeometry();
        auto* list = d.Item<QListWidget>(CKvGuiTextStyleDlg::IDC_STYLES);
        EXPECT_EQ(list->currentRow(), 2) << "the current style, without closing";
        EXPECT_EQ(list->count(), 4);
        list->setCurrentRow(3);
    });
    EXPECT_EQ(chosen, kvui::IDOK);
    EXPECT_EQ(style.GetSelectedStyle(), 3);
    EXPECT_EQ(placed.topLeft(), QPoint(40, 70));
}

TEST_F(Buttons, WidthButtonInStyleModeOpensTheStylePopup)
{
    CKvGuiLineWidthButton button;
    button.SetDlgType(DLG_TEXT_STYLE);
    button.SetLineWidth(1);
    button.show();
    Clicks told(&button);
    std::string caption;
    dlgtest::OnNextModal([&](kvui::KvDialog& d) {
        caption = d.windowTitle().toStdString();
        d.Item<QListWidget>(CKvGuiTextStyleDlg::IDC_STYLES)->setCurrentRow(3);
    });
    Press(&button);
    EXPECT_EQ(caption, "Style");
    EXPECT_EQ(button.GetLineWidth(), 3);
    EXPECT_EQ(told.count(), 1);
}

TEST_F(Buttons, SymbolPalettesFocusTheCurrentSymbolAndReturnTheChosenOne)
{
    CKvGui3DPointSymbolDlg points(QRect(-30, 5, 23, 18), nullptr);
    points.SetButtonID(0);
    QWidget* focused = nullptr;
    QPoint at;
    const int result = dlgtest::Run<CKvGui3DPointSymbolDlg>(points, [&](CKvGui3DPointSymbolDlg& d) {
        focused = d.focusWidget();
        at = d.frameGeometry().topLeft();
        d.Item<QAbstractButton>(CKvGui3DPointSymbolDlg::IDC_FIRST + 18)->click();
    });
    EXPECT_EQ(focused, points.GetDlgItem(13061)) << "a symbol out of range focuses the second one";
    EXPECT_EQ(at, QPoint(-30, 5)) << "no clamping";
    EXPECT_EQ(result, 13078);
    EXPECT_EQ(points.GetReturnValue(), 13041u);

    CKvGui3DLineNumSymbolDlg frames(QRect(10, 10, 38, 26), nullptr);
    frames.SetButtonID(13050);
    const int cancelled = dlgtest::Run<CKvGui3DLineNumSymbolDlg>(frames, [&](CKvGui3DLineNumSymbolDlg& d) {
        focused = d.focusWidget();
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_EQ(cancelled, kvui::IDCANCEL);
    EXPECT_EQ(focused, frames.GetDlgItem(13082));
    EXPECT_EQ(frames.GetReturnValue(), 13047u);
}

TEST_F(Buttons, PointSymbolButtonTakesTheChoiceOrKeepsItsSymbol)
{
    CKvGuiPointSymbolButton button;
    button.show();
    Clicks told(&button);
    dlgtest::OnNextModal([](kvui::KvDialog& d) { d.SendCommand(kvui::IDCANCEL); });
    Press(&button);
    EXPECT_EQ(button.GetSymbol(), 13023u);
    EXPECT_EQ(told.count(), 0);

    dlgtest::OnNextModal([](kvui::KvDialog& d) { d.Item<QAbstractButton>(13065)->click(); });
    Press(&button);
    EXPECT_EQ(button.GetSymbol(), 13028u);
    EXPECT_EQ(told.count(), 1);

    CKvGuiLineNumSymbolButton frame;
    frame.show();
    Clicks frameTold(&frame);
    dlgtest::OnNextModal([](kvui::KvDialog& d) { d.Item<QAbstractButton>(13086)->click(); });
    Press(&frame);
    EXPECT_EQ(frame.m_nSymbol, 13054);
    EXPECT_EQ(frameTold.count(), 1);
}

TEST_F(Buttons, SixteenColourPopupReturnsTheClickedIndex)
{
    CClrDlg colours(QRect(33, 44, 10, 10), nullptr);
    QPoint at;
    const int result = dlgtest::Run<CClrDlg>(colours, [&](CClrDlg& d) {
        at = d.frameGeometry().topLeft();
        d.Item<QAbstractButton>(CClrDlg::IDC_FIRST + 5)->click();
    });
    EXPECT_EQ(at, QPoint(33, 44));
    EXPECT_EQ(result, CClrDlg::IDC_FIRST + 5);
    EXPECT_EQ(colours.GetReturnValue(), 5);
}

TEST_F(Buttons, SelfColouredButtonTakesItsIndexColourWhenShown)
{
    CKvColorButton button(Qt::white, Qt::red);
    button.SetColorIndex(112);
    button.resize(25, 25);
    button.show();
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(112, r, g, b);
    EXPECT_EQ(button.GetFaceColor(), QColor(r, g, b));
    EXPECT_EQ(button.GetTextColor(), QColor(Qt::white));
    EXPECT_EQ(button.GetDisabledColor(), QColor(1, 1, 1));
    EXPECT_EQ(Picture(button).pixelColor(12, 12), QColor(r, g, b));
    button.setEnabled(false);
    EXPECT_EQ(Picture(button).pixelColor(12, 12), QColor(1, 1, 1));
}

// The lease-map window's colour button paints the window's palette entry
// of its value (the window's table: black, cyan, magenta, yellow, blue,
// red, green, white), whatever the suite's colour table says of the index.
TEST_F(Buttons, MapColourButtonPaintsTheWindowsColour)
{
    const QColor window[8] = {QColor(0, 0, 0),     QColor(0, 255, 255), QColor(255, 0, 255), QColor(255, 255, 0),
                              QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 255)};
    for (int index = 0; index < 8; ++index) {
        CKvGuiMapColorButton button;
        button.LoadBitmaps("FULCLRBTN");
        button.SetChange(index);
        EXPECT_EQ(Picture(button).pixelColor(28, 10), window[index]) << index;
        EXPECT_EQ(CKvGuiMapColorButton::GetMapColor(index), window[index]) << index;
    }
    int r = 0, g = 0, b = 0;
    CKvColor::GetRGBColor(1, r, g, b);
    EXPECT_NE(QColor(r, g, b), window[1]) << "the suite's colour 1 is another colour";
}

// A press opens the colours the button offers, each a swatch of its own
// colour; a click on one becomes the value and tells the parent, Escape
// keeps the value.
TEST_F(Buttons, MapColourButtonOffersItsColours)
{
    const std::vector<int>& offered = CKvGuiMapColorButton::ReportMapColors();
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "all but black, which the sea draws white";
    for (const bool cancel : {false, true}) {
        CKvGuiMapColorButton button;
        button.LoadBitmaps("FULCLRBTN");
        button.SetOffered(offered);
        button.SetChange(3);
        button.show();
        Clicks told(&button);
        std::vector<int> values;
        std::vector<QColor> faces;
        std::vector<QRect> cells;
        int shown = 0;
        QPointer<QTimer> poll = dlgtest::OnNextModal([&](kvui::KvDialog& d) {
            for (int i = 0; i < CKvGuiMapColorDlg::COLORS; ++i) {
                QWidget* cell = d.GetDlgItem(CKvGuiMapColorDlg::IDC_FIRST + i);
                if (!cell || !cell->isVisible())
                    continue;
                ++shown;
                auto* swatch = static_cast<CKvGuiMapColorButton*>(cell);
                cells.push_back(swatch->geometry());
                values.push_back(swatch->GetCWTValue());
                faces.push_back(swatch->grab().toImage().pixelColor(swatch->width() / 2, swatch->height() / 2));
            }
            if (cancel)
                d.SendCommand(kvui::IDCANCEL);
            else
                d.SendCommand(CKvGuiMapColorDlg::IDC_FIRST + 4); // the fifth: red
        });
        Press(&button);
        delete poll.data();
        EXPECT_EQ(shown, 7);
        EXPECT_EQ(values, offered);
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t k = i + 1; k < cells.size(); ++k)
                EXPECT_FALSE(cells[i].intersects(cells[k])) << "swatches " << i << " and " << k << " overlap";
        ASSERT_EQ(faces.size(), offered.size());
        for (std::size_t i = 0; i < faces.size(); ++i)
            EXPECT_EQ(faces[i], CKvGuiMapColorButton::GetMapColor(offered[i])) << offered[i];
        EXPECT_EQ(button.GetCWTValue(), cancel ? 3 : 5);
        EXPECT_EQ(told.count(), cancel ? 0 : 1);
    }
}

// The colours open 2 pixels under the button, or 2 pixels above it where
// they would pass the foot of the screen.
TEST_F(Buttons, MapColoursOpenUnderTheButtonOrAboveItWhenLow)
{
    const QRect screen(0, 0, 1000, 700);
    const QSize popup(110, 50);
    struct Case
    {
        QRect button;
        QPoint topLeft;
    } cases[] = {
        {QRect(100, 100, 36, 20), QPoint(100, 122)},
        {QRect(100, 628, 36, 20), QPoint(100, 650)}, // its foot on the screen's last row
        {QRect(100, 629, 36, 20), QPoint(100, 577)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CKvGuiMapColorDlg::TopLeft(c.button, popup, screen), c.topLeft) << c.button.top();
}
