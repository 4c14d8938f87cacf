// The list control, tool bar, number-character edit, masked edit and
// self-painted label: items and states, selection walks, columns, checks,
// labels and the remembered visibility, typing rules and masks.
#include "InputValidationEdit.h"
#include "KvListCtrlEx.h"
#include "KvStatic.h"
#include "KvToolBar.h"
#include "MSMask.h"
#include "dialogs_support.h"
#include "kvinstall_env.h"

#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

void TypeKey(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

// A list with columns A, B, C and the rows "one" .. "five".
struct ListHost
{
    ListHost()
    {
        kvui::TestApplication();
        for (const char* heading : {"A", "B", "C"})
            list.InsertColumn(list.columnCount(), heading, LVCFMT_LEFT, 60);
        int i = 0;
        for (const char* text : {"one", "two", "three", "four", "five"}) {
            list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, text, 0, 0, 0, 101 + i);
            ++i;
        }
    }
    CListCtrlEx list;
};

} // namespace

TEST(CListCtrlEx, WalksTheSelectionInAscendingOrder)
{
    ListHost l;
    EXPECT_EQ(l.list.GetFirstSelectedItemPosition(), 0) << "nothing selected: no position";
    for (int i : {3, 1, 4})
        l.list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    int position = l.list.GetFirstSelectedItemPosition();
    EXPECT_EQ(position, 2);
    std::vector<int> walked;
    while (position)
        walked.push_back(l.list.GetNextSelectedItem(position));
    EXPECT_EQ(walked, std::vector<int>({1, 3, 4}));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(l.list.GetNextItem(1, LVNI_SELECTED), 3);
    EXPECT_EQ(l.list.GetNextItem(-1, LVNI_ALL), 0);
    EXPECT_EQ(l.list.GetNextItem(4, LVNI_ALL), -1);
    EXPECT_EQ(l.list.GetNextItem(2, LVNI_ABOVE), 1);
    EXPECT_EQ(l.list.GetItemState(3, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED);
}

TEST(CListCtrlEx, ItemsCellsAndSearch)
{
    ListHost l;
    EXPECT_EQ(l.list.AddItem(5, 0, "six"), 5) << "sub-item 0 adds a row";
    EXPECT_EQ(l.list.GetItemCount(), 6);
    EXPECT_EQ(l.list.AddItem(1, 2, "cell"), 1) << "other sub-items set a cell";
    EXPECT_EQ(l.list.GetItemCount(), 6);
    EXPECT_EQ(l.list.GetItemText(1, 2), "cell");
    EXPECT_EQ(l.list.GetItemText(1, 0), "two");
    char buffer[4];
    EXPECT_EQ(l.list.GetItemText(2, 0, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "thr");
    EXPECT_EQ(l.list.GetItemData(2), 103);

    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = 3;
    item.iSubItem = 0;
    ASSERT_EQ(l.list.GetItem(&item), 1);
    EXPECT_EQ(item.pszText, "four");
    EXPECT_EQ(item.lParam, 104);

    LVFINDINFO find;
    find.flags = LVFI_STRING;
    find.psz = "FOUR";
    EXPECT_EQ(l.list.FindItem(&find), 3) << "whole text, ignoring case";
    find.flags = LVFI_PARTIAL;
    find.psz = "t";
    EXPECT_EQ(l.list.FindItem(&find), 1);
    EXPECT_EQ(l.list.FindItem(&find, 2), -1) << "no wrap";
    find.flags = LVFI_PARTIAL | LVFI_WRAP;
    EXPECT_EQ(l.list.FindItem(&find, 2), 1);
    find.flags = LVFI_PARAM;
    find.lParam = 105;
    EXPECT_EQ(l.list.FindItem(&find), 4);
}

TEST(CListCtrlEx, ColumnsAndTheirOrder)
{
    kvui::TestApplication();
    CListCtrlEx list;
    EXPECT_EQ(list.InsertColumn(0, "Operator Name"), 0);
    const int expected = QFontMetrics(list.header()->font()).horizontalAdvance("Operator Name") + 15;
    EXPECT_EQ(list.columnWidth(0), expected) << "width -1: the heading's width plus 15";
    list.InsertColumn(1, "Code", LVCFMT_RIGHT, 40);
    LVCOLUMN column;
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    ASSERT_EQ(list.GetColumn(1, &column), 1);
    EXPECT_EQ(column.pszText, "Code");
    EXPECT_EQ(column.cx, 40);
    EXPECT_EQ(column.fmt, static_cast<int>(LVCFMT_RIGHT));

    list.InsertItem(0, "SHELL");
    list.SetItemText(0, 1, "1");
    list.InsertColumn(0, "First", LVCFMT_LEFT, 30);
    EXPECT_EQ(list.GetItemText(0, 1), "SHELL") << "cells move with their columns";
    EXPECT_EQ(list.GetItemText(0, 2), "1");

    const int order[] = {2, 0, 1};
    EXPECT_TRUE(list.SetColumnOrderArray(3, order));
    int read[3] = {};
    EXPECT_TRUE(list.GetColumnOrderArray(read));
    EXPECT_EQ(std::vector<int>(read, read + 3), std::vector<int>({2, 0, 1}));
    QRect cell;
    EXPECT_EQ(list.GetSubItemRect(0, 5, LVIR_BOUNDS, cell), 0);
    EXPECT_TRUE(cell.isNull()) << "set only on success";
    EXPECT_NE(list.GetHeaderCtrl(), nullptr);
}

TEST(CListCtrlEx, ChecksAreStateImages)
{
    ListHost l;
    EXPECT_EQ(l.list.GetCheck(0), -1) << "no state image";
    l.list.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(l.list.GetCheck(0), 0);
    EXPECT_TRUE(l.list.SetCheck(2, true));
    EXPECT_EQ(l.list.GetCheck(2), 1);
    EXPECT_EQ(l.list.topLevelItem(2)->checkState(0), Qt::Checked);
    l.list.topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(l.list.GetCheck(2), 0) << "ticked off by the user";
    EXPECT_EQ(l.list.SetExtendedStyle(0), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    EXPECT_EQ(l.list.SetHoverTime(400), 0xFFFFFFFFu);
    EXPECT_EQ(l.list.GetHoverTime(), 400u);
    EXPECT_EQ(l.list.SetSelectionMark(2), -1);
    EXPECT_EQ(l.list.GetSelectionMark(), 2);
    const QRect areas[] = {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)};
    l.list.SetWorkAreas(2, areas);
    EXPECT_EQ(l.list.GetNumberOfWorkAreas(), 2u);
    const QSize view = l.list.ApproximateViewRect();
    EXPECT_EQ(view.width(), 180) << "three columns of 60";
}

TEST(CKvToolBar, LabelsButtonSizesAndRememberedVisibility)
{
    kvui::TestApplication();
    kvtest::TempInstall install;
    QPixmap strip(48, 16);
    strip.fill(Qt::gray);
    const unsigned buttons[] = {100, 0, 101, 102};
    CKvToolBar bar;
    EXPECT_EQ(bar.CreateBar(nullptr, 59392, QPixmap(), buttons, 4, "Standard"), 0) << "no bitmap";
    ASSERT_EQ(bar.CreateBar(nullptr, 59392, strip, buttons, 4, "Standard"), 1);
    int commands = 0;
    QObject::connect(&bar, &CKvToolBar::Command, [&commands](int id) { commands += id; });
    bar.actions().at(3)->trigger();
    EXPECT_EQ(commands, 102);

    const char* const labels[] = {"Open", "", "Save a long label", "Print"};
    bar.SetLabel(4, buttons, labels, 0);
    EXPECT_EQ(bar.GetButtonSize(), QSize(23, 22)) << "without labels whatever they are";
    bar.SetLabel(4, buttons, labels, 1);
    EXPECT_GT(bar.GetButtonSize().width(), 23);

    bar.hide();
    EXPECT_TRUE(bar.SaveSettings("ToolBar"));
    std::string value;
    EXPECT_TRUE(kvreg::GetValue("SOFTWARE\\KORVANE\\TAMBRIN\\ToolBar-Summary", "Standard-Visible", value));
    EXPECT_EQ(value, "0");
    int visible = 5;
    EXPECT_FALSE(bar.LoadSettings("ToolBar", &visible));
    EXPECT_EQ(visible, 0);
    bar.show();
    bar.SaveSettings("ToolBar");
    bar.LoadSettings("ToolBar", &visible);
    EXPECT_EQ(visible, 1);
}

TEST(CInputValidationEdit, TakesTheCharactersOfASignedNumber)
{
    kvui::TestApplication();
    struct Case
    {
        QString keys, text;
    } cases[] = {
        {"-12.5", "-12.5"}, {".5", "5"}, {"1.2.3", "1.2.3"}, {"1-2", "12"}, {"+7x", "+7"}, {"a1e5", "15"},
    };
    for (const Case& c : cases) {
        CInputValidationEdit edit;
        for (QChar ch : c.keys)
            TypeKey(&edit, 0, QString(ch));
        EXPECT_EQ(edit.text(), c.text) << c.keys.toStdString();
    }
    CInputValidationEdit edit;
    edit.setText("12");
    edit.setCursorPosition(1);
    TypeKey(&edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit.text(), "2");
    TypeKey(&edit, 0, "-");
    EXPECT_EQ(edit.text(), "-2") << "a sign at the start";
}

TEST(CInputValidationEdit, LeavesReturnEscapeAndDeleteToTheEditAndItsDialog)
{
    kvui::TestApplication();
    // Qt gives these keys a text ("\r", "\x1b", "\x7f") that is no digit.
    struct Case
    {
        int key;
        QString text;
        int result; // of the dialog: accepted by its default button, rejected, or still open (-1)
    } cases[] = {{Qt::Key_Return, "\r", QDialog::Accepted},
                 {Qt::Key_Enter, "\r", QDialog::Accepted},
                 {Qt::Key_Escape, "\x1b", QDialog::Rejected},
                 {Qt::Key_Delete, "\x7f", -1}};
    for (const Case& c : cases) {
        QDialog dialog;
        auto* edit = new CInputValidationEdit(&dialog);
        auto* ok = new QPushButton("OK", &dialog);
        ok->move(0, 40);
        ok->setDefault(true);
        int clicks = 0;
        QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
            ++clicks;
            dialog.accept();
        });
        dialog.show();
        edit->setText("-12.5");
        edit->setCursorPosition(1);
        int result = -1;
        QObject::connect(&dialog, &QDialog::finished, [&](int r) { result = r; });
        TypeKey(edit, c.key, c.text);
        EXPECT_EQ(result, c.result) << c.key;
        EXPECT_EQ(clicks, c.result == QDialog::Accepted ? 1 : 0) << "the default button: " << c.key;
        EXPECT_EQ(edit->text(), c.key == Qt::Key_Delete ? "-2.5" : "-12.5") << c.key;
    }
}

TEST(CMSMask, MaskSyntaxAndTexts)
{
    kvui::TestApplication();
    const std::pair<const char*, const char*> masks[] = {
        {"(###) ###-####", "(999) 999-9999;_"},
        {"99/99/9999", "00/00/0000;_"},
        {">?\?-&&", ">AA-XX;_"},
        {"Aa\\#D", "Nn\\#\\D;_"},
        {"", ""},
    };
    for (const auto& [mask, qt] : masks)
        EXPECT_EQ(CMSMask::QtMask(mask, '_').toStdString(), qt) << mask;

    CMSMask edit;
    edit.SetMask("(###) ###-####");
    for (QChar ch : QString("555123"))
        TypeKey(&edit, 0, QString(ch));
    EXPECT_EQ(edit.GetText(), "(555) 123-____") << "with the prompts";
    edit.SetPromptInclude(false);
    EXPECT_EQ(edit.GetText(), "(555) 123-");
    EXPECT_EQ(edit.GetFormattedText(), "(555) 123-____");
    edit.SetPromptChar("*");
    EXPECT_EQ(edit.GetPromptChar(), "*");
    edit.SetClipMode(1);
    EXPECT_EQ(edit.GetClipMode(), 1);
    CMSMask free;
    free.SetMaxLength(20);
    EXPECT_EQ(free.GetMaxLength(), 20);
}

TEST(CKvStatic, PaintsItsTextInItsColour)
{
    kvui::TestApplication();
    CKvStatic label;
    label.resize(25, 25);
    label.SetColor(QColor(255, 0, 0));
    label.DrawLabel("88");
    QImage image(25, 25, QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    int red = 0, left = 25, right = -1;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100) {
                ++red;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(red, 0);
    EXPECT_EQ(label.text(), "88");
    EXPECT_LE(std::abs((left + right) / 2 - 12), 2) << "centred in the label";
}
