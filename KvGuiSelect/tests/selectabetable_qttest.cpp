// The area/block/extension criterion over a layer table: areas and blocks
// offered from the layer's own rows in the one-pair form (prospect blocks)
// and the two-pair form (plan sites), the area option of the MMS-code mode,
// and the table names.
#include "KvGuiBlkExtDlg.h"
#include "KvGuiSelectABETableSuperCtrl.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "select_support.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace seltest;
using Strings = std::vector<std::string>;

enum { IDD_TABLE = 35000, IDC_LABEL = 35001, IDC_AREA, IDC_BLOCK, IDC_LIST, IDC_SELECT, IDC_REJECT };

const kvui::DialogResource& TableTemplate()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_TABLE, "Layer Area Selection",
        {kvselect::AreaBlockRow(IDC_LABEL, "Area/Block", IDC_AREA, IDC_BLOCK, IDC_LIST, IDC_SELECT, IDC_REJECT)});
    return r;
}

// The prospect dialog's criterion: one pair per row.
void MakeProspects(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectABETableSuperCtrl(&d, IDC_LABEL, IDC_AREA, IDC_BLOCK, IDC_LIST, IDC_SELECT,
                                                     IDC_REJECT, d.GetDataset(), "AREA_NAME", d.GetOwnerName(),
                                                     d.GetDataset() + "_PROSPECT_BLOCKS", "AREACODE",
                                                     "BLOCK_NUMBER||BLOCK_EXT", "", "", true));
}

// The plan dialog's criterion: a surface and a bottom pair per row.
void MakePlans(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectABETableSuperCtrl(
        &d, IDC_LABEL, IDC_AREA, IDC_BLOCK, IDC_LIST, IDC_SELECT, IDC_REJECT, d.GetDataset(), "AREA_NAME",
        d.GetOwnerName(), d.GetDataset() + "_PLANS_SITES", "SURF_AREA_CODE", "SURF_BLOCK||SURF_BLOCK_EXT",
        "BOTT_AREA_CODE", "BOTT_BLOCK||BOTT_BLOCK_EXT", false));
}

class SelectAbeTable : public UserSetDb
{
protected:
    void SetUp() override
    {
        UserSetDb::SetUp();
        Sql({"create table GULF_MEXICO_PROSPECT_BLOCKS (AREACODE varchar2(6), BLOCK_NUMBER number, "
             "BLOCK_EXT varchar2(3))",
             "insert into GULF_MEXICO_PROSPECT_BLOCKS values ('17707', 100, null)",
             "insert into GULF_MEXICO_PROSPECT_BLOCKS values ('17707', 100, null)",
             "insert into GULF_MEXICO_PROSPECT_BLOCKS values ('17707', 12, 'A')",
             "insert into GULF_MEXICO_PROSPECT_BLOCKS values ('42701', 12, null)",
             "create table GULF_MEXICO_PLANS_SITES (SURF_AREA_CODE varchar2(6), SURF_BLOCK number, "
             "SURF_BLOCK_EXT varchar2(3), BOTT_AREA_CODE varchar2(6), BOTT_BLOCK number, BOTT_BLOCK_EXT varchar2(3))",
             "insert into GULF_MEXICO_PLANS_SITES values ('17708', 200, null, '17707', 101, null)",
             "insert into GULF_MEXICO_PLANS_SITES values ('17707', 100, null, '17707', 100, null)",
             "insert into GULF_MEXICO_PLANS_SITES values ('42201', 100, null, '60701', 7, null)"});
    }

public:
    void Reset() override
    {
        UserSetDb::Reset();
        settings.SetString(P + "DATASET", "GULF_MEXICO");
    }
    kvui::MessageCapture boxes;
};

TEST_F(SelectAbeTable, OnlyAreasOfTheLayerAreOffered)
{
    const struct
    {
        ResourceDlg::Maker make;
        const char* mode;
        Strings areas;
    } cases[] = {
        {MakeProspects, nullptr, {" -AREA CODE-", " -AREA NAME-", "EI"}},
        {MakeProspects, " -AREA CODE-", {" -AREA NAME-", " -MMS CODE-", "17707", "42701"}},
        {MakePlans, " -AREA NAME-",
         {" -AREA CODE-", " -MMS CODE-", "EUGENE ISLAND", "O'BRIEN AREA", "SOUTH MARSH ISLAND", "VERMILION BAY"}},
        {MakePlans, " -AREA CODE-", {" -AREA NAME-", " -MMS CODE-", "17707", "17708", "42201", "60701"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? c.mode : "saved in MMS-code mode");
        Reset();
        if (!c.mode)
            settings.SetString(P + "AREA_NAME\\AREA_OPTION", "c.area_abbr");
        ResourceDlg dlg(&settings, TableTemplate(), c.make);
        dlg.show();
        if (c.mode)
            Choose(dlg, IDC_AREA, c.mode);
        Strings shown = Entries(dlg.Item<QComboBox>(IDC_AREA));
        EXPECT_EQ(shown, c.areas);
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    }
}

TEST_F(SelectAbeTable, BlocksComeFromTheLayerOncePerBlock)
{
    const struct
    {
        ResourceDlg::Maker make;
        const char* mode;
        const char* area;
        Strings blocks;
    } cases[] = {
        // a block of several rows is listed once, by block number
        {MakeProspects, " -AREA CODE-", "17707", {"12A", "100"}},
        {MakeProspects, " -AREA NAME-", "EUGENE ISLAND STATE LEASE", {"12-L"}},
        {MakeProspects, nullptr, "EI", {"100", "12-L", "12A"}},
        // surface or bottom: both kinds once each
        {MakePlans, " -AREA NAME-", "EUGENE ISLAND", {"100", "101"}},
        {MakePlans, " -AREA NAME-", "VERMILION BAY", {"100-BAY"}},
        {MakePlans, " -AREA CODE-", "60701", {"7"}},
        {MakePlans, nullptr, "EI", {"100", "100-BAY", "101"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        Reset();
        ResourceDlg dlg(&settings, TableTemplate(), c.make);
        dlg.show();
        if (c.mode)
            Choose(dlg, IDC_AREA, c.mode);
        Choose(dlg, IDC_AREA, c.area);
        Strings blocks = Entries(dlg.Item<QComboBox>(IDC_BLOCK));
        // blocks of one number come in either order
        if (!c.mode)
            std::sort(blocks.begin(), blocks.end());
        EXPECT_EQ(blocks, c.blocks);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BLOCK)->hasFocus());
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    }
}

TEST_F(SelectAbeTable, MmsCodeModeIsSavedAsTheFormsOption)
{
    const struct
    {
        ResourceDlg::Maker make;
        const char* option;
    } cases[] = {{MakeProspects, "c.area_abbr"}, {MakePlans, "area_abbr"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Reset();
        for (int round = 0; round < 2; ++round) {
            ResourceDlg dlg(&settings, TableTemplate(), c.make);
            dlg.show();
            EXPECT_EQ(dlg.GetDlgItemText(IDC_LABEL), "MMS code/Block");
            if (round == 0)
                Choose(dlg, IDC_AREA, "EI");
            else
                EXPECT_EQ(dlg.GetDlgItemText(IDC_AREA), "EI");
            dlg.SendCommand(kvui::IDOK);
            std::string option;
            EXPECT_TRUE(settings.GetString(P + "AREA_NAME\\AREA_OPTION", option));
            EXPECT_EQ(option, c.option);
        }
    }
}

TEST_F(SelectAbeTable, BlockDialogSearchesTheLayersAreas)
{
    ResourceDlg dlg(&settings, TableTemplate(), MakeProspects);
    dlg.show();
    QStringList found;
    dlgtest::OnNextModal(
        [&](kvui::KvDialog& blk) {
            using B = CKvGuiBlkExtDlg;
            blk.CheckDlgButton(B::IDC_CONTAIN, true);
            blk.SetDlgItemText(B::IDC_FIND, "");
            dlgtest::Click(blk, B::IDC_SEARCH);
            found = dlgtest::Texts(blk.Item<QListWidget>(B::IDC_AVAIL_LIST));
            blk.SendCommand(kvui::IDOK);
        },
        &dlg);
    dlgtest::Click(dlg, IDC_LIST);
    EXPECT_EQ(found, QStringList({"EI"}));
    // the dialog's column is the mode's: no switch
    EXPECT_EQ(dlg.Ctrl<CKvGuiSelectABESuperCtrl>(0)->GetAreaOption(), "c.area_abbr");
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
}

TEST_F(SelectAbeTable, LayerTableNamesAndUnusableNames)
{
    auto make = [](const std::string& table, const std::string& block) {
        return [table, block](ResourceDlg& d) {
            d.AddSuperCtrl(new CKvGuiSelectABETableSuperCtrl(&d, IDC_LABEL, IDC_AREA, IDC_BLOCK, IDC_LIST,
                                                             IDC_SELECT, IDC_REJECT, "GULF_MEXICO", "AREA_NAME",
                                                             "TAMBRIN", table, "AREACODE", block, "", "", true));
        };
    };
    {
        ResourceDlg dlg(&settings, TableTemplate(), make("OTHER.GULF_MEXICO_PROSPECT_BLOCKS", "BLOCK_NUMBER||BLOCK_EXT"));
        EXPECT_EQ(dlg.GetSuperCtrls().size(), 0u);
        dlg.show();
        EXPECT_EQ(dynamic_cast<CKvGuiSelectABETableSuperCtrl*>(dlg.GetSuperCtrls().at(0))->GetLayerTable(),
                  "OTHER.GULF_MEXICO_PROSPECT_BLOCKS");
        boxes.Clear();
    }
    ResourceDlg dlg(&settings, TableTemplate(), make("GULF_MEXICO_PROSPECT_BLOCKS", "BLOCK_NUMBER||1 or 1=1"));
    dlg.show();
    EXPECT_EQ(dynamic_cast<CKvGuiSelectABETableSuperCtrl*>(dlg.GetSuperCtrls().at(0))->GetLayerTable(),
              "TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("cannot be used in a query"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(Runs("1=1"), 0);
}

} // namespace
