// Helpers of the super-control tests (see rowsdlg_support.h).
#include "rowsdlg_support.h"

#include "KvGuiListSel.h"
#include "dialogs_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>
#include <memory>
#include <sstream>

namespace rowstest {

namespace {

const kvui::DialogResource& RowsTemplate(std::size_t rows)
{
    static std::map<std::size_t, std::unique_ptr<kvui::DialogResource>> s_templates;
    auto& r = s_templates[rows];
    if (!r) {
        std::vector<kvselect::SelectRow> table;
        for (std::size_t i = 0; i < rows; ++i) {
            const RowIds ids = Ids(static_cast<int>(i));
            table.push_back({ids.label, "Criterion", ids.value, kvui::st::DropDown | kvui::st::AutoHScroll,
                             ids.list, ids.select, ids.reject});
        }
        r = std::make_unique<kvui::DialogResource>(kvselect::SelectTemplate(32000, "Rows Selection", table));
    }
    return *r;
}

} // namespace

RowIds Ids(int row)
{
    const int base = 32010 + row * 10;
    return {base, base + 1, base + 2, base + 3, base + 4};
}

RowsDlg::RowsDlg(CKvSettings* settings, bool standAlone, std::vector<Factory> rows, QWidget* parent, bool child)
    : CKvGuiSelectDlg(settings, seltest::PREFIX, RowsTemplate(rows.size()), parent, standAlone, DSI_LEH, child)
    , m_factories(std::move(rows))
{
    setWindowTitle("Rows Selection");
}

bool RowsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    for (std::size_t i = 0; i < m_factories.size(); ++i) {
        m_ctrls.push_back(m_factories[i](this, Ids(static_cast<int>(i))));
        AddSuperCtrl(m_ctrls.back());
    }
    return Initialize();
}

void Press(kvui::KvDialog& dlg, int id)
{
    auto* button = dlg.Item<QAbstractButton>(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

void Type(kvui::KvDialog& dlg, int id, const std::string& text)
{
    auto* combo = dlg.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    combo->lineEdit()->selectAll();
    if (text.empty())
        combo->lineEdit()->del();
    else
        combo->lineEdit()->insert(QString::fromStdString(text));
}

void InsertValues(kvui::KvDialog& list, const std::vector<std::string>& values)
{
    list.Item<QListWidget>(CKvGuiListSel::IDC_SELECTED)->clear();
    list.Item<QAbstractButton>(CKvGuiListSel::IDC_RADIO_INSERT)->click();
    for (const std::string& value : values) {
        list.SetDlgItemText(CKvGuiListSel::IDC_FIND, value);
        list.Item<QPushButton>(CKvGuiListSel::IDC_SEARCH)->click();
    }
}

std::vector<std::string> Entries(const kvui::KvDialog& dlg, int id)
{
    std::vector<std::string> entries;
    const auto* combo = dlg.Item<QComboBox>(id);
    for (int i = 0; combo && i < combo->count(); ++i)
        entries.push_back(combo->itemText(i).toStdString());
    return entries;
}

void DropDown(kvui::KvDialog& dlg, int id)
{
    auto* combo = dlg.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    combo->hidePopup();
}

std::string Cleared(const std::string& saved)
{
    std::istringstream in(saved);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const std::string key = line.substr(0, line.find(" = "));
        if (key == "USED_FIELDS")
            out += "USED_FIELDS = []\n";
        else if (key.find('\\') == std::string::npos)
            out += line + "\n";
    }
    return out;
}

void ListsDb::SetUp()
{
    SelectDb::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateDataset("GULF_MEXICO", {"leases", "operators", "units"});
    if (HasFatalFailure())
        return;
    const std::string leh = "insert into GULF_MEXICO_LEH (refnum, areacode, lbnum, lenum, lplana, stat) values ";
    const std::string leo = "insert into GULF_MEXICO_LEO (ocsnum, owner, opcent) values ";
    const std::string kvi = "insert into KVI_OPERATORS (code, operator, db_name) values ";
    const std::string ops = "insert into GULF_MEXICO_OPERATORS (code, operator, db_name) values ";
    Sql({
        leh + "(1, '17707', 100, 'G100', 'W', 'PROD')",
        leh + "(2, '17707', 101, 'G12', 'C', 'UNIT')",
        leh + "(3, '17708', 200, 'G9', 'T', 'PROD')",
        leh + "(4, '42701', 12, 'SL77', null, 'RELINQ')",
        leo + "('G100', 'ACME OFFSHORE', 50)",
        leo + "('G100', 'BAYOU OIL', 50)",
        leo + "('G12', 'ACME OFFSHORE', 100)",
        leo + "('G9', 'BAYOU OIL', 75)",
        kvi + "(100, 'ACME OFFSHORE INC', 'ACME OFFSHORE')",
        kvi + "(101, 'ACORN ENERGY LLC', 'ACORN ENERGY')",
        kvi + "(200, 'BAYOU OIL CO', 'BAYOU OIL')",
        kvi + "(300, 'O''BRIEN PETROLEUM INC', 'O''BRIEN PETROLEUM')",
        ops + "(1, 'GULF ONE INC', 'GULF ONE')",
        ops + "(2, 'GULF TWO INC', 'GULF TWO')",
        ops + "(3, 'DELTA', 'DELTA')",
        "create table BARE_OPERATORS (CODE number, OPERATOR varchar2(60))",
        "insert into GULF_MEXICO_COI (areacode, script) values ('17707', 'EUGENE ISLAND')",
        "insert into GULF_MEXICO_COI (areacode, script) values ('17708', 'SOUTH MARSH ISLAND')",
        "insert into GULF_MEXICO_COI (areacode, script) values ('99999', null)",
        "insert into GULF_MEXICO_UOI (refnum, unit_number, unit_name) values (1, '891000123', 'EI 100 UNIT')",
        "insert into GULF_MEXICO_UOI (refnum, unit_number, unit_name) values (2, '891000456', 'SM 200 UNIT')",
        "insert into GULF_MEXICO_UNIT_LEASE (refnum, lease_number) values (1, 'G100')",
        "insert into GULF_MEXICO_UNIT_LEASE (refnum, lease_number) values (1, 'G12')",
        "insert into GULF_MEXICO_UNIT_LEASE (refnum, lease_number) values (2, 'G9')",
    });
}

void ExpectLaidOut(const kvui::KvDialog& dlg, const std::vector<int>& ids)
{
    for (int id : ids)
        EXPECT_NE(dlg.GetDlgItem(id), nullptr) << "no control " << id;
    std::vector<std::pair<QRect, std::string>> placed;
    for (QWidget* w : dlg.Controls()) {
        if (!w->isVisible())
            continue;
        const std::string name = w->objectName().toStdString() + " " + w->metaObject()->className();
        EXPECT_TRUE(dlg.rect().contains(w->geometry())) << name;
        for (const auto& [rect, other] : placed)
            EXPECT_FALSE(rect.intersects(w->geometry())) << name << " overlaps " << other;
        placed.emplace_back(w->geometry(), name);
    }
}

void WithList(kvui::KvDialog& dlg, int listButton, std::function<void(kvui::KvDialog&)> act)
{
    dlgtest::OnNextModal(std::move(act), &dlg);
    Press(dlg, listButton);
}

void CriteriaTest::SetUp()
{
    ListsDb::SetUp();
    settings.SetLayerID(static_cast<E_Layer>(1));
}

void CriteriaTest::Set(const std::string& key, const std::vector<std::string>& values)
{
    settings.SetVecString(std::string(seltest::PREFIX) + "\\" + key, values);
}

void CriteriaTest::Set(const std::string& key, bool value)
{
    settings.SetBoolean(std::string(seltest::PREFIX) + "\\" + key, value);
}

void CriteriaTest::Set(const std::string& key, int value)
{
    settings.SetInteger(std::string(seltest::PREFIX) + "\\" + key, value);
}

std::string CriteriaTest::UserSet() const
{
    return seltest::SubsetText(settings, seltest::PREFIX);
}

void CriteriaTest::RunCase(const Case& c)
{
    SCOPED_TRACE(c.name);
    settings.DeleteAll();
    settings.SetLayerID(static_cast<E_Layer>(1));
    c.before(*this);
    const std::string before = UserSet();
    {
        RowsDlg dlg(&settings, true, {c.make});
        dlg.show();
        c.edit(dlg);
        dlgtest::Click(dlg, kvui::IDCANCEL);
        EXPECT_EQ(UserSet(), before);
    }
    {
        RowsDlg dlg(&settings, true, {c.make});
        dlg.show();
        c.edit(dlg);
        dlgtest::Click(dlg, kvui::IDOK);
        EXPECT_EQ(UserSet(), c.saved);
    }
    {
        RowsDlg dlg(&settings, true, {c.make});
        dlg.show();
        EXPECT_TRUE(dlg.Ctrl(0)->IsOn());
        dlgtest::Click(dlg, kvui::IDOK);
        EXPECT_EQ(UserSet(), c.saved);
    }
    {
        RowsDlg dlg(&settings, true, {c.make});
        dlg.show();
        dlgtest::Click(dlg, CKvGuiSelectDlg::IDC_CLEAR);
        EXPECT_EQ(dlg.GetDlgItemText(Ids(0).value), "");
        EXPECT_FALSE(dlg.GetDlgItem(Ids(0).select)->isEnabled());
        dlgtest::Click(dlg, kvui::IDOK);
        EXPECT_EQ(UserSet(), Cleared(c.saved));
    }
}

} // namespace rowstest
