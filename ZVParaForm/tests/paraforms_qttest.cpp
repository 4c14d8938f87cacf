// The twenty report parameter forms: their dialogs, lists, defaults and OK
// checks, the extra parameters, Cancel after a refused OK, the sale list's
// order and the login kept out of the logs.
#include "paraform_env.h"

#include "KvDbAbsDataMgr.h"
#include "KvGuiSelectSpecialOrderSuperCtrl.h"
#include "KvRptParaForms.h"
#include "KvSettings.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using FormMaker = std::function<std::unique_ptr<CKvRptParaFormDlg>(CKvSettings*, CKvSettings*, std::string)>;

template <class F> FormMaker FormOf()
{
    return [](CKvSettings* s, CKvSettings* l, std::string key) {
        return std::make_unique<F>(s, l, std::move(key), nullptr, true);
    };
}

struct FormCase
{
    FormMaker make;
    const char* key;
    int idd;
    const char* caption;
    bool planningArea;
    std::vector<std::pair<int, const char*>> defaults; // control, text on opening
    int listId;                                        // a fixed list and its entries
    std::vector<const char*> entries;
    const char* emptyOk; // the message of OK with nothing chosen; null: the form closes
};

const std::vector<FormCase>& FormCases()
{
    const char* qualifier = "Please select a qualifier.";
    static const std::vector<FormCase> cases = {
        {FormOf<CKvNBLParaForm>(), "NBL", 16001, "Never Been Leased Blocks", true, {}, 0, {}, qualifier},
        {FormOf<CKvOpenBlockParaForm>(), "OPENBLK", 16002, "Open Block", true, {}, 0, {}, qualifier},
        {FormOf<CKvLeaseOwnerParaForm>(), "LEASEOWNER", 16003, "Company Ranking By Acreage Ownership", true,
         {{43000, "10"}}, 43000, {"10", "20", "50", "ALL"}, nullptr},
        {FormOf<CKvLeRProdParaForm>(), "LEASEGROSSPRD", 16004, "Lease Ranking By BOE", true, {{43000, "10"}}, 0, {},
         nullptr},
        {FormOf<CKvLeExpireParaForm>(), "TOBEEXPLEASE", 16005, "To Be Expired Leases", true, {{43004, "1"}}, 43004,
         {"1", "2", "3", "4", "5", "ALL"}, nullptr},
        {FormOf<CKvLeUndrillParaform>(), "UNDRILLED", 16006, "Un-Drilled Leases", true, {}, 43083,
         {"ACTIVE", "INACTIVE"}, qualifier},
        {FormOf<CKvLeAnnualParaform>(), "ANNUAL", 16007, "Annual Lease Summary", true, {{43039, "5"}}, 43039,
         {"5", "10", "15", "All"}, nullptr},
        {FormOf<CKvFieldRankParaForm>(), "FLDRANK", 16008, "Field Ranking By BOE", true, {{43000, "10"}}, 43000,
         {"10", "15", "20", "All"}, qualifier},
        {FormOf<CKvLeFieldProdParaForm>(), "FLDPROD", 16009, "Field Production", true, {}, 0, {}, qualifier},
        {FormOf<CKvBidAnnualSumParaForm>(), "BIDANNUAL", 16010, "Annual High Bid Summary", true, {{43039, "5"}}, 0,
         {}, nullptr},
        {FormOf<CKvCompanyBidParaForm>(), "CBIDANNUAL", 16011, "Company Annual High Bid Summary ", true,
         {{43039, "5"}}, 0, {}, "Please enter a value for Bidder field"},
        {FormOf<CKvAnLeExpireParaForm>(), "ANLEEXP", 16012, "Annual Expected Leases Expiration Summary", true,
         {{43039, "5"}}, 43039, {"ALL", "1", "2", "3", "4", "5"}, nullptr},
        {FormOf<CKvHighBidderParaForm>(), "HBIDDER", 16013, "High Bids", false, {}, 0, {},
         "Please enter a value for Sale Name field"},
        {FormOf<CKvLostBidsParaForm>(), "LOSTBID", 16014, "Lost Bids", false, {}, 0, {},
         "Please enter a value for Sale Name field"},
        {FormOf<CKvSaleSumParaForm>(), "SUM", 16015, "Sale Summary", false, {}, 0, {},
         "Please enter a value for Sale Name field"},
        {FormOf<CKvTopBidderParaForm>(), "TOP", 16016, "Top Bidders", false, {{43000, "10"}, {43055, "Amount Exposed"}},
         43055, {"Company", "Amount Exposed", "Amount Spent", "Bids", "High Bids"},
         "Please enter a value for Sale Name field"},
        {FormOf<CKvRejectBidsParaForm>(), "REJBID", 16017, "Rejected Bids", false, {}, 0, {},
         "Please enter a value for Sale Name field"},
        {FormOf<CKvAPDParaForm>(), "APD", 16018, "Application To Drill (APD)", false, {{43062, "1"}}, 43062,
         {"1", "2", "3", "4", "5", "6", "12"}, nullptr},
        {FormOf<CKvLeNetProdParaForm>(), "LEASENETPRD", 16019, "Company Ranking By BOE", true, {{43000, "10"}}, 0, {},
         nullptr},
        {FormOf<CKvComNetProdParaForm>(), "CMPNETPRD", 16020, "Company Net Production", true, {}, 0, {},
         "Please enter a value for Company(Owner) field"},
    };
    return cases;
}

std::vector<std::string> FormEntries(CKvRptParaFormDlg& dlg, int id)
{
    std::vector<std::string> out;
    if (auto* combo = dlg.Item<QComboBox>(id))
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i).toStdString());
    return out;
}

class ParaForms : public paratest::ParaDb
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        paratest::ParaDb::SetUp();
    }
    std::unique_ptr<CKvRptParaFormDlg> Open(const FormCase& c)
    {
        auto dlg = c.make(&m_settings, &m_layer, c.key);
        dlg->show();
        QApplication::processEvents();
        return dlg;
    }
    std::vector<std::string> Used(const std::string& key)
    {
        std::vector<std::string> fields;
        m_settings.GetVecString(key + "\\USED_FIELDS", fields);
        return fields;
    }
    CKvSettings m_layer;
};

TEST_F(ParaForms, EveryFormItsDialogListsDefaultsAndOk)
{
    for (const FormCase& c : FormCases()) {
        SCOPED_TRACE(c.key);
        m_capture->Clear();
        auto dlg = Open(c);
        EXPECT_EQ(dlg->V_GetDialogIDD(), c.idd);
        EXPECT_EQ(dlg->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(dlg->GetDlgItem(43017) != nullptr, c.planningArea);
        EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_LEH");
        for (int id : {kvui::IDOK, kvui::IDCANCEL, 43080})
            EXPECT_NE(dlg->GetDlgItem(id), nullptr) << id;
        for (const auto& [id, text] : c.defaults)
            EXPECT_EQ(dlg->GetDlgItemText(id), text) << id;
        if (c.listId) {
            std::vector<std::string> expected(c.entries.begin(), c.entries.end());
            EXPECT_EQ(FormEntries(*dlg, c.listId), expected);
        }
        dlg->SendCommand(kvui::IDOK);
        QApplication::processEvents();
        if (c.emptyOk) {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(Messages(), std::vector<std::string>{c.emptyOk});
        } else {
            EXPECT_FALSE(dlg->isVisible());
            EXPECT_EQ(dlg->result(), kvui::IDOK);
            EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
        }
    }
}

TEST_F(ParaForms, SavedChoiceReplacesTheDefault)
{
    const FormCase& annual = FormCases()[6];
    {
        auto dlg = Open(annual);
        dlg->SetDlgItemText(43039, "15");
        dlg->SendCommand(kvui::IDOK);
    }
    auto again = Open(annual);
    EXPECT_EQ(again->GetDlgItemText(43039), "15");
}

TEST_F(ParaForms, ValueOutsideTheListRefused)
{
    auto dlg = Open(FormCases()[6]);
    dlg->SetDlgItemText(43039, "5 union select");
    dlg->SendCommand(kvui::IDOK);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Please choose a value for Display Last (Years) from its list."});
    EXPECT_TRUE(Used("ANNUAL").empty());
    // the listed choice in another case passes
    dlg->SetDlgItemText(43039, "ALL");
    dlg->SendCommand(kvui::IDOK);
    EXPECT_FALSE(dlg->isVisible());
}

TEST_F(ParaForms, CancelAfterRefusedOkLeavesTheCriteria)
{
    const FormCase& rank = FormCases()[7];
    auto dlg = Open(rank);
    dlg->SendCommand(kvui::IDOK); // only the display top: too few
    ASSERT_TRUE(dlg->isVisible());
    dlg->SendCommand(kvui::IDCANCEL);
    EXPECT_TRUE(Used("FLDRANK").empty());
}

TEST_F(ParaForms, SortOnCompanyTakesEveryBidder)
{
    auto dlg = Open(FormCases()[15]);
    auto* sort = dlg->Item<QComboBox>(43055);
    ASSERT_NE(sort, nullptr);
    sort->setCurrentIndex(0);
    sort->activated(0);
    QApplication::processEvents();
    EXPECT_EQ(dlg->GetDlgItemText(43000), "ALL");
    EXPECT_FALSE(dlg->GetDlgItem(43000)->isEnabled());
    sort->setCurrentIndex(4);
    sort->activated(4);
    QApplication::processEvents();
    EXPECT_TRUE(dlg->GetDlgItem(43000)->isEnabled());
    EXPECT_EQ(dlg->GetDlgItemText(43000), "ALL");
}

// The form run modally by GetParamString, filled and ended by `act`.
bool RunForm(CKvRptParaFormDlg& dlg, std::string& params, std::function<void(CKvRptParaFormDlg&)> act)
{
    kvui::ModalScript<CKvRptParaFormDlg> script(nullptr, std::move(act));
    return dlg.GetParamString(params, true);
}

TEST_F(ParaForms, BidFormsAppendTheirFlag)
{
    const std::pair<std::size_t, const char*> cases[] = {{12, "&p_flag=1"}, {13, "&p_flag=2"}, {16, "&p_flag=3"},
                                                         {14, nullptr}};
    for (const auto& [index, flag] : cases) {
        const FormCase& c = FormCases()[index];
        SCOPED_TRACE(c.key);
        auto dlg = c.make(&m_settings, &m_layer, c.key);
        std::string params;
        ASSERT_TRUE(RunForm(*dlg, params, [](CKvRptParaFormDlg& d) {
            d.SetDlgItemText(43050, "CENTRAL GULF 9");
            d.SendCommand(kvui::IDOK);
        }));
        const std::string tail = "&p_snam=%20=%20%60CENTRAL%20GULF%209%60%20";
        const std::string expected = tail + (flag ? flag : "");
        ASSERT_GE(params.size(), expected.size()) << params;
        EXPECT_EQ(params.substr(params.size() - expected.size()), expected);
    }
}

TEST_F(ParaForms, CancelKeepsTheParametersAndAppendsNothing)
{
    CKvLeUndrillParaform dlg(&m_settings, &m_layer, "UNDRILLED", nullptr, true);
    std::string params = "before";
    EXPECT_FALSE(RunForm(dlg, params, [](CKvRptParaFormDlg& d) { d.SendCommand(kvui::IDCANCEL); }));
    EXPECT_EQ(params, "before");
}

TEST_F(ParaForms, UndrilledAppendsTheWellDataset)
{
    CKvLeUndrillParaform dlg(&m_settings, &m_layer, "UNDRILLED", nullptr, true);
    std::string params;
    ASSERT_TRUE(RunForm(dlg, params, [](CKvRptParaFormDlg& d) {
        d.SetDlgItemText(43083, "ACTIVE");
        d.SendCommand(kvui::IDOK);
    }));
    const std::string tail = "&p_status=%20=%20%60ACTIVE%60%20&p_wellOffshore=TAMBRIN.NO_DATASET";
    ASSERT_GE(params.size(), tail.size()) << params;
    EXPECT_EQ(params.substr(params.size() - tail.size()), tail);
    // the login goes to the caller only
    EXPECT_NE(params.find("tambrin"), std::string::npos);
    EXPECT_EQ(LogText().find("tambrin"), std::string::npos);
    EXPECT_EQ(LogText().find("p_status"), std::string::npos);
}

TEST_F(ParaForms, SaleNamesListInLesortOrder)
{
    std::string error;
    ASSERT_TRUE(qtest::Execute({"create table TAMBRIN.SALES_BHI (refnum number, snam varchar2(30))",
                                "insert into TAMBRIN.SALES_BHI values (1, 'CENTRAL GULF 100')",
                                "insert into TAMBRIN.SALES_BHI values (2, 'CENTRAL GULF 9')",
                                "insert into TAMBRIN.SALES_BHI values (3, 'CENTRAL GULF 10')",
                                "insert into TAMBRIN.SALES_BHI values (4, 'CENTRAL GULF 9')",
                                "insert into TAMBRIN.SALES_BHI values (5, 'EASTERN GULF 2')",
                                "insert into TAMBRIN.SALES_BHI values (6, NULL)"},
                               error))
        << error;
    std::string dataset = "SALES";
    m_layer.SetString("Post#1\\USET#0\\DATASET", dataset);
    CKvLostBidsParaForm dlg(&m_settings, &m_layer, "LOSTBID", nullptr, true);
    dlg.show();
    QApplication::processEvents();
    auto* sale = dynamic_cast<CKvGuiSelectSpecialOrderSuperCtrl*>(dlg.GetSuperCtrls().at(0));
    ASSERT_NE(sale, nullptr);
    const std::string sql = sale->V_BuildQuery();
    EXPECT_EQ(sql, "SELECT DISTINCT SNAM FROM TAMBRIN.SALES_BHI WHERE SNAM IS NOT NULL  order by  LESORT(SNAM) ");
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    db.Connect();
    db.Select(sql);
    std::vector<std::string> names;
    for (int row = 0; row < db.NumberOfRows(); ++row)
        names.push_back(db.GetItem(row, 0));
    db.Disconnect();
    // by the numbers' values, not as text
    EXPECT_EQ(names, (std::vector<std::string>{"CENTRAL GULF 9", "CENTRAL GULF 10", "CENTRAL GULF 100",
                                               "EASTERN GULF 2"}));
    qtest::Execute({"drop table TAMBRIN.SALES_BHI"}, error);
}

} // namespace
