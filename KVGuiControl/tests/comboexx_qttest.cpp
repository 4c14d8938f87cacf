// The type-ahead combo: completion while typing, no completion after
// Backspace, the caret kept when editing inside the text, the colours it
// paints with, and which notifications reach a database combo's reaction
// (a box shown over the window is no focus loss).
#include "KvComboBoxExx.h"
#include "dialogs_support.h"

#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Combo
{
    Combo()
    {
        kvui::TestApplication();
        combo.addItem("Abbeville");
        combo.addItem("Acadia");
        combo.setCurrentIndex(-1);
    }
    void Key(int key, const QString& text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&combo, &press);
    }
    QString Selected() const { return combo.lineEdit()->selectedText(); }
    CComboBoxExx combo;
};

class Recorder : public CKvDbComboBox
{
public:
    void V_InitializeCombo() override {}
    void V_SelChanged(bool force) override { calls.push_back(force); }
    std::vector<bool> calls;
};

} // namespace

TEST(CComboBoxExx, TypingCompletesFromTheListAndKeepsUnmatchedText)
{
    Combo c;
    dlgtest::Type(&c.combo, "a");
    EXPECT_EQ(c.combo.currentText(), "Abbeville");
    EXPECT_EQ(c.Selected(), "bbeville");
    dlgtest::Type(&c.combo, "b");
    EXPECT_EQ(c.combo.currentText(), "Abbeville");
    EXPECT_EQ(c.Selected(), "beville") << "the last seven letters";
    EXPECT_EQ(c.combo.currentIndex(), 0);

    dlgtest::Type(&c.combo, "x");
    EXPECT_EQ(c.combo.currentText(), "Abx") << "no entry begins with it";
    EXPECT_EQ(c.Selected(), "");
    EXPECT_EQ(c.combo.lineEdit()->cursorPosition(), 3);
    EXPECT_EQ(c.combo.currentIndex(), -1);
}

TEST(CComboBoxExx, BackspaceAndDeleteDoNotComplete)
{
    Combo c;
    dlgtest::Type(&c.combo, "ab");
    ASSERT_EQ(c.Selected(), "beville");
    c.Key(Qt::Key_Backspace);
    EXPECT_EQ(c.combo.currentText(), "Ab") << "the completed tail can be deleted";
    EXPECT_EQ(c.combo.currentIndex(), -1);

    c.combo.lineEdit()->setText("Acadiax");
    c.combo.lineEdit()->setCursorPosition(6);
    c.Key(Qt::Key_Delete);
    EXPECT_EQ(c.combo.currentText(), "Acadia");
    EXPECT_EQ(c.combo.lineEdit()->cursorPosition(), 6);
    EXPECT_EQ(c.combo.currentIndex(), -1) << "not completed, so no entry is chosen";
}

TEST(CComboBoxExx, EditingInsideTheTextKeepsTheCaret)
{
    Combo c;
    c.combo.lineEdit()->setText("Acdia");
    c.combo.lineEdit()->setCursorPosition(2);
    dlgtest::Type(&c.combo, "a");
    EXPECT_EQ(c.combo.currentText(), "Acadia");
    EXPECT_EQ(c.combo.currentIndex(), 1);
    EXPECT_EQ(c.combo.lineEdit()->cursorPosition(), 3);
    EXPECT_EQ(c.Selected(), "");
}

TEST(CComboBoxExx, DisabledComboPaintsButtonFaceAndGreyText)
{
    Combo c;
    const QColor yellow(255, 255, 0), blue(0, 0, 255);
    c.combo.SetBkColor(yellow, true);
    c.combo.SetTextColor(blue, false);
    EXPECT_EQ(c.combo.PaintedBkColor(), yellow);
    EXPECT_EQ(c.combo.PaintedTextColor(), blue);
    EXPECT_EQ(c.combo.lineEdit()->palette().color(QPalette::Base), yellow);

    c.combo.setEnabled(false);
    EXPECT_EQ(c.combo.PaintedBkColor(), QApplication::palette().color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(c.combo.PaintedTextColor(), QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    c.combo.setEnabled(true);
    EXPECT_EQ(c.combo.PaintedBkColor(), yellow) << "enabled again shows the set colours";
    EXPECT_EQ(c.combo.GetBkColor(), yellow);
}

TEST(CKvDbComboBox, SelectionAndFocusLossForceTheReactionEditsDoNot)
{
    kvui::TestApplication();
    Recorder r;
    r.addItem("EI");
    r.setCurrentIndex(-1);
    r.calls.clear();
    emit r.activated(0);
    EXPECT_EQ(r.calls, std::vector<bool>({true}));

    r.calls.clear();
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&r, &out);
    EXPECT_EQ(r.calls, std::vector<bool>({true}));

    r.calls.clear();
    r.lineEdit()->setText("S");
    EXPECT_EQ(r.calls, std::vector<bool>({false}));

    r.calls.clear();
    emit r.dropDown();
    EXPECT_TRUE(r.calls.empty()) << "other notifications only route";
}

// A box shown over the window takes the focus for a while: the box is not
// left, and no look-up runs (its failure would show over the box); the
// focus leaving for another window or widget still takes what was typed.
TEST(CKvDbComboBox, ABoxShownOverTheWindowIsNoFocusLoss)
{
    kvui::TestApplication();
    Recorder r;
    const auto lose = [&r](Qt::FocusReason reason) {
        r.calls.clear();
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&r, &out);
        return r.calls;
    };
    EXPECT_EQ(lose(Qt::ActiveWindowFocusReason), std::vector<bool>({true})) << "another window activated";
    {
        QDialog box;
        box.setModal(true);
        box.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &box);
        EXPECT_TRUE(lose(Qt::ActiveWindowFocusReason).empty()) << "the box over the window";
        EXPECT_EQ(lose(Qt::TabFocusReason), std::vector<bool>({true})) << "the focus moved on in the window";
    }
    EXPECT_EQ(lose(Qt::ActiveWindowFocusReason), std::vector<bool>({true})) << "the box gone";
}
