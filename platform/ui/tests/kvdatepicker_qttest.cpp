// The date picker of the resource tables: its "none" box, the display
// format in the picker codes, and which changes reach the dialog.
#include "kvcontrols.h"
#include "kvdialog.h"

#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>

using namespace kvui;

namespace {

// Two pickers, 700 and 701.
const DialogResource& Pickers()
{
    static const DialogResource r{600, "Dates", "MS Sans Serif", 8, 200, 60, st::ModalFrame,
                                  {{700, Kind::DatePicker, "", 7, 7, 80, 12, 0},
                                   {701, Kind::DatePicker, "", 100, 7, 80, 12, 0}}};
    return r;
}

TEST(KvDatePicker, HoldsADateOrNone)
{
    TestApplication();
    KvDialog dlg(Pickers());
    auto* picker = dlg.Item<KvDatePicker>(700);
    ASSERT_NE(picker, nullptr);
    // a new picker holds no date
    EXPECT_FALSE(picker->HasDate());
    EXPECT_TRUE(picker->GetDate().isNull());
    EXPECT_EQ(dlg.GetDlgItemText(700), "");

    picker->SetDate(QDate(2001, 3, 5));
    EXPECT_TRUE(picker->HasDate());
    EXPECT_EQ(picker->GetDate(), QDate(2001, 3, 5));
    EXPECT_EQ(dlg.GetDlgItemText(700), "03/05/2001");
    EXPECT_TRUE(picker->DateEdit()->isEnabled());

    // none keeps the date shown, greyed
    picker->SetDate(QDate());
    EXPECT_FALSE(picker->HasDate());
    EXPECT_FALSE(picker->DateEdit()->isEnabled());
    EXPECT_EQ(picker->DateEdit()->date(), QDate(2001, 3, 5));
    EXPECT_EQ(dlg.GetDlgItemText(700), "");
}

TEST(KvDatePicker, DisplayFormatTakesThePickerCodes)
{
    TestApplication();
    KvDialog dlg(Pickers());
    auto* picker = dlg.Item<KvDatePicker>(700);
    picker->SetDate(QDate(2002, 2, 1));
    const struct
    {
        const char* format;
        QString shown;
    } cases[] = {{"dd/MM/yyyy", "01/02/2002"},
                 {"yyyy-MM-dd", "2002-02-01"},
                 {"dd MMM yyyy", "01 " + QLocale().monthName(2, QLocale::ShortFormat) + " 2002"}};
    for (const auto& c : cases) {
        picker->SetFormat(c.format);
        EXPECT_EQ(picker->Format(), c.format);
        EXPECT_EQ(QString::fromStdString(dlg.GetDlgItemText(700)), c.shown) << c.format;
        EXPECT_EQ(picker->GetDate(), QDate(2002, 2, 1));
    }
}

TEST(KvDatePicker, OnlyTheUsersChangesNotify)
{
    TestApplication();
    KvDialog dlg(Pickers());
    std::vector<std::pair<int, int>> seen;
    dlg.SetPreDispatchHook([&](int id, int code) {
        seen.emplace_back(id, code);
        return true;
    });
    int handled = 0;
    dlg.Connect(701, Notify::DateTimeChange, [&] { ++handled; });
    auto* from = dlg.Item<KvDatePicker>(700);
    auto* to = dlg.Item<KvDatePicker>(701);
    from->SetDate(QDate(2004, 3, 2));
    from->SetFormat("yyyy MMM dd");
    to->SetDate(QDate());
    EXPECT_TRUE(seen.empty());

    // the user ticks the box, edits the date, clears the box
    to->NoneBox()->click();
    EXPECT_TRUE(to->HasDate());
    to->DateEdit()->setDate(QDate(2004, 3, 7));
    to->NoneBox()->click();
    EXPECT_FALSE(to->HasDate());
    from->DateEdit()->setDate(QDate(2004, 2, 23));
    const std::vector<std::pair<int, int>> expected = {
        {701, nc::DateTimeChange}, {701, nc::DateTimeChange}, {701, nc::DateTimeChange}, {700, nc::DateTimeChange}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(handled, 3);
    EXPECT_EQ(nc::DateTimeChange, -759);
}

} // namespace
