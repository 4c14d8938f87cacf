// The lease selection dialog and its two child dialogs: their templates,
// tables, round trips, the child buttons, the production term, factor and
// exclusion, the new qualifier's statuses, the presentation keys and the
// configurations by report format.
#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiLeaseChildDlgs_p.h"
#include "KvGuiLeaseSelectsDlg.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"
#include "criteria_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace rowstest;
using crittest::ChooseEntry;
using crittest::FillAll;
using crittest::Pick;
using seltest::PREFIX;
using L = CKvGuiLeaseSelectsDlg;
using M = CKvGuiLeaseMoreSelectsDlg;
using Prod = CKvGuiLeaseProdSelectsDlg;

const std::string kLeaseP = std::string(PREFIX) + "\\";

class LeaseSelects : public crittest::CriteriaDb
{
protected:
    std::unique_ptr<L> Open(bool standAlone = true, bool isNew = false, QWidget* host = nullptr)
    {
        auto dlg = std::make_unique<L>(&settings, PREFIX, host, standAlone);
        dlg->SetNewQual(isNew);
        dlg->show();
        dlg->OnActivateDlg();
        return dlg;
    }
    // The child of `button` opened from `dlg`; `act` works it.
    void InChild(L& dlg, int button, std::function<void(kvui::KvDialog&)> act)
    {
        dlgtest::OnNextModal(std::move(act), &dlg);
        Press(dlg, button);
    }
    std::string Get(const std::string& key)
    {
        std::string text;
        settings.GetString(key, text);
        return text;
    }
};

TEST_F(LeaseSelects, TemplatesHoldEveryAddressedControlApart)
{
    EXPECT_TRUE(crittest::RepeatedIds(L::Resource()).empty());
    EXPECT_TRUE(crittest::RepeatedIds(M::Resource()).empty());
    EXPECT_TRUE(crittest::RepeatedIds(Prod::Resource()).empty());
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone ? "stand-alone" : "embedded");
        QWidget host;
        host.resize(1200, 900);
        if (!standAlone)
            host.show();
        auto dlg = Open(standAlone, false, standAlone ? nullptr : &host);
        ExpectLaidOut(*dlg, {CKvGuiSelectDlg::IDC_TITLE, L::IDC_ABE_LABEL, L::IDC_AREA, L::IDC_BLOCK, L::IDC_ABE_LIST,
                             L::IDC_STATUS, L::IDC_LESSEE_REJECT, L::IDC_PLAN_LIST, L::IDC_DEPTH_TO,
                             L::IDC_DEPTH_MAX_SPIN, L::IDC_TDATE_TO, L::IDC_TDATE_REJECT, L::IDC_DATE_FORMAT,
                             L::IDC_SELECT_REJECT, L::IDC_MORE_SELECTS, L::IDC_PRODUCTION, L::IDC_DESCRIPTION,
                             L::IDC_DESCRIPTION_LABEL, L::IDC_COLOR, L::IDC_COLOR_LABEL, L::IDC_TEXT_COLOR,
                             L::IDC_TEXT_COLOR_LABEL});
        EXPECT_EQ(dlg->GetSuperCtrls().size(), 13u);
        EXPECT_EQ(dlg->V_GetDialogIDD(), 1000);
        EXPECT_EQ(dlg->GetWinTitle(), "Detail Selection - Leases");
        EXPECT_EQ(dlg->windowTitle(), "Detail Selection - Leases");
        EXPECT_EQ(dlg->GetMainColumnName(), "LENUM");
        // the presentation shows embedded only, with its colour buttons
        EXPECT_EQ(dlg->GetDlgItem(L::IDC_DESCRIPTION)->isVisible(), !standAlone);
        EXPECT_EQ(dlg->GetDlgItem(L::IDC_COLOR)->isVisible(), !standAlone);
        EXPECT_EQ(dlg->GetFillButton() != nullptr, !standAlone);
        if (!standAlone) {
            // the lease-map window's yellow and blue, offering the colours
            // it draws as they are
            EXPECT_EQ(dlg->GetFillButton()->GetCWTValue(), 3);
            EXPECT_EQ(dlg->GetTextButton()->GetCWTValue(), 4);
            for (CKvGuiMapColorButton* button : {dlg->GetFillButton(), dlg->GetTextButton()})
                EXPECT_EQ(button->GetOffered(), CKvGuiMapColorButton::ReportMapColors());
            const QImage text = dlg->GetTextButton()->grab().toImage();
            EXPECT_EQ(text.pixelColor(text.width() / 2, text.height() / 2), QColor(0, 0, 255))
                << "the start of the text colour shows as the window draws it";
        }
    }
    M more(&settings, PREFIX, nullptr, true, true);
    more.show();
    ExpectLaidOut(more, {CKvGuiSelectDlg::IDC_TITLE, M::IDC_MINERAL, M::IDC_ORDER4_REJECT, M::IDC_BONA_MAX_SPIN,
                         M::IDC_STATDATE_TO, M::IDC_REVDATE_FROM, M::IDC_BON_REJECT, kvui::IDOK, kvui::IDCANCEL,
                         CKvGuiSelectDlg::IDC_CLEAR});
    EXPECT_EQ(more.GetSuperCtrls().size(), 6u);
    EXPECT_EQ(more.windowTitle(), "Lease Selection Dialog");
    EXPECT_EQ(more.GetDlgItemText(CKvGuiSelectDlg::IDC_TITLE), "Lease Selects");
    Prod production(&settings, PREFIX, nullptr, true, true);
    production.show();
    ExpectLaidOut(production, {Prod::IDC_GAS_MIN, Prod::IDC_GE_REJECT, Prod::IDC_PRODDATE_TO, Prod::IDC_MONTH,
                               Prod::IDC_YEAR, Prod::IDC_TOTAL, Prod::IDC_EXCLUDE, Prod::IDC_CONV_FACTOR, kvui::IDOK});
    EXPECT_EQ(production.GetSuperCtrls().size(), 8u);
    EXPECT_EQ(production.windowTitle(), "Lease Production Dialog");
    EXPECT_EQ(production.GetDlgItemText(CKvGuiSelectDlg::IDC_TITLE), "Lease Production Selects");
    // opening runs no list query but the area list
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
    crittest::ExpectListsInCorpus(*Open());
    crittest::ExpectListsInCorpus(more);
}

TEST_F(LeaseSelects, TablesComeFromTheDataSetOrGulfOfMexico)
{
    {
        auto dlg = Open();
        EXPECT_EQ(dlg->GetDataset(), "TAMBRIN.GULF_MEXICO");
        const auto& c = dlg->GetSuperCtrls();
        EXPECT_EQ(c.at(1)->GetTableName(), "TAMBRIN.GULF_MEXICO_LEH");
        EXPECT_EQ(c.at(2)->GetTableName(), "TAMBRIN.GULF_MEXICO_OPERATORS");
        EXPECT_EQ(c.at(3)->GetTableName(), "TAMBRIN.GULF_MEXICO_OPERATORS");
        EXPECT_EQ(c.at(8)->GetColumnName(), "(LLOWAT+LHIWAT)/2");
        EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_LEH");
        dlg->V_SetDataset("GULF_MEXICO");
        EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_LEH");
    }
    // without a data set, GULF_MEXICO
    settings.Delete(kLeaseP + "DATASET");
    {
        auto dlg = Open();
        EXPECT_EQ(dlg->GetMainTableName(), "TAMBRIN.GULF_MEXICO_LEH");
        EXPECT_EQ(dlg->GetSuperCtrls().at(1)->GetTableName(), "TAMBRIN.GULF_MEXICO_LEH");
    }
    Prod production(&settings, PREFIX, nullptr, true, true);
    production.show();
    EXPECT_EQ(production.GetProductionTable(), "TAMBRIN.GULF_MEXICO_LPRO");
    EXPECT_EQ(production.GetOwnerName(), "TAMBRIN");
}

TEST_F(LeaseSelects, MoreSelectsTakesTheOwnerOfTheLeaseTables)
{
    // a data set with lease tables and no well tables: the owner of the well
    // family would be none
    CreateDataset("OTHER", {"leases"});
    Sql({"insert into OTHER_LEH (refnum, areacode, lbnum, lenum, miner) values (1, '17707', 100, 'G1', 'OIL')"});
    CKvDbDatasetSet::Clear();
    EXPECT_EQ(CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, "OTHER"), "NO_OWNER");
    settings.SetString(kLeaseP + "DATASET", "OTHER");
    M more(&settings, PREFIX, nullptr, true, true);
    more.show();
    EXPECT_EQ(more.GetLeaseTable(), "TAMBRIN.OTHER_LEH");
    DropDown(more, M::IDC_MINERAL);
    EXPECT_EQ(Entries(more, M::IDC_MINERAL), std::vector<std::string>{"OIL"});
    // without a data set, the lease dialog's GULF_MEXICO
    settings.Delete(kLeaseP + "DATASET");
    M gulf(&settings, PREFIX, nullptr, true, true);
    gulf.show();
    EXPECT_EQ(gulf.GetLeaseTable(), "TAMBRIN.GULF_MEXICO_LEH");
}

TEST_F(LeaseSelects, EveryDialogRoundTrips)
{
    const std::vector<std::pair<const char*, crittest::Maker>> dialogs = {
        {"leases", [this] { auto d = std::make_unique<L>(&settings, PREFIX, nullptr, true); d->SetNewQual(false);
                            return std::unique_ptr<CKvGuiSelectDlg>(std::move(d)); }},
        {"more selects", [this] { return std::unique_ptr<CKvGuiSelectDlg>(new M(&settings, PREFIX, nullptr, true, true)); }},
        {"production",
         [this] { return std::unique_ptr<CKvGuiSelectDlg>(new Prod(&settings, PREFIX, nullptr, true, true)); }},
    };
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        settings.DeleteAll();
        settings.SetLayerID(static_cast<E_Layer>(1));
        const std::string saved = crittest::RoundTrip(*this, make);
        EXPECT_NE(saved.find("\\MINIMUM"), std::string::npos);
    }
}

TEST_F(LeaseSelects, NewQualifierStartsWithTheActiveStatuses)
{
    const std::vector<std::string> active = {"SUSPENS OF PROD", "UNIT",        "PRODUCING",   "DIR SUS OF OPER",
                                             "EXTENDED TERM-OP", "OPERATIONS", "PRELIMINARY", "PRIMARY DSO",
                                             "PRIMARY TERM",    "SUSPENS OF OPER"};
    for (bool standAlone : {true, false}) {
        SCOPED_TRACE(standAlone);
        settings.DeleteAll();
        {
            auto old = Open(standAlone, false);
            EXPECT_EQ(old->GetDlgItemText(L::IDC_STATUS), "");
        }
        auto dlg = Open(standAlone, true);
        EXPECT_EQ(dlg->GetDlgItemText(L::IDC_STATUS), "<LIST>");
        EXPECT_TRUE(dlg->IsDlgButtonChecked(L::IDC_STATUS_SELECT));
        if (standAlone)
            dlg->SendCommand(kvui::IDOK);
        else
            dlg->V_SaveData();
        std::vector<std::string> stored;
        EXPECT_TRUE(settings.GetVecString(kLeaseP + "LEASE_STATUS", stored));
        EXPECT_EQ(stored, active);
        // Clear, with the statuses emptied, puts them back (each once)
        dlg->SetDlgItemText(L::IDC_STATUS, "");
        dlg->V_ClearData();
        EXPECT_EQ(dlg->GetDlgItemText(L::IDC_STATUS), "<LIST>");
        EXPECT_TRUE(dlg->IsDlgButtonChecked(L::IDC_STATUS_SELECT));
        EXPECT_EQ(dlg->GetStatusCtrl()->GetVecItems(), active);
        dlg->V_SaveData();
        stored.clear();
        EXPECT_TRUE(settings.GetVecString(kLeaseP + "LEASE_STATUS", stored));
        EXPECT_EQ(stored, active);
    }
    // an existing set's Clear empties them
    {
        auto old = Open(true, false);
        old->V_ClearData();
        EXPECT_EQ(old->GetDlgItemText(L::IDC_STATUS), "");
    }
    // a set that holds statuses keeps them
    auto dlg = Open(true, true);
    EXPECT_EQ(dlg->GetStatusCtrl()->GetVecItems(), active);
}

TEST_F(LeaseSelects, ChildCriteriaReachTheCallerWithTheDialogsOk)
{
    settings.SetString(kLeaseP + "BONUS_PAID\\ON_OFF", "x"); // not a bool: no criterion
    for (int close : {kvui::IDCANCEL, kvui::IDOK}) {
        SCOPED_TRACE(close);
        auto dlg = Open();
        EXPECT_EQ(dlg->GetDlgItemText(L::IDC_MORE_SELECTS), "More Selects >>");
        ChooseEntry(*dlg, L::IDC_DATE_FORMAT, "dd/MM/yyyy");
        InChild(*dlg, L::IDC_MORE_SELECTS, [&](kvui::KvDialog& child) {
            Type(child, M::IDC_MINERAL, "OIL");
            Pick(child, M::IDC_STATDATE_FROM, QDate(2002, 2, 1));
            dlgtest::Click(child, kvui::IDOK);
        });
        EXPECT_EQ(dlg->GetDlgItemText(L::IDC_MORE_SELECTS), "More Selects >>*");
        EXPECT_TRUE(dlg->V_IsAnyQualifierFilled());
        // nothing before the dialog's own OK
        std::vector<std::string> none;
        EXPECT_FALSE(settings.GetVecString(kLeaseP + "MINERAL_COVERAGE", none));
        dlg->SendCommand(close);
        std::vector<std::string> mineral;
        EXPECT_EQ(settings.GetVecString(kLeaseP + "MINERAL_COVERAGE", mineral), close == kvui::IDOK);
    }
    // the child wrote its date in the parent's layout
    EXPECT_EQ(Get(kLeaseP + "STATUS_DATE\\MINIMUM"), "1/2/2002");
    EXPECT_EQ(Get(kLeaseP + "STATUS_DATE\\DATE_FORMAT"), "dd/MM/yyyy");
    auto dlg = Open();
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_MORE_SELECTS), "More Selects >>*");
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_PRODUCTION), "Production >>");
    // Clear takes the child's criteria too
    dlg->SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_MORE_SELECTS), "More Selects >>");
    dlg->SendCommand(kvui::IDOK);
    std::vector<std::string> used;
    settings.GetVecString(kLeaseP + "USED_FIELDS", used);
    EXPECT_TRUE(used.empty());
}

TEST_F(LeaseSelects, ProductionTermFactorAndExclusion)
{
    struct Case
    {
        const char* term;   // nullptr: none stored
        const char* factor; // nullptr: none stored
        int checked;
        bool excludeEnabled;
        const char* shown;
    };
    const Case cases[] = {
        {nullptr, nullptr, Prod::IDC_MONTH, true, "6"},
        {"YEAR", "5.8", Prod::IDC_YEAR, true, "5.8"},
        {"TOTAL", "12", Prod::IDC_TOTAL, false, "12"},
        {"WEEK", "0.5", Prod::IDC_TOTAL, false, "6"},
        {"MONTH", "6 ) or (1=1", Prod::IDC_MONTH, true, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term ? c.term : "none");
        settings.DeleteAll();
        if (c.term)
            settings.SetString(kLeaseP + "PRODUCTION_TERM", c.term);
        if (c.factor)
            settings.SetString(kLeaseP + "CONV_FACTOR", c.factor);
        Prod dlg(&settings, PREFIX, nullptr, true, true);
        dlg.show();
        for (int id : {Prod::IDC_MONTH, Prod::IDC_YEAR, Prod::IDC_TOTAL})
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), id == c.checked) << id;
        EXPECT_EQ(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled(), c.excludeEnabled);
        EXPECT_TRUE(dlg.IsDlgButtonChecked(Prod::IDC_EXCLUDE));
        // the saved factor is shown, and OK keeps it
        EXPECT_EQ(dlg.GetDlgItemText(Prod::IDC_CONV_FACTOR), c.shown);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(Get(kLeaseP + "CONV_FACTOR"), c.shown);
    }
    settings.DeleteAll();
    settings.SetBoolean(kLeaseP + "PRODUCTION_EXCLUDE", false);
    Prod dlg(&settings, PREFIX, nullptr, true, true);
    dlg.show();
    EXPECT_FALSE(dlg.IsDlgButtonChecked(Prod::IDC_EXCLUDE));
    Press(dlg, Prod::IDC_TOTAL);
    EXPECT_FALSE(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled());
    Press(dlg, Prod::IDC_MONTH);
    EXPECT_TRUE(dlg.GetDlgItem(Prod::IDC_EXCLUDE)->isEnabled());
    Press(dlg, Prod::IDC_YEAR);
    Press(dlg, Prod::IDC_EXCLUDE);
    // a factor below 1 is refused: said, and the dialog stays open
    dlg.SetDlgItemText(Prod::IDC_CONV_FACTOR, "0.5");
    {
        kvui::MessageCapture boxes;
        dlg.SendCommand(kvui::IDOK);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Texts().front().find("Conversion Factor"), std::string::npos);
    }
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Get(kLeaseP + "CONV_FACTOR"), "");
    dlg.SetDlgItemText(Prod::IDC_CONV_FACTOR, "5.50");
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(Get(kLeaseP + "CONV_FACTOR"), "5.5");
    EXPECT_EQ(Get(kLeaseP + "PRODUCTION_TERM"), "YEAR");
    bool exclude = false;
    EXPECT_TRUE(settings.GetBoolean(kLeaseP + "PRODUCTION_EXCLUDE", exclude));
    EXPECT_TRUE(exclude);
}

TEST_F(LeaseSelects, PresentationIsKeptEmbeddedOnly)
{
    {
        auto dlg = Open(true);
        dlg->SendCommand(kvui::IDOK);
        EXPECT_EQ(Get("DESCRIPTION"), "");
        int color = 0;
        EXPECT_FALSE(settings.GetInteger("COLOR", color));
    }
    QWidget host;
    host.show();
    auto dlg = Open(false, false, &host);
    dlg->SetDlgItemText(L::IDC_DESCRIPTION, "Open leases");
    dlg->GetFillButton()->SetChange(6);
    dlg->V_SaveData();
    int color = 0, text = 0;
    EXPECT_EQ(Get("DESCRIPTION"), "OPEN LEASES");
    EXPECT_TRUE(settings.GetInteger("COLOR", color));
    EXPECT_TRUE(settings.GetInteger("COLOR_TEXT", text));
    EXPECT_EQ(color, 6);
    EXPECT_EQ(text, 4);
    dlg->V_ClearData();
    EXPECT_FALSE(settings.GetInteger("COLOR", color));
    dlg->V_SaveData();
    EXPECT_TRUE(settings.GetInteger("COLOR", color));
    EXPECT_TRUE(settings.GetInteger("COLOR_TEXT", text));
    EXPECT_EQ(color, 3);
    EXPECT_EQ(text, 4) << "the text colour as it started, not the fill's";
    EXPECT_EQ(Get("DESCRIPTION"), "");
}

TEST_F(LeaseSelects, OpenBlockReportLocksAndPutsBackOnLeaving)
{
    QWidget host;
    host.show();
    auto dlg = Open(false, false, &host);
    // statuses, a lessee, a sale date, a child criterion and a colour
    Type(*dlg, L::IDC_STATUS, "UNIT");
    Type(*dlg, L::IDC_LESSEE, "ACME OFFSHORE");
    Press(*dlg, L::IDC_LESSEE_REJECT);
    Pick(*dlg, L::IDC_SDATE_FROM, QDate(1996, 3, 20));
    dlg->SetDlgItemText(L::IDC_DESCRIPTION, "blue");
    dlg->GetFillButton()->SetChange(7);
    InChild(*dlg, L::IDC_PRODUCTION, [&](kvui::KvDialog& child) {
        child.SetDlgItemText(Prod::IDC_OIL_MIN, "5000");
        child.SetDlgItemText(Prod::IDC_CONV_FACTOR, "5.8");
        dlgtest::Click(child, kvui::IDOK);
    });
    dlg->V_SaveData();
    const std::string before = UserSet();
    EXPECT_TRUE(dlg->UpdateSelDlg(L::COLOR_FILL_LEASE_MAP));
    EXPECT_EQ(UserSet(), before);

    dlg->UpdateSelDlg(L::OPEN_BLOCK_REPORT);
    EXPECT_EQ(dlg->GetConfiguration(), "Open Block Report");
    EXPECT_TRUE(dlg->GetStatusCtrl()->GetReadOnly());
    EXPECT_EQ(dlg->GetStatusCtrl()->GetVecItems(),
              (std::vector<std::string>{"CONSOLIDATED", "EXPIRED", "REJECTED", "FORFEITED", "RELINQUISHED OR CANCELLED",
                                        "TERMINATED", "NOT ISSUED", "NBL", "NO INFO"}));
    for (int id : {L::IDC_STATUS_SELECT, L::IDC_LESSEE_SELECT, L::IDC_LESSEE_REJECT, L::IDC_ABE_SELECT})
        EXPECT_FALSE(dlg->GetDlgItem(id)->isEnabled()) << id;
    for (int id : {L::IDC_AREA, L::IDC_PLAN, L::IDC_DEPTH_MIN, L::IDC_DEPTH_TO, L::IDC_STATUS_LIST})
        EXPECT_TRUE(dlg->GetDlgItem(id)->isEnabled()) << id;
    EXPECT_FALSE(dlg->GetDlgItem(L::IDC_LESSEE)->isEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(L::IDC_DESCRIPTION)->isVisible());
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_PRODUCTION), "Production >>");
    EXPECT_EQ(Get("DESCRIPTION"), "");
    std::vector<std::string> used;
    settings.GetVecString(kLeaseP + "USED_FIELDS", used);
    EXPECT_TRUE(used.empty());
    // the planning area is usable there and stays
    Type(*dlg, L::IDC_PLAN, "WESTERN GOM");
    // the same format again does nothing
    dlg->UpdateSelDlg(L::OPEN_BLOCK_REPORT);
    EXPECT_TRUE(dlg->GetStatusCtrl()->GetReadOnly());

    dlg->UpdateSelDlg(L::COLOR_FILL_LEASE_MAP);
    EXPECT_FALSE(dlg->GetStatusCtrl()->GetReadOnly());
    // each status once, and everything cleared is back
    EXPECT_EQ(dlg->GetStatusCtrl()->GetVecItems(), std::vector<std::string>{"UNIT"});
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_STATUS), "UNIT");
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_LESSEE), "ACME OFFSHORE");
    EXPECT_TRUE(dlg->IsDlgButtonChecked(L::IDC_LESSEE_REJECT));
    EXPECT_TRUE(dlg->GetDlgItem(L::IDC_LESSEE)->isEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(L::IDC_DESCRIPTION)->isVisible());
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_DESCRIPTION), "BLUE");
    EXPECT_EQ(dlg->GetFillButton()->GetCWTValue(), 7);
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_PRODUCTION), "Production >>*");
    EXPECT_EQ(dlg->GetDlgItemText(L::IDC_PLAN), "WESTERN GOM");
    dlg->V_SaveData();
    EXPECT_EQ(Get(kLeaseP + "CONV_FACTOR"), "5.8");
    std::vector<std::string> plan;
    EXPECT_TRUE(settings.GetVecString(kLeaseP + "PLANNING_AREA", plan));
    EXPECT_EQ(plan, std::vector<std::string>{"W"});
    // the user set as before, with the planning area set meanwhile
    settings.DeleteDataset(kLeaseP + "PLANNING_AREA");
    settings.Delete(kLeaseP + "PLANNING_AREA");
    settings.GetVecString(kLeaseP + "USED_FIELDS", used);
    used.erase(std::remove(used.begin(), used.end(), "PLANNING_AREA"), used.end());
    settings.SetVecString(kLeaseP + "USED_FIELDS", used);
    EXPECT_EQ(UserSet(), before);
}

// Embedded under a report format chosen before the dialog was made (the
// Detail Selections' List Report), the description and colours do not
// show, neither unlabelled; under the colour fill they show with their
// labels.
TEST_F(LeaseSelects, ThePresentationShowsWithTheColourFillOnly)
{
    QWidget host;
    host.resize(1200, 900);
    host.show();
    for (const char* format : {"List Report", "Color Fill Lease Map"}) {
        SCOPED_TRACE(format);
        auto dlg = std::make_unique<L>(&settings, PREFIX, &host, false);
        dlg->UpdateSelDlg(format);
        dlg->show();
        dlg->OnActivateDlg();
        const bool fill = std::string(format) == L::COLOR_FILL_LEASE_MAP;
        for (int id : {L::IDC_DESCRIPTION, L::IDC_DESCRIPTION_LABEL, L::IDC_COLOR, L::IDC_COLOR_LABEL,
                       L::IDC_TEXT_COLOR, L::IDC_TEXT_COLOR_LABEL})
            EXPECT_EQ(dlg->GetDlgItem(id)->isVisible(), fill) << id;
    }
}

TEST_F(LeaseSelects, EachDialogRemembersItsOwnFormat)
{
    QWidget host;
    host.show();
    auto first = Open(false, false, &host);
    first->UpdateSelDlg(L::OPEN_BLOCK_REPORT);
    auto second = Open(false, false, &host);
    // a second dialog asked for the same format takes it
    second->UpdateSelDlg(L::OPEN_BLOCK_REPORT);
    EXPECT_EQ(second->GetConfiguration(), "Open Block Report");
    EXPECT_TRUE(second->GetStatusCtrl()->GetReadOnly());
    // another format hides the presentation and leaves everything usable
    second->UpdateSelDlg("Lease Report");
    EXPECT_FALSE(second->GetStatusCtrl()->GetReadOnly());
    EXPECT_TRUE(second->GetDlgItem(L::IDC_LESSEE)->isEnabled());
    EXPECT_FALSE(second->GetDlgItem(L::IDC_DESCRIPTION)->isVisible());
    // nothing was in force: the locked statuses go
    EXPECT_TRUE(second->GetStatusCtrl()->GetVecItems().empty());
    EXPECT_EQ(second->GetDlgItemText(L::IDC_STATUS), "");
}

} // namespace
