// The area name order dialogs on the test database: moving names, the
// button states, Reset, what OK writes (only the changed positions, all or
// nothing), and the order-by dialog's choice; the combo box that reports to
// its parent.
#include "KvOrderDlg.h"
#include "KvWindowMessage.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QListWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using Order = CCustomOrderDlg;
using Grid = std::vector<std::vector<std::string>>;

using dlgtest::Texts;

std::string Quoted(const std::string& text)
{
    std::string q = "'";
    for (char c : text)
        q += c == '\'' ? std::string("''") : std::string(1, c);
    return q + "'";
}

class AreaOrder : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
    }
    void Fill(const std::vector<std::string>& names)
    {
        std::vector<std::string> sql;
        const int n = static_cast<int>(names.size());
        for (int i = 0; i < n; ++i)
            sql.push_back("insert into TAM2000_AREA_ORDER values (" + Quoted(names[i]) + ", " + std::to_string(i + 1) +
                          ", " + std::to_string(n - i) + ")");
        Sql(sql);
    }
    Grid Table() { return Rows("select areaname, seq, defseq from TAM2000_AREA_ORDER order by seq"); }
};

} // namespace

TEST_F(AreaOrder, MovingUpRewritesOnlyTheChangedPositions)
{
    CreateOwnerTables();
    Fill({"A", "B", "C", "D", "E", "F"});
    const Grid before = Table();
    Order dlg;
    QStringList shown;
    dlgtest::Run<Order>(dlg, [&](Order& d) {
        auto* list = d.Item<QListWidget>(Order::IDC_LIST);
        shown = Texts(list);
        list->setCurrentRow(4);
        for (int i = 0; i < 3; ++i)
            dlgtest::Click(d, Order::IDC_MOVE_UP);
        EXPECT_EQ(d.GetArea(), "E");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(shown, QStringList({"A", "B", "C", "D", "E", "F"}));
    const Grid after = Table();
    EXPECT_EQ(after, Grid({{"A", "1", "6"}, {"E", "2", "2"}, {"B", "3", "5"}, {"C", "4", "4"}, {"D", "5", "3"},
                           {"F", "6", "1"}}))
        << "each area keeps its default position";
    EXPECT_EQ(LogText().find("where seq = 1"), std::string::npos) << "an unchanged position is not touched";
    EXPECT_EQ(LogText().find("where seq = 6"), std::string::npos);
    EXPECT_NE(LogText().find("where seq = 5"), std::string::npos);
}

TEST_F(AreaOrder, ButtonsFollowTheSelectedPosition)
{
    CreateOwnerTables();
    Fill({"A", "B", "C"});
    Order dlg;
    dlgtest::Run<Order>(dlg, [&](Order& d) {
        auto* list = d.Item<QListWidget>(Order::IDC_LIST);
        auto enabled = [&d] {
            std::vector<bool> e;
            for (int id : {Order::IDC_TOP, Order::IDC_MOVE_UP, Order::IDC_MOVE_DOWN, Order::IDC_BOTTOM})
                e.push_back(d.GetDlgItem(id)->isEnabled());
            return e;
        };
        EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, true})) << "no selection at first";
        dlgtest::Click(d, Order::IDC_TOP);
        EXPECT_EQ(Texts(list), QStringList({"A", "B", "C"})) << "nothing selected, nothing moves";
        list->setCurrentRow(0);
        EXPECT_EQ(enabled(), std::vector<bool>({false, false, true, true}));
        list->setCurrentRow(2);
        EXPECT_EQ(enabled(), std::vector<bool>({true, true, false, false}));
        list->setCurrentRow(1);
        EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, true}));
        dlgtest::Click(d, Order::IDC_BOTTOM);
        EXPECT_EQ(Texts(list), QStringList({"A", "C", "B"}));
        EXPECT_EQ(list->currentRow(), 2);
        dlgtest::Click(d, Order::IDC_TOP);
        EXPECT_EQ(Texts(list), QStringList({"B", "A", "C"}));
        EXPECT_EQ(enabled(), std::vector<bool>({false, false, true, true}));
        dlgtest::Click(d, Order::IDC_MOVE_DOWN);
        EXPECT_EQ(Texts(list), QStringList({"A", "B", "C"}));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
}

TEST_F(AreaOrder, ResetShowsTheDefaultOrderAndWritesNothingUntilOk)
{
    CreateOwnerTables();
    Fill({"A", "B", "O'BRIEN"});
    const Grid before = Table();
    for (bool ok : {false, true}) {
        Order dlg;
        kvui::MessageCapture boxes;
        boxes.Answer(KV_IDNO);
        boxes.Answer(KV_IDYES);
        QStringList shown;
        dlgtest::Run<Order>(dlg, [&](Order& d) {
            dlgtest::Click(d, Order::IDC_RESET);
            EXPECT_EQ(Texts(d.Item<QListWidget>(Order::IDC_LIST)), QStringList({"A", "B", "O'BRIEN"})) << "No";
            dlgtest::Click(d, Order::IDC_RESET);
            shown = Texts(d.Item<QListWidget>(Order::IDC_LIST));
            dlgtest::Click(d, ok ? kvui::IDOK : kvui::IDCANCEL);
        });
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>(2, "Are you sure you want to reset?"));
        EXPECT_EQ(shown, QStringList({"O'BRIEN", "B", "A"}));
        if (!ok) {
            EXPECT_EQ(Table(), before);
        }
    }
    EXPECT_EQ(Table(), Grid({{"O'BRIEN", "1", "1"}, {"B", "2", "2"}, {"A", "3", "3"}})) << "quote and all";
}

TEST_F(AreaOrder, EmptyTableAndAFailedSave)
{
    CreateOwnerTables();
    {
        Order dlg;
        QStringList shown = {"x"};
        dlgtest::Run<Order>(dlg, [&](Order& d) {
            shown = Texts(d.Item<QListWidget>(Order::IDC_LIST));
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(LogText().find("delete from"), std::string::npos) << "nothing written";
    }
    // one row per area name: rewriting position 1 for C fails while C's
    // old row is still there, half-way through the save
    Sql({"create unique index TAMBRIN.AREA_ORDER_NAME on TAMBRIN.TAM2000_AREA_ORDER (AREANAME)"});
    Fill({"A", "B", "C"});
    const Grid before = Table();
    Order dlg;
    kvui::MessageCapture boxes;
    dlgtest::Run<Order>(dlg, [&](Order& d) {
        auto* list = d.Item<QListWidget>(Order::IDC_LIST);
        list->setCurrentRow(2);
        dlgtest::Click(d, Order::IDC_TOP);
        EXPECT_EQ(Texts(list), QStringList({"C", "A", "B"}));
        dlgtest::Click(d, kvui::IDOK);
    });
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("ORA-"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(Table(), before) << "no area lost its row";
}

TEST_F(AreaOrder, OrderByDialogKeepsItsChoice)
{
    CreateOwnerTables();
    COrderDlg dlg;
    EXPECT_TRUE(dlg.GetbCustom()) << "before it is ever shown";
    std::string editor;
    dlgtest::Run<COrderDlg>(dlg, [&](COrderDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(COrderDlg::IDC_CUSTOM));
        EXPECT_TRUE(d.GetDlgItem(COrderDlg::IDC_CUSTOMIZE)->isEnabled());
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& custom) {
                editor = custom.windowTitle().toStdString();
                custom.SendCommand(kvui::IDCANCEL);
            },
            &d);
        dlgtest::Click(d, COrderDlg::IDC_CUSTOMIZE);
        d.Item<QAbstractButton>(COrderDlg::IDC_AREA_NAME)->click();
        EXPECT_FALSE(d.GetDlgItem(COrderDlg::IDC_CUSTOMIZE)->isEnabled());
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(editor, "Customize Area Name Order");
    EXPECT_FALSE(dlg.GetbCustom());
    dlgtest::Run<COrderDlg>(dlg, [&](COrderDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(COrderDlg::IDC_AREA_NAME));
        EXPECT_FALSE(d.GetDlgItem(COrderDlg::IDC_CUSTOMIZE)->isEnabled());
        d.Item<QAbstractButton>(COrderDlg::IDC_CUSTOM)->click();
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_FALSE(dlg.GetbCustom()) << "Cancel keeps the choice";
}

namespace {

class Parent : public QWidget
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType())
            messages.push_back(static_cast<CKvWindowMessage*>(e)->Message());
        return QWidget::event(e);
    }
    std::vector<int> messages;
};

} // namespace

TEST(CSuperComboBox, TellsItsParentAboutScrollsAndCommands)
{
    kvui::TestApplication();
    Parent parent;
    auto* combo = new CSuperComboBox(&parent);
    combo->setEditable(true);
    combo->addItem("A");
    combo->addItem("B");
    parent.messages.clear();
    emit combo->activated(1);
    EXPECT_EQ(parent.messages, std::vector<int>({WM_USER + 1}));
    parent.messages.clear();
    QWheelEvent wheel(QPointF(2, 2), QPointF(2, 2), QPoint(0, 0), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(combo, &wheel);
    ASSERT_FALSE(parent.messages.empty());
    EXPECT_EQ(parent.messages.front(), WM_USER) << "before the scroll is handled";
    EXPECT_EQ(combo->GetEdit(), combo->lineEdit());
    EXPECT_EQ(combo->GetListBox(), combo->view());
}
