// The report-format page: "Default Report" shown as "HTML Report" and kept,
// a missing setting shown and saved as "List Report", a choice or typed text
// saved as it stands, and nothing saved without the sheet's save.
#include "ZVGuiSettingsSheet.h"
#include "ZVGuiSheetRptFmt_p.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvinstall_env.h"
#include "kvtestapp.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const char* const KEY = "Post#1\\RPT_FORMAT";

class FormatPage : public ::testing::Test
{
protected:
    FormatPage()
    {
        kvui::TestApplication();
        manager.LoadLayer(L_WELLS, "");
        manager.LoadLayer(L_LEASES, "");
    }
    // The stored format; "<none>" without the key.
    std::string Stored(E_Layer layer)
    {
        std::string value = "<none>";
        manager.GetLayerSettings(layer)->GetString(KEY, value);
        return value;
    }
    void Store(E_Layer layer, const char* value)
    {
        if (value)
            manager.GetLayerSettings(layer)->SetString(KEY, value);
        else
            manager.GetLayerSettings(layer)->Delete(KEY);
    }
    std::unique_ptr<CZVGuiSettingsSheet> Sheet()
    {
        auto sheet = std::make_unique<CZVGuiSettingsSheet>("ZV Settings", nullptr, 0, false, true);
        sheet->SetSettingsManager(&manager);
        sheet->show();
        return sheet;
    }
    static QComboBox* Combo(CZVGuiSettingsSheet& sheet, int id) { return sheet.GetFormatPage()->Item<QComboBox>(id); }

    kvtest::TempInstall install;
    CKvSettingsManager manager;
};

} // namespace

TEST_F(FormatPage, ShownAndSavedUnchanged)
{
    struct Case
    {
        const char* stored;
        const char* shown;
        const char* saved;
    };
    const Case cases[] = {
        {"Default Report", "HTML Report", "Default Report"},
        {nullptr, "List Report", "List Report"},
        {"PDF Report", "PDF Report", "PDF Report"},
        {"List Report", "List Report", "List Report"},
    };
    for (const Case& c : cases) {
        Store(L_WELLS, c.stored);
        Store(L_LEASES, c.stored);
        auto sheet = Sheet();
        EXPECT_EQ(sheet->GetTitle(), "Report Formats");
        for (int id : {CZVGuiSheetRptFmt::IDC_WELL_FORMAT, CZVGuiSheetRptFmt::IDC_LEASE_FORMAT}) {
            QComboBox* combo = Combo(*sheet, id);
            ASSERT_EQ(combo->count(), 3);
            EXPECT_EQ(combo->itemText(1).toStdString(), "HTML Report");
            EXPECT_EQ(combo->currentText().toStdString(), c.shown) << (c.stored ? c.stored : "none");
        }
        sheet->SaveSettings();
        EXPECT_EQ(Stored(L_WELLS), c.saved);
        EXPECT_EQ(Stored(L_LEASES), c.saved);
    }
}

TEST_F(FormatPage, ChoicesAndTypedTextAreSavedOnlyBySave)
{
    Store(L_WELLS, "List Report");
    Store(L_LEASES, "List Report");
    auto sheet = Sheet();
    QComboBox* wells = Combo(*sheet, CZVGuiSheetRptFmt::IDC_WELL_FORMAT);
    wells->setCurrentIndex(2);
    emit wells->activated(2);
    QComboBox* leases = Combo(*sheet, CZVGuiSheetRptFmt::IDC_LEASE_FORMAT);
    leases->lineEdit()->setText("Ownership Summary");
    EXPECT_EQ(Stored(L_WELLS), "List Report");
    sheet->SaveSettings();
    EXPECT_EQ(Stored(L_WELLS), "PDF Report");
    EXPECT_EQ(Stored(L_LEASES), "Ownership Summary");

    // HTML chosen: kept as the builders' "Default Report"
    wells->setCurrentIndex(1);
    emit wells->activated(1);
    sheet->SaveSettings();
    EXPECT_EQ(Stored(L_WELLS), "Default Report");
}

TEST_F(FormatPage, ANeverShownPageSavesNothing)
{
    Store(L_WELLS, nullptr);
    CZVGuiSettingsSheet sheet("ZV Settings", nullptr, 0, false, true);
    sheet.SetSettingsManager(&manager);
    EXPECT_TRUE(sheet.SaveSettings());
    EXPECT_EQ(Stored(L_WELLS), "<none>");
}
