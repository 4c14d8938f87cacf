// The operator options: what opening shows, what OK stores, that Cancel
// stores nothing (a table chosen meanwhile included), the enabling rule,
// the layers with an operator table, and the refusal of a table name that
// is not a plain name.
#include "KvGuiOperatorOptDlg.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include <functional>

using namespace kvui;

namespace {

using Opt = CKvGuiOperatorOptDlg;
using Table = CKvGuiSelOpTableDlg;

const std::string kPost = "Post#1";
const std::string kItem = "OPERATOR_NAME";

std::string ItemKey(const std::string& key) { return kPost + "\\" + kItem + "\\" + key; }
std::string PostKey(const std::string& key) { return kPost + "\\" + key; }

// Acts on the first visible modal dialog of resource `resource`.
class ModalScript : public kvui::ModalScript<KvDialog>
{
public:
    ModalScript(int resource, std::function<void(KvDialog&)> act)
        : kvui::ModalScript<KvDialog>([resource](KvDialog& dialog) { return dialog.ResourceId() == resource; },
                                      std::move(act))
    {
    }
};

void Click(KvDialog& dialog, int id) { dialog.Item<QAbstractButton>(id)->click(); }

class OperatorOptions : public ::testing::Test
{
protected:
    void SetUp() override { TestApplication(); }

    // An options dialog on the store, shown without a modal loop.
    std::unique_ptr<Opt> Open(E_Layer layer)
    {
        auto dialog = std::make_unique<Opt>();
        dialog->SetSettings(&store);
        dialog->SetPost(kPost);
        dialog->SetTextItem(kItem);
        dialog->SetLayer(layer);
        dialog->show();
        QCoreApplication::processEvents();
        return dialog;
    }

    CKvSettings store;
    MessageCapture boxes;
};

TEST_F(OperatorOptions, AFirstOpeningShowsTheDefaultsAndCancelStoresNothing)
{
    auto dialog = Open(L_WELLS);
    EXPECT_TRUE(dialog->IsDlgButtonChecked(Opt::IDC_ABBREVIATE_OP));
    EXPECT_TRUE(dialog->IsDlgButtonChecked(Opt::IDC_STANDARD_OPABBR));
    EXPECT_FALSE(dialog->IsDlgButtonChecked(Opt::IDC_SHORT_OPABBR));
    EXPECT_FALSE(dialog->IsDlgButtonChecked(Opt::IDC_SELECT_OPTABLE));
    EXPECT_TRUE(dialog->GetDlgItem(Opt::IDC_STANDARD_OPABBR)->isEnabled());
    EXPECT_EQ(store.GetSettingsCount(), 0) << "opening stores nothing";

    Click(*dialog, Opt::IDC_ABBREVIATE_OP);
    Click(*dialog, IDCANCEL);
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_EQ(store.GetSettingsCount(), 0);
}

TEST_F(OperatorOptions, OKStoresTheThreeStatesAndOpeningShowsThemBack)
{
    auto dialog = Open(L_APDS);
    // Short, then no abbreviation: the radio buttons go grey, their state is stored.
    Click(*dialog, Opt::IDC_SHORT_OPABBR);
    Click(*dialog, Opt::IDC_ABBREVIATE_OP);
    EXPECT_FALSE(dialog->GetDlgItem(Opt::IDC_STANDARD_OPABBR)->isEnabled());
    EXPECT_FALSE(dialog->GetDlgItem(Opt::IDC_SHORT_OPABBR)->isEnabled());
    dialog->CheckDlgButton(Opt::IDC_SELECT_OPTABLE, true); // without the click: no table dialog
    Click(*dialog, IDOK);
    EXPECT_EQ(dialog->result(), IDOK);

    bool abbreviate = true, standard = true, table = false;
    EXPECT_TRUE(store.GetBoolean(ItemKey(KVS_ABBREVIATE_OP), abbreviate));
    EXPECT_FALSE(abbreviate);
    EXPECT_TRUE(store.GetBoolean(ItemKey(KVS_STANDARD_OPABBR), standard));
    EXPECT_FALSE(standard);
    EXPECT_TRUE(store.GetBoolean(PostKey(KVS_APD_SELECT_USER_OPTABLE), table));
    EXPECT_TRUE(table);
    EXPECT_EQ(store.GetSettingsCount(), 3);

    auto again = Open(L_APDS);
    EXPECT_FALSE(again->IsDlgButtonChecked(Opt::IDC_ABBREVIATE_OP));
    EXPECT_FALSE(again->IsDlgButtonChecked(Opt::IDC_STANDARD_OPABBR));
    EXPECT_TRUE(again->IsDlgButtonChecked(Opt::IDC_SHORT_OPABBR));
    EXPECT_TRUE(again->IsDlgButtonChecked(Opt::IDC_SELECT_OPTABLE));
    EXPECT_FALSE(again->GetDlgItem(Opt::IDC_SHORT_OPABBR)->isEnabled());
}

TEST_F(OperatorOptions, TheLayersKeysOfTheOperatorTable)
{
    struct Case
    {
        E_Layer layer;
        std::string flag, table;
    };
    const Case cases[] = {
        {L_PIPELINES, "PIPE_SELECT_USER_OPTABLE", "PIPE_USER_OPERATOR_TABLE"},
        {L_WELLS, "WELL_SELECT_USER_OPTABLE", "WELL_USER_OPERATOR_TABLE"},
        {L_PLATFORMS, "PLATFORM_SELECT_USER_OPTABLE", "PLATFORM_USER_OPERATOR_TABLE"},
        {L_APDS, "APD_SELECT_USER_OPTABLE", "APD_USER_OPERATOR_TABLE"},
        {L_PLANS, "PLANS_SELECT_USER_OPTABLE", "PLANS_USER_OPERATOR_TABLE"},
    };
    for (const Case& c : cases) {
        store.DeleteAll();
        store.SetString(PostKey(c.table), "OLD_OPERATORS");
        auto dialog = Open(c.layer);
        std::string shown;
        ModalScript script(Table::IDD, [&shown](KvDialog& table) {
            shown = table.GetDlgItemText(Table::IDC_OPERATOR_TABLE);
            table.SetDlgItemText(Table::IDC_OPERATOR_TABLE, "NEW_OPERATORS");
            Click(table, IDOK);
        });
        Click(*dialog, Opt::IDC_SELECT_OPTABLE);
        EXPECT_EQ(script.Runs(), 1) << c.flag;
        EXPECT_EQ(shown, "OLD_OPERATORS") << c.flag;
        Click(*dialog, IDOK);
        bool flag = false;
        std::string table;
        EXPECT_TRUE(store.GetBoolean(PostKey(c.flag), flag) && flag) << c.flag;
        EXPECT_TRUE(store.GetString(PostKey(c.table), table)) << c.table;
        EXPECT_EQ(table, "NEW_OPERATORS") << c.table;
    }

    // Another layer: the box opens nothing and stores no flag.
    store.DeleteAll();
    auto leases = Open(L_LEASES);
    ModalScript none(Table::IDD, [](KvDialog& table) { Click(table, IDCANCEL); });
    Click(*leases, Opt::IDC_SELECT_OPTABLE);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.Runs(), 0);
    Click(*leases, IDOK);
    EXPECT_EQ(store.GetSettingsCount(), 2);
}

TEST_F(OperatorOptions, ATableChosenThenCancelledOptionsStoreNothing)
{
    auto dialog = Open(L_WELLS);
    ModalScript script(Table::IDD, [](KvDialog& table) {
        table.SetDlgItemText(Table::IDC_OPERATOR_TABLE, "X_OPERATORS");
        Click(table, IDOK);
    });
    Click(*dialog, Opt::IDC_SELECT_OPTABLE);
    ASSERT_EQ(script.Runs(), 1);
    EXPECT_EQ(store.GetSettingsCount(), 0) << "the table waits for the options' OK";
    Click(*dialog, IDCANCEL);
    EXPECT_EQ(store.GetSettingsCount(), 0);

    // Unchecking opens nothing and keeps the stored name.
    store.SetString(PostKey(KVS_WELL_USER_OPERATOR_TABLE), "KEPT_OPERATORS");
    store.SetBoolean(PostKey(KVS_WELL_SELECT_USER_OPTABLE), true);
    auto again = Open(L_WELLS);
    ModalScript none(Table::IDD, [](KvDialog& table) { Click(table, IDCANCEL); });
    Click(*again, Opt::IDC_SELECT_OPTABLE);
    QCoreApplication::processEvents();
    EXPECT_EQ(none.Runs(), 0);
    Click(*again, IDOK);
    std::string table;
    bool flag = true;
    EXPECT_TRUE(store.GetString(PostKey(KVS_WELL_USER_OPERATOR_TABLE), table));
    EXPECT_EQ(table, "KEPT_OPERATORS");
    EXPECT_TRUE(store.GetBoolean(PostKey(KVS_WELL_SELECT_USER_OPTABLE), flag));
    EXPECT_FALSE(flag);
}

TEST_F(OperatorOptions, OnlyAPlainTableNameIsTaken)
{
    struct Case
    {
        std::string typed;
        bool taken;
    };
    const Case cases[] = {
        {"X_OPERATORS", true},
        {"lower_operators", true},
        {"A$B#_OPERATORS", true},
        {"", false},
        {"1_OPERATORS", false},
        {"X_OPERATORS; DROP TABLE WELLS", false},
        {"X_OPERATORS WHERE 1=1", false},
        {"\"X_OPERATORS\"", false},
        {"GOMDATA.X_OPERATORS", false},
        {std::string(31, 'A'), false},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        Table table;
        table.SetTableName("BEFORE_OPERATORS");
        table.show();
        QCoreApplication::processEvents();
        table.SetDlgItemText(Table::IDC_OPERATOR_TABLE, c.typed);
        Click(table, IDOK);
        EXPECT_EQ(table.isVisible(), !c.taken) << c.typed;
        EXPECT_EQ(table.GetTableName(), c.taken ? c.typed : "BEFORE_OPERATORS") << c.typed;
        EXPECT_EQ(boxes.Texts(),
                  c.taken ? std::vector<std::string>{}
                          : std::vector<std::string>{"\"" + c.typed + "\" is not a valid table name."})
            << c.typed;
    }
}

} // namespace
