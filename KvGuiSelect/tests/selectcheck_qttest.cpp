// The check-box criterion in its two styles: what a click, OK, Clear and
// Cancel leave in the settings.
#include "KvGuiSelectCheckboxSuperCtrl.h"
#include "select_support.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace seltest;

enum {
    IDD_CHECK = 34000,
    IDC_DIR_LABEL = 34001, IDC_DIR, IDC_DIR_SELECT, IDC_DIR_REJECT,
    IDC_LOGS_LABEL = 34011, IDC_LOGS, IDC_LOGS_SELECT, IDC_LOGS_REJECT,
};

const kvui::DialogResource& CheckTemplate()
{
    static const kvui::DialogResource r = [] {
        kvselect::SelectRow logs = kvselect::CheckRow(IDC_LOGS_LABEL, "Has logs", IDC_LOGS, IDC_LOGS_SELECT,
                                                      IDC_LOGS_REJECT);
        logs.valueStyle = kvui::st::ThreeState;
        return kvselect::SelectTemplate(
            IDD_CHECK, "Check Selection",
            {kvselect::CheckRow(IDC_DIR_LABEL, "Directional", IDC_DIR, IDC_DIR_SELECT, IDC_DIR_REJECT), logs});
    }();
    return r;
}

// DIRECTIONAL in the plain style; LOGS in the check/uncheck style with the
// given default state (or plain, unset).
ResourceDlg::Maker CheckMaker(int logsDefault)
{
    return [logsDefault](ResourceDlg& d) {
        d.AddSuperCtrl(
            new CKvGuiSelectCheckboxSuperCtrl(&d, IDC_DIR_LABEL, IDC_DIR, IDC_DIR_SELECT, IDC_DIR_REJECT, "DIRECTIONAL"));
        auto* logs =
            new CKvGuiSelectCheckboxSuperCtrl(&d, IDC_LOGS_LABEL, IDC_LOGS, IDC_LOGS_SELECT, IDC_LOGS_REJECT, "LOGS");
        if (logsDefault >= 0) {
            logs->SetCheckUncheckStyleFlag(true);
            logs->SetCheckBoxDefaultFlag(logsDefault != 0);
        }
        d.AddSuperCtrl(logs);
    };
}

std::string Saved(const std::string& key, const std::string& extra = "", bool select = true)
{
    return extra + key + "\\COLUMN_NAME = \"" + key + "\"\n" + key + "\\CONTROL_TYPE = 10\n" + key +
           "\\ON_OFF = true\n" + key + "\\SELECT = " + (select ? "true" : "false") + "\n";
}

using SelectCheck = UserSetDb;

struct CheckCase
{
    const char* name;
    int logsDefault;
    std::function<void(SelectCheck&)> before;
    std::function<void(ResourceDlg&)> act;
    std::string after;
};

void Click(ResourceDlg& d, int id)
{
    d.Item<QAbstractButton>(id)->click();
}

TEST_F(SelectCheck, ClicksAndOk)
{
    const std::vector<CheckCase> cases = {
        {"plain, checked and rejected", -1, [](SelectCheck&) {},
         [](ResourceDlg& d) {
             Click(d, IDC_DIR);
             Click(d, IDC_DIR_REJECT);
         },
         Saved("DIRECTIONAL", "", false) + "USED_FIELDS = [DIRECTIONAL]\n"},
        {"plain, a stored criterion unchecked", -1,
         [](SelectCheck& t) {
             t.settings.SetBoolean(P + "DIRECTIONAL\\ON_OFF", true);
             t.settings.SetBoolean(P + "DIRECTIONAL\\SELECT", true);
             t.settings.SetInteger(P + "DIRECTIONAL\\CONTROL_TYPE", 10);
             t.settings.SetVecString(P + "USED_FIELDS", {"DIRECTIONAL"});
         },
         [](ResourceDlg& d) {
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_DIR));
             Click(d, IDC_DIR);
             EXPECT_FALSE(d.GetDlgItem(IDC_DIR_SELECT)->isEnabled());
         },
         "USED_FIELDS = []\n"},
        {"plain, an indeterminate box is unchecked", -1, [](SelectCheck&) {},
         [](ResourceDlg& d) {
             Click(d, IDC_LOGS);
             EXPECT_EQ(d.Item<QCheckBox>(IDC_LOGS)->checkState(), Qt::PartiallyChecked);
             EXPECT_FALSE(d.Ctrl<CKvGuiSelectSuperCtrl>(1)->IsOn());
         },
         "USED_FIELDS = []\n"},
        {"check/uncheck, default off: the first click turns it on, the second keeps it on", 0,
         [](SelectCheck&) {},
         [](ResourceDlg& d) {
             EXPECT_FALSE(d.IsDlgButtonChecked(IDC_LOGS));
             EXPECT_FALSE(d.GetDlgItem(IDC_LOGS_SELECT)->isEnabled());
             d.Item<QCheckBox>(IDC_LOGS)->setTristate(false);
             Click(d, IDC_LOGS);
             bool value = false;
             EXPECT_TRUE(d.GetSettingsPtr()->GetBoolean(P + "LOGS\\CHECK_UNCHECK", value));
             EXPECT_TRUE(value);
             Click(d, IDC_LOGS);
             EXPECT_TRUE(d.GetSettingsPtr()->GetBoolean(P + "LOGS\\CHECK_UNCHECK", value));
             EXPECT_FALSE(value);
             EXPECT_TRUE(d.Ctrl<CKvGuiSelectSuperCtrl>(1)->IsOn());
         },
         "LOGS\\CHECK_UNCHECK = false\n" + Saved("LOGS") + "USED_FIELDS = [LOGS]\n"},
        {"check/uncheck, default on: checked while off", 1, [](SelectCheck&) {},
         [](ResourceDlg& d) {
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_LOGS));
             EXPECT_FALSE(d.Ctrl<CKvGuiSelectSuperCtrl>(1)->IsOn());
             EXPECT_FALSE(d.GetDlgItem(IDC_LOGS_SELECT)->isEnabled());
         },
         "USED_FIELDS = []\n"},
        {"check/uncheck, a stored value", 1,
         [](SelectCheck& t) {
             t.settings.SetBoolean(P + "LOGS\\ON_OFF", true);
             t.settings.SetBoolean(P + "LOGS\\SELECT", false);
             t.settings.SetBoolean(P + "LOGS\\CHECK_UNCHECK", false);
         },
         [](ResourceDlg& d) {
             EXPECT_FALSE(d.IsDlgButtonChecked(IDC_LOGS));
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_LOGS_REJECT));
         },
         "LOGS\\CHECK_UNCHECK = false\n" + Saved("LOGS", "", false) + "USED_FIELDS = [LOGS]\n"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.before(*this);
        ResourceDlg dlg(&settings, CheckTemplate(), CheckMaker(c.logsDefault));
        dlg.show();
        c.act(dlg);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.after);
    }
}

TEST_F(SelectCheck, CancelDropsTheClicksAndClearRemoves)
{
    settings.SetBoolean(P + "LOGS\\ON_OFF", true);
    settings.SetBoolean(P + "LOGS\\SELECT", true);
    settings.SetBoolean(P + "LOGS\\CHECK_UNCHECK", true);
    settings.SetVecString(P + "USED_FIELDS", {"LOGS"});
    const std::string before = UserSet();
    {
        ResourceDlg dlg(&settings, CheckTemplate(), CheckMaker(0));
        dlg.show();
        dlg.Item<QCheckBox>(IDC_LOGS)->setTristate(false);
        // the click writes CHECK_UNCHECK at once, into the dialog's copy
        Click(dlg, IDC_LOGS);
        Click(dlg, IDC_DIR);
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    ResourceDlg dlg(&settings, CheckTemplate(), CheckMaker(0));
    dlg.show();
    ExpectLaidOut(dlg);
    dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_FALSE(dlg.IsDlgButtonChecked(IDC_LOGS));
    EXPECT_FALSE(dlg.V_IsAnyQualifierFilled());
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), "USED_FIELDS = []\n");
}

} // namespace
