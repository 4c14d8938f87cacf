// The well, APD, seismic, pipeline, platform and culture dialogs on the demo
// database: every list against the sqlite3 shell's answer to the same
// SELECT DISTINCT, and user sets the dialogs write through the layers'
// query builders against queries written by hand.
#include "demo_fixture.h"

#include "Kv3DQueryBuilder.h"
#include "KvGui2DSelectsDlg.h"
#include "KvGui3DSelectsDlg.h"
#include "KvGuiCultureSelectsDlgs.h"
#include "KvGuiListSel.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"
#include "KvGuiSelectLeaseSuperCtrl.h"
#include "KvGuiSelectNotNullComboSuperCtrl_p.h"
#include "KvGuiSelectWapdDialog.h"
#include "KvGuiWellChildDlgs_p.h"
#include "KvGuiWellSelectsDlg.h"
#include "KvMisc.h"
#include "KvPipeQueryBuilder.h"
#include "KvWellQueryBuilder.h"
#include "dialogs_support.h"
#include "KvComboBoxExx.h"
#include "kvmessagebox.h"
#include "layerdlg_support.h"
#include "ora_ident.h"

#include <QComboBox>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

using namespace layertest;
using seltest::PREFIX;
using IdSet = std::set<std::string>;
using W = CKvGuiWellSelectsDlg;

using seltest::kDs;
const std::string P = std::string(PREFIX) + "\\";

using seltest::Q;

using seltest::WithoutOwner;

class LayerDemo : public seltest::DemoDb
{
protected:
    LayerDemo()
        : DemoDb(300, 1000) // blocks enough for pipelines of two statuses
    {
    }

    void SetUp() override
    {
        DemoDb::SetUp();
        if (!HasFatalFailure())
            settings.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    }

    void TearDown() override
    {
        EXPECT_EQ(m_capture.Count(), 0u) << m_capture.Texts().front();
        DemoDb::TearDown();
    }

    // The lines the sqlite3 shell prints for `sql` on the schema's file.
    std::vector<std::string> Shell(const std::string& sql)
    {
        QProcess shell;
        shell.start("sqlite3", {"-batch", "-noheader", QString::fromStdString(SchemaFile()),
                                QString::fromStdString(sql)});
        if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
            ADD_FAILURE() << "sqlite3: " << shell.readAllStandardError().toStdString() << " for " << sql;
            return {};
        }
        std::vector<std::string> lines;
        for (const QByteArray& line : shell.readAllStandardOutput().split('\n'))
            lines.push_back(line.toStdString());
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        return lines;
    }

    // The builder's ids: its where-string on its table, or its temporary rows.
    IdSet Run(CKvQueryBuilder& builder, const std::string& idColumn, const std::string& reportId)
    {
        if (builder.ExecuteQuery(true))
            return Set("select " + idColumn + " from " + builder.GetStrTable() + " where rownum != 0 " +
                       builder.GetStrWhere());
        return Set("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = " +
                   Q(CKvMisc::GetMachineID(true)) + " and report_id = " + Q(reportId));
    }

    // Runs `dlg` stand-alone on the user set: `act`, then OK.
    void Save(CKvGuiSelectDlg& dlg, const std::function<void(CKvGuiSelectDlg&)>& act)
    {
        dlg.show();
        act(dlg);
        dlgtest::Click(dlg, kvui::IDOK);
    }

    kvui::MessageCapture m_capture;
};

// One dialog of the list test, on its data set; `shell` replaces the
// statement of the criteria whose own the shell does not take.
struct ListDialog
{
    const char* name;
    const char* dataset;
    Open open;
    std::map<std::string, std::string> shell;
};

template <class Child> Open ChildOf()
{
    return [](CKvSettings& s, QWidget* parent, bool standAlone) -> std::unique_ptr<CKvGuiSelectDlg> {
        return std::make_unique<Child>(&s, PREFIX, parent, standAlone, true);
    };
}

TEST_F(LayerDemo, EveryListIsTheShellsSelectDistinct)
{
    const std::vector<ListDialog> dialogs = {
        {"wells", "GULF_MEXICO", OpenOf<W>(), {}},
        {"more selects", "GULF_MEXICO", ChildOf<CKvGuiWellMoreSelectsDlg>(), {}},
        {"permits", "GULF_MEXICO", OpenOf<CKvGuiSelectWapdDialog>(),
         {{"LEASE", "select distinct SURF_LEASE from GULF_MEXICO_WELL_APD where SURF_LEASE is not null union select "
                    "distinct BOTT_LEASE from GULF_MEXICO_WELL_APD where BOTT_LEASE is not null order by 1"}}},
        {"2-D lines", "TGSGOM", OpenOf<CKvGui2DSelectsDlg>(), {}},
        {"3-D surveys", "VERITAS_SPEC", OpenOf<CKvGui3DSelectsDlg>(), {}},
        {"pipelines", "GULF_MEXICO", OpenOf<CKvGuiPipeSelectDialog>(),
         {{"ID_NSEGNUM", "select distinct cast(NSEGNUM as text) as s from GULF_MEXICO_PLI where NSEGNUM is not null "
                         "order by s"}}},
        {"platforms", "GULF_MEXICO", OpenOf<CKvGuiPlatformSelectsDlg>(),
         {{"ID_COM_ID_NUM", "select distinct cast(MAS.COM_ID_NUM as text) as s from GULF_MEXICO_PLAT_MAS MAS where "
                            "MAS.COM_ID_NUM is not null order by s"}}},
        {"county lines", "GULF_MEXICO", OpenOf<CKvGuiCountySelectsDlg>(), {}},
        {"state lines", "GULF_MEXICO", OpenOf<CKvGuiStateSelectsDlg>(), {}},
        {"survey abstracts", "GULF_MEXICO", OpenOf<CKvGuiSurveyAbstractSelectsDlg>(), {}},
        {"townships", "GULF_MEXICO", OpenOf<CKvGuiTwnSecSelectsDlg>(),
         {{"ltrim(upper(TRKEY))", "select distinct ltrim(upper(TRKEY)) as k from GULF_MEXICO_TRI where TRKEY is not "
                                  "null order by k"}}},
    };
    int filled = 0;
    for (const ListDialog& d : dialogs) {
        SCOPED_TRACE(d.name);
        settings.SetString(P + "DATASET", d.dataset);
        auto dlg = d.open(settings, nullptr, true);
        dlg->show();
        for (CKvGuiSelectSuperCtrl* c : dlg->GetSuperCtrls()) {
            auto* combo = dynamic_cast<CKvGuiSelectComboSuperCtrl*>(c);
            // lease numbers list in LESORT order, which the shell lacks (SelectDemo)
            if (!combo || dynamic_cast<CKvGuiSelectLeaseSuperCtrl*>(c) || !combo->GetComboBox() ||
                !combo->GetComboBox()->isVisible())
                continue;
            SCOPED_TRACE(c->GetSettingString());
            const int id = kvui::ControlId(combo->GetComboBox());
            // fixed lists run no query
            if (combo->GetComboBox()->count() > 0 &&
                combo->GetComboBox()->itemText(0) != CKvGuiSelectComboSuperCtrl::LOADING_TEXT)
                continue;
            rowstest::DropDown(*dlg, id);
            const auto own = d.shell.find(c->GetSettingString());
            const std::vector<std::string> shell =
                Shell(own != d.shell.end() ? own->second : WithoutOwner(combo->V_BuildQuery()));
            EXPECT_EQ(rowstest::Entries(*dlg, id), shell);
            filled += shell.empty() ? 0 : 1;
        }
        dlgtest::Click(*dlg, kvui::IDCANCEL);
    }
    // most lists hold something on the demo data
    EXPECT_GE(filled, 30);
}

// The demo's wells as the well layer selects them: header, offshore part
// and location.
const std::string kWellTables =
    kDs + "_well_hdr h, " + kDs + "_well_offshore o, " + kDs + "_well_loc l";
const std::string kWellJoin = " exists (select 1 from " + kDs + "_WELL_OFFSHORE x where x.refnum = w.refnum) and "
                              "exists (select 1 from " + kDs + "_WELL_LOC p where p.refnum = w.refnum)";

struct WellCase
{
    const char* name;
    std::function<void(CKvGuiSelectDlg&)> act;
    std::string where; // on the well header w
};

TEST_F(LayerDemo, WellUserSetsSelectWhatTheHandWrittenQuerySelects)
{
    const std::vector<std::string> types = Column("select well_type from " + kDs + "_WELL_HDR where well_type is not "
                                                  "null group by well_type order by count(*) desc, 1");
    ASSERT_GE(types.size(), 3u);
    const std::vector<std::string> letters = Column("select substr(operator, 1, 1) from " + kDs +
                                                    "_OPERATORS group by substr(operator, 1, 1) order by count(*) "
                                                    "desc, 1");
    ASSERT_FALSE(letters.empty());
    const std::string letter = letters.front();
    const std::vector<std::string> spuds = Column("select to_char(spud_date, 'YYYYMMDD') from " + kDs +
                                                  "_WELL_HDR where spud_date is not null order by spud_date");
    ASSERT_GE(spuds.size(), 8u);
    const std::string early = spuds[spuds.size() / 4], late = spuds[spuds.size() * 3 / 4];
    auto day = [](const std::string& ymd) {
        return QDate(std::stoi(ymd.substr(0, 4)), std::stoi(ymd.substr(4, 2)), std::stoi(ymd.substr(6, 2)));
    };
    const std::vector<std::string> depths =
        Column("select mdepth from " + kDs + "_WELL_HDR where mdepth is not null order by mdepth");
    ASSERT_GE(depths.size(), 8u);
    const std::string shallow = depths[depths.size() / 4], deep = depths[depths.size() * 3 / 4];
    auto chooseTypes = [&](CKvGuiSelectDlg& d) {
        rowstest::WithList(d, W::IDC_TYPE_LIST, [&](kvui::KvDialog& list) {
            rowstest::InsertValues(list, {types[0], types[1]});
            dlgtest::Click(list, kvui::IDOK);
        });
    };
    auto spudDates = [&](CKvGuiSelectDlg& d) {
        Apply(d, {ChooseEntry(W::IDC_DATE_FORMAT, "dd/MM/yyyy"), PickDate(W::IDC_SPUD_FROM, day(early)),
                  PickDate(W::IDC_SPUD_TO, day(late))});
    };
    auto depthRange = [&](CKvGuiSelectDlg& d) {
        Apply(d, {EditText(W::IDC_MD_MIN, shallow), EditText(W::IDC_MD_MAX, deep)});
    };
    const std::string byTypes = "w.well_type in (" + Q(types[0]) + ", " + Q(types[1]) + ")";
    const std::string byOperator = "w.operator_code in (select code from " + kDs + "_OPERATORS where operator like " +
                                   Q(letter + "%") + ")";
    const std::string bySpud = "to_char(w.spud_date, 'YYYYMMDD') between " + Q(early) + " and " + Q(late);
    const std::string byDepth = "w.mdepth between " + shallow + " and " + deep;
    const std::vector<WellCase> cases = {
        {"two well types", chooseTypes, byTypes},
        {"an operator wildcard", [&](CKvGuiSelectDlg& d) { Apply(d, {TypeIn(W::IDC_OPERATOR, letter + "*")}); },
         byOperator},
        {"spud dates in dd/MM/yyyy", spudDates, bySpud},
        {"a measured depth range", depthRange, byDepth},
        {"all four, the types rejected",
         [&](CKvGuiSelectDlg& d) {
             chooseTypes(d);
             rowstest::Press(d, W::IDC_TYPE_REJECT);
             Apply(d, {TypeIn(W::IDC_OPERATOR, letter + "*")});
             spudDates(d);
             depthRange(d);
         },
         "not " + byTypes + " and " + byOperator + " and " + bySpud + " and " + byDepth},
    };
    for (const WellCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.DeleteDataset(PREFIX);
        settings.SetString(P + "DATASET", "GULF_MEXICO");
        {
            W dlg(&settings, PREFIX, nullptr, true);
            Save(dlg, c.act);
        }
        CKvWellQueryBuilder builder(&settings, PREFIX, CKvMisc::GetMachineID(true), "WE", kWellTables, "h.well_id",
                                    "TAMBRIN", std::string());
        const IdSet found = Run(builder, "h.well_id", "WE");
        const IdSet expected =
            Set("select w.well_id from " + kDs + "_WELL_HDR w where " + c.where + " and" + kWellJoin);
        EXPECT_GT(expected.size(), 1u);
        EXPECT_EQ(found.size(), expected.size());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(LayerDemo, PipelineStatusThroughThePipelineBuilder)
{
    const std::string pli = kDs + "_PLI";
    const std::vector<std::string> statuses =
        Column("select nstatus from " + pli + " where nstatus is not null group by nstatus order by count(*), 1");
    ASSERT_FALSE(statuses.empty());
    const std::string status = statuses.front();
    const IdSet all = Set("select nsegnum from " + pli);
    for (bool reject : {false, true}) {
        SCOPED_TRACE(reject ? "reject" : "select");
        settings.DeleteDataset(PREFIX);
        settings.SetString(P + "DATASET", "GULF_MEXICO");
        {
            CKvGuiPipeSelectDialog dlg(&settings, PREFIX, nullptr, true);
            Save(dlg, [&](CKvGuiSelectDlg& d) {
                Apply(d, {TypeIn(CKvGuiPipeSelectDialog::IDC_STATUS, status)});
                if (reject)
                    rowstest::Press(d, CKvGuiPipeSelectDialog::IDC_STATUS_REJECT);
            });
        }
        CKvPipeQueryBuilder builder(&settings, PREFIX, CKvMisc::GetMachineID(true), "PL", pli, "NSEGNUM", "TAMBRIN",
                                    std::string());
        const IdSet found = Run(builder, "NSEGNUM", "PL");
        const IdSet expected = Set("select nsegnum from " + pli + " where " + (reject ? "not " : "") +
                                   "(nstatus = " + Q(status) + ")");
        EXPECT_FALSE(expected.empty());
        EXPECT_LT(expected.size(), all.size());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(LayerDemo, SurveyNameThroughThe3DBuilder)
{
    const std::string hdr = "TAMBRIN.VERITAS_SPEC_3D_HDR";
    const std::vector<std::string> names = Column("select upper(surv_name) from " + hdr + " order by refnum");
    ASSERT_GE(names.size(), 2u);
    settings.SetString(P + "DATASET", "VERITAS_SPEC");
    {
        CKvGui3DSelectsDlg dlg(&settings, PREFIX, nullptr, true);
        // the name as the list shows it
        Save(dlg, [&](CKvGuiSelectDlg& d) { Apply(d, {TypeIn(23187, names[1])}); });
    }
    CKv3DQueryBuilder builder(&settings, PREFIX, CKvMisc::GetMachineID(true), "3D", hdr, "REFNUM", "TAMBRIN",
                              std::string());
    const IdSet found = Run(builder, "REFNUM", "3D");
    const IdSet expected = Set("select refnum from " + hdr + " where upper(surv_name) = " + Q(names[1]));
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(found, expected);
}

} // namespace
