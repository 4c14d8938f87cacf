// Every loader of line files on its sample, once as the sample is and once
// without the line end of the last line of one of its files (as editors
// and other programs often write files): each run into a fresh demo
// database, and the second leaves every table as the first did and ends
// as it did.  So does the sample of a fixed-column format with its lines
// padded with blanks to the format's record, and with their trailing
// blanks left out (as writers of such files do).
#include "sample_load.h"

#include <sqlite3.h>
#include <sys/wait.h>

#include <cctype>
#include <ctime>
#include <deque>
#include <memory>
#include <span>
#include <set>
#include <sstream>

namespace xutest {

namespace {

struct SampleCase
{
    const char* name;
    // The samples copied into the test's folder (the program's current
    // folder), under their own names unless given one.
    SampleFiles files;
    std::size_t cut;                  // the file without its last line end
    std::vector<std::string> answers; // after the logon; "<DS>" the dataset, "<F>" the path of the first file
    const char* counted;              // a table the load fills ("<DS>" the dataset)
    // The items of the file cut: the name of the item a line begins (as the
    // load names it), empty for a line that continues the item before it,
    // named `current`.
    std::string (*itemOf)(std::string_view line, const std::string& current) = nullptr;
    // Whether the format marks where its items end, so that a file cut at a
    // line end inside one can be told from a whole file.
    bool itemEnds = false;
    // Tables the load derives from all of its items (" LBD LBV ", after the
    // dataset's name), which a load of fewer items fills otherwise: compared
    // whole, not row by row.
    const char* derived = nullptr;
    // The record of a fixed-column format, to which its lines are padded
    // with blanks; 0 for a format of separated fields.
    std::size_t width = 0;
    // Whether the file's last line ends in a number that nothing after it
    // tells whole: without its line end the item it ends is refused as cut.
    bool lastNumberOpen = false;
    // The file cut (in CutFiles) is the sample padded to `width`.
    bool padded = false;
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.name;
}

// The lines of a text each padded with blanks to `width` columns, or
// without their trailing blanks (`width` 0); the line ends kept.
std::string Reblanked(const std::string& text, std::size_t width)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        if (width == 0)
            line.erase(line.find_last_not_of(' ') + 1);
        else if (line.size() < width)
            line.resize(width, ' ');
        out += line + (end < text.size() ? "\n" : "");
        at = end + 1;
    }
    return out;
}


// The item keys of the samples' formats (SampleCase::itemOf).
std::string Columns(std::string_view line, std::size_t first, std::size_t last)
{
    if (line.size() < first)
        return std::string();
    std::string text(line.substr(first - 1, last - first + 1));
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string FirstField(std::string_view line)
{
    std::string field(line.substr(0, line.find(',')));
    std::erase(field, '"');
    std::erase(field, '\'');
    return field;
}

// A well of records that each carry its API number (columns first-last):
// it begins where that number changes.
template <std::size_t first, std::size_t last>
std::string WellRun(std::string_view line, const std::string& current)
{
    const std::string api = Columns(line, first, last);
    return api != current ? api : std::string();
}
// The same for a file of comma-separated values with the API number first
// (a line without one, the column heading, belongs to no well).
std::string CsvWell(std::string_view line, const std::string& current)
{
    const std::string api = FirstField(line);
    return !api.empty() && std::isdigit(static_cast<unsigned char>(api[0])) && api != current ? api : std::string();
}
// MMS tops: a well's header (H) and paleontology records (P).
std::string MmsTopsWell(std::string_view line, const std::string& current)
{
    return line.starts_with('H') || line.starts_with('P') ? WellRun<2, 13>(line, current) : std::string();
}
// Halvik: a well begins with its header record (1 to 3).
std::string HalvikWell(std::string_view line, const std::string&)
{
    return !line.empty() && line[0] >= '1' && line[0] <= '3' ? Columns(line, 2, 13) : std::string();
}
// Dwights: a well begins with its location record (10).
std::string DwightsWell(std::string_view line, const std::string&)
{
    return Columns(line, 9, 10) == "10" ? Columns(line, 11, 22) : std::string();
}
// PI 297: a well begins with its A card.
std::string Pi297Well(std::string_view line, const std::string&)
{
    return line.starts_with('A') ? Columns(line, 2, 13) : std::string();
}
// OOSA and Scout: a well begins with its header line (01).
std::string HistoryWell(std::string_view line, const std::string&)
{
    return Columns(line, 46, 47) == "01" ? Columns(line, 169, 180) : std::string();
}
// A file of one survey, that of the samples' first well.
std::string OneSurvey(std::string_view, const std::string& current)
{
    return current.empty() ? "177194000100" : std::string();
}
// PI leases: a lease begins with its quoted lease line.
std::string PiLease(std::string_view line, const std::string&)
{
    if (!line.starts_with('\'') || line.size() < 2)
        return std::string();
    // (named as the load names it, without the blanks about it)
    std::string number = FirstField(line);
    number.erase(number.find_last_not_of(' ') + 1);
    number.erase(0, number.find_first_not_of(' '));
    return number;
}
// Land: an item begins with its record 0, named by its area.
std::string LandItem(std::string_view line, const std::string&)
{
    return line.starts_with('0') ? Columns(line, 5, 9) : std::string();
}

const SampleCase kSampleCases[] = {
    {"HalvikWells", {{"halvik_wells.dat", nullptr}}, 0, {"2", "1", "<DS>", "", "", "", "", "<F>", "", "", "n"},
     "<DS>_WELL_HDR", HalvikWell, false, nullptr, 276},
    {"HalvikOnshoreWell", {{"halvik_onshore.dat", nullptr}}, 0,
     {"2", "1", "<DS>", "", "", "", "", "<F>", "", "", "n"}, "<DS>_WELL_HDR", HalvikWell, false, nullptr, 276},
    {"DwightsWells", {{"dwights_wells.dat", nullptr}}, 0, {"2", "2", "<DS>", "", "", "", "", "<F>", "", "", "n"},
     "<DS>_WELL_HDR", DwightsWell, false, nullptr, 250},
    {"Pi297Wells", {{"pi297_wells.dat", nullptr}}, 0,
     {"2", "3", "y", "<DS>", "", "", "", "", "<F>", "", "", "", "n"}, "<DS>_WELL_HDR", Pi297Well, false, nullptr, 80},
    {"OosaHistories", {{"oosa_wells.dat", nullptr}}, 0,
     {"1", "2", "", "<DS>", "", "", "<F>", "", "", "", "", "", "", "", ""}, "<DS>_WEH_HDR", HistoryWell, false,
     nullptr, 230},
    {"ScoutHistories", {{"scout_week1.dat", nullptr}}, 0,
     {"1", "1", "", "<DS>", "", "2", "<F>", "", "", "2", "", "", "y"}, "<DS>_WEH_HDR", HistoryWell, true, nullptr, 220},
    {"PaleoTops", {{"tops_paleo.csv", nullptr}}, 0, {"3", "", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     "<DS>_WTOP_DATA", CsvWell},
    {"EdsTops", {{"tops_eds.csv", nullptr}}, 0, {"3", "2", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     "<DS>_WTOP_DATA", CsvWell},
    {"MmsPaleoTops", {{"tops_mms_paleo.dat", nullptr}}, 0, {"3", "3", "<DS>", "", "", "", "<F>", "n"},
     "<DS>_WTOP_DATA", MmsTopsWell, false, nullptr, 146},
    {"MmsVelocities", {{"velocity_mms.dat", nullptr}}, 0, {"10", "", "", "<DS>", "", "<F>", "", "n"},
     "<DS>_WVEL_DATA", WellRun<13, 24>, false, nullptr, 300},
    {"MmsSurvey", {{"mms_survey.dat", nullptr}}, 0, {"4", "1", "1", "", "", "<DS>", "", "<F>", "n", "n"},
     "<DS>_WDIR_SURV", OneSurvey, false, nullptr, 80},
    {"HalliburtonListing", {{"halliburton_survey.txt", nullptr}}, 0,
     {"4", "1", "2", "", "<DS>", "", "<F>", "177194000100", "n", "n"}, "<DS>_WDIR_SURV", OneSurvey, false, nullptr,
     80},
    {"SchlumbergerListing", {{"schlumberger_survey.txt", nullptr}}, 0,
     {"4", "1", "3", "", "<DS>", "", "<F>", "n", "n"}, "<DS>_WDIR_SURV", OneSurvey, false, nullptr, 120},
    {"OpenWorksListing", {{"openworks_survey.txt", nullptr}}, 0,
     {"4", "1", "4", "", "<DS>", "", "<F>", "177194000100", "n", "n"}, "<DS>_WDIR_SURV", OneSurvey, false, nullptr,
     120},
    {"PiLeases", {{"pi_leases.dat", nullptr}}, 0, {"5", "", "2", "<DS>", "<F>", "", "", "", "", "", "", "", "", "", ""},
     "<DS>_LEL", PiLease, false, " LBD LBI LBV ", 0, true},
    {"LandItems", {{"land_halvik.dat", nullptr}}, 0, {"7", "", "<DS>", "", "", "", "", "<F>", "", ""}, "<DS>_CUV",
     LandItem, false, nullptr, 132},
};

// The sale reads three files of fixed names: one case for each.
const std::vector<std::pair<const char*, const char*>> kSaleFiles = {
    {"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"}, {"sale_company2.dat", "company2.dat"}};
const std::vector<std::string> kSaleAnswers = {"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", "<DS>",
                                               "", "", "", "2", "", "Delta Shelf", "", "9"};
const SampleCase kSaleCases[] = {
    {"SaleAcreage", kSaleFiles, 0, kSaleAnswers, "<DS>_LEH", nullptr, false, nullptr, 80},
    {"SaleBids", kSaleFiles, 1, kSaleAnswers, "<DS>_LEH", nullptr, false, nullptr, 80},
    {"SaleCompanies", kSaleFiles, 2, kSaleAnswers, "<DS>_LEH", nullptr, false, nullptr, 80},
};

class LastLineEnd : public SampleLoads, public ::testing::WithParamInterface<SampleCase>
{
protected:
    struct Load : SampleLoad
    {
        long counted = 0;
    };

    enum class Copy { AsItIs, WithoutLastLineEnd, WithBlankLines, Padded, Trimmed, WithoutLastItem };

    // The case's load in this test's database, its files copied as they are
    // or with the one without its last line end, or with a blank line in its
    // middle and one at its end, or with its lines padded to the case's
    // record or without their trailing blanks, or without its last item.
    Load Run(const SampleCase& c, Copy copy)
    {
        const std::string dataset = "LLE";
        Load l;
        static_cast<SampleLoad&>(l) =
            RunSamples(c.files, c.answers, dataset, [&c, copy](std::size_t i, const std::string& from, const std::string& to) {
                const std::string name = std::filesystem::path(from).filename().string();
                if (i != c.cut || copy == Copy::AsItIs) {
                    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
                } else if (copy == Copy::WithoutLastLineEnd) {
                    CopyWithoutLastLineEnd(name, to);
                    const std::string text = FileText(to);
                    EXPECT_TRUE(!text.empty() && text.back() != '\n') << to;
                } else if (copy == Copy::Padded || copy == Copy::Trimmed) {
                    std::ofstream(to, std::ios::binary)
                        << Reblanked(FileText(from), copy == Copy::Padded ? c.width : 0);
                } else if (copy == Copy::WithoutLastItem) {
                    // the lines before the one that begins the last item
                    const std::vector<std::string> lines = FileLines(from);
                    std::size_t last = 0;
                    std::string current;
                    for (std::size_t n = 0; n < lines.size(); ++n)
                        if (std::string begins = c.itemOf(lines[n], current); !begins.empty()) {
                            last = n;
                            current = std::move(begins);
                        }
                    std::string text;
                    for (std::size_t n = 0; n < last; ++n)
                        text += lines[n] + "\n";
                    std::ofstream(to, std::ios::binary) << text;
                } else {
                    std::vector<std::string> lines = FileLines(DataFile(name));
                    lines.insert(lines.begin() + static_cast<long>(lines.size() / 2), "");
                    std::string text;
                    for (const std::string& line : lines)
                        text += line + "\n";
                    std::ofstream(to, std::ios::binary) << text << "\n";
                }
            });
        l.counted = Count(FillSample(c.counted, dataset, ""));
        return l;
    }

    // Every table of `whole` in `load`, with the same rows.
    static void ExpectSameTables(const Load& load, const Load& whole)
    {
        ASSERT_EQ(load.tables.size(), whole.tables.size());
        for (const auto& [table, rows] : whole.tables) {
            const auto it = load.tables.find(table);
            ASSERT_NE(it, load.tables.end()) << table;
            EXPECT_EQ(it->second, rows) << table;
        }
    }
};

TEST_P(LastLineEnd, TheLastLineIsReadWhole)
{
    const SampleCase& c = GetParam();
    const Load whole = Run(c, Copy::AsItIs);
    ASSERT_GT(whole.counted, 0) << whole.session.output;
    // the same database again, fresh
    Fresh();
    const Load cut = Run(c, Copy::WithoutLastLineEnd);
    if (c.lastNumberOpen) {
        // The item the last line ends is refused as cut and named with the
        // line; the others load as the file without that item loads them.
        const std::vector<std::string> lines = FileLines(DataFile(c.files[c.cut].first));
        std::string last, current;
        for (const std::string& line : lines)
            if (std::string begins = c.itemOf(line, current); !begins.empty())
                last = current = std::move(begins);
        EXPECT_EQ(cut.session.exitCode, 1) << cut.session.output;
        std::istringstream console(cut.session.output);
        bool named = false;
        const std::string at = " was not loaded: line " + std::to_string(lines.size()) + " ";
        for (std::string line; std::getline(console, line);)
            named = named || (Contains(line, last) && Contains(line, at) && Contains(line, "the file may be cut"));
        EXPECT_TRUE(named) << last << "\n" << cut.session.output;
        Fresh();
        const Load without = Run(c, Copy::WithoutLastItem);
        ExpectSameTables(cut, without);
        return;
    }
    EXPECT_EQ(cut.session.exitCode, whole.session.exitCode) << cut.session.output;
    EXPECT_FALSE(Contains(cut.session.output, "was not loaded")) << cut.session.output;
    EXPECT_FALSE(Contains(cut.session.output, "were left out")) << cut.session.output;
    EXPECT_EQ(cut.counted, whole.counted);
    ExpectSameTables(cut, whole);
    EXPECT_EQ(cut.logs, whole.logs);
}

// A fixed-column sample with its lines padded with blanks to the format's
// record, and without their trailing blanks: every table as the sample
// leaves it, the run ending as it does, nothing said of a cut.
using ShortLines = LastLineEnd;

TEST_P(ShortLines, ArePaddedWithBlanks)
{
    const SampleCase& c = GetParam();
    ASSERT_GT(c.width, 0u);
    const Load whole = Run(c, Copy::AsItIs);
    ASSERT_GT(whole.counted, 0) << whole.session.output;
    const std::string text = FileText(DataFile(c.files[c.cut].first));
    for (const Copy copy : {Copy::Padded, Copy::Trimmed}) {
        // (a sample without trailing blanks is its own trimmed copy)
        if (copy == Copy::Trimmed && Reblanked(text, 0) == text)
            continue;
        Fresh();
        const Load load = Run(c, copy);
        const char* name = copy == Copy::Padded ? "padded" : "trimmed";
        EXPECT_EQ(load.session.exitCode, whole.session.exitCode) << name << "\n" << load.session.output;
        EXPECT_FALSE(Contains(load.session.output, "not loaded")) << name << "\n" << load.session.output;
        EXPECT_FALSE(Contains(load.session.output, "may be cut")) << name << "\n" << load.session.output;
        ExpectSameTables(load, whole);
    }
}

// Blank lines, inside an item too, are passed over by the loaders whose
// items run over several lines of keys of their own.
using BlankLines = LastLineEnd;

TEST_P(BlankLines, ArePassedOver)
{
    const SampleCase& c = GetParam();
    const Load whole = Run(c, Copy::AsItIs);
    ASSERT_GT(whole.counted, 0) << whole.session.output;
    Fresh();
    const Load blank = Run(c, Copy::WithBlankLines);
    EXPECT_EQ(blank.session.exitCode, whole.session.exitCode) << blank.session.output;
    ExpectSameTables(blank, whole);
}

std::string CaseName(const ::testing::TestParamInfo<SampleCase>& info)
{
    return info.param.name;
}

std::vector<SampleCase> Named(std::initializer_list<std::string_view> names)
{
    std::vector<SampleCase> cases;
    for (const SampleCase& c : kSampleCases)
        if (std::find(names.begin(), names.end(), c.name) != names.end())
            cases.push_back(c);
    return cases;
}

// The cases of fixed-column formats, as they are or (`padded`) with their
// file padded to its record.
std::vector<SampleCase> FixedColumns(std::span<const SampleCase> cases, bool padded = false)
{
    static std::deque<std::string> names;
    std::vector<SampleCase> fixed;
    for (const SampleCase& c : cases)
        if (c.width > 0) {
            fixed.push_back(c);
            if (padded) {
                fixed.back().padded = true;
                fixed.back().name = names.emplace_back(std::string(c.name) + "Padded").c_str();
            }
        }
    return fixed;
}

INSTANTIATE_TEST_SUITE_P(Samples, LastLineEnd, ::testing::ValuesIn(kSampleCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Samples, ShortLines, ::testing::ValuesIn(FixedColumns(kSampleCases)), CaseName);
INSTANTIATE_TEST_SUITE_P(Sale, ShortLines, ::testing::ValuesIn(FixedColumns(kSaleCases)), CaseName);
INSTANTIATE_TEST_SUITE_P(Sale, LastLineEnd, ::testing::ValuesIn(kSaleCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Samples, BlankLines,
                         ::testing::ValuesIn(Named({"DwightsWells", "OosaHistories", "ScoutHistories"})), CaseName);

// The same loads on their file cut at every line end (a spread of them in a
// long file) and inside each of its last three records, as a copy stopped
// or a disk that filled leaves a file: each run from the same demo database
// again.  The whole file is the oracle.  An item the cut leaves whole
// is stored as the same load of the file up to that item's start stores
// it; the item the cut falls in is refused and named on the console and in
// the logs, and the run ends non-zero; or else it is stored, where the
// file cannot tell it from a whole one: a cut at a line end inside an item
// whose format marks no end of its items, or a last line without its line
// end that the load names after it; an item so stored holds the records
// its format needs (a survey its stations).
class CutFiles : public SampleLoads, public ::testing::WithParamInterface<SampleCase>
{
protected:
    // Every table of the database files, "file.table" with its rows sorted;
    // those the load left as they were shared with the demo database's.
    using Tables = std::map<std::string, std::shared_ptr<const Rows>>;

    struct Item
    {
        std::string name;
        std::size_t begin = 0, end = 0; // bytes of the file
    };

    struct Cut
    {
        Session session;
        Tables tables;
        std::string logs; // the files the load wrote, one after another
    };

    void SetUp() override
    {
        SampleLoads::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tables are read from the database files alone.
        m_session.reset();
        std::filesystem::copy(m_oracleHome, m_folder + "/pristine", std::filesystem::copy_options::recursive);
        m_pristine = ReadTables();
    }

    // The tables as the database files hold them: those whose rows sum up
    // as the demo database's did are its own.
    Tables ReadTables() const
    {
        Tables tables;
        for (const auto& e : std::filesystem::directory_iterator(m_oracleHome + "/demo")) {
            // The dictionary (system.db) says which indexes a load made and
            // when, and the sequences how many numbers it drew: neither is
            // an item of its file.
            if (e.path().extension() != ".db" || e.path().stem() == "system" || e.path().stem() == "sequences")
                continue;
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(e.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                ADD_FAILURE() << e.path();
                sqlite3_close(db);
                continue;
            }
            std::vector<std::string> names;
            Each(db, "select name from sqlite_master where type = 'table'", [&names](Row r) { names.push_back(r[0]); });
            for (const std::string& name : names) {
                const std::string table = e.path().stem().string() + "." + name;
                const std::string sql = "select * from \"" + name + "\"";
                const Row digest = Digest(db, sql);
                if (const auto it = m_pristine.find(table); it != m_pristine.end() && m_digests.at(table) == digest) {
                    tables[table] = it->second;
                    continue;
                }
                if (m_pristine.empty())
                    m_digests[table] = digest;
                Rows rows;
                Each(db, sql, [&rows](Row r) { rows.push_back(std::move(r)); });
                std::sort(rows.begin(), rows.end());
                tables[table] = std::make_shared<const Rows>(std::move(rows));
            }
            sqlite3_close(db);
        }
        return tables;
    }

    // The load of the case with the file cut to its first `at` bytes.
    Cut Run(const SampleCase& c, const std::string& text, std::size_t at)
    {
        std::filesystem::remove_all(m_oracleHome);
        std::filesystem::copy(m_folder + "/pristine", m_oracleHome, std::filesystem::copy_options::recursive);
        std::set<std::string> inputs;
        for (const auto& e : std::filesystem::directory_iterator(m_folder))
            if (e.is_regular_file() && e.path().filename() != "registry.ini")
                std::filesystem::remove(e.path());
        std::string first;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const auto& [sample, name] = c.files[i];
            const std::string file = std::filesystem::path(name ? name : sample).filename().string();
            const std::string path = m_folder + "/" + file;
            inputs.insert(file);
            if (first.empty())
                first = path;
            if (i == c.cut)
                std::ofstream(path, std::ios::binary) << text.substr(0, at);
            else
                std::filesystem::copy_file(DataFile(sample), path);
        }
        std::vector<std::string> answers = Logon();
        for (const std::string& a : c.answers)
            answers.push_back(FillSample(a, kDataset, first));
        Cut cut;
        const int pid = Start(answers);
        int status = 0;
        if (pid > 0)
            waitpid(pid, &status, 0);
        cut.session.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        cut.session.output = FileText(m_folder + "/console.out");
        for (const auto& e : std::filesystem::directory_iterator(m_folder)) {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && !name.starts_with("console.") && name != "registry.ini" && !inputs.count(name))
                cut.logs += FileText(e.path().string());
        }
        cut.tables = ReadTables();
        return cut;
    }

    // The items of a file, in order: lines before the first one make an
    // item without a name.  A sale is one item, named by its file.
    static std::vector<Item> Items(const SampleCase& c, const std::string& text)
    {
        std::vector<Item> items{{}};
        if (!c.itemOf) {
            items[0].name = std::filesystem::path(c.files[c.cut].second).filename().string();
            items[0].end = text.size();
            return items;
        }
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            const std::string begins = c.itemOf(std::string_view(text).substr(at, end - at), items.back().name);
            if (!begins.empty()) {
                items.back().end = at;
                items.push_back({begins, at, 0});
            }
            at = end + 1;
        }
        items.back().end = text.size();
        if (items.front().end == 0)
            items.erase(items.begin());
        return items;
    }

    // Where the file is cut: at every line end, or in a long file at the
    // start of a spread of its items (the first and the last three among
    // them) and at two line ends inside each, every one of the last item;
    // at three places inside each of its last three records; and at three
    // places through the file.
    static std::vector<std::size_t> Cuts(const std::string& text, const std::vector<Item>& items)
    {
        constexpr long kEveryLineEnd = 60;
        constexpr std::size_t kSpread = 8;
        std::set<std::size_t> cuts{0};
        auto lineEnds = [&](const Item& item, std::size_t most) {
            std::vector<std::size_t> ends;
            for (std::size_t at = text.find('\n', item.begin); at != std::string::npos && at + 1 < item.end;
                 at = text.find('\n', at + 1))
                ends.push_back(at + 1);
            cuts.insert(item.begin);
            for (std::size_t i = 0; i < ends.size() && i < most; ++i)
                cuts.insert(ends[i * ends.size() / std::min(most, ends.size())]);
        };
        const std::size_t n = items.size();
        const bool everyLineEnd = std::count(text.begin(), text.end(), '\n') <= kEveryLineEnd;
        for (std::size_t i = 0; i < n; ++i) {
            if (everyLineEnd || i + 1 == n)
                lineEnds(items[i], everyLineEnd ? text.size() : 6);
            else if (i == 0 || i + 3 >= n || i % std::max<std::size_t>(1, n / kSpread) == 0)
                lineEnds(items[i], 2);
        }
        std::size_t records = 0;
        for (std::size_t end = text.size(); end > 0 && records < 3;) {
            const std::size_t begin = text.rfind('\n', end - 2) == std::string::npos ? 0 : text.rfind('\n', end - 2) + 1;
            const std::size_t length = (text[end - 1] == '\n' ? end - 1 : end) - begin;
            if (text.find_first_not_of(" \r", begin) < begin + length) {
                ++records;
                for (const std::size_t at : {begin + length / 3, begin + 2 * length / 3, begin + length - 1})
                    if (at > begin)
                        cuts.insert(at);
                cuts.insert(end); // the line whole
                for (const Item& item : items)
                    if (item.begin <= begin && begin < item.end)
                        cuts.insert(item.begin);
            }
            end = begin;
        }
        // A copy stopped anywhere: at a tenth, half and 93 hundredths of the
        // file, with the start of the item each falls in.
        for (const std::size_t percent : {10, 50, 93}) {
            const std::size_t at = text.size() * percent / 100;
            cuts.insert(at);
            for (const Item& item : items)
                if (item.begin <= at && at < item.end)
                    cuts.insert(item.begin);
        }
        // The ends of the items cut inside, to tell an item stored whole.
        for (const Item& item : items)
            if (cuts.lower_bound(item.begin + 1) != cuts.lower_bound(item.end))
                cuts.insert(item.end);
        cuts.erase(text.size());
        return {cuts.begin(), cuts.end()};
    }

    // The rows of `a` that `b` lacks, said for the first table that has
    // any (a table that `b` lacks altogether, too); empty when none.
    static std::string Lacking(const Tables& a, const Tables& b, const char* derived = nullptr)
    {
        for (const auto& [table, rows] : a) {
            if (derived && Contains(derived, " " + table.substr(table.find('_') + 1) + " "))
                continue;
            const auto it = b.find(table);
            if (it == b.end())
                return table + " is made";
            if (rows == it->second)
                continue;
            Rows lacking;
            std::set_difference(rows->begin(), rows->end(), it->second->begin(), it->second->end(),
                                std::back_inserter(lacking));
            if (lacking.empty())
                continue;
            std::string said = table + ":";
            for (std::size_t i = 0; i < lacking.size() && i < 3; ++i) {
                said += "\n  ";
                for (const std::string& v : lacking[i])
                    said += v + "|";
            }
            return said;
        }
        return std::string();
    }

    static bool Same(const Tables& a, const Tables& b)
    {
        return Lacking(a, b).empty() && Lacking(b, a).empty();
    }

    // Whether a line of the console names `name` with all of `words`, and
    // line `number` of the file when it is not 0.
    static bool SaysOf(const std::string& console, const std::string& name, std::initializer_list<const char*> words,
                       long long number = 0)
    {
        const std::string named = "line " + std::to_string(number);
        std::istringstream in(console);
        for (std::string line; std::getline(in, line);) {
            if (!Contains(line, name) ||
                !std::all_of(words.begin(), words.end(), [&line](const char* w) { return Contains(line, w); }))
                continue;
            const std::size_t at = line.find(named);
            if (number == 0 || (at != std::string::npos && !std::isdigit(static_cast<unsigned char>(
                                                                 (line + " ")[at + named.size()]))))
                return true;
        }
        return false;
    }

    // The rows of the dataset's table `table` ("<DS>_WDIR_SURV"); 0 when
    // it is not there.
    static std::size_t RowsOf(const Tables& tables, const std::string& table)
    {
        const std::string name = "." + FillSample(table, kDataset, "");
        for (const auto& [t, rows] : tables)
            if (t.ends_with(name))
                return rows->size();
        return 0;
    }

    // What a load stored: a table with rows that the demo database lacks, a
    // table of it changed or gone; empty when nothing (a table made empty
    // is none).
    std::string Stored(const Tables& tables) const
    {
        for (const auto& [table, rows] : tables) {
            const auto it = m_pristine.find(table);
            if (it == m_pristine.end() ? !rows->empty() : rows != it->second && *rows != *it->second)
                return table + ": " + std::to_string(rows->size()) + " rows";
        }
        for (const auto& [table, rows] : m_pristine)
            if (!tables.count(table))
                return table + " is gone";
        return std::string();
    }

    // Whether the console says that the file `file` (or the item it holds)
    // was not loaded: its refusal, or a sale's fatal line.
    static bool Refuses(const std::string& console, const std::string& file)
    {
        return SaysOf(console, file, {"not loaded"}) || SaysOf(console, file, {"nothing was loaded"}) ||
               SaysOf(console, file, {"FATAL ERROR"});
    }

    Tables m_pristine;
    mutable std::map<std::string, Row> m_digests; // of the demo database's tables

    static inline const std::string kDataset{"CUT"};

private:

    // Today (0) or the day before (-1) as yyyy-mm-dd, as the database files
    // hold dates: a test may run past midnight.
    static std::string Day(int days)
    {
        const std::time_t then = std::time(nullptr) + days * 24 * 60 * 60;
        std::tm local{};
        localtime_r(&then, &local);
        char text[11] = {};
        std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        return text;
    }

    // The rows of a query and a digest of their values, in any order.
    static Row Digest(sqlite3* db, const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
            return {};
        }
        std::uint64_t rows = 0, sum = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::uint64_t h = 14695981039346656037ull; // FNV-1a over the row's values
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* v = static_cast<const unsigned char*>(sqlite3_column_blob(st, i));
                const int n = sqlite3_column_bytes(st, i);
                h = (h ^ static_cast<std::uint64_t>(sqlite3_column_type(st, i))) * 1099511628211ull;
                for (int k = 0; k < n; ++k)
                    h = (h ^ v[k]) * 1099511628211ull;
            }
            sum += h;
            ++rows;
        }
        sqlite3_finalize(st);
        return {std::to_string(rows) + " rows", std::to_string(sum)};
    }

    template <class F>
    static void Each(sqlite3* db, const std::string& sql, F f)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const unsigned char* v = sqlite3_column_text(st, i);
                r.push_back(v ? reinterpret_cast<const char*>(v) : kNull);
                // The time of the load (a revision date of sysdate) is the
                // same for every load of the test.
                if (r.back().size() == 19 && (r.back().starts_with(Day(0)) || r.back().starts_with(Day(-1))))
                    r.back() = "<today>";
            }
            f(std::move(r));
        }
        sqlite3_finalize(st);
    }
};

// What the items of a case need and its file holds before them: the table
// an item stored adds rows to (the records its format needs: a survey's
// stations, a well's tops or checkshots), the first lines of its sample
// that hold its header and none of those records, and the item that header
// names (as the load names it), if any.
struct ItemNeeds
{
    const char* name;
    const char* table = nullptr;
    std::size_t headerLines = 0;
    const char* headerItem = nullptr;
};

const ItemNeeds kItemNeeds[] = {
    {"MmsSurvey", "<DS>_WDIR_SURV", 12, "177194000100"},
    {"HalliburtonListing", "<DS>_WDIR_SURV", 6, "177194000100"},
    {"SchlumbergerListing", "<DS>_WDIR_SURV", 8, "177194000100"},
    {"OpenWorksListing", "<DS>_WDIR_SURV", 5, "177194000100"},
    {"SchlumbergerOdd", "<DS>_WDIR_SURV", 2, "177194000100"},
    {"PaleoTops", "<DS>_WTOP_DATA", 1},
    {"PaleoTopsOdd", "<DS>_WTOP_DATA"},
    {"EdsTops", "<DS>_WTOP_DATA"},
    {"MmsPaleoTops", "<DS>_WTOP_DATA", 2, "177194000100"},
    {"MmsVelocities", "<DS>_WVEL_DATA"},
    {"VelocityOdd", "<DS>_WVEL_DATA"},
    {"LandItems", nullptr, 2, "17055"},
    {"SaleCompanies", nullptr, 1},
};

const ItemNeeds& NeedsOf(const SampleCase& c)
{
    static const ItemNeeds kNone{""};
    for (const ItemNeeds& n : kItemNeeds)
        if (std::string_view(n.name) == c.name)
            return n;
    return kNone;
}

TEST_P(CutFiles, NoItemIsStoredFromACutRecord)
{
    const SampleCase& c = GetParam();
    const std::string text = Reblanked(FileText(DataFile(c.files[c.cut].first)), c.padded ? c.width : 0);
    const std::vector<Item> items = Items(c, text);
    const Cut whole = Run(c, text, text.size());
    ASSERT_FALSE(Same(whole.tables, m_pristine)) << whole.session.output;
    ASSERT_FALSE(Contains(whole.session.output, "not loaded")) << whole.session.output;
    // The loads of the file up to the start of an item (a sale: its files
    // as they were), first.
    std::map<std::size_t, Cut> atItem;
    atItem[0].tables = m_pristine;
    atItem[text.size()] = whole;
    std::vector<std::size_t> cuts = Cuts(text, items);
    const auto inside = [&items](std::size_t at) {
        return std::find_if(items.begin(), items.end(), [at](const Item& i) { return i.begin < at && at < i.end; });
    };
    const auto atLineEnd = [&text](std::size_t at) { return at == 0 || text[at - 1] == '\n'; };
    std::stable_partition(cuts.begin(), cuts.end(), [&](std::size_t at) { return inside(at) == items.end(); });
    std::stable_partition(cuts.begin(), cuts.end(), atLineEnd);
    std::map<std::size_t, Tables> lineEnds; // the loads of the file cut at a line end
    lineEnds[text.size()] = whole.tables;
    for (const std::size_t at : cuts) {
        Cut cut = Run(c, text, at);
        const auto in = inside(at);
        const bool lineEnd = atLineEnd(at);
        if (lineEnd)
            lineEnds[at] = cut.tables;
        const long long line = std::count(text.begin(), text.begin() + static_cast<long>(at), '\n') + (lineEnd ? 0 : 1);
        const std::string where = "cut at byte " + std::to_string(at) + (lineEnd ? " (a line end)" : "") + " of line " +
                                  std::to_string(line);
        if (in == items.end()) {
            // Whole items alone: stored as the whole file stores them (an
            // empty file stores nothing, as AFileOfNoItemStoresNothingAndFails
            // says).
            if (at > 0) {
                EXPECT_EQ(Lacking(cut.tables, whole.tables, c.derived), "") << where << "\n" << cut.session.output;
            }
            if (c.itemOf)
                atItem[at] = std::move(cut);
            continue;
        }
        // Before the first item: the tables the load of an empty file
        // makes, without rows.
        Cut before = atItem.at(c.itemOf ? in->begin : 0);
        if (c.itemOf && in->begin == 0)
            for (auto& [table, rows] : before.tables)
                if (table.find("." + kDataset + "_") != std::string::npos)
                    rows = std::make_shared<const Rows>();
        EXPECT_EQ(Lacking(before.tables, cut.tables, c.derived), "")
            << where << ": the items before " << in->name << " are lost\n" << cut.session.output;
        // The name as far as the cut file holds it (when its item's lines
        // hold it).
        std::string name = in->name;
        if (const std::size_t named = text.find(name, in->begin); named < in->end && named + name.size() > at)
            name.resize(at > named ? at - named : 0);
        // A cut in the blanks a line ends with is one at its line end, the
        // line end lost with them: when it leaves the item whole (its last
        // line), stored as the whole item is, also where that is nothing.
        const std::size_t lineEnd2 = std::min(text.find('\n', at), text.size() - 1) + 1;
        const bool atBlanks =
            !lineEnd && text.find_first_not_of(' ', at) >= (text[lineEnd2 - 1] == '\n' ? lineEnd2 - 1 : lineEnd2);
        const auto after = atItem.find(in->end);
        const bool asItem = after != atItem.end() && Same(cut.tables, after->second.tables);
        if (atBlanks && asItem)
            continue;
        if (Same(cut.tables, before.tables)) {
            // (lines before the first item are none: nothing to say of them)
            if (in->name.empty())
                continue;
            EXPECT_NE(cut.session.exitCode, 0) << where << "\n" << cut.session.output;
            if (name.empty())
                continue;
            // (a sale's fatal lines name its file)
            EXPECT_TRUE(SaysOf(cut.session.output, name, {"not loaded"}) ||
                        (!c.itemOf && SaysOf(cut.session.output, name, {"FATAL ERROR"})))
                << where << ": " << name << " is not named\n" << cut.session.output;
            if (!lineEnd && !atBlanks) {
                EXPECT_TRUE(SaysOf(cut.session.output, name, {"not loaded"}, line))
                    << where << ": the line is not named\n" << cut.session.output;
            }
            // (in the logs of a loader that keeps any)
            if (!whole.logs.empty()) {
                EXPECT_GT(Occurrences(cut.logs, name), Occurrences(before.logs, name))
                    << where << ": " << name << " is not in the logs\n" << cut.logs;
            }
            continue;
        }
        // An item stored holds the records its format needs.
        if (const char* needs = NeedsOf(c).table) {
            EXPECT_GT(RowsOf(cut.tables, needs), RowsOf(before.tables, needs))
                << where << ": " << in->name << " is stored without its " << needs << " rows\n"
                << cut.session.output;
        }
        // Stored whole (the cut left out nothing the format reads), or
        // stored as the file holds it and said, or at a line end where the
        // file holds a whole item of its format.
        if (asItem)
            continue;
        // A line cut after what its format reads of it: as the line whole.
        const auto whole2 = lineEnds.find(lineEnd2);
        const bool asWhole = !lineEnd && whole2 != lineEnds.end() && Same(cut.tables, whole2->second);
        const bool said = SaysOf(cut.session.output, name, {"no line end"});
        EXPECT_TRUE(((lineEnd || atBlanks || asWhole) && !c.itemEnds) || said)
            << where << ": " << in->name << " is stored from it:\n" << Lacking(cut.tables, before.tables) << "\n"
            << cut.session.output;
    }
}

// A file of no item (empty, of blank lines alone, of its header alone)
// stores nothing, says so naming its file (and the item its header names),
// and the load fails.
TEST_P(CutFiles, AFileOfNoItemStoresNothingAndFails)
{
    const SampleCase& c = GetParam();
    const auto& [sample, name] = c.files[c.cut];
    const std::string file = std::filesystem::path(name ? name : sample).filename().string();
    const std::string text = FileText(DataFile(sample));
    const ItemNeeds& needs = NeedsOf(c);
    std::vector<std::pair<std::string, std::string>> files = {{"empty", ""}, {"blank lines", "\n  \n\n"}};
    if (needs.headerLines > 0) {
        std::size_t end = 0;
        for (std::size_t i = 0; i < needs.headerLines; ++i)
            end = text.find('\n', end) + 1;
        ASSERT_GT(end, 0u);
        files.push_back({"its header alone", text.substr(0, end)});
    }
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        const Cut load = Run(c, content, content.size());
        EXPECT_EQ(Stored(load.tables), "") << load.session.output;
        EXPECT_NE(load.session.exitCode, 0) << load.session.output;
        // (a header that names its item: that item refused, named)
        const char* item = what == "its header alone" ? needs.headerItem : nullptr;
        EXPECT_TRUE(item ? SaysOf(load.session.output, item, {"not loaded"}) : Refuses(load.session.output, file))
            << (item ? item : file) << " is not named\n"
            << load.session.output;
    }
}

// A blank line after the first line of each item of more than one line (in
// a file of items of one line each, after its first line): passed over,
// the load is the whole file's.
TEST_P(CutFiles, ABlankLineInsideEachItemIsPassedOver)
{
    const SampleCase& c = GetParam();
    const std::string text = FileText(DataFile(c.files[c.cut].first));
    std::string blank;
    for (const Item& item : Items(c, text)) {
        std::string lines = text.substr(item.begin, item.end - item.begin);
        if (const std::size_t first = lines.find('\n'); first + 1 < lines.size())
            lines.insert(first + 1, "\n");
        blank += lines;
    }
    if (blank.size() == text.size())
        blank.insert(text.find('\n') + 1, "\n");
    ASSERT_GT(blank.size(), text.size());
    const Cut whole = Run(c, text, text.size());
    ASSERT_FALSE(Same(whole.tables, m_pristine)) << whole.session.output;
    const Cut load = Run(c, blank, blank.size());
    EXPECT_EQ(Lacking(whole.tables, load.tables), "") << load.session.output;
    EXPECT_EQ(Lacking(load.tables, whole.tables), "") << load.session.output;
    EXPECT_EQ(load.session.exitCode, whole.session.exitCode) << load.session.output;
    EXPECT_EQ(Occurrences(load.session.output, "not loaded"), Occurrences(whole.session.output, "not loaded"))
        << load.session.output;
}

// Samples whose odd lines (blank, unordered, zero values, lines of no
// record) the loads pass over or take by their own rules, cut alike.
const SampleCase kOddCases[] = {
    {"PaleoTopsOdd", {{"tops_paleo_odd.csv", nullptr}}, 0, {"3", "", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     "<DS>_WTOP_DATA", CsvWell},
    {"VelocityOdd", {{"velocity_odd.dat", nullptr}}, 0, {"10", "", "", "<DS>", "", "<F>", "", "n"},
     "<DS>_WVEL_DATA", WellRun<13, 24>, false, nullptr, 300},
    {"SchlumbergerOdd", {{"schlumberger_odd_lines.txt", nullptr}}, 0,
     {"4", "1", "3", "", "<DS>", "", "<F>", "n", "n"}, "<DS>_WDIR_SURV", OneSurvey, false, nullptr, 120},
};
INSTANTIATE_TEST_SUITE_P(Odd, CutFiles, ::testing::ValuesIn(kOddCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Samples, CutFiles, ::testing::ValuesIn(kSampleCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Sale, CutFiles, ::testing::ValuesIn(kSaleCases), CaseName);
// The same cuts of the fixed-column samples padded to their records: a
// cut in the blanks of a line is judged as any other.
INSTANTIATE_TEST_SUITE_P(Padded, CutFiles,
                         ::testing::ValuesIn([] {
                             std::vector<SampleCase> cases = FixedColumns(kSampleCases, true);
                             for (const auto* table : {&kSaleCases, &kOddCases})
                                 for (const SampleCase& c : FixedColumns(*table, true))
                                     cases.push_back(c);
                             return cases;
                         }()),
                         CaseName);

} // namespace

} // namespace xutest
