// The well search dialog on the test database: its area and block lists
// are limited to the built map, the preset area and block are shown, and
// the search string carries the area in the combo's mode.
#include "KvGuiWellSearch.h"
#include "dialogs_support.h"
#include "guictl_db.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using SearchDlg = CKvGuiWellSearch;

QStringList Entries(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

class WellSearchDb : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        CreateLeaseBlocks();
    }
};

} // namespace

TEST_F(WellSearchDb, ListsOnlyWhatTheBuiltMapHolds)
{
    SearchDlg dlg;
    dlg.SearchByAPI(false);
    dlg.SetMinLatLon(-91.31, 28.52);
    dlg.SetMaxLatLon(-91.26, 28.58);
    dlg.SetAreaCode("17707");
    dlg.SetBlockNumber("100");
    dlg.SetExtension("A  ");
    QStringList areas, blocks;
    std::string area, block, selected;
    dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
        auto* areaCombo = d.Item<QComboBox>(SearchDlg::IDC_AREA);
        areas = Entries(areaCombo);
        blocks = Entries(d.Item<QComboBox>(SearchDlg::IDC_BLOCK));
        area = d.GetDlgItemText(SearchDlg::IDC_AREA);
        block = d.GetDlgItemText(SearchDlg::IDC_BLOCK);
        selected = areaCombo->lineEdit()->selectedText().toStdString();
        d.SetDlgItemText(SearchDlg::IDC_WELL_NUMBER, "A001");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(areas, QStringList({" -AREA NAME-", " -MMS CODE-", "17707"}));
    EXPECT_EQ(blocks, QStringList({"100", "100A"})) << "no ALL entry";
    EXPECT_EQ(area, "17707");
    EXPECT_EQ(selected, "17707") << "the whole area text is selected";
    EXPECT_EQ(block, "100A") << "trailing blanks removed";
    EXPECT_EQ(dlg.GetSearchString(), "17707#100A#A001");
    EXPECT_EQ(dlg.GetMode(), CKvAreaComboBox::MODE_AREA_CODE);
}

TEST_F(WellSearchDb, ModeSetsBothCombos)
{
    SearchDlg dlg;
    dlg.SearchByAPI(false);
    dlg.SetMode(CKvAreaComboBox::MODE_MMS_CODE);
    dlg.SetMinLatLon(-92.5, 28.0);
    dlg.SetMaxLatLon(-91.0, 29.1);
    dlg.SetAreaCode("17708");
    QStringList areas, blocks;
    dlgtest::Run<SearchDlg>(dlg, [&](SearchDlg& d) {
        areas = Entries(d.Item<QComboBox>(SearchDlg::IDC_AREA));
        blocks = Entries(d.Item<QComboBox>(SearchDlg::IDC_BLOCK));
        d.SetDlgItemText(SearchDlg::IDC_BLOCK, "200");
        d.SetDlgItemText(SearchDlg::IDC_WELL_NUMBER, "7");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(areas, QStringList({" -AREA CODE-", " -AREA NAME-", "EI", "SM"}));
    EXPECT_EQ(blocks, QStringList({"200"})) << "the blocks of SM in the window";
    EXPECT_EQ(dlg.GetMode(), CKvAreaComboBox::MODE_MMS_CODE);
    EXPECT_EQ(dlg.GetSearchString(), "SM#200#7");
}
