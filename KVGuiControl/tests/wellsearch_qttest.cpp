// The well-search dialog: the search string it composes in both modes, the
// entries it refuses, and the offered API numbers.
#include "KvGuiWellSearch.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using SearchDlg = CKvGuiWellSearch;

void ChooseAbe(SearchDlg& d)
{
    d.Item<QRadioButton>(SearchDlg::IDC_RADIO_ABE)->click();
}

} // namespace

TEST(CKvGuiWellSearch, SearchStringJoinsAreaBlockAndWell)
{
    struct Case
    {
        const char *area, *block, *well, *expected;
    } cases[] = {
        {"GC", "640", "A001", "GC#640#A001"},
        {"", "", "7", "_#_#7"},
        {"GC", "", "1", "GC#_#1"},
        {"EI", "123A", "001", "EI#123A#001"},
    };
    for (const Case& c : cases) {
        SearchDlg dlg;
        dlg.SearchByAPI(false);
        kvui::MessageCapture boxes;
        const int result = dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
            d.SetDlgItemText(SearchDlg::IDC_AREA, c.area);
            d.SetDlgItemText(SearchDlg::IDC_BLOCK, c.block);
            d.SetDlgItemText(SearchDlg::IDC_WELL_NUMBER, c.well);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(result, kvui::IDOK) << c.expected;
        EXPECT_TRUE(dlg.GetTermination());
        EXPECT_FALSE(dlg.IsSearchByAPI());
        EXPECT_EQ(dlg.GetSearchString(), c.expected);
        EXPECT_EQ(boxes.Count(), 0u);
    }
}

TEST(CKvGuiWellSearch, ApiModeOffersEachNumberOnceAndReturnsTheChosenOne)
{
    SearchDlg dlg;
    for (const char* api : {"608164001300", "177094000100", "608164001300"})
        dlg.AddApiNum(api);
    QStringList offered;
    bool areaEnabled = true;
    dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
        auto* combo = d.Item<QComboBox>(SearchDlg::IDC_API_NUMBER);
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        areaEnabled = d.GetDlgItem(SearchDlg::IDC_AREA)->isEnabled();
        combo->setCurrentIndex(1);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(offered, QStringList({"177094000100", "608164001300"}));
    EXPECT_FALSE(areaEnabled) << "the other mode's controls are disabled";
    EXPECT_TRUE(dlg.GetTermination());
    EXPECT_TRUE(dlg.IsSearchByAPI());
    EXPECT_EQ(dlg.GetSearchString(), "608164001300");
}

TEST(CKvGuiWellSearch, RefusedEntriesKeepTheDialogOpen)
{
    struct Case
    {
        bool api;
        const char *area, *block, *well, *message;
    } cases[] = {
        {true, "", "", "", "Invalid! Please enter a valid API number.\n If you do not want to search, please click Cancel!"},
        {false, "GC", "640", "", "Invalid! Please enter a valid Well number.\n If you do not want to search, please click Cancel!"},
        {false, "", "640", "1", "Invalid! Please specify the area associating with this block!"},
    };
    for (const Case& c : cases) {
        SearchDlg dlg;
        dlg.SearchByAPI(c.api);
        kvui::MessageCapture boxes;
        bool stillOpen = false;
        const int result = dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
            d.SetDlgItemText(SearchDlg::IDC_AREA, c.area);
            d.SetDlgItemText(SearchDlg::IDC_BLOCK, c.block);
            d.SetDlgItemText(SearchDlg::IDC_WELL_NUMBER, c.well);
            dlgtest::Click(d, kvui::IDOK);
            stillOpen = d.isVisible();
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_TRUE(stillOpen) << c.message;
        EXPECT_EQ(result, kvui::IDCANCEL);
        EXPECT_FALSE(dlg.GetTermination());
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Texts()[0], c.message);
    }
}

TEST(CKvGuiWellSearch, CancelAfterAnEarlierOkReportsNoSearch)
{
    SearchDlg dlg;
    dlg.AddApiNum("177094000100");
    dlgtest::Run<SearchDlg>(dlg, [](SearchDlg& d) { dlgtest::Click(d, kvui::IDOK); });
    ASSERT_TRUE(dlg.GetTermination());
    dlgtest::Run<SearchDlg>(dlg, [](SearchDlg& d) { dlgtest::Click(d, kvui::IDCANCEL); });
    EXPECT_FALSE(dlg.GetTermination());
}

TEST(CKvGuiWellSearch, SwitchingModesFollowsTheRadioButtons)
{
    SearchDlg dlg;
    dlg.SearchByAPI(true);
    bool apiEnabled = true, wellEnabled = false;
    dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
        ChooseAbe(d);
        apiEnabled = d.GetDlgItem(SearchDlg::IDC_API_NUMBER)->isEnabled();
        wellEnabled = d.GetDlgItem(SearchDlg::IDC_WELL_NUMBER)->isEnabled();
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_FALSE(apiEnabled);
    EXPECT_TRUE(wellEnabled);
    EXPECT_FALSE(dlg.IsSearchByAPI());
}
