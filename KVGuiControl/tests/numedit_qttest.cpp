// The number edit and its spin arrows: the print format of values against
// the C library's "%G" and "%.*f", validity codes, typing and leaving
// rules with their messages, and stepping.
#include "NumEdit.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

// What the number edit should show, by the C library in the "C" locale.
std::string ReferenceText(double value, int precision)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    char g[64], shown[64];
    std::snprintf(g, sizeof g, "%G", value);
    std::snprintf(shown, sizeof shown, "%.*f", std::strchr(g, '.') ? precision : 0, value);
    std::setlocale(LC_NUMERIC, saved.c_str());
    return shown;
}

void Key(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

} // namespace

TEST(CNumEdit, ShowsValuesAsPrintfDoes)
{
    kvui::TestApplication();
    const double values[] = {2.5,     3.0,      0.00001, 1000000.0, 1234567.5, -2.25, 0.1,  123456.7,
                             1e-7,    99.999,   4.0,     -0.5,      100000.0,  1e15,  0.125, 999999.5};
    for (int precision : {3, 2, 0, 5}) {
        CNumEdit edit;
        edit.SetRange(-1e20, 1e20);
        edit.SetPrecision(precision);
        for (double v : values) {
            ASSERT_EQ(edit.SetValue(v), 1);
            EXPECT_EQ(edit.text().toStdString(), ReferenceText(v, precision)) << v << " precision " << precision;
            std::string format;
            char expected[64];
            std::snprintf(expected, sizeof expected, "%%.%df", edit.text().contains('.') ? precision : 0);
            EXPECT_EQ(edit.ConstructFormat(format, v), expected) << v;
        }
    }
    CNumEdit edit;
    EXPECT_EQ(edit.FormatValue(2.5), "2.500") << "three decimals by default";
    EXPECT_EQ(edit.FormatValue(3.0), "3");
}

TEST(CNumEdit, SetValueRefusesValuesOutsideTheRange)
{
    kvui::TestApplication();
    CNumEdit edit;
    edit.setText("keep");
    EXPECT_EQ(edit.SetValue(1.0), 0) << "the default range is 0 to 0";
    EXPECT_EQ(edit.text(), "keep");
    EXPECT_EQ(edit.SetValue(0.0), 1);
    EXPECT_EQ(edit.text(), "0");

    edit.SetRange(-10, 10);
    edit.SetPrecision(2);
    edit.SetValue(-2.25);
    EXPECT_EQ(edit.text(), "-2.25");
    edit.SetValue(4.0);
    EXPECT_EQ(edit.text(), "4");
    edit.SetValue(10.0);
    EXPECT_EQ(edit.text(), "10") << "both ends are inside";
}

TEST(CNumEdit, ValidityCodes)
{
    kvui::TestApplication();
    CNumEdit edit;
    edit.SetRange(0, 100);
    const std::pair<const char*, int> cases[] = {
        {"12", 0},  {" 1.5e1 ", 0}, {".5", 0},  {"100", 0}, {"0", 0}, {"12abc", 2}, {"1,5", 2}, {"", 2},
        {"   ", 2}, {"abc", 2},     {"+", 3},   {"-", 3},   {"--", 2}, {"101", 1},  {"-1", 1},  {"1e3", 1}};
    for (const auto& [text, code] : cases)
        EXPECT_EQ(edit.IsValid(text), code) << '"' << text << '"';
    edit.setText("12abc");
    EXPECT_EQ(edit.GetValue(), 0.0) << "an invalid text reads as the minimum";
    edit.setText(" 42 ");
    EXPECT_EQ(edit.GetValue(), 42.0);
}

TEST(CNumEdit, TypingALetterBringsBackTheNumber)
{
    kvui::TestApplication();
    CNumEdit edit;
    edit.SetRange(0, 100);
    edit.Verbose(1);
    edit.setText("12");
    edit.setCursorPosition(2);
    kvui::MessageCapture boxes;
    Key(&edit, Qt::Key_A, "a");
    EXPECT_EQ(edit.text(), "12");
    EXPECT_EQ(edit.selectedText(), "12") << "the whole text is selected";
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Characters must be a number.\n");
    EXPECT_EQ(boxes.Messages()[0].type & KV_MB_ICONERROR, static_cast<unsigned>(KV_MB_ICONERROR));

    boxes.Clear();
    edit.setText("5");
    edit.setCursorPosition(1);
    Key(&edit, Qt::Key_Space, " ");
    EXPECT_EQ(edit.text(), "5") << "a space is swallowed";
    Key(&edit, Qt::Key_Minus, "-");
    EXPECT_EQ(edit.text(), "5");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Characters must be a number.\n"}));
}

TEST(CNumEdit, VerboseBoxesComeFromTheTextBeforeTheKey)
{
    kvui::TestApplication();
    CNumEdit edit;
    edit.SetRange(0, 100);
    edit.Verbose(1);
    kvui::MessageCapture boxes;
    Key(&edit, Qt::Key_Minus, "-");
    EXPECT_EQ(edit.text(), "-") << "a lone sign is unfinished input";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"Characters must be a number.\n"}))
        << "the empty field read before the key";
    boxes.Clear();
    Key(&edit, Qt::Key_5, "5");
    EXPECT_EQ(boxes.Count(), 0u) << "a lone sign shows no box";
    EXPECT_EQ(edit.text(), "-5");
}

TEST(CNumEdit, DigitsAreCheckedOnlyWhenLeaving)
{
    kvui::TestApplication();
    QWidget window;
    auto* edit = new CNumEdit(&window);
    auto* other = new QLineEdit(&window);
    edit->SetRange(0, 100);
    window.show();
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    edit->setText("99");
    edit->setCursorPosition(2);
    kvui::MessageCapture boxes;
    Key(edit, Qt::Key_9, "9");
    EXPECT_EQ(edit->text(), "999") << "digits are not validated while typing";
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>({"Value out of range\n\nThe field takes a number from 0 to 100."}));
    EXPECT_EQ(edit->text(), "99") << "the value before the typing is shown again";
    edit->clear();

    boxes.Clear();
    other->setFocus();
    QCoreApplication::processEvents();
    edit->setFocus();
    QCoreApplication::processEvents();
    other->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.Count(), 0u) << "an empty text is left without a message";
}

// A field left with a number outside its range names its label and its
// range, and shows again what it held before the typing (not emptied, so
// that OK keeps that value), whatever the typing was.
TEST(CNumEdit, LeavingOutOfRangeNamesTheFieldAndBringsBackItsValue)
{
    static const kvui::DialogResource resource{
        1, "Heights", "MS Sans Serif", 8, 200, 60, 0,
        {{kvui::IDC_STATIC, kvui::Kind::Static, "&Height (In.):", 5, 5, 50, 8, 0},
         {101, kvui::Kind::Edit, "", 60, 5, 40, 12, 0},
         {102, kvui::Kind::Edit, "", 60, 25, 40, 12, 0}}};
    const struct
    {
        const char* before;
        const char* typed;
        const char* shown;
    } cases[] = {{"0.1", "5", "0.1"}, {"", "4", ""}, {"2.5", "-1", "2.5"}, {"0.1", "7e", "0.1"}};
    for (const auto& c : cases) {
        kvui::KvDialog dialog(resource);
        auto* edit = new CNumEdit;
        dialog.Place(101, edit);
        edit->SetRange(0.01, 3.0);
        edit->setText(c.before);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        edit->setFocus();
        QCoreApplication::processEvents();
        edit->selectAll();
        kvui::MessageCapture boxes;
        for (const char* k = c.typed; *k; ++k)
            Key(edit, *k == '-' ? Qt::Key_Minus : *k == 'e' ? Qt::Key_E : Qt::Key_0 + (*k - '0'), QString(QChar(*k)));
        dialog.GetDlgItem(102)->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>({"Value out of range\n\nHeight (In.) takes a number from 0.01 to 3."}))
            << c.typed;
        EXPECT_EQ(edit->text().toStdString(), c.shown) << c.typed;
    }
}

// A read-only field (a read-out) takes no key at all; an empty field that
// gets a control key (Ctrl+A) stays empty rather than showing the range
// minimum.
TEST(CNumEdit, KeysLeaveAReadOnlyOrEmptyFieldAlone)
{
    kvui::TestApplication();
    for (bool readOnly : {true, false}) {
        CNumEdit edit;
        edit.SetRange(-90, 90);
        edit.setReadOnly(readOnly);
        kvui::MessageCapture boxes;
        QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QString(QChar(1)));
        QCoreApplication::sendEvent(&edit, &selectAll);
        EXPECT_EQ(edit.text(), "") << "read-only " << readOnly;
        Key(&edit, Qt::Key_Minus, "-");
        if (readOnly) {
            for (auto [key, text] : {std::pair{Qt::Key_2, "2"}, {Qt::Key_8, "8"}, {Qt::Key_X, "x"}})
                Key(&edit, key, text);
            EXPECT_EQ(edit.text(), "");
        } else {
            EXPECT_EQ(edit.text(), "-") << "a lone sign is unfinished input";
        }
        EXPECT_EQ(boxes.Count(), 0u);
    }
}

TEST(CNumSpinCtrl, ArrowsStepTheBuddyWithinItsRange)
{
    kvui::TestApplication();
    CNumEdit edit;
    CNumSpinCtrl spin;
    spin.SetBuddy(&edit);
    spin.SetRange(0, 10);
    spin.SetDelta(0.5);
    edit.SetPrecision(1);
    spin.SetPos(9.8);
    EXPECT_EQ(edit.text(), "9.8");
    spin.Step(1);
    EXPECT_EQ(edit.text(), "10") << "10.3 clamped";
    spin.Step(1);
    EXPECT_EQ(edit.text(), "10");
    spin.Step(-1);
    EXPECT_EQ(edit.text(), "9.5");
    EXPECT_DOUBLE_EQ(spin.GetPos(), 9.5);
    double lo = -1, hi = -1;
    spin.GetRange(lo, hi);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 10);

    edit.setText("abc");
    spin.Step(1);
    EXPECT_EQ(edit.text(), "0.5") << "bad text steps from the minimum";

    for (int i = 0; i < 1200; ++i)
        spin.Step(-1);
    spin.Step(1);
    EXPECT_EQ(edit.text(), "0.5") << "the arrows keep working after many clicks one way";
}

TEST(CNumSpinCtrl, WithoutABuddyNothingHappens)
{
    kvui::TestApplication();
    CNumSpinCtrl spin;
    spin.SetRange(0, 10);
    spin.SetPos(3.0);
    EXPECT_EQ(spin.GetPos(), 0.0);
    EXPECT_EQ(spin.GetDelta(), 0.0);
    double lo = 7, hi = 8;
    spin.GetRange(lo, hi);
    EXPECT_EQ(lo, 7);
    EXPECT_EQ(hi, 8);
    EXPECT_EQ(spin.GetBuddy(), nullptr);
}
