// The leases' "Text Options" page: a fresh post, the bonus formats and
// their suffix, the special-lease controls, and what a save keeps when a
// list has no choice or a number is emptied.
#include "KvGuiLeasesTextOptPg.h"

#include "KvColorButton.h"
#include "KvSettings.h"
#include "kvtestapp.h"
#include "sheet_support.h"

#include <gtest/gtest.h>

#include <QComboBox>

using namespace kvui;

namespace {

using OptPage = CKvGuiLeasesTextOptPg;
const std::string kLeasePost = "Post#1\\";

class LeaseTextOptions : public ::testing::Test
{
protected:
    LeaseTextOptions() { TestApplication(); }

    OptPage& Open()
    {
        host.reset();
        page = new OptPage;
        host = std::make_unique<sheettest::PageHost>(page);
        host->SetSettings(&store);
        host->SetPost("Post#1");
        host->RefreshData();
        return *page;
    }
    void ChooseBonus(int index)
    {
        auto* combo = page->Item<QComboBox>(OptPage::IDC_BONUS_FORMAT);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    bool Enabled(int id) { return page->GetDlgItem(id)->isEnabled(); }
    bool Checked(int id) { return page->IsDlgButtonChecked(id); }
    bool Bool(const std::string& key)
    {
        bool value = false;
        EXPECT_TRUE(store.GetBoolean(kLeasePost + key, value)) << key;
        return value;
    }
    int Int(const std::string& key)
    {
        int value = -99;
        store.GetInteger(kLeasePost + key, value);
        return value;
    }
    double Dbl(const std::string& key)
    {
        double value = -99;
        store.GetDouble(kLeasePost + key, value);
        return value;
    }

    CKvSettings store;
    OptPage* page = nullptr;
    std::unique_ptr<sheettest::PageHost> host;
};

} // namespace

TEST_F(LeaseTextOptions, AFreshPostShowsTheDefaultsAndWritesTwoOfThem)
{
    Open();
    EXPECT_TRUE(Bool("LEASES_BONUS_SUFFIX"));
    EXPECT_TRUE(Bool("ROTATE_STATE_LEASES_TEXT"));
    EXPECT_TRUE(Checked(OptPage::IDC_SCALE_TEXT));
    EXPECT_TRUE(Checked(OptPage::IDC_SPECIAL_LEASES));
    EXPECT_TRUE(Checked(OptPage::IDC_APPLY_CUSTOM_OFFSET));
    EXPECT_FALSE(Checked(OptPage::IDC_DETAIL_TEXT));
    EXPECT_FALSE(Checked(OptPage::IDC_CHECK_FIT));
    EXPECT_EQ(page->GetDlgItemText(OptPage::IDC_DECIMALS), "2");
    EXPECT_EQ(page->GetDlgItemText(OptPage::IDC_SPECIAL_HEIGHT), "0.100");
    EXPECT_EQ(page->GetDlgItemText(OptPage::IDC_BONUS_FORMAT), "Full Dollars - $12,345,678");
    EXPECT_FALSE(Enabled(OptPage::IDC_BONUS_SUFFIX));
    EXPECT_TRUE(Enabled(OptPage::IDC_SPECIAL_HEIGHT));
    // the two keys written, the others not before a save
    bool value = false;
    EXPECT_FALSE(store.GetBoolean(kLeasePost + "SCALE_TEXT", value));
    host->SaveData();
    EXPECT_EQ(Int("LEASE_BONUS"), 1);
    EXPECT_EQ(Int("PERCENT_DECIMAL_PLACES"), 2);
    EXPECT_DOUBLE_EQ(Dbl("NBL_HEIGHT"), 0.1);
    EXPECT_EQ(Int("NBL_COLOR"), 0);
    EXPECT_TRUE(Bool("SCALE_TEXT"));
}

TEST_F(LeaseTextOptions, MillionsOfferTheSuffixFullDollarsDoNot)
{
    Open();
    ChooseBonus(1);
    EXPECT_TRUE(Enabled(OptPage::IDC_BONUS_SUFFIX));
    page->CheckDlgButton(OptPage::IDC_BONUS_SUFFIX, false);
    host->SaveData();
    EXPECT_EQ(Int("LEASE_BONUS"), 2);
    EXPECT_FALSE(Bool("LEASES_BONUS_SUFFIX"));
    ChooseBonus(0);
    EXPECT_FALSE(Enabled(OptPage::IDC_BONUS_SUFFIX));
    EXPECT_FALSE(Checked(OptPage::IDC_BONUS_SUFFIX)); // its tick unchanged
    host->SaveData();
    EXPECT_EQ(Int("LEASE_BONUS"), 1);
}

TEST_F(LeaseTextOptions, SpecialLeasesOffTakesTheirControlsButKeepsTheirValues)
{
    store.SetInteger(kLeasePost + "NBL_COLOR", 3);
    store.SetInteger(kLeasePost + "NBL_WEIGHT", 2);
    store.SetDouble(kLeasePost + "NBL_HEIGHT", 0.25);
    Open();
    page->CheckDlgButton(OptPage::IDC_SPECIAL_LEASES, false);
    page->SendCommand(OptPage::IDC_SPECIAL_LEASES);
    for (int id : {OptPage::IDC_SPECIAL_HEIGHT, OptPage::IDC_SPECIAL_HEIGHT_SPIN, OptPage::IDC_SPECIAL_COLOR,
                   OptPage::IDC_SPECIAL_WEIGHT})
        EXPECT_FALSE(Enabled(id)) << id;
    host->SaveData();
    EXPECT_FALSE(Bool("POST_SPECIAL_LEASES"));
    EXPECT_EQ(Int("NBL_COLOR"), 3);
    EXPECT_EQ(Int("NBL_WEIGHT"), 2);
    EXPECT_DOUBLE_EQ(Dbl("NBL_HEIGHT"), 0.25);
}

TEST_F(LeaseTextOptions, NoChoiceAndEmptiedNumbersKeepTheStoredValues)
{
    const struct
    {
        const char* what;
        int storedBonus;
        const char* decimals; // typed, null: as loaded
        const char* height;
        int bonus, places;
        double nbl;
    } cases[] = {
        {"a stored format outside the list", 5, nullptr, nullptr, 5, 3, 0.4},
        {"decimals emptied", 2, "", nullptr, 2, 3, 0.4},
        {"height emptied", 2, nullptr, "", 2, 3, 0.4},
        {"decimals 2.7 are 2", 1, "2.7", nullptr, 1, 2, 0.4},
        {"numbers typed", 1, "4", "1.5", 1, 4, 1.5},
        {"a height of 0 draws nothing: refused", 1, nullptr, "0", 1, 3, 0.4},
        {"the least height", 1, nullptr, "0.01", 1, 3, 0.01},
    };
    for (const auto& c : cases) {
        store.DeleteAll();
        store.SetInteger(kLeasePost + "LEASE_BONUS", c.storedBonus);
        store.SetInteger(kLeasePost + "PERCENT_DECIMAL_PLACES", 3);
        store.SetDouble(kLeasePost + "NBL_HEIGHT", 0.4);
        Open();
        if (c.storedBonus == 5) {
            EXPECT_EQ(page->Item<QComboBox>(OptPage::IDC_BONUS_FORMAT)->currentIndex(), -1) << c.what;
            EXPECT_FALSE(Enabled(OptPage::IDC_BONUS_SUFFIX)) << c.what;
        }
        if (c.decimals)
            page->SetDlgItemText(OptPage::IDC_DECIMALS, c.decimals);
        if (c.height)
            page->SetDlgItemText(OptPage::IDC_SPECIAL_HEIGHT, c.height);
        host->SaveData();
        EXPECT_EQ(Int("LEASE_BONUS"), c.bonus) << c.what;
        EXPECT_EQ(Int("PERCENT_DECIMAL_PLACES"), c.places) << c.what;
        EXPECT_DOUBLE_EQ(Dbl("NBL_HEIGHT"), c.nbl) << c.what;
    }
}

TEST_F(LeaseTextOptions, APageWhoseDialogDoesNotExistYetReadsAndWritesNothing)
{
    store.SetInteger(kLeasePost + "PERCENT_DECIMAL_PLACES", 3);
    const std::set<std::string> before = sheettest::StoreLines(store);
    auto* unshown = new OptPage;
    sheettest::PageHost sheet(unshown);
    sheet.SetSettings(&store);
    sheet.SetPost("Post#1");
    unshown->V_SaveData();
    unshown->V_RefreshData();
    EXPECT_EQ(sheettest::StoreLines(store), before);
}
