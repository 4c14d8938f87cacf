// A layer sheet in the layer framework's post dialog: the dialog gives the
// sheet its working copy and the first post, embeds it, and switches posts;
// pages the user never opened keep their posts; OK hands back only what the
// pages changed, Cancel (or Escape inside a page) nothing.
#include "KvLayerPostDlg.h"
#include "KvSettings.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <memory>
#include <set>
#include <sstream>

using namespace sheettest;

namespace {

class SheetInPostDialog : public ::testing::Test
{
protected:
    SheetInPostDialog()
    {
        store.SetVecString("POST_LIST", {"Post#1", "Post#2"});
        store.SetInteger("Post#1\\COLOR", 5);
        store.SetString("Post#1\\LABEL", "North");
        store.SetBoolean("Post#1\\SHOW", true);
        store.SetInteger("Post#2\\COLOR", 9);
        store.SetString("Post#2\\LABEL", "South");
        store.SetBoolean("Post#2\\SHOW", false);
        store.SetLayerID(L_WELLS);
    }
    std::unique_ptr<CKvLayerPostDlg> Open()
    {
        auto dialog = std::make_unique<CKvLayerPostDlg>(&sheet, &store, L_WELLS, nullptr, nullptr);
        dialog->show();
        return dialog;
    }
    static void Select(CKvLayerPostDlg& dialog, int row)
    {
        dialog.Item<QListWidget>(CKvLayerPostDlg::IDC_POST_LIST)->setCurrentRow(row);
    }

    QApplication& app = kvui::TestApplication(); // before the sheet
    CKvSettings store;
    TwoPageSheet sheet;
};

} // namespace

TEST_F(SheetInPostDialog, TheDialogEmbedsTheSheetSwitchesPostsAndOKReturnsOnlyThePagesChanges)
{
    const std::set<std::string> before = StoreLines(store);
    auto dialog = Open();
    EXPECT_EQ(sheet.GetSettingsPtr(), &dialog->GetWorkingSettings());
    EXPECT_EQ(sheet.GetPost(), "Post#1");
    EXPECT_TRUE(sheet.IsEmbedded());
    EXPECT_EQ(sheet.parentWidget(), dialog.get());
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "5");
    EXPECT_FALSE(sheet.label->isVisible());
    EXPECT_EQ(sheet.label->GetDlgItemText(IDC_LABEL), "North");

    sheet.color->SetDlgItemText(IDC_COLOR, "7");
    Select(*dialog, 1);
    EXPECT_EQ(sheet.GetPost(), "Post#2");
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "9");
    EXPECT_EQ(sheet.label->GetDlgItemText(IDC_LABEL), "South");
    int color = 0;
    ASSERT_TRUE(dialog->GetWorkingSettings().GetInteger("Post#1\\COLOR", color));
    EXPECT_EQ(color, 7);

    sheet.label->SetDlgItemText(IDC_LABEL, "East");
    // the caller's store changes only on OK
    EXPECT_EQ(StoreLines(store), before);
    dialog->SendCommand(CKvLayerPostDlg::IDC_OK);
    std::set<std::string> changed;
    for (const std::string& line : StoreLines(store))
        if (!before.count(line))
            changed.insert(line);
    EXPECT_EQ(changed, (std::set<std::string>{"0 Post#1\\COLOR 7", "2 Post#2\\LABEL East"}));
}

TEST_F(SheetInPostDialog, EscapeInsideAPageCancelsTheDialogAndTheStoreKeepsItsValues)
{
    const std::uint64_t revision = store.GetRevision();
    const std::set<std::string> before = StoreLines(store);
    CKvLayerPostDlg dialog(&sheet, &store, L_WELLS, nullptr, nullptr);
    QTimer::singleShot(0, [&] {
        sheet.color->SetDlgItemText(IDC_COLOR, "8");
        auto* edit = sheet.color->Item<QLineEdit>(IDC_COLOR);
        ASSERT_NE(edit, nullptr);
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(edit, &esc);
    });
    EXPECT_EQ(dialog.DoModal(), kvui::IDCANCEL);
    EXPECT_EQ(store.GetRevision(), revision);
    EXPECT_EQ(StoreLines(store), before);
}
