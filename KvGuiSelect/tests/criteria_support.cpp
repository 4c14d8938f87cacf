// Helpers of the layer dialog tests (see criteria_support.h).
#include "criteria_support.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "NumEdit.h"
#include "kvfs.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "select_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <map>

#include <gtest/gtest.h>

namespace crittest {

void CriteriaDb::SetUp()
{
    CriteriaTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CreateDataset("GULF_MEXICO", {"wells", "production", "permits", "fields", "prospects", "plans", "bids"});
    if (HasFatalFailure())
        return;
    // the owners are looked up again on these tables
    CKvDbDatasetSet::Clear();
    settings.SetString(std::string(seltest::PREFIX) + "\\DATASET", "GULF_MEXICO");
    const std::string ds = "GULF_MEXICO";
    Sql({
        "insert into " + ds + "_BHI (refnum, areacode, lbnum, lbext, lenum, snam, sdate) values (1, '17707', 100, "
        "null, 'G100', '146', to_date('03/20/1996', 'MM/DD/YYYY'))",
        "insert into " + ds + "_BHI (refnum, areacode, lbnum, lbext, lenum, snam, sdate) values (2, '17708', 200, "
        "null, 'G9', '178', to_date('08/22/2001', 'MM/DD/YYYY'))",
        "insert into " + ds + "_BHV (refnum, owner, groupno, percent, totalbid, bidperacre) values (1, "
        "'ACME OFFSHORE', 1, 100, 250000, 43.4)",
        "insert into " + ds + "_BHV (refnum, owner, groupno, percent, totalbid, bidperacre) values (2, "
        "'BAYOU OIL', 2, 50, 90000, 15.6)",
        "insert into " + ds + "_FIELD_HDR (field_name, status, hydrocarbon_type, primary_trap_type, water_depth) "
        "values ('EI 100', 'PRODUCING', 'O', 'ANTICLINE', 40)",
        "insert into " + ds + "_FIELD_HDR (field_name, status, hydrocarbon_type, primary_trap_type, water_depth) "
        "values ('SM 200', 'DEPLETED', 'G', 'FAULT', 120)",
        "update " + ds + "_LEH set opc = 1 where lenum = 'G100'",
        "update " + ds + "_LEH set opc = 3 where lenum in ('G9', 'SL77')",
        "insert into " + ds + "_FIELD_BLOCKS (field_name, lease_number, areacode, block, block_ext) values "
        "('EI 100', 'G100', '17707', 100, null)",
        "insert into " + ds + "_FIELD_BLOCKS (field_name, lease_number, areacode, block, block_ext) values "
        "('SM 200', 'G9', '17708', 200, null)",
        "insert into " + ds + "_POOL_HDR (pool_name, play_name, field_name) values ('P1', 'PLAY A', 'EI 100')",
        "insert into " + ds + "_PLAY_HDR (play_name, geological_age) values ('PLAY A', 'MIOCENE')",
        "insert into " + ds + "_RES_HDR (res_name, res_code, field_name, geological_age) values ('R1', 1, 'EI 100', "
        "'PLIOCENE')",
        "insert into " + ds + "_SANDS_HDR (sand_name, field_name) values ('S1', 'SM 200')",
        "insert into " + ds + "_PLANS_HDR (plan_control_code, plan_control_number, operator_code, plan_type_code) "
        "values ('N', 1234, 1, 'DOCD')",
        "insert into " + ds + "_PLANS_HDR (plan_control_code, plan_control_number, operator_code, plan_type_code) "
        "values ('S', 77, 2, 'EP')",
        "insert into " + ds + "_PLANS_SITES (plan_control_code, plan_control_number, surf_area_code, surf_block, "
        "bott_area_code, bott_block) values ('N', 1234, '17707', 100, '17708', 200)",
        "insert into " + ds + "_PLANS_SITES (plan_control_code, plan_control_number, surf_area_code, surf_block) "
        "values ('S', 77, '17707', 101)",
        "insert into " + ds + "_PLANS_BLOCKS (plan_control_code, plan_control_number, bott_lease_number, "
        "surf_lease_number) values ('N', 1234, 'G9', 'G100')",
        "insert into " + ds + "_PLANS_BLOCKS (plan_control_code, plan_control_number, bott_lease_number) values "
        "('S', 77, 'G12')",
        "insert into " + ds + "_PROSPECT_HDR (refnum, prospect_name, status) values (1, 'ALPHA', 'A')",
        "insert into " + ds + "_PROSPECT_HDR (refnum, prospect_name, status) values (2, 'BETA', 'D')",
        "insert into " + ds + "_PROSPECT_BLOCKS (refnum, areacode, block_number, lease_number, field_name, "
        "water_depth) values (1, '17707', 100, 'G100', 'EI 100', 40)",
        "insert into " + ds + "_PROSPECT_BLOCKS (refnum, areacode, block_number, lease_number, water_depth) values "
        "(2, '17708', 200, 'G9', 120)",
    });
}

void CriteriaDb::TearDown()
{
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Texts().front();
    CriteriaTest::TearDown();
}

namespace {

bool Usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

} // namespace

void FillAll(kvui::KvDialog& dlg, int round)
{
    int n = 0;
    for (QWidget* w : dlg.Controls()) {
        if (!Usable(w))
            continue;
        const int id = kvui::ControlId(w);
        ++n;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (combo->isEditable())
                rowstest::Type(dlg, id, "V" + std::to_string(round) + "_" + std::to_string(n));
        } else if (auto* edit = qobject_cast<CNumEdit*>(w)) {
            double low = 0.0, high = 0.0;
            edit->GetRange(low, high);
            edit->SetValue(low + (high - low) * ((n + round) % 7 + 1) / 16.0);
        } else if (auto* picker = qobject_cast<kvui::KvDatePicker*>(w)) {
            if (!picker->HasDate())
                picker->NoneBox()->click();
            picker->DateEdit()->setDate(QDate(2000 + round, 3, 1 + n % 27));
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            box->click();
        }
    }
    bool reject = false;
    for (QWidget* w : dlg.Controls())
        if (auto* radio = qobject_cast<QRadioButton*>(w))
            if (Usable(radio) && radio->text() == "Reject" && (reject = !reject))
                radio->click();
}

void Pick(kvui::KvDialog& dlg, int id, const QDate& date)
{
    auto* picker = dlg.Item<kvui::KvDatePicker>(id);
    ASSERT_NE(picker, nullptr) << id;
    if (!picker->HasDate())
        picker->NoneBox()->click();
    picker->DateEdit()->setDate(date);
}

void ChooseEntry(kvui::KvDialog& dlg, int id, const char* entry)
{
    auto* combo = dlg.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr) << id;
    const int at = combo->findText(entry);
    ASSERT_GE(at, 0) << entry;
    combo->setCurrentIndex(at);
    emit combo->activated(at);
}

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \n");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// The statements of the corpus, each trimmed.
const std::set<std::string>& Corpus()
{
    static const std::set<std::string> statements = [] {
        const char* root = std::getenv("TAMBRIN_SOURCE_DIR");
        std::string text;
        EXPECT_TRUE(kvfs::ReadFile(std::string(root ? root : ".") + "/platform/oracle/tests/data/corpus.sql", text));
        std::set<std::string> out;
        std::istringstream in(text);
        std::string current;
        for (std::string line; std::getline(in, line);) {
            if (line == "/") {
                out.insert(Trimmed(current));
                current.clear();
            } else if (!(current.empty() && (line.empty() || line.rfind("--", 0) == 0))) {
                current += current.empty() ? line : "\n" + line;
            }
        }
        return out;
    }();
    return statements;
}

} // namespace

void ExpectListsInCorpus(const CKvGuiSelectDlg& dlg)
{
    for (CKvGuiSelectSuperCtrl* c : dlg.GetSuperCtrls()) {
        std::string sql;
        if (auto* combo = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(c))
            sql = combo->V_BuildQuery();
        else if (auto* abe = dynamic_cast<CKvGuiSelectABESuperCtrl*>(c))
            sql = abe->GetAreaQuery();
        else
            continue;
        EXPECT_TRUE(Corpus().count(Trimmed(sql))) << c->GetSettingString() << ": not in the corpus:\n" << sql;
    }
}

std::vector<int> RepeatedIds(const kvui::DialogResource& r)
{
    std::map<int, int> counts;
    for (const kvui::Control& c : r.controls)
        if (c.id != kvui::IDC_STATIC)
            ++counts[c.id];
    std::vector<int> repeated;
    for (const auto& [id, count] : counts)
        if (count > 1)
            repeated.push_back(id);
    return repeated;
}

std::string RoundTrip(rowstest::CriteriaTest& t, const Maker& make)
{
    const std::string usedKey = std::string(seltest::PREFIX) + "\\USED_FIELDS";
    std::vector<std::string> keys;
    {
        std::unique_ptr<CKvGuiSelectDlg> dlg = make();
        dlg->show();
        for (CKvGuiSelectSuperCtrl* c : dlg->GetSuperCtrls())
            keys.push_back(c->GetSettingString());
        FillAll(*dlg, 1);
        dlg->SendCommand(kvui::IDOK);
        EXPECT_EQ(dlg->result(), kvui::IDOK);
    }
    std::vector<std::string> used;
    t.settings.GetVecString(usedKey, used);
    for (const std::string& key : keys)
        EXPECT_NE(std::find(used.begin(), used.end(), key), used.end()) << key << " is not in use";
    const std::string saved = t.UserSet();
    {
        std::unique_ptr<CKvGuiSelectDlg> dlg = make();
        dlg->show();
        dlg->SendCommand(kvui::IDOK);
    }
    EXPECT_EQ(t.UserSet(), saved);
    {
        std::unique_ptr<CKvGuiSelectDlg> dlg = make();
        dlg->show();
        FillAll(*dlg, 2);
        dlg->SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(t.UserSet(), saved);
    {
        std::unique_ptr<CKvGuiSelectDlg> dlg = make();
        dlg->show();
        dlg->SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
        EXPECT_FALSE(dlg->V_IsAnyQualifierFilled());
        dlg->SendCommand(kvui::IDOK);
    }
    used.clear();
    t.settings.GetVecString(usedKey, used);
    EXPECT_TRUE(used.empty()) << used.front();
    return saved;
}

} // namespace crittest
