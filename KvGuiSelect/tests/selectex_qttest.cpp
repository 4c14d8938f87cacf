// The selection dialog with child dialogs: the "*" of the child buttons, a
// child's OK reaching the caller only with the dialog's own OK (stand-alone)
// or at once (embedded), Cancel and Clear.
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectExDlg.h"
#include "dialogs_support.h"
#include "rowsdlg_support.h"

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using seltest::PREFIX;

enum { IDD_PARENT = 32500, IDC_MORE = 32600, IDC_PRODUCTION = 32601 };

const char* const kAreas = "TAMBRIN.GULF_MEXICO_CONNAM2";

const RowIds kOwn = Ids(5);

const kvui::DialogResource& ParentTemplate()
{
    using kvui::Control;
    using kvui::Kind;
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_PARENT, "Parent Selection",
        {{kOwn.label, "Area name", kOwn.value, kvui::st::DropDown, kOwn.list, kOwn.select, kOwn.reject}},
        {Control{IDC_MORE, Kind::Button, "More Selects >>", 7, 2, 70, 14, 0},
         Control{IDC_PRODUCTION, Kind::Button, "Production >>", 84, 2, 70, 14, 0}});
    return r;
}

// An area-name criterion of its own, MMS codes behind "More Selects >>" and
// area codes behind "Production >>".
class ParentDlg : public CKvGuiSelectExDlg
{
public:
    ParentDlg(CKvSettings* settings, bool standAlone)
        : CKvGuiSelectExDlg(settings, PREFIX, ParentTemplate(), nullptr, standAlone, DSI_LBI)
    {
        setWindowTitle("Parent Selection");
    }

    CKvGuiSelectDlg* V_CreateAndGetChildDlg(int buttonId, CKvSettings* settings) override
    {
        ++created;
        if (buttonId == IDC_MORE)
            return new RowsDlg(settings, true, {Make<CKvGuiSelectComboSuperCtrl>("AREA_ABBR", kAreas, "AREA_ABBR")},
                               nullptr, true);
        if (buttonId == IDC_PRODUCTION)
            return new RowsDlg(settings, true, {Make<CKvGuiSelectComboSuperCtrl>("STCODE", kAreas, "AREA_CODE")},
                               nullptr, true);
        return nullptr;
    }

    void V_ClearData() override
    {
        CKvGuiSelectExDlg::V_ClearData();
        ClearChildDlg(IDC_MORE, 0);
        ClearChildDlg(IDC_PRODUCTION, 0);
    }

    int created = 0;

protected:
    bool OnInitDialog() override
    {
        CKvGuiSelectDlg::OnInitDialog();
        AddSuperCtrl(new CKvGuiSelectComboSuperCtrl(this, kOwn.label, kOwn.value, kOwn.list, kOwn.select,
                                                    kOwn.reject, "AREANAME", kAreas, "AREA_NAME"));
        UpdateChildButtonText(IDC_MORE, 0);
        UpdateChildButtonText(IDC_PRODUCTION, 0);
        return Initialize();
    }
};

// Opens the child of `button` and types `text` into its criterion, then OK
// or Cancel.
void InChild(ParentDlg& dlg, int button, const std::string& text, int close)
{
    dlgtest::OnNextModal(
        [=](kvui::KvDialog& child) {
            EXPECT_EQ(child.windowTitle(), "Rows Selection");
            Type(child, Ids(0).value, text);
            dlgtest::Click(child, close);
        },
        &dlg);
    Press(dlg, button);
}

const std::string kAbbr = "AREA_ABBR = [EI]\nAREA_ABBR\\COLUMN_NAME = \"AREA_ABBR\"\nAREA_ABBR\\CONTROL_TYPE = 1\n"
                          "AREA_ABBR\\ON_OFF = true\nAREA_ABBR\\SELECT = true\nAREA_ABBR\\TYPE = 6\n";

using SelectEx = CriteriaTest;

TEST_F(SelectEx, ChildOkReachesTheCallerWithTheDialogsOkOnly)
{
    for (int close : {kvui::IDCANCEL, kvui::IDOK}) {
        SCOPED_TRACE(close);
        settings.DeleteAll();
        ParentDlg dlg(&settings, true);
        dlg.show();
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MORE), "More Selects >>");
        EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
        InChild(dlg, IDC_MORE, "EI", kvui::IDOK);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MORE), "More Selects >>*");
        EXPECT_TRUE(dlg.V_IsAnyQualifierFilled());
        // nothing reaches the caller before the dialog's own OK
        EXPECT_EQ(UserSet(), "");
        dlgtest::Click(dlg, close);
        EXPECT_EQ(UserSet(), close == kvui::IDOK ? kAbbr + "USED_FIELDS = [AREA_ABBR]\n" : "");
    }
}

TEST_F(SelectEx, EmbeddedChildWritesThrough)
{
    ParentDlg dlg(&settings, false);
    dlg.show();
    // the child buttons work before the dialog's criteria are initialised
    ASSERT_FALSE(dlg.IsInitialised());
    InChild(dlg, IDC_MORE, "EI", kvui::IDOK);
    EXPECT_EQ(UserSet(), kAbbr + "USED_FIELDS = [AREA_ABBR]\n");
    dlg.OnActivateDlg();
    Type(dlg, kOwn.value, "VERMILION BAY");
    dlg.V_SaveData();
    EXPECT_NE(UserSet().find("USED_FIELDS = [AREA_ABBR, AREA_NAME]"), std::string::npos) << UserSet();
}

TEST_F(SelectEx, StoredChildCriterionStarsItsButton)
{
    Set("AREA_CODE", std::vector<std::string>{"17707"});
    Set("AREA_CODE\\ON_OFF", true);
    ParentDlg dlg(&settings, true);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PRODUCTION), "Production >>*");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MORE), "More Selects >>");
    // the dialog's own criterion is off, a child's is on
    EXPECT_FALSE(dlg.GetSuperCtrls().front()->IsOn());
    EXPECT_TRUE(dlg.V_IsAnyQualifierFilled());

    // a cancelled child leaves the star and the settings
    InChild(dlg, IDC_PRODUCTION, "", kvui::IDCANCEL);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PRODUCTION), "Production >>*");
    // emptied and confirmed: the star goes
    InChild(dlg, IDC_PRODUCTION, "", kvui::IDOK);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PRODUCTION), "Production >>");
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "AREA_CODE = [17707]\nUSED_FIELDS = []\n");
}

TEST_F(SelectEx, ClearEmptiesTheStarredChildren)
{
    Set("AREA_ABBR", std::vector<std::string>{"SM"});
    Set("AREA_ABBR\\ON_OFF", true);
    Set("AREA_ABBR\\CONTROL_TYPE", 1);
    Set("USED_FIELDS", std::vector<std::string>{"AREA_ABBR"});
    ParentDlg dlg(&settings, true);
    dlg.show();
    Type(dlg, kOwn.value, "VERMILION BAY");
    ASSERT_EQ(dlg.GetDlgItemText(IDC_MORE), "More Selects >>*");
    const int before = dlg.created;
    Press(dlg, CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_EQ(dlg.created, before + 2);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_MORE), "More Selects >>");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_PRODUCTION), "Production >>");
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    // cleared in the dialog's copy only, until its OK
    EXPECT_NE(UserSet().find("AREA_ABBR\\ON_OFF = true"), std::string::npos);
    dlgtest::Click(dlg, kvui::IDOK);
    EXPECT_EQ(UserSet(), "AREA_ABBR = [SM]\nUSED_FIELDS = []\n");
}

} // namespace
