// The rename dialog: preset text and focus, OK returns the typed text (the
// empty one included), Cancel keeps the preset, a rerun shows the last text.
#include "KvGuiRenameQualifier.h"
#include "dialogs_support.h"

#include <QLineEdit>

namespace {



QLineEdit* NameEdit(CKvGuiRenameQualifier& dlg)
{
    return dlg.Item<QLineEdit>(CKvGuiRenameQualifier::IDC_NAME);
}

struct RenameCase
{
    const char* typed;
    int button;
    int result;
    const char* after;
};

TEST(RenameQualifierDlg, OkTakesTheTypedTextCancelKeepsThePreset)
{
    const RenameCase cases[] = {
        {"West wells", kvui::IDOK, kvui::IDOK, "West wells"},
        {"", kvui::IDOK, kvui::IDOK, ""},
        {"  ", kvui::IDOK, kvui::IDOK, "  "},
        {"West wells", kvui::IDCANCEL, kvui::IDCANCEL, "Qualifier_Set_#2"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.typed);
        CKvGuiRenameQualifier dlg;
        dlg.SetEditText("Qualifier_Set_#2");
        std::string shown;
        bool focused = false;
        const int result = dlgtest::Run<CKvGuiRenameQualifier>(dlg, [&](CKvGuiRenameQualifier& d) {
            shown = NameEdit(d)->text().toStdString();
            focused = d.focusWidget() == NameEdit(d);
            NameEdit(d)->setText(QString::fromUtf8(c.typed));
            d.SendCommand(c.button);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(shown, "Qualifier_Set_#2");
        EXPECT_TRUE(focused);
        EXPECT_EQ(dlg.GetEditText(), c.after);
    }
}

TEST(RenameQualifierDlg, TitleAndRerunFromTheLastText)
{
    CKvGuiRenameQualifier dlg;
    EXPECT_EQ(dlg.windowTitle(), "Rename Qualifier Set");
    EXPECT_EQ(dlg.GetDlgItemText(CKvGuiRenameQualifier::IDC_NAME_LABEL), "Rename");
    dlg.SetDlgTitle("Rename Post");
    dlg.SetEditText("Post#1");
    std::string title;
    dlgtest::Run<CKvGuiRenameQualifier>(dlg, [&](CKvGuiRenameQualifier& d) {
        title = d.windowTitle().toStdString();
        NameEdit(d)->setText("North flank");
        d.SendCommand(kvui::IDOK);
    });
    EXPECT_EQ(title, "Rename Post");
    std::string shown;
    dlgtest::Run<CKvGuiRenameQualifier>(dlg, [&](CKvGuiRenameQualifier& d) {
        shown = NameEdit(d)->text().toStdString();
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_EQ(shown, "North flank");
    EXPECT_EQ(dlg.GetEditText(), "North flank");
}

} // namespace
