// The report windows' small dialogs: the show-fields lists, the choice of
// reports, and the checks of the three-level sort dialog as a table.
#include "KvRepDialogs.h"

#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

void Press(kvui::KvDialog& dialog, int id)
{
    dialog.Item<QAbstractButton>(id)->click();
}

std::vector<std::string> Texts(QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

TEST(ReportWindowDialogs, ShowFieldsMovesColumnsAndWritesOnlyOnOk)
{
    kvui::TestApplication();
    const std::vector<std::string> titles = {"Well ID", "Area", "Block", "Operator", "Depth"};
    std::vector<int> shown = {3, 0};
    std::vector<int> hidden = {1, 2, 4};
    {
        CKvRepShowFieldsDlg dialog(nullptr, &titles, &shown, &hidden, "Wells - List Report");
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Wells - List Report");
        EXPECT_EQ(Texts(dialog.Shown()), (std::vector<std::string>{"Operator", "Well ID"}));
        // the first available one goes to the end of the shown ones
        dialog.OnAdd();
        EXPECT_EQ(Texts(dialog.Shown()), (std::vector<std::string>{"Operator", "Well ID", "Area"}));
        dialog.OnMoveUp();
        dialog.OnMoveUp();
        EXPECT_EQ(Texts(dialog.Shown()), (std::vector<std::string>{"Area", "Operator", "Well ID"}));
        dialog.Shown()->setCurrentRow(1);
        dialog.OnRemove();
        EXPECT_EQ(Texts(dialog.Shown()), (std::vector<std::string>{"Area", "Well ID"}));
        Press(dialog, kvui::IDCANCEL);
    }
    EXPECT_EQ(shown, (std::vector<int>{3, 0}));
    EXPECT_EQ(hidden, (std::vector<int>{1, 2, 4}));
    {
        CKvRepShowFieldsDlg dialog(nullptr, &titles, &shown, &hidden, "Wells - List Report");
        dialog.show();
        dialog.OnAdd();
        dialog.Shown()->setCurrentRow(0);
        dialog.OnMoveDown();
        Press(dialog, kvui::IDOK);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), 1), 0);
}

TEST(ReportWindowDialogs, ChooseReportsOffersThirtyAndClearsTheRest)
{
    kvui::TestApplication();
    std::vector<std::string> labels;
    for (int i = 0; i < 32; ++i)
        labels.push_back("Report " + std::to_string(i));
    std::vector<unsigned char> flags(32, 0);
    flags[0] = flags[5] = flags[31] = 1;
    CKvRepChooseReportsDlg dialog(&labels, &flags);
    dialog.show();
    auto* box = dialog.Item<QCheckBox>(CKvRepChooseReportsDlg::IDC_FIRST_BOX + 5);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), "Report 5");
    box->setChecked(false);
    dialog.Item<QCheckBox>(CKvRepChooseReportsDlg::IDC_FIRST_BOX + 2)->setChecked(true);
    Press(dialog, kvui::IDOK);
    std::vector<unsigned char> expected(32, 0);
    expected[0] = expected[2] = 1;
    EXPECT_EQ(flags, expected);
}

TEST(ReportWindowDialogs, MultipleSortChecksItsLevels)
{
    kvui::TestApplication();
    const std::vector<std::string> titles = {"Well ID", "Area", "Block", "well id"};
    struct SortCase
    {
        const char* name;
        int levels[3];      // the combo choices, -1 none
        const char* message; // "" when accepted
        std::vector<int> result;
    };
    const SortCase cases[] = {
        {"one level", {1, -1, -1}, "", {1, -1, -1}},
        {"three levels", {2, 0, 1}, "", {2, 0, 1}},
        {"nothing", {-1, -1, -1}, "Please select at least one choice and press OK", {-1, -1, -1}},
        {"no primary", {-1, 1, -1}, "Please make primary choice", {-1, -1, -1}},
        {"third without second", {0, -1, 2}, "Please make choice for second column", {-1, -1, -1}},
        {"same title in another case", {0, 3, -1},
         "Select \"Well ID\" more than one is prohibited.\r\nPlease change your choice and press OK", {-1, -1, -1}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        kvui::MessageCapture capture;
        std::vector<int> levels = {-1, -1, -1};
        std::vector<char> ascending = {1, 0, 1, 1};
        CKvRepMultiSortDlg dialog(&titles, &levels, &ascending);
        dialog.show();
        const int combos[] = {CKvRepMultiSortDlg::IDC_LEVEL1, CKvRepMultiSortDlg::IDC_LEVEL2,
                              CKvRepMultiSortDlg::IDC_LEVEL3};
        for (int l = 0; l < 3; ++l)
            dialog.Item<QComboBox>(combos[l])->setCurrentIndex(c.levels[l]);
        Press(dialog, kvui::IDOK);
        if (*c.message) {
            ASSERT_EQ(capture.Texts().size(), 1u);
            EXPECT_EQ(capture.Texts()[0], c.message);
            EXPECT_TRUE(dialog.isVisible());
        } else {
            EXPECT_TRUE(capture.Texts().empty());
        }
        EXPECT_EQ(levels, c.result);
    }
    // a column's direction comes with it and goes back on OK
    std::vector<int> levels = {1, -1, -1};
    std::vector<char> ascending = {1, 0, 1, 1};
    CKvRepMultiSortDlg dialog(&titles, &levels, &ascending);
    dialog.show();
    EXPECT_TRUE(dialog.IsDlgButtonChecked(CKvRepMultiSortDlg::IDC_DESC1));
    dialog.CheckDlgButton(CKvRepMultiSortDlg::IDC_ASC1, true);
    dialog.CheckDlgButton(CKvRepMultiSortDlg::IDC_DESC1, false);
    Press(dialog, kvui::IDOK);
    EXPECT_EQ(ascending[1], 1);
}

} // namespace
