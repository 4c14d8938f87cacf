// The operator-table chooser on the demo database: it lists the tables and
// views named *_OPERATORS visible to the user, as many as the dictionary
// counts, without WORK_OPERATORS or XOPERATORS; a failed logon leaves an
// empty list and a logged message, and a name can still be typed.
// first: the demo model has a member named like a Qt keyword
#include "demodb_support.h"

#include "KvDbInfo.h"
#include "KvGuiOperatorOptDlg.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_cursor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>

#include <algorithm>

namespace {

using Table = CKvGuiSelOpTableDlg;

std::vector<std::string> Rows(const QComboBox* combo)
{
    std::vector<std::string> rows;
    for (int i = 0; i < combo->count(); ++i)
        rows.push_back(combo->itemText(i).toStdString());
    return rows;
}

class OperatorTableDemo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<demotest::TempDir>();
        s_options = demotest::SmallOptions(s_dir->Path() / "oracle", 20, 0, 1);
        demotest::Build(s_options);
        if (auto session = demotest::Logon(s_options)) {
            for (const char* sql : {"create table X_OPERATORS (name varchar2(40))",
                                    "create table WORK_OPERATORS (name varchar2(40))",
                                    "create table XOPERATORS (name varchar2(40))",
                                    "create view Y_OPERATORS as select name from X_OPERATORS"}) {
                kvora::Cursor cursor(*session);
                cursor.Parse(sql);
                cursor.Execute();
            }
            kvora::Error status;
            s_ready = session->Commit(status);
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_ready) << "no demo database with the operator tables";
        kvui::TestApplication();
        kvora::SetOracleHome(s_options.oracleHome);
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, s_options.service);
    }

    // The names the dictionary has, found without LIKE: those ending in
    // "_OPERATORS" with something before, not starting with WORK.
    static std::vector<std::string> DictionaryNames()
    {
        std::vector<std::string> names;
        auto session = demotest::Logon(s_options);
        if (!session)
            return names;
        const demotest::Rows rows = demotest::Query(
            *session, "select distinct object_name from all_objects where length(object_name) > 10 and "
                      "substr(object_name, length(object_name) - 9) = '_OPERATORS' and "
                      "substr(object_name, 1, 4) <> 'WORK' and "
                      "object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT') order by 1");
        for (const auto& row : rows)
            names.push_back(row.at(0));
        return names;
    }

    kvui::MessageCapture boxes;
    static inline std::unique_ptr<demotest::TempDir> s_dir;
    static inline demodb::Options s_options;
    static inline bool s_ready = false;
};

TEST_F(OperatorTableDemo, TheListHoldsTheOperatorTablesTheDictionaryCounts)
{
    const std::vector<std::string> expected = DictionaryNames();
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "X_OPERATORS"), expected.end());

    Table dialog;
    dialog.SetTableName("Y_OPERATORS");
    dialog.show();
    QCoreApplication::processEvents();
    auto* combo = dialog.Item<QComboBox>(Table::IDC_OPERATOR_TABLE);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEnabled());
    const std::vector<std::string> listed = Rows(combo);
    EXPECT_EQ(listed, expected) << "sorted, as many as the dictionary counts";
    for (const char* absent : {"WORK_OPERATORS", "XOPERATORS"})
        EXPECT_EQ(std::find(listed.begin(), listed.end(), absent), listed.end()) << absent;
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Y_OPERATORS"), listed.end()) << "views too";
    EXPECT_EQ(dialog.GetDlgItemText(Table::IDC_OPERATOR_TABLE), "Y_OPERATORS");

    combo->setCurrentIndex(combo->findText("X_OPERATORS"));
    dialog.Item<QAbstractButton>(kvui::IDOK)->click();
    EXPECT_EQ(dialog.result(), kvui::IDOK);
    EXPECT_EQ(dialog.GetTableName(), "X_OPERATORS");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(OperatorTableDemo, AFailedLogonLeavesAnEmptyListAndTheNameCanBeTyped)
{
    CKvDbInfo("TAMBRIN", "wrong-password", s_options.service);
    for (int opening = 0; opening < 3; ++opening) {
        Table dialog;
        dialog.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.Item<QComboBox>(Table::IDC_OPERATOR_TABLE)->count(), 0);
        dialog.SetDlgItemText(Table::IDC_OPERATOR_TABLE, "X_OPERATORS");
        dialog.Item<QAbstractButton>(kvui::IDOK)->click();
        EXPECT_EQ(dialog.GetTableName(), "X_OPERATORS");
    }
    EXPECT_TRUE(boxes.Texts().empty()) << "the failure is logged, not shown";
}

} // namespace
