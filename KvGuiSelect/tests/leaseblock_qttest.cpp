// The lease block selection dialog: its template, its tables, and what OK,
// Clear and Cancel leave in the caller's settings.
#include "KvGuiLeaseBlockSelectDlg.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "select_support.h"

#include <QApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace seltest;
using Dlg = CKvGuiLeaseBlockSelectDlg;

class LeaseBlockDlg : public UserSetDb
{
public:
    void Reset() override
    {
        UserSetDb::Reset();
        settings.SetString(P + "DATASET", "GULF_MEXICO");
    }
};

TEST_F(LeaseBlockDlg, EveryAddressedControlIsThereInsideAndApart)
{
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "embedded");
        QWidget host;
        host.resize(900, 700);
        Dlg dlg(&settings, PREFIX, standAlone ? nullptr : &host, standAlone);
        if (!standAlone)
            host.show();
        dlg.show();
        for (int id : std::initializer_list<int>{Dlg::IDC_ABE_LABEL, Dlg::IDC_AREA, Dlg::IDC_BLOCK, Dlg::IDC_ABE_LIST, Dlg::IDC_ABE_SELECT,
                       Dlg::IDC_ABE_REJECT, Dlg::IDC_DEPTH_LABEL, Dlg::IDC_DEPTH_MIN, Dlg::IDC_DEPTH_MIN_SPIN,
                       Dlg::IDC_DEPTH_MAX, Dlg::IDC_DEPTH_MAX_SPIN, Dlg::IDC_DEPTH_SELECT, Dlg::IDC_DEPTH_REJECT,
                       CKvGuiSelectDlg::IDC_TITLE, kvui::IDOK, kvui::IDCANCEL, CKvGuiSelectDlg::IDC_CLEAR})
            EXPECT_NE(dlg.GetDlgItem(id), nullptr) << id;
        ExpectLaidOut(dlg);
        EXPECT_EQ(dlg.V_GetDialogIDD(), 13501);
        EXPECT_EQ(dlg.GetWinTitle(), "Detail Selection - Lease Block");
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Detail Selection - Lease Block");
        EXPECT_EQ(dlg.GetMainColumnName(), "REFNUM");
        EXPECT_EQ(dlg.GetDlgItem(CKvGuiSelectDlg::IDC_TITLE)->isVisible(), !standAlone);
        EXPECT_EQ(dlg.GetDlgItem(kvui::IDOK)->isVisible(), standAlone);
    }
}

TEST_F(LeaseBlockDlg, TablesFollowTheDataSet)
{
    {
        Dlg dlg(&settings, PREFIX, nullptr, true);
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_LBI");
        EXPECT_EQ(dlg.GetBlockTable(), "TAMBRIN.GULF_MEXICO_LBI");
    }
    // no data set: no fallback to GULF_MEXICO
    settings.Delete(P + "DATASET");
    Dlg dlg(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(dlg.GetDataset(), "");
    EXPECT_EQ(dlg.GetMainTableName(), dlg.GetOwnerName() + "._LBI");
    dlg.V_SetDataset("GULF_MEXICO");
    EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_LBI");
    EXPECT_EQ(dlg.GetOwnerName(), "TAMBRIN");
}

TEST_F(LeaseBlockDlg, SetAllOkReopenOkWritesTheSame)
{
    const std::string expected = "AREA_BLOCK_EXT\\AREA_LIST = [42701]\n"
                                 "AREA_BLOCK_EXT\\AREA_OPTION = \"stcode\"\n"
                                 "AREA_BLOCK_EXT\\BEXT_LIST = [12-L]\n"
                                 "AREA_BLOCK_EXT\\COLUMN_NAME = \"N/A\"\n"
                                 "AREA_BLOCK_EXT\\CONTROL_TYPE = 9\n"
                                 "AREA_BLOCK_EXT\\ON_OFF = true\n"
                                 "AREA_BLOCK_EXT\\SELECT = false\n"
                                 "AREA_BLOCK_EXT\\TYPE = 6\n"
                                 "DATASET = \"GULF_MEXICO\"\n"
                                 "USED_FIELDS = [AREA_BLOCK_EXT, WATER_DEPTH]\n"
                                 "WATER_DEPTH\\COLUMN_NAME = \"AVG_WDEPTH\"\n"
                                 "WATER_DEPTH\\CONTROL_TYPE = 5\n"
                                 "WATER_DEPTH\\MAXIMUM = 1200\n"
                                 "WATER_DEPTH\\MINIMUM = 200\n"
                                 "WATER_DEPTH\\ON_OFF = true\n"
                                 "WATER_DEPTH\\SELECT = true\n"
                                 "WATER_DEPTH\\TYPE = 1\n";
    {
        Dlg dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        Choose(dlg, Dlg::IDC_AREA, " -AREA CODE-");
        Choose(dlg, Dlg::IDC_AREA, "42701");
        Choose(dlg, Dlg::IDC_BLOCK, "12-L");
        dlg.Item<QRadioButton>(Dlg::IDC_ABE_REJECT)->click();
        dlg.SetDlgItemText(Dlg::IDC_DEPTH_MIN, "200");
        dlg.SetDlgItemText(Dlg::IDC_DEPTH_MAX, "1200");
        EXPECT_TRUE(dlg.V_IsAnyQualifierFilled());
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(dlg.result(), kvui::IDOK);
    }
    EXPECT_EQ(UserSet(), expected);
    Dlg dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(Dlg::IDC_ABE_LABEL), "Areacode/Block");
    EXPECT_EQ(dlg.GetDlgItemText(Dlg::IDC_AREA), "42701");
    EXPECT_EQ(dlg.GetDlgItemText(Dlg::IDC_BLOCK), "12-L");
    EXPECT_EQ(dlg.GetDlgItemText(Dlg::IDC_DEPTH_MAX), "1200");
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), expected);
}

TEST_F(LeaseBlockDlg, CancelKeepsAndClearRemoves)
{
    settings.SetDouble(P + "WATER_DEPTH\\MINIMUM", 50);
    settings.SetDouble(P + "WATER_DEPTH\\MAXIMUM", -1000);
    StoreOn("WATER_DEPTH");
    const std::string before = UserSet();
    {
        Dlg dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        Choose(dlg, Dlg::IDC_AREA, "SM");
        dlg.SetDlgItemText(Dlg::IDC_DEPTH_MAX, "300");
        dlg.Item<QRadioButton>(Dlg::IDC_DEPTH_REJECT)->click();
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    Dlg dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(Dlg::IDC_DEPTH_MIN), "50");
    dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), "DATASET = \"GULF_MEXICO\"\nUSED_FIELDS = []\n");
}

} // namespace
