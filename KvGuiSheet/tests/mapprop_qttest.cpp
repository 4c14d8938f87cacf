// The map settings sheet: start values and presets, choices written into
// the sheet at once, the hidden font controls, and the font list file
// (created when missing, its last unterminated line left out, the ten
// defaults when it cannot be read or made).
#include "KvColorButton.h"
#include "KvGuiMapPropSheet.h"
#include "kvinstall_env.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

namespace {

using PropPage = CKvGuiMapPropPg;

const std::vector<std::string> kTenDefaults{"Stroke", "Times",       "Helvetica",    "Courier", "Tahoma",
                                            "Arial",  "Arial Black", "Arial Narrow", "Italic",  "Impact"};

std::vector<std::string> Rows(const QComboBox* combo)
{
    std::vector<std::string> rows;
    for (int i = 0; i < combo->count(); ++i)
        rows.push_back(combo->itemText(i).toStdString());
    return rows;
}

// Shows the sheet without a modal loop, so that its page initialises.
void Open(CKvGuiMapPropSheet& sheet)
{
    sheet.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet.GetMapPage()->isVisible());
}

void Choose(QComboBox* combo, int row)
{
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

class MapPropSheet : public ::testing::Test
{
protected:
    void SetUp() override { kvui::TestApplication(); }
    std::filesystem::path FontList() const { return install.home / "App" / "fontList.ini"; }

    kvtest::TempInstall install;
};

TEST_F(MapPropSheet, StartValuesPresetsAndChoicesReachTheSheetAtOnce)
{
    {
        CKvGuiMapPropSheet sheet("Map Settings");
        EXPECT_EQ(sheet.GetTitle(), "Map Settings");
        EXPECT_EQ(sheet.GetPageCount(), 1);
        Open(sheet);
        PropPage* page = sheet.GetMapPage();
        EXPECT_EQ(page->GetColorButton()->GetCWTValue(), 0);
        EXPECT_EQ(page->Item<QComboBox>(PropPage::IDC_MAPPROP_BKBRIT)->currentText(), "100%");
        EXPECT_EQ(page->Item<QComboBox>(PropPage::IDC_MAPPROP_PFBRIT)->currentText(), "70%");
        EXPECT_EQ(Rows(page->Item<QComboBox>(PropPage::IDC_MAPPROP_BKBRIT)),
                  (std::vector<std::string>{"100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%"}));
    }

    CKvGuiMapPropSheet sheet("Map Settings");
    sheet.SetBKColor(12);
    sheet.SetBKBrightIndex(4);
    sheet.SetPFBrightIndex(9);
    sheet.SetFontIndex(7);
    Open(sheet);
    PropPage* page = sheet.GetMapPage();
    auto* background = page->Item<QComboBox>(PropPage::IDC_MAPPROP_BKBRIT);
    auto* fill = page->Item<QComboBox>(PropPage::IDC_MAPPROP_PFBRIT);
    EXPECT_EQ(page->GetColorButton()->GetCWTValue(), 12);
    EXPECT_EQ(background->currentText(), "60%");
    EXPECT_EQ(fill->currentText(), "10%");
    EXPECT_FALSE(page->GetDlgItem(PropPage::IDC_MAPPROP_TEXTFONT)->isVisible());
    EXPECT_FALSE(page->GetDlgItem(PropPage::IDC_MAPPROP_TEXTFONT_LABEL)->isVisible());
    EXPECT_EQ(page->Item<QComboBox>(PropPage::IDC_MAPPROP_TEXTFONT)->currentIndex(), 0);

    Choose(background, 0);
    EXPECT_EQ(sheet.GetBKBrightIndex(), 0);
    Choose(fill, 2);
    EXPECT_EQ(sheet.GetPFBrightIndex(), 2);
    page->GetColorButton()->SetChange(33); // as the palette does before it reports
    page->GetColorButton()->click();
    EXPECT_EQ(sheet.GetBKColor(), 33);
    EXPECT_EQ(sheet.GetFontIndex(), 7) << "the font row is not applied";
    sheet.PressOK();
    EXPECT_EQ(sheet.result(), kvui::IDOK);
}

TEST_F(MapPropSheet, TheFontListIsMadeWhenMissingAndReadBackUnchanged)
{
    ASSERT_FALSE(std::filesystem::exists(FontList()));
    std::filesystem::create_directories(FontList().parent_path());
    std::string expected;
    for (const std::string& name : kTenDefaults)
        expected += name + "\n";
    for (int showing = 0; showing < 2; ++showing) {
        CKvGuiMapPropSheet sheet("Map Settings");
        Open(sheet);
        EXPECT_EQ(Rows(sheet.GetMapPage()->Item<QComboBox>(PropPage::IDC_MAPPROP_TEXTFONT)), kTenDefaults) << showing;
        EXPECT_EQ(kvtest::ReadAll(FontList()), expected) << showing;
    }
}

TEST_F(MapPropSheet, FontListFilesAsTheyAreRead)
{
    struct Case
    {
        const char* name;
        std::string content;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"last line without a break", "Arial\nTimes\nCourier", {"Arial", "Times"}},
        {"lines ended by CR LF", "Arial\r\nImpact\r\n", {"Arial", "Impact"}},
        {"an empty file", "", {}},
        {"a line longer than 99 characters", std::string(120, 'x') + "\nArial\n", {std::string(99, 'x'), "Arial"}},
    };
    for (const Case& c : cases) {
        kvtest::WriteAll(FontList(), c.content);
        CKvGuiMapPropSheet sheet("Map Settings");
        Open(sheet);
        EXPECT_EQ(Rows(sheet.GetMapPage()->Item<QComboBox>(PropPage::IDC_MAPPROP_TEXTFONT)), c.listed) << c.name;
        EXPECT_EQ(kvtest::ReadAll(FontList()), c.content) << c.name << ": the file is left as it was";
    }
}

TEST_F(MapPropSheet, AFontListThatCannotBeOpenedGivesTheTenDefaults)
{
    // A folder where the file should be: it can neither be read nor made.
    std::filesystem::create_directories(FontList());
    CKvGuiMapPropSheet sheet("Map Settings");
    Open(sheet);
    EXPECT_EQ(Rows(sheet.GetMapPage()->Item<QComboBox>(PropPage::IDC_MAPPROP_TEXTFONT)), kTenDefaults);
    EXPECT_TRUE(std::filesystem::is_directory(FontList()));
}

} // namespace
