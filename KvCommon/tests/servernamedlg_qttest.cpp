// The report-server name dialog.
#include "KvServerNameDlg.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Opens a dialog preset with `name`, lets `act` work on it, and returns the result code.
int RunDialog(CKvServerNameDlg& dlg, const std::string& name, std::function<void(CKvServerNameDlg&)> act)
{
    dlg.SetServerName(name);
    QTimer::singleShot(0, [&dlg, act] { act(dlg); });
    return dlg.DoModal();
}

void Ok(CKvServerNameDlg& d) { d.Item<QPushButton>(kvui::IDOK)->click(); }

} // namespace

TEST(CKvServerNameDlg, ResourceLaysOutTheControls)
{
    kvui::TestApplication();
    CKvServerNameDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Server");
    EXPECT_EQ(dlg.size(), dlg.MapDialogRect(0, 0, 267, 121).size());
    EXPECT_EQ(dlg.GetDlgItem(44028)->geometry(), dlg.MapDialogRect(94, 34, 125, 15));
    EXPECT_EQ(dlg.GetDlgItem(44027)->geometry(), dlg.MapDialogRect(25, 67, 219, 15));
    EXPECT_EQ(dlg.GetDlgItemText(44027), "Save settings to system folder (To be used by administrator only)");
    EXPECT_EQ(dlg.GetDlgItem(kvui::IDOK)->geometry(), dlg.MapDialogRect(51, 100, 50, 14));
    EXPECT_EQ(dlg.GetDlgItem(kvui::IDCANCEL)->geometry(), dlg.MapDialogRect(170, 100, 50, 14));
}

TEST(CKvServerNameDlg, PresetNameAndUncheckedBoxAtOpening)
{
    kvui::TestApplication();
    CKvServerNameDlg dlg;
    std::string shown;
    bool checked = true;
    EXPECT_EQ(RunDialog(dlg, "reports.example:8888",
                  [&](CKvServerNameDlg& d) {
                      shown = d.GetDlgItemText(44028);
                      checked = d.IsDlgButtonChecked(44027);
                      Ok(d);
                  }),
              kvui::IDOK);
    EXPECT_EQ(shown, "reports.example:8888");
    EXPECT_FALSE(checked);
    EXPECT_EQ(dlg.GetServerName(), "reports.example:8888");
    EXPECT_FALSE(dlg.GetSystemCheck());
}

TEST(CKvServerNameDlg, CheckBoxClicksAndEditedNames)
{
    struct Case { const char* what; int clicks; const char* typed; bool cancel; const char* name; bool check; } cases[] = {
        {"one click", 1, nullptr, false, "srv", true},
        {"two clicks", 2, nullptr, false, "srv", false},
        {"emptied name", 0, "", false, "", false},
        {"untrimmed name", 0, "  other  ", false, "  other  ", false},
        {"cancel keeps the preset", 1, "changed", true, "srv", true},
    };
    kvui::TestApplication();
    for (const Case& c : cases) {
        CKvServerNameDlg dlg;
        int result = RunDialog(dlg, "srv", [&](CKvServerNameDlg& d) {
            for (int i = 0; i < c.clicks; ++i)
                d.Item<QCheckBox>(44027)->click();
            if (c.typed)
                d.Item<QLineEdit>(44028)->setText(c.typed);
            d.Item<QPushButton>(c.cancel ? kvui::IDCANCEL : kvui::IDOK)->click();
        });
        EXPECT_EQ(result, c.cancel ? kvui::IDCANCEL : kvui::IDOK) << c.what;
        EXPECT_EQ(dlg.GetServerName(), c.name) << c.what;
        EXPECT_EQ(dlg.GetSystemCheck(), c.check) << c.what;
    }
}
