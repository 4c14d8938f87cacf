// The lease status and pipeline code dialogs and the import configuration
// dialog: the boxes shown for the caller's combo and codes, the "ALL"
// boxes, the codes and qualifier text handed back on OK, Cancel, read-only
// mode and the import answers.
#include "KvGuiLeaseStatusDlg.h"
#include "KvGuiPipeDlgs.h"
#include "KvImportConfigDlg.h"
#include "dialogs_support.h"

#include <QAbstractButton>
#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using Codes = std::vector<std::string>;

struct Caller
{
    Caller(const char* text, Codes before)
        : codes(std::move(before))
    {
        kvui::TestApplication();
        combo.setEditable(true);
        combo.setEditText(text);
    }
    QComboBox combo;
    Codes codes;
};

template <class Dlg>
std::vector<int> Checked(Dlg& d, std::initializer_list<int> ids)
{
    std::vector<int> checked;
    for (int id : ids)
        if (d.IsDlgButtonChecked(id))
            checked.push_back(id);
    return checked;
}

void Click(kvui::KvDialog& d, int id)
{
    d.Item<QAbstractButton>(id)->click();
}

} // namespace

TEST(CKvGuiLeaseStatusDlg, ComboAndCodesDecideTheCheckedBoxes)
{
    {
        // a single code replaces the list; Cancel leaves the caller's list
        Caller c("EXPIRED", {"PRIMARY TERM", "UNIT"});
        CKvGuiLeaseStatusDlg dlg(&c.combo, c.codes, false);
        std::vector<int> checked;
        dlgtest::Run<CKvGuiLeaseStatusDlg>(dlg, [&](CKvGuiLeaseStatusDlg& d) {
            checked = Checked(d, {12021, 12031, 12023, 12012});
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(checked, std::vector<int>({12023}));
        EXPECT_EQ(c.codes, Codes({"PRIMARY TERM", "UNIT"})) << "applied on OK only";
        EXPECT_EQ(c.combo.currentText(), "EXPIRED");
    }
    {
        Caller c("<LIST>", {"DIR SUS OF OPER", "EXTENDED TERM-OP", "OPERATIONS", "PRELIMINARY", "PRIMARY DSO",
                            "PRIMARY TERM", "SUSPENS OF OPER", "NO SUCH"});
        CKvGuiLeaseStatusDlg dlg(&c.combo, c.codes, false);
        bool activeAll = false;
        dlgtest::Run<CKvGuiLeaseStatusDlg>(dlg, [&](CKvGuiLeaseStatusDlg& d) {
            activeAll = d.IsDlgButtonChecked(CKvGuiLeaseStatusDlg::IDC_ACTIVE_ALL);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_TRUE(activeAll);
        EXPECT_EQ(c.codes.size(), 7u) << "a code no box knows is dropped";
        EXPECT_EQ(c.combo.currentText(), "<LIST>");
    }
}

TEST(CKvGuiLeaseStatusDlg, OkSavesGroupByGroup)
{
    struct Case
    {
        std::vector<int> clicks;
        Codes codes;
        const char* text;
    } cases[] = {
        {{CKvGuiLeaseStatusDlg::IDC_SPECIAL_ALL}, {"NBL", "NO INFO", "DEFERRED"}, "<LIST>"},
        {{12032}, {"PRODUCING"}, "PRODUCING"},
        {{}, {}, ""},
        {{CKvGuiLeaseStatusDlg::IDC_STATE_ALL}, {"ACTIVE HBP", "ACTIVE 5 YRS", "ACTIVE 3 YRS"}, "<LIST>"},
        {{12029, 12028}, {"ACTIVE 3 YRS", "ACTIVE 5 YRS"}, "<LIST>"},
        {{12035, 12021, 12027, 12028}, {"TERMINATED", "PRIMARY TERM", "ACTIVE 3 YRS", "DEFERRED"}, "<LIST>"},
    };
    for (const Case& k : cases) {
        Caller c("", {"EXPIRED"});
        CKvGuiLeaseStatusDlg dlg(&c.combo, c.codes, false);
        dlgtest::Run<CKvGuiLeaseStatusDlg>(dlg, [&](CKvGuiLeaseStatusDlg& d) {
            EXPECT_FALSE(d.IsDlgButtonChecked(12023)) << "an empty combo starts with nothing";
            for (int id : k.clicks)
                Click(d, id);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(c.codes, k.codes);
        EXPECT_EQ(c.combo.currentText().toStdString(), k.text);
    }
}

TEST(CKvGuiLeaseStatusDlg, AllBoxesFollowTheirGroupAndClearEmptiesEverything)
{
    Caller c("<LIST>", {"ACTIVE HBP", "ACTIVE 3 YRS"});
    CKvGuiLeaseStatusDlg dlg(&c.combo, c.codes, false);
    dlgtest::Run<CKvGuiLeaseStatusDlg>(dlg, [&](CKvGuiLeaseStatusDlg& d) {
        EXPECT_FALSE(d.IsDlgButtonChecked(CKvGuiLeaseStatusDlg::IDC_STATE_ALL));
        Click(d, 12029);
        EXPECT_TRUE(d.IsDlgButtonChecked(CKvGuiLeaseStatusDlg::IDC_STATE_ALL)) << "every box of the group";
        Click(d, CKvGuiLeaseStatusDlg::IDC_INACTIVE_ALL);
        EXPECT_TRUE(d.IsDlgButtonChecked(12027));
        Click(d, CKvGuiLeaseStatusDlg::IDC_CLEAR);
        for (QWidget* w : d.Controls())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
                EXPECT_FALSE(b->isChecked()) << b->text().toStdString();
            }
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(c.codes.empty());
    EXPECT_EQ(c.combo.currentText(), "");
}

TEST(CKvGuiLeaseStatusDlg, ViewOnlyLeavesOnlyOk)
{
    Caller c("<LIST>", {"UNIT", "NBL"});
    CKvGuiLeaseStatusDlg dlg(&c.combo, c.codes, true);
    dlgtest::Run<CKvGuiLeaseStatusDlg>(dlg, [&](CKvGuiLeaseStatusDlg& d) {
        for (QWidget* w : d.Controls()) {
            const bool ok = w == d.GetDlgItem(kvui::IDOK);
            EXPECT_EQ(w->isEnabled(), ok);
        }
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(c.codes, Codes({"UNIT", "NBL"})) << "rewritten from the unchanged boxes";
}

TEST(CKvGuiPipeStatusDlg, CodesAndTheirStoredForms)
{
    struct Case
    {
        const char* text;
        Codes before;
        std::vector<int> clicks;
        Codes after;
        const char* shown;
    } cases[] = {
        {"ACT", {"ABN", "RR", "OUT"}, {}, {"ACT"}, "ACT"},
        {"<LIST>", {"ABN", "RR", "XYZ"}, {}, {"ABN", "RR"}, "<LIST>"},
        {"", {}, {13014}, {"RR"}, "RR"},
        {"", {"RA"}, {13004}, {"ACT", "RA"}, "<LIST>"},
        {"", {}, {13007, 13017}, {"ABN", "A/C", "CNCL", "OUT", "O/C", "RELQ", "RR", "REM", "PREM", "RC", "PROP", "COMB", "PABN"},
         "<LIST>"},
    };
    for (const Case& k : cases) {
        Caller c(k.text, k.before);
        CKvGuiPipeStatusDlg dlg(&c.combo, c.codes, false);
        dlgtest::Run<CKvGuiPipeStatusDlg>(dlg, [&](CKvGuiPipeStatusDlg& d) {
            for (int id : k.clicks)
                Click(d, id);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(c.codes, k.after) << k.text;
        EXPECT_EQ(c.combo.currentText().toStdString(), k.shown);
    }
}

TEST(CKvGuiPipeProductDlg, GroupsSaveInTheirOrder)
{
    Caller c("", {});
    CKvGuiPipeProductDlg dlg(&c.combo, c.codes, false);
    dlgtest::Run<CKvGuiPipeProductDlg>(dlg, [&](CKvGuiPipeProductDlg& d) {
        for (int id : {13028, 13029, 13030, 13031, 13032})
            Click(d, id);
        EXPECT_TRUE(d.IsDlgButtonChecked(CKvGuiPipeProductDlg::IDC_OIL_ALL));
        Click(d, 29287);
        Click(d, 13058);
        Click(d, 13024);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(c.codes, Codes({"G/O", "BLGH", "BLKO", "BO/L", "BO/S", "COND", "OIL", "UMB"}))
        << "combined, gas, oil, other";

    Caller readOnly("<LIST>", {"TOW", "G/C"});
    CKvGuiPipeProductDlg view(&readOnly.combo, readOnly.codes, true);
    dlgtest::Run<CKvGuiPipeProductDlg>(view, [&](CKvGuiPipeProductDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(kvui::IDCANCEL)->isEnabled());
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(readOnly.codes, Codes({"G/C", "TOW"})) << "table order";
}

TEST(CKvImportConfigDlg, DefaultsAndAnswers)
{
    kvui::TestApplication();
    CKvImportConfigDlg dlg;
    bool columnEnabled = true, blkExtEnabled = true;
    dlgtest::Run<CKvImportConfigDlg>(dlg, [&](CKvImportConfigDlg& d) {
        columnEnabled = d.GetDlgItem(CKvImportConfigDlg::IDC_COLUMN_DELIMITER)->isEnabled();
        blkExtEnabled = d.GetDlgItem(CKvImportConfigDlg::IDC_BLKEXT_DELIMITER)->isEnabled();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_FALSE(columnEnabled);
    EXPECT_FALSE(blkExtEnabled);
    EXPECT_TRUE(dlg.IsBlockExtOrder());
    EXPECT_EQ(dlg.GetBlkExtDelimiter(), "");
    EXPECT_FALSE(dlg.HasBlkExtDelimiter());
    EXPECT_EQ(dlg.GetColumnDelimiter(), "\t");
    EXPECT_EQ(dlg.GetAreaType(), "area_abbr");

    dlgtest::Run<CKvImportConfigDlg>(dlg, [&](CKvImportConfigDlg& d) {
        Click(d, CKvImportConfigDlg::IDC_TAB);
        EXPECT_TRUE(d.GetDlgItem(CKvImportConfigDlg::IDC_COLUMN_DELIMITER)->isEnabled());
        d.SetDlgItemText(CKvImportConfigDlg::IDC_COLUMN_DELIMITER, ",");
        Click(d, CKvImportConfigDlg::IDC_YES_DELIMITER);
        EXPECT_TRUE(d.GetDlgItem(CKvImportConfigDlg::IDC_BLKEXT_DELIMITER)->isEnabled());
        d.SetDlgItemText(CKvImportConfigDlg::IDC_BLKEXT_DELIMITER, "");
        Click(d, CKvImportConfigDlg::IDC_EXT_BLOCK);
        Click(d, CKvImportConfigDlg::IDC_AREACODE);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(dlg.GetColumnDelimiter(), ",");
    EXPECT_EQ(dlg.GetBlkExtDelimiter(), "");
    EXPECT_TRUE(dlg.HasBlkExtDelimiter());
    EXPECT_FALSE(dlg.IsBlockExtOrder());
    EXPECT_EQ(dlg.GetAreaType(), "stcode");

    dlgtest::Run<CKvImportConfigDlg>(dlg, [&](CKvImportConfigDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(CKvImportConfigDlg::IDC_AREACODE)) << "the last answers shown";
        Click(d, CKvImportConfigDlg::IDC_AREANAME);
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_EQ(dlg.GetAreaType(), "stcode") << "Escape keeps the earlier answers";
}
