// The vertices builder: vertex files read line by line whatever their line
// ends, vertex texts decoded to grid X/Y (against PROJ's cs2cs), the list
// editing buttons, the mode and format conversions with the sign of values
// above -1 degree, Accept, and loading and saving files.
#include "dialogs_support.h"

#include "KvGuiVerticeBuilder.h"
#include "KvMisc.h"
#include "kvmessagebox.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using VB = CKvGuiVerticeBuilder;

// Opens the builder's protected parts to the tests.
class VertexBuilder : public VB
{
public:
    using VB::ConvertStringDegDegtoDMS;
    using VB::ConvertStringDMStoDegDeg;
    using VB::OnOK;
};

std::vector<std::string> ListTexts(const kvui::KvDialog& dlg)
{
    auto* list = dlg.Item<QListWidget>(VB::IDC_LIST);
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

void SelectRow(kvui::KvDialog& dlg, int row)
{
    dlg.Item<QListWidget>(VB::IDC_LIST)->setCurrentRow(row);
}

void PressButton(kvui::KvDialog& dlg, int id)
{
    dlg.Item<QAbstractButton>(id)->click();
}

void TypeXY(kvui::KvDialog& dlg, const char* x, const char* y)
{
    dlg.SetDlgItemText(VB::IDC_X, x);
    dlg.SetDlgItemText(VB::IDC_Y, y);
}

// Answers the next file dialog with `path` (empty: cancels it) and notes
// the folder it opened in.
void AnswerFileDialog(const QString& path, QString* openedIn = nullptr)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, path, openedIn] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        if (openedIn)
            *openedIn = dialog->directory().absolutePath();
        if (path.isEmpty()) {
            QMetaObject::invokeMethod(dialog, "reject");
            return;
        }
        kvui::ChooseFile(*dialog, path);
    });
    timer->start();
}

class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "kvverticesXXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(VertexFiles, LinesEndAtLineFeedCarriageReturnOrBoth)
{
    const struct
    {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"LF", "1 , 2\n3 , 4\n5 , 6\n", {"1 , 2", "3 , 4", "5 , 6"}},
        {"CRLF", "1 , 2\r\n3 , 4\r\n", {"1 , 2", "3 , 4"}},
        {"CR", "1 , 2\r3 , 4\r", {"1 , 2", "3 , 4"}},
        {"last line without end", "1 , 2\r\n3 , 4", {"1 , 2", "3 , 4"}},
        {"empty lines", "\n\r\n1 , 2\n\n\r\r3 , 4\n", {"1 , 2", "3 , 4"}},
        {"tabs separate", "29.5\t-90.5\n", {"29.5 , -90.5"}},
        {"control characters dropped", std::string("1 ,\x01 2\x7f\0\n", 9), {"1 , 2"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VB::ReadLines(c.bytes), c.lines);
    }
}

TEST(VertexTexts, DecodedToGridXYOrRefusedWithTheRangeMessages)
{
    // cs2cs -f %.4f EPSG:4267 +to EPSG:26715 (UTM 15, metres) and EPSG:26782
    // (Louisiana South, US feet) of the same points.
    const struct
    {
        const char* text;
        bool xy;
        int projection;
        bool feet;
        double x, y;
    } decoded[] = {
        {"100 , 200", true, 3, true, 100.0, 200.0},
        {"-1.5;2.25", true, 3, true, -1.5, 2.25},
        {"29.5 , -90.5", false, 3, true, 2265101.8320, 304003.1121},
        {"29 30 0 , -90 30 0", false, 3, true, 2265101.8320, 304003.1121},
        {"29 29 60\t-90.500000", false, 3, true, 2265101.8320, 304003.1121}, // 60 seconds carry
        {"29.5 , -90.5", false, 115, false, 742363.4700, 3265810.1567},
        // South of the equator (cs2cs ... +proj=utm +zone=15 +south): "-0"
        // keeps the sign.
        {"-0 30 0 , -93 0 0", false, 115, false, 500000.0, 9944738.4941},
        {"-0.5 , -93.0", false, 115, false, 500000.0, 9944738.4941},
    };
    kvui::MessageCapture boxes;
    for (const auto& d : decoded) {
        SCOPED_TRACE(d.text);
        VB builder;
        builder.SetProjection(d.projection);
        builder.SetImperialUnit(d.feet);
        std::string text = d.text, out;
        ASSERT_TRUE(builder.DecodePts(text, out, d.xy));
        std::istringstream in(out);
        double x = 0, y = 0;
        char comma = 0;
        in >> x >> comma >> y;
        EXPECT_EQ(comma, ',');
        EXPECT_NEAR(x, d.x, 0.01);
        EXPECT_NEAR(y, d.y, 0.01);
    }
    EXPECT_TRUE(boxes.Texts().empty());

    const struct
    {
        const char* text;
        bool xy;
        const char* message;
    } refused[] = {
        {"91.0 , 0.0", false, "Lat 91.000000 is out of range [-90.00..+90.00]"},
        {"90 0 1 , 0.0", false, "Lat 90.000278 is out of range [-90.00..+90.00]"},
        {"0.0 , 181.5", false, "Long 181.500000 is out of range [-180.00..+180.00]"},
        {"29 30 , -90.5", false, "Invalid vertex \"29 30   -90.5\""},
        {"abc", true, "Invalid vertex \"abc\""},
        {"", false, "Invalid vertex \"\""},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.text);
        boxes.Clear();
        VB builder;
        std::string text = r.text, out = "kept";
        EXPECT_FALSE(builder.DecodePts(text, out, r.xy));
        EXPECT_EQ(out, "kept");
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{r.message});
    }
}

TEST(VertexTexts, DegreesMinutesSecondsKeepTheSignOfValuesAboveMinusOne)
{
    VertexBuilder builder;
    std::string out;
    ASSERT_TRUE(builder.ConvertStringDegDegtoDMS("-0.5 , -90.25", out));
    EXPECT_EQ(out, "-0 30 0.000000 , -90 15 0.000000");
    ASSERT_TRUE(builder.ConvertStringDMStoDegDeg(out, out));
    EXPECT_EQ(out, "-0.500000 , -90.250000");
    ASSERT_TRUE(builder.ConvertStringDegDegtoDMS("29.99999999 , 0.25", out));
    EXPECT_EQ(out, "30 0 0.000000 , 0 15 0.000000");
}

TEST(VerticesBuilder, AddInsertDeleteMoveAndEditInPlace)
{
    kvui::MessageCapture boxes;
    VB dlg;
    std::vector<std::vector<std::string>> seen;
    std::string applyCaption;
    const int result = dlgtest::Run<VB>(dlg, [&](VB& d) {
        EXPECT_FALSE(d.GetDlgItem(VB::IDC_ADD)->isEnabled());
        TypeXY(d, "10", "20");
        PressButton(d, VB::IDC_ADD);
        TypeXY(d, "30.5", "40");
        PressButton(d, VB::IDC_ADD);
        TypeXY(d, "10.00", "20");
        PressButton(d, VB::IDC_ADD); // equal to the first entry: not added
        seen.push_back(ListTexts(d));

        // Insert and Delete need a selected entry.
        SelectRow(d, -1);
        d.Item<QListWidget>(VB::IDC_LIST)->clearSelection();
        PressButton(d, VB::IDC_INSERT);
        PressButton(d, VB::IDC_DELETE);
        SelectRow(d, 1);
        TypeXY(d, "15", "25");
        PressButton(d, VB::IDC_INSERT);
        seen.push_back(ListTexts(d));

        // Move the last entry up, then the first down.
        SelectRow(d, 2);
        PressButton(d, VB::IDC_MOVE_UP);
        SelectRow(d, 0);
        PressButton(d, VB::IDC_MOVE_DOWN);
        seen.push_back(ListTexts(d));

        // Edit, then Apply replaces the selected entry.
        SelectRow(d, 0);
        PressButton(d, VB::IDC_EDIT);
        applyCaption = d.GetDlgItemText(VB::IDC_EDIT);
        TypeXY(d, "1", "2");
        PressButton(d, VB::IDC_EDIT);
        seen.push_back(ListTexts(d));

        SelectRow(d, 1);
        PressButton(d, VB::IDC_DELETE);
        seen.push_back(ListTexts(d));
        d.SendCommand(kvui::IDOK); // Enter never closes the builder
        PressButton(d, VB::IDC_ACCEPT);
    });
    EXPECT_EQ(result, kvui::IDOK);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"10.00   ,   20.00", "30.50   ,   40.00"}));
    EXPECT_EQ(seen[1], (std::vector<std::string>{"10.00   ,   20.00", "15.000000   ,   25.000000", "30.50   ,   40.00"}));
    EXPECT_EQ(seen[2], (std::vector<std::string>{"30.50   ,   40.00", "10.00   ,   20.00", "15.000000   ,   25.000000"}));
    EXPECT_EQ(applyCaption, "Apply");
    EXPECT_EQ(seen[3], (std::vector<std::string>{"1.00   ,   2.00", "10.00   ,   20.00", "15.000000   ,   25.000000"}));
    EXPECT_EQ(seen[4], (std::vector<std::string>{"1.00   ,   2.00", "15.000000   ,   25.000000"}));
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Must highlight a row for insert", "Nothing selected"}));
    std::vector<std::string> vertices{"kept"};
    dlg.GetVertices(vertices);
    EXPECT_EQ(vertices, (std::vector<std::string>{"kept", "1.00   ,   2.00", "15.000000   ,   25.000000"}));
    EXPECT_TRUE(dlg.GetModifyVertices());
}

TEST(VerticesBuilder, ModesAndFormatsConvertTheListAndAcceptGivesGridXY)
{
    kvui::MessageCapture boxes;
    VB dlg;
    dlg.SetProjection(130); // UTM zone 30 on Clarke 1866
    dlg.SetImperialUnit(false);
    dlg.SetModifyMode(true);
    // cs2cs +proj=latlong +ellps=clrk66 +to +proj=utm +zone=30 +ellps=clrk66
    // of (29.5 N, 0.5 W) and (28 N, 3 W).
    dlg.SetVertices({"742363.4700 , 3265810.1567", "500000.0 ; 3097030.6897"});
    std::vector<std::string> decimal, dms, backToDecimal, xy, lonDegreeBoxes;
    const int result = dlgtest::Run<VB>(dlg, [&](VB& d) {
        EXPECT_EQ(ListTexts(d).size(), 2u);
        PressButton(d, VB::IDC_LL_MODE);
        decimal = ListTexts(d);
        PressButton(d, VB::IDC_DMS);
        dms = ListTexts(d);
        SelectRow(d, 0);
        lonDegreeBoxes = {d.GetDlgItemText(VB::IDC_LAT_DEG), d.GetDlgItemText(VB::IDC_LON_DEG),
                          d.GetDlgItemText(VB::IDC_LON_MIN)};
        PressButton(d, VB::IDC_DEGDEG);
        backToDecimal = ListTexts(d);
        PressButton(d, VB::IDC_ACCEPT);
    });
    EXPECT_EQ(result, kvui::IDOK);
    EXPECT_EQ(decimal, (std::vector<std::string>{"29.500000 , -0.500000", "28.000000 , -3.000000"}));
    EXPECT_EQ(dms, (std::vector<std::string>{"29 30 0.000000 , -0 30 0.000000", "28 0 0.000000 , -3 0 0.000000"}));
    EXPECT_EQ(lonDegreeBoxes, (std::vector<std::string>{"29", "-0", "30"}));
    EXPECT_EQ(backToDecimal, decimal);
    dlg.GetVertices(xy);
    ASSERT_EQ(xy.size(), 2u);
    std::istringstream first(xy[0]);
    double x = 0, y = 0;
    char comma = 0;
    first >> x >> comma >> y;
    EXPECT_NEAR(x, 742363.4700, 0.01);
    EXPECT_NEAR(y, 3265810.1567, 0.01);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(VerticesBuilder, AcceptStaysOpenOnAnEntryThatGivesNoVertex)
{
    kvui::MessageCapture boxes;
    TempFolder folder;
    const fs::path file = folder.Path() / "lines.txt";
    std::ofstream(file, std::ios::binary) << "29.5 , -90.5\n95.0 , -90.0\n28.0 , -91.0\n";
    CKvMisc::S_SetImportFilePath(folder.Path().string() + "/");
    VB dlg;
    bool open = false;
    int selected = -1;
    QString openedIn;
    const int result = dlgtest::Run<VB>(dlg, [&](VB& d) {
        PressButton(d, VB::IDC_LL_MODE);
        AnswerFileDialog(QString::fromStdString(file.string()), &openedIn);
        PressButton(d, VB::IDC_LOAD);
        PressButton(d, VB::IDC_ACCEPT);
        open = d.isVisible();
        selected = d.Item<QListWidget>(VB::IDC_LIST)->currentRow();
        d.EndDialog(kvui::IDCANCEL);
    });
    EXPECT_EQ(result, kvui::IDCANCEL);
    EXPECT_EQ(openedIn.toStdString(), folder.Path().string());
    EXPECT_TRUE(open);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Lat 95.000000 is out of range [-90.00..+90.00]"});
    std::vector<std::string> none;
    dlg.GetVertices(none);
    EXPECT_TRUE(none.empty());
}

TEST(VerticesBuilder, LoadReadsEveryLineAndSaveWritesCrLfThroughATemporary)
{
    kvui::MessageCapture boxes;
    TempFolder folder;
    const fs::path in = folder.Path() / "in.txt";
    std::ofstream(in, std::ios::binary) << "1 , 2\n3 , 4\r\n1 , 2\r5\t6";
    CKvMisc::S_SetImportFilePath(folder.Path().string() + "/");
    VB dlg;
    std::vector<std::string> loaded;
    const fs::path out = folder.Path() / "out";
    const fs::path blocked = folder.Path() / "no such folder" / "x.txt";
    dlgtest::Run<VB>(dlg, [&](VB& d) {
        AnswerFileDialog(QString::fromStdString(in.string()));
        PressButton(d, VB::IDC_LOAD);
        loaded = ListTexts(d);
        AnswerFileDialog(QString::fromStdString(out.string()));
        PressButton(d, VB::IDC_SAVE);
        AnswerFileDialog(QString::fromStdString(blocked.string()));
        PressButton(d, VB::IDC_SAVE);
        d.EndDialog(kvui::IDCANCEL);
    });
    EXPECT_EQ(loaded, (std::vector<std::string>{"1 , 2", "3 , 4", "5 , 6"}));
    EXPECT_EQ(ReadFile(folder.Path() / "out.txt"), "1 , 2\r\n3 , 4\r\n5 , 6\r\n");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("Can't write to the file " + blocked.string(), 0), 0u) << boxes.Texts()[0];
    EXPECT_FALSE(fs::exists(blocked));
}

TEST(VerticesBuilder, EnterWalksThroughTheXYEditsAndAdds)
{
    kvui::MessageCapture boxes;
    VertexBuilder dlg;
    std::vector<std::string> texts;
    bool yFocused = false;
    dlgtest::Run<VertexBuilder>(dlg, [&](VertexBuilder& d) {
        d.activateWindow();
        TypeXY(d, "5", "6");
        d.GetDlgItem(VB::IDC_X)->setFocus();
        d.OnOK();
        yFocused = d.focusWidget() == d.GetDlgItem(VB::IDC_Y);
        d.GetDlgItem(VB::IDC_Y)->setFocus();
        d.OnOK();
        texts = ListTexts(d);
        // A text that is no number is refused with the framework's message.
        d.SetDlgItemText(VB::IDC_X, "5x");
        d.OnOK();
        d.EndDialog(kvui::IDCANCEL);
    });
    EXPECT_TRUE(yFocused);
    EXPECT_EQ(texts, std::vector<std::string>{"5.00   ,   6.00"});
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter a number."});
}

TEST(VerticesBuilder, LeavingTheDegreeBoxesFollowsTheFormatAndAdds)
{
    kvui::MessageCapture boxes;
    VertexBuilder dlg;
    std::vector<std::string> texts;
    std::string latitude;
    bool degDegChecked = false, dmsChecked = true, minutesEnabled = true;
    dlgtest::Run<VertexBuilder>(dlg, [&](VertexBuilder& d) {
        QApplication::setActiveWindow(&d);
        PressButton(d, VB::IDC_LL_MODE);
        // In decimal format a whole latitude becomes "29.00" on leaving its
        // box and the list goes over to DMS while "Deg.Deg" stays checked.
        d.GetDlgItem(VB::IDC_LAT_DEG)->setFocus();
        d.SetDlgItemText(VB::IDC_LAT_DEG, "29");
        d.GetDlgItem(VB::IDC_LON_DEG)->setFocus();
        QCoreApplication::processEvents();
        latitude = d.GetDlgItemText(VB::IDC_LAT_DEG);
        degDegChecked = d.IsDlgButtonChecked(VB::IDC_DEGDEG);
        dmsChecked = d.IsDlgButtonChecked(VB::IDC_DMS);
        minutesEnabled = d.GetDlgItem(VB::IDC_LAT_MIN)->isEnabled();
        // Enter in the longitude degrees adds the vertex.
        d.SetDlgItemText(VB::IDC_LON_DEG, "-90.5");
        d.OnOK();
        texts = ListTexts(d);
        d.EndDialog(kvui::IDCANCEL);
    });
    EXPECT_EQ(latitude, "29.00");
    EXPECT_TRUE(degDegChecked);
    EXPECT_FALSE(dmsChecked);
    EXPECT_TRUE(minutesEnabled); // the list went over to degrees, minutes and seconds
    EXPECT_EQ(texts, std::vector<std::string>{"29.000000 ,   -90.500000"});
    EXPECT_TRUE(boxes.Texts().empty());
}

} // namespace
