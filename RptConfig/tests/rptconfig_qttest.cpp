// The report option dialogs driven through OpenSettingsDialog: flag strings
// loaded into the boxes, changed by clicks and read back; the warning of a
// dialog left empty; the flag-string functions; the about and loading boxes.
#include "RptConfig.h"
#include "RptConfig_p.h"

#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using kvui::IDCANCEL;
using kvui::IDOK;

struct RptOptionCase
{
    int type;
    const char* flags;
    std::vector<int> clicks; // boxes clicked before OK
    bool cancel;             // Cancel instead of OK (after OK, when it warns)
    const char* result;      // null: OpenSettingsDialog returns null
    int warnings;
    std::function<void(CKvRptOptDlg&)> check;
};

bool RptChecked(kvui::KvDialog& d, int id)
{
    return d.IsDlgButtonChecked(id);
}

bool RptEnabled(kvui::KvDialog& d, int id)
{
    return d.GetDlgItem(id)->isEnabled();
}

TEST(RptConfigOptions, FlagStringsThroughTheDialogs)
{
    kvui::TestApplication();
    const RptOptionCase cases[] = {
        {1, "11111111Y", {}, false, "11111111Y", 0,
         [](CKvRptOptDlg& d) {
             EXPECT_TRUE(RptChecked(d, 7005));
             EXPECT_TRUE(RptEnabled(d, 7005));
         }},
        {1, "11110000M", {}, false, "11110000M", 0, [](CKvRptOptDlg& d) { EXPECT_TRUE(RptChecked(d, 7006)); }},
        {1, "11111111y", {}, false, "11111111M", 0, [](CKvRptOptDlg& d) { EXPECT_TRUE(RptChecked(d, 7006)); }},
        // a short string: missing boxes unchecked, Monthly
        {1, "01", {}, false, "01000000M", 0, nullptr},
        // nothing checked is fine here; without Production the radios are off
        {1, "00000000Y", {}, false, "00000000Y", 0, [](CKvRptOptDlg& d) { EXPECT_FALSE(RptEnabled(d, 7006)); }},
        // clicks: Production on enables the radios, Monthly chosen, Lessee off
        {1, "10000000Y", {7004, 7006, 7000}, false, "00001000M", 0, nullptr},
        {2, "1x11111", {}, false, "1111111", 0, [](CKvRptOptDlg& d) { EXPECT_TRUE(RptChecked(d, 7008)); }},
        {2, "0000000", {}, true, nullptr, 1, nullptr},
        {2, "0000000", {7011}, false, "0000001", 0, nullptr},
        {3, "1x1111111", {}, false, "101111111", 0,
         [](CKvRptOptDlg& d) {
             EXPECT_TRUE(RptEnabled(d, 1124));
             EXPECT_FALSE(RptEnabled(d, 7020));
             EXPECT_FALSE(d.GetDlgItem(1124)->isVisible());
         }},
        // the hidden Platform box alone satisfies OK
        {3, "000010000", {}, false, "000010000", 0, nullptr},
        {103, "100000001", {}, false, "100000001", 0, [](CKvRptOptDlg& d) { EXPECT_FALSE(RptEnabled(d, 1124)); }},
        {203, "100000001", {}, false, "100000001", 0, [](CKvRptOptDlg& d) { EXPECT_TRUE(RptEnabled(d, 7020)); }},
        {3, "0000000", {}, true, nullptr, 1, nullptr},
        {4, "0000001", {}, true, nullptr, 1, [](CKvRptOptDlg& d) { EXPECT_FALSE(RptEnabled(d, 7019)); }},
        {204, "0000001", {1129}, false, "0000011", 0, [](CKvRptOptDlg& d) { EXPECT_TRUE(RptEnabled(d, 7019)); }},
        {4, "1111111", {}, true, nullptr, 0, nullptr},
        {5, "1111111", {}, false, nullptr, 0, nullptr},
    };
    for (const RptOptionCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.flags);
        kvui::MessageCapture boxes;
        kvui::ModalScript<CKvRptOptDlg> script(nullptr, [&](CKvRptOptDlg& d) {
            if (c.check)
                c.check(d);
            for (int id : c.clicks)
                d.Item<QAbstractButton>(id)->click();
            if (c.cancel) {
                if (c.warnings) {
                    d.SendCommand(IDOK);
                    EXPECT_TRUE(d.isVisible()); // a refused OK keeps the dialog open
                }
                d.SendCommand(IDCANCEL);
            } else {
                d.SendCommand(IDOK);
            }
        });
        const char* result = OpenSettingsDialog(c.flags, c.type);
        if (c.result)
            EXPECT_STREQ(result, c.result);
        else
            EXPECT_EQ(result, nullptr);
        EXPECT_EQ(script.Runs(), c.type == 5 ? 0 : 1);
        ASSERT_EQ(boxes.Count(), size_t(c.warnings));
        for (const auto& m : boxes.Messages()) {
            EXPECT_EQ(m.caption, "Warning");
            EXPECT_EQ(m.text, "Please check at lease one check box");
        }
    }
}

TEST(RptConfigOptions, FlagTables)
{
    int a = 7, b = 7, c = 7;
    int* values[] = {&a, &b, &c};
    EXPECT_EQ(StringToBool(values, "1x", 3), 3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 0); // beyond the end of the text
    EXPECT_EQ(StringToBool(values, "111", 0), 0);
    EXPECT_EQ(a, 1);
    char out[8] = "xxxxxxx";
    b = 2;
    c = 1;
    EXPECT_EQ(BoolToString(values, out, 3), 3);
    EXPECT_STREQ(out, "101");
    EXPECT_EQ(BoolToString(values, out, 0), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(BoolToString(values, out, -2), 0);
    EXPECT_STREQ(out, "");
}

TEST(RptConfigBoxes, AboutAndLoading)
{
    kvui::TestApplication();
    std::string shown;
    kvui::ModalScript<CKvRptAboutDlg> script(nullptr, [&](CKvRptAboutDlg& d) {
        shown = d.GetDlgItemText(CKvRptAboutDlg::IDC_TEXT);
        d.SendCommand(IDOK);
    });
    EXPECT_EQ(OpenAboutDialog("03/15/2026"), 0);
    EXPECT_EQ(shown.rfind("TAMBRIN Report 14(14.1.2) \n(build on 01/30/2014)", 0), 0u) << shown;
    EXPECT_NE(shown.find("\n\nLast Updated Date: 03/15/2026"), std::string::npos);

    auto loading = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "LOADING..." && w->isVisible())
                return dynamic_cast<CKvLoadingDlg*>(w);
        return static_cast<CKvLoadingDlg*>(nullptr);
    };
    EXPECT_EQ(CloseLoadingDialog(), 0); // none open: nothing happens
    EXPECT_EQ(OpenLoadingDialog(), 0);
    CKvLoadingDlg* box = loading();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(OpenLoadingDialog(), 0);
    EXPECT_EQ(loading(), box); // still one box
    const QFont title = box->GetDlgItem(CKvLoadingDlg::IDC_TITLE)->font();
    const QFont outputs = box->GetDlgItem(CKvLoadingDlg::IDC_OUTPUTS)->font();
    const QFont kinds = box->GetDlgItem(CKvLoadingDlg::IDC_KINDS)->font();
    EXPECT_EQ(title.pixelSize(), 22);
    EXPECT_EQ(outputs.pixelSize(), 18);
    EXPECT_TRUE(outputs.underline());
    EXPECT_EQ(kinds.pixelSize(), 14);
    EXPECT_TRUE(kinds.italic());
    EXPECT_FALSE(kinds.underline());
    EXPECT_EQ(box->GetDlgItemText(CKvLoadingDlg::IDC_TITLE), "TAMBRIN \nReport\n5.2(Beta)\n\n\n\n");
    EXPECT_FALSE(box->GetDlgItem(IDOK)->isVisible());
    EXPECT_FALSE(box->GetDlgItem(IDCANCEL)->isVisible());
    EXPECT_EQ(CloseLoadingDialog(), 0);
    EXPECT_EQ(loading(), nullptr);
}

} // namespace
