// The tops kinds on the demo database: the formation tops of the detail
// datasets, and the reports of the tops-correlation program (master list
// and special file from the clause, correlation rows with and without
// subsea differences, tops by well, the time-depth chart, the active-well
// lists and the lookups), each against the tables and the files written
// here.
#include "wells_env.h"

#include "tops/KvRepDbTtopsKinds.h"
#include "wells/KvRepDbWtop.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace welltest {
namespace {

namespace fs = std::filesystem;

struct ViewRow
{
    std::string top, msd, ss, time, dx, dy, pay, tvd;
};

class WellTops : public WellsTest
{
protected:
    // The tops view's rows of the wells, by well and top.
    std::map<std::pair<std::string, std::string>, ViewRow> ViewRows(const std::vector<std::string>& ids)
    {
        std::map<std::pair<std::string, std::string>, ViewRow> rows;
        for (const auto& r : Query("select apinum, top_name, msd, ss, time_2way, dx, dy, nvl(pay, ' '), tvd from"
                                   " TAMBRIN.TOPS_DETAILS_VIEW where apinum in (" + Quoted(ids) + ")"))
            rows[{r[0], r[1]}] = {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
        return rows;
    }

    void SetUp() override
    {
        WellsTest::SetUp();
        static int n = 0;
        m_dir = fs::temp_directory_path() / ("kvttops-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
        WellsTest::TearDown();
    }

    // A file of the folder with `text`; its path.
    std::string File(const std::string& name, const std::string& text)
    {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The program's clause: the API list, then the special file.
    static std::string Clause(const std::vector<std::string>& ids, const std::string& file)
    {
        return "APINUM in (" + Quoted(ids) + ");" + file;
    }

    // Wells with tops, in id order.
    std::vector<std::string> TopWells(int most)
    {
        return Wells("h.well_id in (select well_id from TAMBRIN.GULF_MEXICO_WTOP_CNTL)", most);
    }

    // The special file of well lines "api desc velocity vdesc".
    std::string SpecialFile(const std::vector<std::string>& lines, int count = -1)
    {
        std::string text = "WELLS " + std::to_string(count < 0 ? lines.size() : count) + "\rAPI DESC VEL VDESC\r";
        for (const std::string& line : lines)
            text += line + "\r";
        return File("special.txt", text);
    }

    fs::path m_dir;
};

// --- formation tops (wtop) -------------------------------------------------------

// The tops of each well from the first detail dataset that has them: an
// owner's copy with a fault top and a missing TVD, then GULF_MEXICO; the
// dataset name without its owner; no detail list, nothing asked for.
TEST_P(WellTops, FormationTopsOfTheFirstDetailDatasetWithRows)
{
    const std::vector<std::string> ids = TopWells(2);
    ASSERT_EQ(ids.size(), 2u);
    EnsureScriptTables("tops", "TOPCASE", {"TOPCASE_WTOP_CNTL", "TOPCASE_WTOP_DATA"}, true);
    const std::string first = "'" + ids[0] + "'";
    Sql({"delete from GOMDATA.TOPCASE_WTOP_DATA", "delete from GOMDATA.TOPCASE_WTOP_CNTL",
         "insert into GOMDATA.TOPCASE_WTOP_CNTL select * from TAMBRIN.GULF_MEXICO_WTOP_CNTL where well_id = " + first,
         "insert into GOMDATA.TOPCASE_WTOP_DATA select d.* from TAMBRIN.GULF_MEXICO_WTOP_DATA d,"
         " TAMBRIN.GULF_MEXICO_WTOP_CNTL c where c.refnum = d.refnum and c.well_id = " + first,
         "update GOMDATA.TOPCASE_WTOP_DATA set type = 'F', top_tvd = null"},
        true);
    const auto count = [&](const std::string& id) {
        return Count("select count(*) from TAMBRIN.GULF_MEXICO_WTOP_CNTL c, TAMBRIN.GULF_MEXICO_WTOP_DATA d where"
                     " c.refnum = d.refnum and c.well_id = '" + id + "'");
    };
    const Fetched f = Fetch("wtop", kMain + ";GOMDATA.TOPCASE,TAMBRIN.GULF_MEXICO", LinkClause("WELL_ID", ids));
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    ASSERT_EQ(f.count, count(ids[0]) + count(ids[1]));
    std::multiset<std::string> names;
    for (int i = 0; i < f.count; ++i) {
        const std::string id = f.Text(i, "Well Id");
        if (id == ids[0]) {
            EXPECT_EQ(f.Text(i, "Dataset"), "TOPCASE");
            EXPECT_EQ(f.Text(i, "Type"), "FLT");
            EXPECT_EQ(f.Double(i, "Top Tvd"), -1.0);
        } else {
            EXPECT_EQ(f.Text(i, "Dataset"), "GULF_MEXICO");
            names.insert(f.Text(i, "Name") + "|" + f.Text(i, "Type") + "|" + f.Text(i, "Entry Date"));
        }
    }
    std::multiset<std::string> want;
    for (const auto& r : Query("select d.name, d.type, to_char(c.entry_date, 'mm/dd/yyyy') from"
                               " TAMBRIN.GULF_MEXICO_WTOP_CNTL c, TAMBRIN.GULF_MEXICO_WTOP_DATA d where c.refnum ="
                               " d.refnum and c.well_id = '" + ids[1] + "'"))
        want.insert(r[0] + "|" + r[1] + "|" + r[2]);
    EXPECT_EQ(names, want);
    EXPECT_EQ(f.format.colTitle[0], "Well Id       ");
    EXPECT_EQ(Fetch("wtop", kMain, LinkClause("WELL_ID", ids)).count, 0);
    EXPECT_EQ(Fetch("wtop", kMain + "; ", LinkClause("WELL_ID", ids)).count, 0);
}

// --- correlation ------------------------------------------------------------------

// The clause's 12-character numbers are the master list (a number of
// another length is not); the special file after the ";" gives the four
// heading rows and the statement runs without it; three rows per top with
// the view's values under each well.
TEST_P(WellTops, CorrelationRowsUnderTheWellsOfTheMasterList)
{
    const std::vector<std::string> ids = TopWells(3);
    ASSERT_EQ(ids.size(), 3u);
    const std::string special = SpecialFile({ids[0] + " EI330A_A001 " + ids[2] + " VEL-2",
                                             ids[1] + " EI331B_B002 " + ids[2] + " VEL-2"});
    const std::string clause =
        "APINUM in ('" + ids[0] + "','12345678901','" + ids[1] + "');" + special;
    const Fetched f = Fetch("TTOPS_w_corr", kMain, clause);
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    ASSERT_EQ(f.format.numCols, 3);
    EXPECT_EQ(f.format.colTitle[0], "Active Well=>");
    EXPECT_EQ(f.format.colTitle[1], ids[0]);
    EXPECT_EQ(f.format.colTitle[2], ids[1]);
    ASSERT_GE(f.count, 4);
    const char* const labels[] = {"Description =>", "Velocity Well =>", "Description =>", "**********"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(i).label, labels[i]);
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(0).cells[1], "EI331B_B002");
    EXPECT_EQ(f.At<KvRepTtopsCorrRecord>(1).cells[0], ids[2]);
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(2).cells[0], "VEL-2");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(3).cells[1], "**********");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(3).cells[2], "");

    const auto view = ViewRows({ids[0], ids[1]});
    std::set<std::string> tops;
    for (const auto& [key, row] : view)
        tops.insert(key.second);
    ASSERT_EQ(f.count, 4 + 3 * static_cast<int>(tops.size()));
    for (int g = 0; g < static_cast<int>(tops.size()); ++g) {
        const auto& depths = f.At<KvRepTtopsCorrRecord>(4 + 3 * g);
        const auto& offsets = f.At<KvRepTtopsCorrRecord>(5 + 3 * g);
        const auto& pay = f.At<KvRepTtopsCorrRecord>(6 + 3 * g);
        const std::string top = depths.label;
        SCOPED_TRACE(top);
        EXPECT_TRUE(tops.count(top));
        EXPECT_STREQ(offsets.label, "");
        for (int j = 0; j < 2; ++j) {
            const auto it = view.find({ids[j], top});
            if (it == view.end()) {
                EXPECT_STREQ(depths.cells[j], " ");
                continue;
            }
            const ViewRow& v = it->second;
            EXPECT_EQ(depths.cells[j], (v.msd + "   (" + v.ss + ")").substr(0, 29));
            EXPECT_EQ(offsets.cells[j], ("Y=" + v.dy + "   X=" + v.dx).substr(0, 29));
            EXPECT_EQ(pay.cells[j], (v.pay + "   " + v.time).substr(0, 29));
        }
    }
    // the tops in name order
    for (int g = 1; g < static_cast<int>(tops.size()); ++g)
        EXPECT_LT(std::string(f.At<KvRepTtopsCorrRecord>(1 + 3 * g).label),
                  std::string(f.At<KvRepTtopsCorrRecord>(4 + 3 * g).label));
    // Without the special file: no heading rows.
    const Fetched bare = Fetch("TTOPS_w_corr", kMain, "APINUM in (" + Quoted({ids[0], ids[1]}) + ")");
    EXPECT_EQ(bare.count, 3 * static_cast<int>(tops.size()));
}

// The differences to the first well: its subsea depth is the base of the
// whole top even where a shallower well comes first by TVD (the worked
// example: -823.7 and -910.2 give -87); a top the first well lacks is
// measured from 0.
TEST_P(WellTops, DifferencesAreToTheFirstWellsSubseaDepth)
{
    const std::string a = "177990000001", b = "177990000002";
    Sql({"delete from TAMBRIN.GULF_MEXICO_WTOP_CALCVAL where refnum in (990001, 990002)",
         "delete from TAMBRIN.GULF_MEXICO_WTOP_DATA where refnum in (990001, 990002)",
         "delete from TAMBRIN.GULF_MEXICO_WTOP_CNTL where refnum in (990001, 990002)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_CNTL (refnum, well_id) values (990001, '" + a + "')",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_CNTL (refnum, well_id) values (990002, '" + b + "')",
         // The first well is the deeper by TVD.
         "insert into TAMBRIN.GULF_MEXICO_WTOP_DATA (refnum, name, top_mdepth, top_tvd) values (990001, 'ZZ GOLDEN',"
         " 900, 850)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_DATA (refnum, name, top_mdepth, top_tvd) values (990002, 'ZZ GOLDEN',"
         " 800, 700)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_DATA (refnum, name, top_mdepth, top_tvd) values (990002, 'ZZ ONLY B',"
         " 1000, 990)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_CALCVAL (refnum, name, top_ssdepth, ns_offset, ew_offset) values"
         " (990001, 'ZZ GOLDEN', 823.7, 10, 20)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_CALCVAL (refnum, name, top_ssdepth, ns_offset, ew_offset) values"
         " (990002, 'ZZ GOLDEN', 910.2, 30, 40)",
         "insert into TAMBRIN.GULF_MEXICO_WTOP_CALCVAL (refnum, name, top_ssdepth, ns_offset, ew_offset) values"
         " (990002, 'ZZ ONLY B', 1001.6, 50, 60)"});
    const Fetched f = Fetch("TTOPS_w_corr_diff", kMain, Clause({a, b}, (m_dir / "missing.txt").string()));
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    ASSERT_EQ(f.count, 6);
    const auto& golden = f.At<KvRepTtopsCorrRecord>(1);
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(0).label, "ZZ GOLDEN");
    EXPECT_STREQ(golden.cells[0], "Y=10   X=20");
    EXPECT_STREQ(golden.cells[1], "Y=30   X=40     -87");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(0).cells[0], "900   (-823.7)");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(3).label, "ZZ ONLY B");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(4).cells[0], " ");
    EXPECT_STREQ(f.At<KvRepTtopsCorrRecord>(4).cells[1], "Y=50   X=60     -1001");
    ASSERT_FALSE(f.progress.empty());
    EXPECT_EQ(f.progress.back(), "Computing Well Top Correlation Different");
}

// --- tops by well -----------------------------------------------------------------

// Every top of the wells by subsea depth, largest first across the wells;
// the descriptions of the special file, cut to the field; a well the file
// lacks has none.
TEST_P(WellTops, TopsByWellWithTheirDescriptions)
{
    const std::vector<std::string> ids = TopWells(2);
    ASSERT_EQ(ids.size(), 2u);
    const std::string longDescription(40, 'L');
    const std::string special = SpecialFile({ids[0] + " " + longDescription + " x y"});
    const Fetched f = Fetch("TTOPS_wtops", kMain, Clause(ids, special));
    EXPECT_TRUE(f.messages.empty()) << (f.messages.empty() ? "" : f.messages[0]);
    const auto view = ViewRows(ids);
    ASSERT_EQ(f.count, static_cast<int>(view.size()));
    for (int i = 0; i < f.count; ++i) {
        const std::string api = f.Text(i, "API");
        SCOPED_TRACE(api + " " + f.Text(i, "Top Name"));
        EXPECT_EQ(f.Text(i, "Well Desc."), api == ids[0] ? longDescription.substr(0, 29) : "");
        if (i > 0) {
            EXPECT_LE(f.Int(i, "SS"), f.Int(i - 1, "SS"));
        }
        const auto it = view.find({api, f.At<KvRepTtopsWtopsRecord>(i).topName});
        if (it == view.end())
            continue; // a name longer than the field
        EXPECT_EQ(f.Int(i, "SS"), static_cast<int>(std::trunc(std::stod(it->second.ss))));
        EXPECT_EQ(f.Int(i, "DX"), static_cast<int>(std::trunc(std::stod(it->second.dx))));
        EXPECT_EQ(f.Int(i, "DY"), static_cast<int>(std::trunc(std::stod(it->second.dy))));
    }
    EXPECT_EQ(f.format.numCols, 13);
    EXPECT_EQ(f.format.colOffset[9], 88);  // DY
    EXPECT_EQ(f.format.colOffset[10], 84); // DX
}

// --- time-depth chart -------------------------------------------------------------

TEST_P(WellTops, TheTimeDepthChartOfTheFileAfterTheLastSemicolon)
{
    std::string text = "TIME DEPTH\rchart\r---\rLIMIT 4500\r";
    for (int i = 0; i < 25; ++i)
        text += std::to_string(1000 + 10 * i) + " " + std::to_string(2000 + i) + "\r";
    const std::string depth = File("chart.td100", text);
    std::unique_ptr<CKvRepDb> report = Make("TTOPS_tdchart", kMain, "APINUM in ('1');first;" + depth);
    ASSERT_TRUE(report);
    const Fetched f = Fetch(*report);
    EXPECT_EQ(f.format.colTitle[0], "SS Depth");
    EXPECT_EQ(f.format.colTitle[1], "0 ft");
    EXPECT_EQ(f.format.colTitle[10], "900 ft");
    EXPECT_EQ(report->GetFileNameAssociate(), depth);
    EXPECT_EQ(report->V_GetIntThresholdVal(), 4500);
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.At<KvRepTtopsTdRecord>(0).key, 1000);
    EXPECT_EQ(f.At<KvRepTtopsTdRecord>(2).key, 1200);
    EXPECT_STREQ(f.At<KvRepTtopsTdRecord>(1).cells[9], "2019");
    EXPECT_STREQ(f.At<KvRepTtopsTdRecord>(2).cells[4], "2024");
    EXPECT_STREQ(f.At<KvRepTtopsTdRecord>(2).cells[5], " ");
    EXPECT_TRUE(report->GetSql().empty());

    const std::string time = File("chart.tm4", "a\rb\rc\rLIMIT 7\r");
    const Fetched t = Fetch("TTOPS_tdchart", kMain, "x;" + time);
    EXPECT_EQ(t.format.colTitle[0], "2-Way Time");
    EXPECT_EQ(t.format.colTitle[10], "36 ms");
    EXPECT_EQ(t.count, 0);
    const Fetched missing = Fetch("TTOPS_tdchart", kMain, "x;" + (m_dir / "no.td5").string());
    EXPECT_EQ(missing.count, 0);
    EXPECT_EQ(missing.format.colTitle[2], "5 ft");
}

// --- active-well lists --------------------------------------------------------------

std::vector<std::string> ActiveWells(const Fetched& f)
{
    std::vector<std::string> wells;
    for (int i = 0; i < f.count; ++i)
        wells.push_back(f.At<KvRepTtopsWellRecord>(i).activeWell);
    return wells;
}

TEST_P(WellTops, ActiveWellListsOfTheSpecialFile)
{
    const std::string r = "177000000001", a = "177000000002", b = "177000000003", c = "177000000004";
    const std::string counted3 = SpecialFile({a + " DA " + c + " DC", b + " DB " + c + " DC", r + " DR " + c + " DC",
                                              c + " DC " + a + " DA", "177000000009 D9 x y"},
                                             3);
    for (const char* key : {"TTOPS_well_rpt", "TTOPS_td_rpt"}) {
        SCOPED_TRACE(key);
        const Fetched f = Fetch(key, kMain, Clause({r, a}, counted3));
        EXPECT_EQ(ActiveWells(f), (std::vector<std::string>{a, b, r}));
        ASSERT_EQ(f.count, 3);
        EXPECT_STREQ(f.At<KvRepTtopsWellRecord>(0).description, "DA");
        EXPECT_STREQ(f.At<KvRepTtopsWellRecord>(0).velocityWell, c.c_str());
        EXPECT_STREQ(f.At<KvRepTtopsWellRecord>(0).velocityDescription, "DC");
    }
    // No file named: nothing.
    EXPECT_EQ(Fetch("TTOPS_well_rpt", kMain, "APINUM in ('" + r + "')").count, 0);

    // The reference well (the clause's first) first, wherever its line is;
    // lines naming it elsewhere are left out.
    struct Case
    {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> clause;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"on the first line", {r + " DR x y", a + " DA x y", b + " DB x y"}, {r, a, b}, {r, a, b}},
        {"on the second line", {a + " DA x y", r + " DR x y", b + " DB x y"}, {r, a, b}, {r, a, b}},
        {"as a velocity well", {r + " DR x y", a + " DA " + r + " DR", b + " DB x y"}, {r, a, b}, {r, b}},
        {"the only well of the clause", {a + " DA x y", r + " DR x y", b + " DB x y"}, {r}, {r, a, b}},
        {"not in the file", {a + " DA x y", b + " DB x y"}, {r}, {a, b}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const Fetched f = Fetch("TTOPS_tops_rpt", kMain, Clause(k.clause, SpecialFile(k.lines)));
        EXPECT_EQ(ActiveWells(f), k.want);
    }
}

// --- lookups ------------------------------------------------------------------------

TEST_P(WellTops, LookupsOfAWell)
{
    const Rows w = Query("select h.well_id, h.well_number, o.db_name, c.area_abbr||f.surf_block||f.surf_bext from"
                         " TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.KVI_OPERATORS o, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE f,"
                         " TAMBRIN.GULF_MEXICO_CONNAM2 c where o.code = h.operator_code and f.refnum = h.refnum and"
                         " c.stcode = f.surf_area and h.well_number is not null order by 1");
    ASSERT_FALSE(w.empty());
    std::unique_ptr<CKvRepDb> report = Make("TTOPS_wtops", kMain, "APINUM in ('" + w[0][0] + "')");
    ASSERT_TRUE(report);
    auto& ttops = static_cast<CKvRepDb_TTOPS&>(*report);
    std::string value = "old";
    EXPECT_TRUE(ttops.V_Get_WellNo(w[0][0], value));
    EXPECT_EQ(value, w[0][1]);
    EXPECT_TRUE(ttops.V_Get_OPERATOR(w[0][0], value));
    EXPECT_EQ(value, w[0][2]);
    EXPECT_TRUE(ttops.V_Get_BlockExt(w[0][0], value));
    EXPECT_EQ(value, w[0][3]);
    EXPECT_FALSE(ttops.V_Get_WellNo("no' well", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, WellTops, ::testing::Values(Backend::File, Backend::Server), BackendName);

} // namespace
} // namespace welltest
