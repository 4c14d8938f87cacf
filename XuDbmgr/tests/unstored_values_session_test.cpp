// The loaders on their samples, once as the sample is and once with one
// value that cannot be stored as it stands (a date the calendar does not
// have, a number field of text that is no number): each run into a fresh
// demo database.  The second stores that value as none, or as the format's
// rule mends it where it has one (a date past the end of its month, which
// fixdate cuts to the month's last day), never as another value; it says
// the value with its record on the console and in the loader's log (the
// first says nothing of the kind); every other row and log line is as the
// first left it.
#include "sample_load.h"

#include <cctype>

namespace xutest {

namespace {

struct UnstoredCase
{
    const char* name;
    SampleFiles files;
    std::size_t file;     // the file that gets the value
    const char* from;     // its first text `from` becomes `to` (of the same length in a .dbf)
    const char* to;
    std::vector<std::string> answers; // after the logon; "<DS>" the dataset, "<F>" the first file, "<D>" the folder
    std::vector<std::string> said;    // lines said once ("<D>" the folder)
    const char* log;                  // the loader's log, which holds them too; nullptr for a loader without one
    std::vector<std::pair<const char*, std::size_t>> changed; // tables ("<DS>" the dataset) and their rows that change
    const char* query;                // the value as stored ("<DS>")
    Rows stored, storedEdited;        // its rows after each load
};

void PrintTo(const UnstoredCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<std::string> SaleAnswers(const char* month, const char* day)
{
    return {"6", "", "1", "S001", "2024", month, day, "", "", "", "", "<DS>", "", "", "", "2", "", "Delta Shelf", "", "9"};
}

const char* const kPiLine = "'12345','1,250','BAYOU STATE OIL CO','640.0000','6X0.0000','125,000.0000','07/04/1998',"
                            "'producing','1/6','TERREBONNE','ACTIVE','PI'";

const UnstoredCase kCases[] = {
    {"PiLeaseAcres",
     {{"pi_leases.dat", nullptr}},
     0,
     "'640.0000','640.0000','125,000.0000'",
     "'640.0000','6X0.0000','125,000.0000'",
     {"5", "", "2", "<DS>", "<F>", "", "", "", "", "", "", "", "", "", ""},
     {std::string(" *** Lease line loaded without its acres (6X0.0000 is no number) : ") + kPiLine + " ***"},
     nullptr,
     {{"<DS>_LEH", 1}},
     "select lenum, nvl(to_char(acr),'-') from <DS>_LEH where lenum = '12345'",
     {{"12345", "640"}},
     {{"12345", "-"}}},
    {"PaleoTopDepth",
     {{"tops_paleo.csv", nullptr}},
     0,
     ",1140,10,",
     ",11X0,10,",
     {"3", "", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     {" *** Well 177194000100, line 2 of the file: MDEPTH 11X0 is no number: stored without it ***"},
     "ldtop.log",
     {{"<DS>_WTOP_DATA", 1}},
     "select top_mdepth from <DS>_WTOP_DATA where code = 10 and refnum = 1",
     {{"1140"}},
     {{"0"}}},
    {"EdsTopDepth",
     {{"tops_eds.csv", nullptr}},
     0,
     "1140.0,1121.0",
     "1140.0,11X1.0",
     {"3", "2", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     {" *** Well 177194000100, line 1 of the file: true vertical depth of PLEISTOCENE TRIMOSINA A  PLEISTOCENE 11X1.0 "
      "is no number: stored without it ***"},
     "ldtop.log",
     {{"<DS>_WTOP_DATA", 1}},
     "select top_tvd from <DS>_WTOP_DATA where refnum = 1 and name = 'PLEISTOCENE TRIMOSINA A  PLEISTOCENE'",
     {{"1121"}},
     {{"0"}}},
    {"MmsPaleoHeaderDate",
     {{"tops_mms_paleo.dat", nullptr}},
     0,
     "0315199806111997",
     "0230199806111997",
     {"3", "3", "<DS>", "", "", "", "<F>", "n"},
     {" *** Well 177194000100, line 2 of the file: revision date 02301998 is no date: stored as 19980228 ***"},
     "ldtop.log",
     {{"<DS>_WTOP_CNTL", 1}},
     "select nvl(to_char(revision_date,'yyyymmdd'),'-') from <DS>_WTOP_CNTL where well_id = '177194000100'",
     {{"19980315"}},
     {{"19980228"}}},
    {"VelocityTime",
     {{"velocity_mms.dat", nullptr}},
     0,
     "0.0930 ",
     "0.0X30 ",
     {"10", "", "", "<DS>", "", "<F>", "", "n"},
     {" *** Well 177194000100, line 1 of the file: time 0.0X30 is no number: stored without it ***"},
     "load_vel.log",
     {{"<DS>_WVEL_DATA", 1}},
     "select d.time from <DS>_WVEL_DATA d, <DS>_WVEL_CNTL c where c.refnum = d.refnum and d.ptnum = 1 and "
     "c.well_id = '177194000100'",
     {{".093"}},
     {{"0"}}},
    // (the survey date of a well's first line, stored as a number: a day
    // the month lacks is none)
    {"VelocityDate",
     {{"velocity_mms.dat", nullptr}},
     0,
     "MMSCHKSHOT  17719400010009/27/1986",
     "MMSCHKSHOT  17719400010002/30/1986",
     {"10", "", "", "<DS>", "", "<F>", "", "n"},
     {" *** Well 177194000100, line 1 of the file: survey date 02/30/1986 is no date: stored without it ***"},
     "load_vel.log",
     {{"<DS>_WVEL_CNTL", 1}},
     "select surv_year from <DS>_WVEL_CNTL where well_id = '177194000100'",
     {{"19860927"}},
     {{"0"}}},
    {"WellShapeDepth",
     {{"wellshape.dbf", nullptr}, {"wellshape.shp", nullptr}, {"wellshape.shx", nullptr}},
     0,
     "    9123",
     "    9X23",
     {"8", "6", "<DS>", "", "<D>/wellshape", "", "", "", "", "n"},
     {" *** Record       1 of <D>/wellshape.dbf (API number 17001001230000): TOTDEPTH 9X23 is no number: stored "
      "without it ***"},
     "<ds>_halvik.log",
     {{"<DS>_WELL_HDR", 1}},
     "select mdepth from <DS>_WELL_HDR where well_id = '17001001230000'",
     {{"9123"}},
     {{"0"}}},
    {"PipelineDate",
     {{"shapes/pipelines_a.dbf", nullptr}, {"shapes/pipelines_a.shp", nullptr}, {"shapes/pipelines_a.shx", nullptr}},
     0,
     "2006/05/12",
     "2006/02/30",
     {"8", "1", "9", "1", "", "", "", "", "", "pipelines_a", "", "", "n"},
     {" *** Record      1 of pipelines_a.dbf: MOD_DATE 2006/02/30 is no date: stored as 20060228 ***"},
     "xx_state_halvik.log",
     {{"XX_STATE_PLI", 1}},
     "select nvl(to_char(nrevdate,'yyyymmdd'),'-') from XX_STATE_PLI where nsegnum = 1",
     {{"20060512"}},
     {{"20060228"}}},
    {"NewLeaseDate",
     {{"shapes/la_new_leases.dbf", nullptr}, {"shapes/la_new_leases.shp", nullptr},
      {"shapes/la_new_leases.shx", nullptr}},
     0,
     "20080315",
     "20080230",
     {"8", "2", "6", "", "", "", "", "", "n", "", "me", "4", "la_new_leases", "", "n"},
     {" *** Record      1 of la_new_leases.dbf: EFF_DATE 20080230 is no date: stored as 20080229 ***"},
     "la_kvstleh_.log",
     {{"LA_KVSTLEH_LEH", 1}},
     "select nvl(to_char(sdate,'yyyymmdd'),'-'), nvl(to_char(revdate,'yyyymmdd'),'-') from LA_KVSTLEH_LEH where "
     "refnum = 1",
     {{"20080315", "20080315"}},
     {{"20080229", "20080229"}}},
    {"OosaDrillingDate",
     {{"oosa_wells.dat", nullptr}},
     0,
     "19860829SPUD",
     "19860229SPUD",
     {"1", "2", "", "<DS>", "", "", "<F>", "", "", "", "", "", "", "", ""},
     {" *** Well 177194000100: scout_date 19860229 is no date: stored without it ***"},
     "<ds>_wel.log",
     {{"<DS>_WEH_DRLG", 1}},
     "select nvl(to_char(d.scout_date,'yyyymmdd'),'-') from <DS>_WEH_DRLG d, <DS>_WEH_HDR h where d.refnum = "
     "h.refnum and h.well_id like '177194000100%' and d.activity = 'SPUD'",
     {{"19860829"}},
     {{"-"}}},
    // (the reader upper-cases the lines it reads: the value is said as the
    // file holds it, a Windows-1252 letter too)
    {"OosaDepthAsRead",
     {{"oosa_wells.dat", nullptr}},
     0,
     "19860829SPUD      000100OH",
     "19860829SPUD      00x\xE9 3OH",
     {"1", "2", "", "<DS>", "", "", "<F>", "", "", "", "", "", "", "", ""},
     {" *** Well 177194000100: presdep 00x\xE9 3 is no number: stored without it ***"},
     "<ds>_wel.log",
     {{"<DS>_WEH_DRLG", 1}},
     "select nvl(to_char(d.presdep),'-') from <DS>_WEH_DRLG d, <DS>_WEH_HDR h where d.refnum = h.refnum and "
     "h.well_id like '177194000100%' and d.activity = 'SPUD'",
     {{"100"}},
     {{"-"}}},
    {"ScoutDrillingDate",
     {{"scout_week1.dat", nullptr}},
     0,
     "19860829SPUD",
     "19860229SPUD",
     {"1", "1", "", "<DS>", "", "2", "<F>", "", "", "2", "", "", "y"},
     {" *** Well 177194000100: scout_date 19860229 is no date: stored without it ***"},
     "<ds>_wel.log",
     // (and the card images, the line as read; the first well goes to the check dataset too)
     {{"<DS>_WEH_DRLG", 1}, {"<DS>_WEH", 1}, {"SCOUT_WEH", 1}, {"SCOUT_WEH_DRLG", 1}},
     "select nvl(to_char(d.scout_date,'yyyymmdd'),'-') from <DS>_WEH_DRLG d, <DS>_WEH_HDR h where d.refnum = "
     "h.refnum and h.well_id like '177194000100%' and d.activity = 'SPUD'",
     {{"19860829"}},
     {{"-"}}},
};

// The sale date is typed: 31 June, which the day question takes, is no
// date; the sale's rows are stored without it.
const SampleFiles kSaleFiles = {
    {"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"}, {"sale_company2.dat", "company2.dat"}};

class UnstoredValues : public SampleLoads, public ::testing::WithParamInterface<UnstoredCase>
{
protected:
    // `text` with "<D>" the folder and "<ds>" the dataset in lower case;
    // with `all` also "<DS>" the dataset (answers keep it, and "<F>", for
    // RunSamples).
    std::string Filled(std::string text, const std::string& dataset, bool all = true) const
    {
        std::string lower = dataset;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"<D>", m_folder}, {"<ds>", lower}})
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        return all ? FillSample(text, dataset, "") : text;
    }

    SampleLoad RunCase(const UnstoredCase& c, bool edit)
    {
        std::vector<std::string> answers;
        for (const std::string& a : c.answers)
            answers.push_back(Filled(a, kDataset, false));
        return RunSamples(c.files, answers, kDataset,
                          [&c, edit](std::size_t i, const std::string& from, const std::string& to) {
                              std::string text = FileText(from);
                              if (edit && i == c.file) {
                                  const std::size_t at = text.find(c.from);
                                  ASSERT_NE(at, std::string::npos) << c.from;
                                  const std::string from(c.from), with(c.to);
                                  if (to.ends_with(".dbf")) {
                                      ASSERT_EQ(from.size(), with.size());
                                  }
                                  text.replace(at, from.size(), with);
                              }
                              std::ofstream(to, std::ios::binary) << text;
                          });
    }

    // The rows of `b` that `a` lacks, and the other way round, counted.
    static std::size_t Differing(const Rows& a, const Rows& b)
    {
        Rows onlyA, onlyB;
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
        return std::max(onlyA.size(), onlyB.size());
    }

    // The two loads' tables: the same rows but in the changed tables, where
    // as many rows as the case names differ.
    void CompareTables(const SampleLoad& whole, const SampleLoad& edited,
                       const std::vector<std::pair<const char*, std::size_t>>& changed)
    {
        ASSERT_EQ(edited.tables.size(), whole.tables.size());
        for (const auto& [table, rows] : whole.tables) {
            const auto it = edited.tables.find(table);
            ASSERT_NE(it, edited.tables.end()) << table;
            std::size_t rowsChanged = 0;
            for (const auto& [name, n] : changed)
                if (Filled(name, kDataset) == table)
                    rowsChanged = n;
            EXPECT_EQ(it->second.size(), rows.size()) << table;
            EXPECT_EQ(Differing(rows, it->second), rowsChanged) << table;
        }
    }

    // What the loads said: each line once after the edited load (and in
    // its log, whose other lines are those of the first load), none after
    // the first.
    void CompareSaid(const SampleLoad& whole, const SampleLoad& edited, const std::vector<std::string>& said,
                     const char* log)
    {
        std::string logWithout;
        if (log) {
            const auto it = edited.logs.find(Filled(log, kDataset));
            std::string names;
            for (const auto& [name, text] : edited.logs)
                names += " " + name;
            ASSERT_NE(it, edited.logs.end()) << log << ", not one of" << names;
            logWithout = it->second;
        }
        for (const std::string& s : said) {
            const std::string line = Filled(s, kDataset);
            EXPECT_EQ(Occurrences(edited.session.output, line + "\n"), 1) << line << "\n" << edited.session.output;
            EXPECT_FALSE(Contains(whole.session.output, line)) << line;
            if (!log)
                continue;
            const std::string logged = WithoutFolder(line) + "\n";
            const std::size_t at = logWithout.find(logged);
            ASSERT_NE(at, std::string::npos) << logged << "\n" << logWithout;
            logWithout.erase(at, logged.size());
        }
        EXPECT_FALSE(Contains(edited.session.output, "stored without it ***\n") && said.empty());
        for (const auto& [name, text] : whole.logs) {
            const auto it = edited.logs.find(name);
            ASSERT_NE(it, edited.logs.end()) << name;
            EXPECT_EQ(log && name == Filled(log, kDataset) ? logWithout : it->second, text) << name;
        }
    }

    static constexpr const char* kDataset = "UNS";
};

TEST_P(UnstoredValues, AValueThatCannotBeStoredIsNoneAndSaidWithItsRecord)
{
    const UnstoredCase& c = GetParam();
    const SampleLoad whole = RunCase(c, false);
    const Rows stored = Query(Filled(c.query, kDataset));
    EXPECT_EQ(stored, c.stored) << whole.session.output;
    Fresh();
    const SampleLoad edited = RunCase(c, true);
    EXPECT_EQ(edited.session.exitCode, whole.session.exitCode) << edited.session.output;
    EXPECT_EQ(Query(Filled(c.query, kDataset)), c.storedEdited) << edited.session.output;
    CompareTables(whole, edited, c.changed);
    CompareSaid(whole, edited, c.said, c.log);
}

std::string CaseName(const ::testing::TestParamInfo<UnstoredCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Loaders, UnstoredValues, ::testing::ValuesIn(kCases), CaseName);

// A sale date of 31 June: the day question takes every day to 31, and
// fixdate makes it 30 June: the sale's rows are those of a sale of 30 June,
// and the repair is said once with the sale.
TEST_F(UnstoredValues, ASaleDateTheCalendarLacksIsStoredAsFixdateMendsIt)
{
    const auto run = [this](const char* day) {
        std::vector<std::string> a;
        for (const std::string& x : SaleAnswers("6", day))
            a.push_back(Filled(x, kDataset, false));
        return RunSamples(kSaleFiles, a, kDataset, [](std::size_t, const std::string& from, const std::string& to) {
            std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        });
    };
    const SampleLoad june30 = run("30");
    const std::string dates = "select count(*), count(sdate), count(revdate) from UNS_LEH where "
                              "to_char(sdate,'yyyymmdd') = '20240630' and to_char(revdate,'yyyymmdd') = '20240630'";
    const Rows whole = Query(dates);
    ASSERT_NE(whole[0][0], "0") << june30.session.output;
    Fresh();
    const SampleLoad june31 = run("31");
    EXPECT_EQ(june31.session.exitCode, june30.session.exitCode) << june31.session.output;
    EXPECT_EQ(Query(dates), whole) << june31.session.output;
    EXPECT_EQ(june31.tables, june30.tables);
    EXPECT_EQ(Occurrences(june31.session.output, " *** Sale S001: its date 20240631 is no date: stored as 20240630 ***\n"),
              1)
        << june31.session.output;
    EXPECT_FALSE(Contains(june30.session.output, "is no date"));
}

} // namespace

} // namespace xutest
