// Symbol Information and Edit Text: what OK hands back, what it refuses,
// the number's spin range, and Cancel leaving the results as they were.
#include "KvGuiTextDlgs_p.h"
#include "NumEdit.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

using namespace kvui;

namespace {

using Symbol = CKvGuiSymbolInfoDlg;

const char* const kRefusal = "Please enter value before cliking OK";

void Open(KvDialog& dialog)
{
    dialog.show();
    QCoreApplication::processEvents();
}

void ClickButton(KvDialog& dialog, int id) { dialog.Item<QAbstractButton>(id)->click(); }

class SheetTextDialogs : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }
    MessageCapture boxes;
};

TEST_F(SheetTextDialogs, SymbolInformationWithTheNumberHidden)
{
    Symbol dialog(nullptr, false);
    Open(dialog);
    for (int id : {Symbol::IDC_SYMBOL_NUMBER, Symbol::IDC_SYMBOL_SPIN, Symbol::IDC_SYMBOL_NUMBER_LABEL,
                   Symbol::IDC_SYMBOL_RANGE_LABEL})
        EXPECT_FALSE(dialog.GetDlgItem(id)->isVisible()) << id;

    for (const char* refused : {"", "   "}) {
        boxes.Clear();
        dialog.SetDlgItemText(Symbol::IDC_SYMBOL_DESCRIPTION, refused);
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible()) << "'" << refused << "'";
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kRefusal});
        EXPECT_EQ(dialog.GetDescription(), "");
    }
    boxes.Clear();
    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_DESCRIPTION, "Gas plant  ");
    ClickButton(dialog, IDOK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(dialog.GetDescription(), "Gas plant");
    EXPECT_EQ(dialog.GetSymbolNumber(), "0");
}

TEST_F(SheetTextDialogs, SymbolInformationWithTheNumberShown)
{
    Symbol dialog(nullptr, true);
    Open(dialog);
    for (int id : {Symbol::IDC_SYMBOL_NUMBER, Symbol::IDC_SYMBOL_SPIN, Symbol::IDC_SYMBOL_NUMBER_LABEL,
                   Symbol::IDC_SYMBOL_RANGE_LABEL})
        EXPECT_TRUE(dialog.GetDlgItem(id)->isVisible()) << id;
    EXPECT_EQ(dialog.GetDlgItemText(Symbol::IDC_SYMBOL_RANGE_LABEL), "Valid Symbol Number (600-700)");

    // The spin steps by one within 600 to 700.
    CNumSpinCtrl* spin = dialog.GetSpin();
    ASSERT_NE(spin, nullptr);
    double low = 0, high = 0;
    spin->GetRange(low, high);
    EXPECT_EQ(low, 600.0);
    EXPECT_EQ(high, 700.0);
    EXPECT_EQ(spin->GetDelta(), 1.0);
    spin->SetPos(600.0);
    spin->Step(1);
    EXPECT_EQ(dialog.GetDlgItemText(Symbol::IDC_SYMBOL_NUMBER), "601");
    spin->SetPos(700.0);
    spin->Step(1);
    EXPECT_EQ(dialog.GetDlgItemText(Symbol::IDC_SYMBOL_NUMBER), "700");

    // A description without a number is refused.
    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_NUMBER, "");
    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_DESCRIPTION, "Compressor");
    ClickButton(dialog, IDOK);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kRefusal});

    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_NUMBER, "642");
    ClickButton(dialog, IDOK);
    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_EQ(dialog.GetDescription(), "Compressor");
    EXPECT_EQ(dialog.GetSymbolNumber(), "642");
}

TEST_F(SheetTextDialogs, SymbolInformationCancelKeepsNothing)
{
    Symbol dialog(nullptr, true);
    Open(dialog);
    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_NUMBER, "650");
    dialog.SetDlgItemText(Symbol::IDC_SYMBOL_DESCRIPTION, "Riser");
    ClickButton(dialog, IDCANCEL);
    EXPECT_EQ(dialog.result(), IDCANCEL);
    EXPECT_EQ(dialog.GetDescription(), "");
    EXPECT_EQ(dialog.GetSymbolNumber(), "");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(SheetTextDialogs, EditTextHandsBackTheEditedText)
{
    struct Case
    {
        const char* typed; // null: left as shown
        int button;
        std::string result;
    };
    const Case cases[] = {
        {nullptr, IDOK, "Producing wells"},
        {"", IDOK, ""},
        {"  Dry holes ", IDOK, "  Dry holes "},
        {"Changed", IDCANCEL, "Producing wells"},
    };
    for (const Case& c : cases) {
        CKvGuiEditTextDlg dialog("Producing wells");
        Open(dialog);
        EXPECT_EQ(dialog.GetDlgItemText(CKvGuiEditTextDlg::IDC_EDIT_TEXT), "Producing wells");
        if (c.typed)
            dialog.SetDlgItemText(CKvGuiEditTextDlg::IDC_EDIT_TEXT, c.typed);
        ClickButton(dialog, c.button);
        EXPECT_EQ(dialog.result(), c.button);
        EXPECT_EQ(dialog.GetEditText(), c.result) << (c.typed ? c.typed : "(unchanged)");
    }
}

} // namespace
