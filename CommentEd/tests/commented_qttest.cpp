// The comment editor against a comment table: loading, cutting into rows of
// 70/71 characters, quotes, one transaction per save, and its own logon.
#include "KvCommentEditDlg.h"

#include "CommentEd.h"
#include "KvDbInfo.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CommentCut, PiecesOfAComment)
{
    const std::string a70(70, 'a'), b70(70, 'b'), c10(10, 'c');
    struct Case
    {
        std::string text;
        std::vector<std::string> pieces;
    };
    const std::string w70 = std::string(70, 'w');
    const Case cases[] = {
        {"", {""}},
        {"short", {"short"}},
        {std::string(70, 'x'), {std::string(70, 'x')}},
        {a70 + b70 + c10, {a70, b70, c10}},
        {w70 + " tail", {w70 + " ", "tail"}},                       // blank at 71
        {std::string(71, 'v') + " end", {std::string(71, 'v'), " end"}}, // blank at 72
        {"word " + std::string(80, 'z'), {"word ", std::string(70, 'z'), std::string(10, 'z')}},
        {std::string(69, 'q') + "'" + "' rest", {std::string(69, 'q') + "''", " rest"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutComment(c.text), c.pieces) << c.text;
        std::string joined;
        for (const auto& p : CutComment(c.text))
            joined += p;
        EXPECT_EQ(joined, c.text);
    }
}

class CommentEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_inst = std::make_unique<kvtest::TempInstall>();
        kvora::SetOracleHome((m_inst->home / "oracle").string());
        std::string message;
        ASSERT_TRUE(kvora::CreateService("TEST", "test", message)) << message;
        ASSERT_TRUE(kvora::CreateUser("TEST", "TAMBRIN", "tambrin", message)) << message;
        Sql({"create table TST_LEASE_COMMENT (ID varchar2(20) not null, REC_SEQ number not null, COMMENTS "
             "varchar2(80), USER_ID varchar2(20), REVISION_DATE date)",
             // lets a save fail: no two rows may hold the same text
             "create unique index TST_LEASE_COMMENT_U on TST_LEASE_COMMENT (COMMENTS)",
             "insert into TST_LEASE_COMMENT values ('G1', 0, 'orphan', NULL, NULL)",
             "insert into TST_LEASE_COMMENT values ('G1', 1, 'First part ', 'ann', to_date('03/04/2020', "
             "'MM/DD/YYYY'))",
             "insert into TST_LEASE_COMMENT values ('G1', 2, 'and more', NULL, NULL)",
             "insert into TST_LEASE_COMMENT values ('G1', 3, 'Second', 'bob', to_date('12/31/2021', 'MM/DD/YYYY'))",
             "insert into TST_LEASE_COMMENT values ('O''X', 0, 'other id', 'cy', to_date('01/01/2000', "
             "'MM/DD/YYYY'))"});
        CKvDbInfo process("PROCESS_USER", "secret", "ELSEWHERE");
    }
    void TearDown() override
    {
        kvora::SetOracleHome("");
        m_inst.reset();
    }

    void Sql(const std::vector<std::string>& statements)
    {
        kvora::Error error;
        auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        ASSERT_NE(session, nullptr) << error.text;
        for (const auto& sql : statements) {
            kvora::Cursor c(*session);
            c.Parse(sql);
            c.Execute();
        }
        ASSERT_TRUE(session->Commit(error)) << error.text;
    }

    // rec_seq|comments|user|date of an id's rows
    std::vector<std::string> Rows(const std::string& id)
    {
        kvora::Error error;
        auto session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", error);
        std::vector<std::string> rows;
        kvora::Cursor c(*session);
        c.Parse("select rec_seq, comments, user_id, to_char(revision_date, 'MM/DD/YYYY') from TST_LEASE_COMMENT "
                "where id = " + kvora::QuoteLiteral(id) + " order by rec_seq");
        c.Execute();
        while (c.Fetch()) {
            std::string row;
            for (int col = 0; col < 4; ++col) {
                std::string text;
                c.RenderText(col, text);
                row += (col ? "|" : "") + text;
            }
            rows.push_back(row);
        }
        return rows;
    }

    static std::vector<std::string> ListRows(CKvCommentEditDlg& dlg)
    {
        std::vector<std::string> rows;
        for (int r = 0; r < dlg.List()->topLevelItemCount(); ++r) {
            auto* item = dlg.List()->topLevelItem(r);
            rows.push_back((item->text(0) + "|" + item->text(1) + "|" + item->text(2)).toStdString());
        }
        return rows;
    }

    // Runs the dialog; `act` works on it once it is shown.
    static int Run(CKvCommentEditDlg& dlg, std::function<void()> act)
    {
        QTimer::singleShot(0, [&dlg, act] {
            act();
            if (dlg.isVisible())
                dlg.Item<QPushButton>(kvui::IDCANCEL)->click();
        });
        return dlg.DoModal();
    }

    std::unique_ptr<kvtest::TempInstall> m_inst;
};

TEST_F(CommentEditor, LoadEditSaveRoundTrip)
{
    kvui::MessageCapture boxes;
    const std::string long150 = std::string(69, 'x') + "'" + std::string(80, 'y');
    {
        CKvCommentEditDlg dlg(2, "G1", "TST_LEASE_COMMENT", "TAMBRIN", "tambrin", "TEST", true);
        int result = Run(dlg, [&] {
            EXPECT_EQ(ListRows(dlg), (std::vector<std::string>{"03/04/2020|ann|First part and more",
                                                                "12/31/2021|bob|Second"}));
            EXPECT_EQ(dlg.windowTitle().toStdString(), "Comment Editor (Lease Number:G1)");
            dlg.SendCommand(CKvCommentEditDlg::IDC_NEW);
            dlg.SetDlgItemText(CKvCommentEditDlg::IDC_USER, std::string(25, 'u'));
            dlg.SetDlgItemText(CKvCommentEditDlg::IDC_COMMENT, long150);
            dlg.Item<QPushButton>(kvui::IDOK)->click();
        });
        EXPECT_EQ(result, kvui::IDOK);
    }
    const std::string today = QDate::currentDate().toString("MM/dd/yyyy").toStdString();
    EXPECT_EQ(Rows("G1"), (std::vector<std::string>{
                              "0|First part and more|ann|03/04/2020", "1|Second|bob|12/31/2021",
                              "2|" + std::string(69, 'x') + "'|" + std::string(20, 'u') + "|" + today,
                              "3|" + std::string(70, 'y') + "||", "4|" + std::string(10, 'y') + "||"}));
    EXPECT_EQ(Rows("O'X").size(), 1u);
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"This field can only hold 20 characters"}));
    // its own connection: the process's logon is untouched
    EXPECT_EQ(CKvDbInfo::GetUsername(), "PROCESS_USER");
    EXPECT_EQ(CKvDbInfo::GetConnectType(), "ELSEWHERE");

    // read back as one comment, the quote at the cut included
    CKvCommentEditDlg again(2, "G1", "TST_LEASE_COMMENT", "TAMBRIN", "tambrin", "TEST", false);
    Run(again, [&] {
        ASSERT_EQ(again.List()->topLevelItemCount(), 3);
        EXPECT_EQ(again.List()->topLevelItem(2)->text(2).toStdString(), long150);
        EXPECT_FALSE(again.GetDlgItem(CKvCommentEditDlg::IDC_RERUN)->isVisible());
    });
}

TEST_F(CommentEditor, FailedSaveKeepsRowsAndStaysOpen)
{
    kvui::MessageCapture boxes;
    const auto before = Rows("G1");
    CKvCommentEditDlg dlg(2, "G1", "TST_LEASE_COMMENT", "TAMBRIN", "tambrin", "TEST", true);
    bool stayed = false;
    Run(dlg, [&] {
        dlg.List()->setCurrentItem(dlg.List()->topLevelItem(1));
        dlg.SetDlgItemText(CKvCommentEditDlg::IDC_COMMENT, "other id");
        dlg.Item<QPushButton>(kvui::IDOK)->click();
        stayed = dlg.isVisible();
        EXPECT_TRUE(dlg.IsModified());
        EXPECT_EQ(dlg.List()->topLevelItem(1)->text(2).toStdString(), "other id");
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(Rows("G1"), before);
    EXPECT_EQ(boxes.Count(), 1u);

    // Delete without a selection says so and still counts as a change
    CKvCommentEditDlg del(2, "G1", "TST_LEASE_COMMENT", "TAMBRIN", "tambrin", "TEST", true);
    boxes.Clear();
    Run(del, [&] {
        del.SendCommand(CKvCommentEditDlg::IDC_DELETE);
        EXPECT_TRUE(del.IsModified());
        del.List()->setCurrentItem(del.List()->topLevelItem(0));
        del.SendCommand(CKvCommentEditDlg::IDC_DELETE);
        del.Item<QPushButton>(kvui::IDOK)->click();
    });
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Please select the item first"}));
    EXPECT_EQ(Rows("G1"), (std::vector<std::string>{"0|Second|bob|12/31/2021"}));
}

TEST_F(CommentEditor, NamesAreChecked)
{
    kvui::MessageCapture boxes;
    for (const char* prefix : {"TST; drop table X", "A.B.C", ""}) {
        boxes.Clear();
        Open_Comment_Editor(prefix, "TAMBRIN", "tambrin", "TEST", "G1", 2, 1);
        EXPECT_EQ(boxes.Count(), 1u) << prefix;
    }
    EXPECT_EQ(Rows("G1").size(), 4u);
}

} // namespace
