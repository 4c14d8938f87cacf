// The sheet and page base on Qt's offscreen platform: a host gives the sheet
// a store and a post and switches posts; pages load and save under the post;
// a page never shown does not write over it; embedded and modal use; Cancel
// writes nothing; a save rewrites only the page's keys (a diff of the store
// written out as a settings file).
#include "KvColorButton.h"
#include "KvGuiPropertyPage.h"
#include "KvGuiPropertySheet.h"
#include "KvSettings.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <set>
#include <sstream>

using namespace kvui;
using namespace sheettest;

namespace {

DialogResource HostResource()
{
    DialogResource r;
    r.id = 800;
    r.caption = "Posts";
    r.cx = 220;
    r.cy = 120;
    r.controls = {{IDC_FRAME, Kind::Frame, "", 5, 5, 200, 100, 0}};
    return r;
}

// The sheet belongs to the test, not to the host it is placed in: it leaves
// the host before the host goes, as the post dialog lets it go.
struct LeaveHost {
    QWidget* sheet;
    ~LeaveHost() { sheet->setParent(nullptr); }
};

std::string LineOf(const std::set<std::string>& lines, const std::string& key)
{
    for (const std::string& line : lines)
        if (line.find(key) != std::string::npos)
            return line;
    return std::string();
}

class GuiPropertySheet : public ::testing::Test
{
protected:
    GuiPropertySheet()
    {
        store.SetInteger("Post#1\\COLOR", 5);
        store.SetString("Post#1\\LABEL", "North");
        store.SetBoolean("Post#1\\SHOW", true);
        store.SetInteger("Post#2\\COLOR", 9);
        store.SetString("Post#2\\LABEL", "South");
        store.SetBoolean("Post#2\\SHOW", false);
        store.SetString("Post#1\\POST_DESC", "First");
        store.SetInteger("MAP_SCALE", 4000);
        sheet.SetSettings(&store);
        sheet.SetPost("Post#1");
    }

    // The host's switch of posts.
    void Switch(const std::string& post)
    {
        sheet.SaveData();
        sheet.SetPost(post);
        sheet.RefreshData();
    }

    QApplication& app = TestApplication(); // before the sheet
    CKvSettings store;
    TwoPageSheet sheet;
};

} // namespace

TEST_F(GuiPropertySheet, AHostEmbedsTheSheetAndPagesLoadAndSaveUnderThePostItSwitchesTo)
{
    KvDialog host(HostResource());
    LeaveHost leave{&sheet};
    QWidget* widget = sheet.GetWidget();
    ASSERT_EQ(widget, &sheet);
    host.Place(IDC_FRAME, widget);
    host.show();
    widget->show();
    sheet.RefreshData();
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "5");
    // the second page was never shown, yet it shows the post
    EXPECT_FALSE(sheet.label->isVisible());
    EXPECT_EQ(sheet.label->GetDlgItemText(IDC_LABEL), "North");
    EXPECT_TRUE(sheet.label->IsDlgButtonChecked(IDC_SHOW));

    sheet.color->SetDlgItemText(IDC_COLOR, "7");
    Switch("Post#2");
    int color = 0;
    ASSERT_TRUE(store.GetInteger("Post#1\\COLOR", color));
    EXPECT_EQ(color, 7);
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "9");
    EXPECT_EQ(sheet.label->GetDlgItemText(IDC_LABEL), "South");
    EXPECT_FALSE(sheet.label->IsDlgButtonChecked(IDC_SHOW));

    sheet.label->SetDlgItemText(IDC_LABEL, "East");
    sheet.label->CheckDlgButton(IDC_SHOW, true);
    Switch("Post#1");
    std::string label;
    bool show = false;
    ASSERT_TRUE(store.GetString("Post#2\\LABEL", label));
    ASSERT_TRUE(store.GetBoolean("Post#2\\SHOW", show));
    EXPECT_EQ(label, "East");
    EXPECT_TRUE(show);
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "7");
    EXPECT_EQ(sheet.label->GetDlgItemText(IDC_LABEL), "North");
    EXPECT_EQ(sheet.color->GetPost(), "Post#1");
    EXPECT_EQ(sheet.label->GetSettings(), &store);
}

TEST_F(GuiPropertySheet, PagesNeverShownDoNotWriteOverThePost)
{
    // saved before anything was shown (a modal sheet after OK, an embedded
    // sheet whose host saves at once), and with only the first page shown
    const std::set<std::string> before = StoreLines(store);
    sheet.SaveData();
    EXPECT_EQ(StoreLines(store), before);
    TwoPageSheet second;
    second.SetSettings(&store);
    second.SetPost("Post#2");
    second.SaveData();
    EXPECT_EQ(StoreLines(store), before);

    TwoPageSheet shown;
    shown.SetSettings(&store);
    shown.SetPost("Post#1");
    shown.show();
    EXPECT_TRUE(shown.color->IsInitialised());
    EXPECT_FALSE(shown.label->IsInitialised());
    shown.SaveData();
    EXPECT_EQ(StoreLines(store), before);
    // each page loaded once when initialised, not again for the save
    EXPECT_EQ(shown.color->refreshes, 1);
}

TEST_F(GuiPropertySheet, ASaveRewritesOnlyTheKeysOfTheChangedPage)
{
    sheet.RefreshData();
    const std::set<std::string> before = StoreLines(store);
    sheet.color->SetDlgItemText(IDC_COLOR, "12");
    sheet.SaveData();
    const std::set<std::string> after = StoreLines(store);
    const std::vector<std::string> gone = Minus(before, after);
    const std::vector<std::string> added = Minus(after, before);
    ASSERT_EQ(gone.size(), 1u);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(gone[0], LineOf(before, "Post#1\\COLOR"));
    EXPECT_EQ(added[0], LineOf(after, "Post#1\\COLOR"));
    EXPECT_NE(added[0].find("12"), std::string::npos);
}

TEST_F(GuiPropertySheet, SetPostAloneReloadsNothingAndASheetWithoutPagesTouchesNothing)
{
    sheet.RefreshData();
    sheet.color->SetDlgItemText(IDC_COLOR, "3");
    sheet.SetPost("Post#2");
    EXPECT_EQ(sheet.GetPost(), "Post#2");
    EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "3");

    CKvGuiPropertySheet empty(nullptr);
    empty.SetSettings(&store);
    empty.SetPost("Post#1");
    const std::uint64_t revision = store.GetRevision();
    empty.SaveData();
    empty.RefreshData();
    EXPECT_EQ(store.GetRevision(), revision);
}

TEST_F(GuiPropertySheet, ModalCancelWritesNothingAndOKLetsTheHostSave)
{
    const std::set<std::string> before = StoreLines(store);
    const std::uint64_t revision = store.GetRevision();
    EXPECT_FALSE(sheet.IsEmbedded());
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(sheet.color->GetDlgItemText(IDC_COLOR), "5");
        sheet.color->SetDlgItemText(IDC_COLOR, "8");
        sheet.PressCancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(store.GetRevision(), revision);
    EXPECT_EQ(StoreLines(store), before);

    QTimer::singleShot(0, [&] {
        sheet.color->SetDlgItemText(IDC_COLOR, "8");
        sheet.PressOK();
    });
    ASSERT_EQ(sheet.DoModal(), IDOK);
    sheet.SaveData();
    const std::vector<std::string> added = Minus(StoreLines(store), before);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0], LineOf(StoreLines(store), "Post#1\\COLOR"));
}

TEST_F(GuiPropertySheet, EmbeddedTheSheetHasNoButtonsAndItsCancelIsTheHostsCancel)
{
    KvDialog host(HostResource());
    LeaveHost leave{&sheet};
    host.Place(IDC_FRAME, sheet.GetWidget());
    EXPECT_TRUE(sheet.IsEmbedded());
    const std::uint64_t revision = store.GetRevision();
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_FALSE(sheet.findChild<QWidget*>("IDOK")->isVisible());
        sheet.color->SetDlgItemText(IDC_COLOR, "8");
        sheet.PressCancel();
    });
    EXPECT_EQ(host.DoModal(), IDCANCEL);
    EXPECT_EQ(store.GetRevision(), revision);
}

TEST(GuiPropertyPageHelpers, OutsideASheetAPageHasNoStoreAndNoPost)
{
    TestApplication();
    CKvGuiPropertyPage page;
    EXPECT_EQ(page.ResourceId(), 102);
    EXPECT_EQ(page.windowTitle().toStdString(), "Property Page");
    EXPECT_EQ(page.GetSettings(), nullptr);
    EXPECT_EQ(page.GetPost(), "");
    page.SaveSheetData();
}

TEST(GuiPropertyPageHelpers, FontUsedAboveZeroTurnsTheWeightButtonIntoAStyleButton)
{
    TestApplication();
    struct Case {
        bool present;
        int value;
        E_DIALOG_TYPE expected;
    };
    const Case cases[] = {{false, 0, DLG_LINE_WIDTH},
                          {true, 0, DLG_LINE_WIDTH},
                          {true, -1, DLG_LINE_WIDTH},
                          {true, 1, DLG_TEXT_STYLE},
                          {true, 3, DLG_TEXT_STYLE}};
    for (const Case& c : cases) {
        CKvSettings store;
        if (c.present)
            store.SetInteger("FONT_USED", c.value);
        store.SetInteger("Post#1\\FONT_USED", 1); // only the layer-wide key counts
        CKvGuiPropertySheet sheet(nullptr);
        auto* page = new CKvGuiPropertyPage;
        sheet.AddPage(page);
        sheet.SetSettings(&store);
        sheet.SetPost("Post#1");
        CColorButton button;
        button.SetDlgType(DLG_LINE_WIDTH);
        page->ApplyFontUsed(&button);
        EXPECT_EQ(button.GetDlgType(), c.expected) << c.present << " " << c.value;
    }
}

TEST(GuiPropertyPageHelpers, OnlyClicksAndListNotificationsAreRouted)
{
    for (int code : {0, 1, 2, 3, 5, 7, 8})
        EXPECT_TRUE(IsValidAction(code)) << code;
    for (int code : {4, 6, 9, -1, 0x300, 0x400})
        EXPECT_FALSE(IsValidAction(code)) << code;
}
