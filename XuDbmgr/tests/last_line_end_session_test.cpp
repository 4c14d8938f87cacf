// Every loader of line files on its sample, once as the sample is and once
// without the line end of the last line of one of its files (as editors
// and other programs often write files): each run into a fresh demo
// database, and the second leaves every table as the first did and ends
// as it did.
#include "xudbmgr_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace xutest {

namespace {

struct SampleCase
{
    const char* name;
    // The samples copied into the test's folder (the program's current
    // folder), under their own names unless given one.
    std::vector<std::pair<const char*, const char*>> files;
    std::size_t cut;                  // the file without its last line end
    std::vector<std::string> answers; // after the logon; "<DS>" the dataset, "<F>" the path of the first file
    const char* counted;              // a table the load fills ("<DS>" the dataset)
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Fill(std::string text, const std::string& dataset, const std::string& file)
{
    for (const auto& [mark, value] : {std::pair{std::string("<DS>"), dataset}, {std::string("<F>"), file}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

const SampleCase kSampleCases[] = {
    {"HalvikWells", {{"halvik_wells.dat", nullptr}}, 0, {"2", "1", "<DS>", "", "", "", "", "<F>", "", "", "n"},
     "<DS>_WELL_HDR"},
    {"HalvikOnshoreWell", {{"halvik_onshore.dat", nullptr}}, 0,
     {"2", "1", "<DS>", "", "", "", "", "<F>", "", "", "n"}, "<DS>_WELL_HDR"},
    {"DwightsWells", {{"dwights_wells.dat", nullptr}}, 0, {"2", "2", "<DS>", "", "", "", "", "<F>", "", "", "n"},
     "<DS>_WELL_HDR"},
    {"Pi297Wells", {{"pi297_wells.dat", nullptr}}, 0,
     {"2", "3", "y", "<DS>", "", "", "", "", "<F>", "", "", "", "n"}, "<DS>_WELL_HDR"},
    {"OosaHistories", {{"oosa_wells.dat", nullptr}}, 0,
     {"1", "2", "", "<DS>", "", "", "<F>", "", "", "", "", "", "", "", ""}, "<DS>_WEH_HDR"},
    {"ScoutHistories", {{"scout_week1.dat", nullptr}}, 0,
     {"1", "1", "", "<DS>", "", "2", "<F>", "", "", "2", "", "", "y"}, "<DS>_WEH_HDR"},
    {"PaleoTops", {{"tops_paleo.csv", nullptr}}, 0, {"3", "", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     "<DS>_WTOP_DATA"},
    {"EdsTops", {{"tops_eds.csv", nullptr}}, 0, {"3", "2", "<DS>", "", "", "", "<F>", "", "", "", "", "n"},
     "<DS>_WTOP_DATA"},
    {"MmsPaleoTops", {{"tops_mms_paleo.dat", nullptr}}, 0, {"3", "3", "<DS>", "", "", "", "<F>", "n"},
     "<DS>_WTOP_DATA"},
    {"MmsVelocities", {{"velocity_mms.dat", nullptr}}, 0, {"10", "", "", "<DS>", "", "<F>", "", "n"},
     "<DS>_WVEL_DATA"},
    {"MmsSurvey", {{"mms_survey.dat", nullptr}}, 0, {"4", "1", "1", "", "", "<DS>", "", "<F>", "n", "n"},
     "<DS>_WDIR_SURV"},
    {"HalliburtonListing", {{"halliburton_survey.txt", nullptr}}, 0,
     {"4", "1", "2", "", "<DS>", "", "<F>", "177194000100", "n", "n"}, "<DS>_WDIR_SURV"},
    {"SchlumbergerListing", {{"schlumberger_survey.txt", nullptr}}, 0,
     {"4", "1", "3", "", "<DS>", "", "<F>", "n", "n"}, "<DS>_WDIR_SURV"},
    {"OpenWorksListing", {{"openworks_survey.txt", nullptr}}, 0,
     {"4", "1", "4", "", "<DS>", "", "<F>", "177194000100", "n", "n"}, "<DS>_WDIR_SURV"},
    {"PiLeases", {{"pi_leases.dat", nullptr}}, 0, {"5", "", "2", "<DS>", "<F>", "", "", "", "", "", "", "", "", "", ""},
     "<DS>_LEL"},
    {"LandItems", {{"land_halvik.dat", nullptr}}, 0, {"7", "", "<DS>", "", "", "", "", "<F>", "", ""}, "<DS>_CUV"},
};

// The sale reads three files of fixed names: one case for each.
const std::vector<std::pair<const char*, const char*>> kSaleFiles = {
    {"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"}, {"sale_company2.dat", "company2.dat"}};
const std::vector<std::string> kSaleAnswers = {"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", "<DS>",
                                               "", "", "", "2", "", "Delta Shelf", "", "9"};
const SampleCase kSaleCases[] = {
    {"SaleAcreage", kSaleFiles, 0, kSaleAnswers, "<DS>_LEH"},
    {"SaleBids", kSaleFiles, 1, kSaleAnswers, "<DS>_LEH"},
    {"SaleCompanies", kSaleFiles, 2, kSaleAnswers, "<DS>_LEH"},
};

class LastLineEnd : public DemoDatabase, public ::testing::WithParamInterface<SampleCase>
{
protected:
    struct Load
    {
        Session session;
        std::map<std::string, Rows> tables; // every table of the schema, its rows sorted
        std::map<std::string, std::string> logs; // the files the load wrote in its folder
        long counted = 0;
    };

    // A text with the run's folder (where a table or log names the file)
    // as "<folder>".
    std::string WithoutFolder(std::string text) const
    {
        for (std::size_t at = text.find(m_folder); at != std::string::npos; at = text.find(m_folder, at))
            text.replace(at, m_folder.size(), "<folder>");
        return text;
    }

    // The case's load in this test's database, its files copied as they are
    // or with the one without its last line end.
    Load Run(const SampleCase& c, bool cut)
    {
        const std::string dataset = "LLE";
        std::string first;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            const auto& [sample, name] = c.files[i];
            const std::string path = m_folder + "/" + (name ? name : sample);
            if (first.empty())
                first = path;
            if (cut && i == c.cut) {
                CopyWithoutLastLineEnd(sample, path);
                std::ifstream in(path, std::ios::binary);
                const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                EXPECT_TRUE(!text.empty() && text.back() != '\n') << path;
            } else {
                std::filesystem::copy_file(DataFile(sample), path, std::filesystem::copy_options::overwrite_existing);
            }
        }
        std::vector<std::string> a = Logon();
        for (const std::string& x : c.answers)
            a.push_back(Fill(x, dataset, first));
        Load l;
        l.session = DemoDatabase::Run(a);
        for (const Row& t : Query("select table_name from user_tables")) {
            Rows rows = Query("select * from " + t[0]);
            for (Row& r : rows)
                for (std::string& v : r)
                    v = WithoutFolder(v);
            std::sort(rows.begin(), rows.end());
            l.tables[t[0]] = std::move(rows);
        }
        l.counted = Count(Fill(c.counted, dataset, first));
        for (const auto& e : std::filesystem::directory_iterator(m_folder)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name.starts_with("console.") || name == "registry.ini" ||
                std::any_of(c.files.begin(), c.files.end(),
                            [&name](const auto& f) { return name == (f.second ? f.second : f.first); }))
                continue;
            std::ifstream in(e.path(), std::ios::binary);
            l.logs[name] =
                WithoutFolder(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        return l;
    }
};

TEST_P(LastLineEnd, TheLastLineIsReadWhole)
{
    const SampleCase& c = GetParam();
    const Load whole = Run(c, false);
    ASSERT_GT(whole.counted, 0) << whole.session.output;
    // the same database again, fresh
    TearDown();
    SetUp();
    const Load cut = Run(c, true);
    EXPECT_EQ(cut.session.exitCode, whole.session.exitCode) << cut.session.output;
    EXPECT_FALSE(Contains(cut.session.output, "was not loaded")) << cut.session.output;
    EXPECT_FALSE(Contains(cut.session.output, "were left out")) << cut.session.output;
    EXPECT_EQ(cut.counted, whole.counted);
    ASSERT_EQ(cut.tables.size(), whole.tables.size());
    for (const auto& [table, rows] : whole.tables) {
        const auto it = cut.tables.find(table);
        ASSERT_NE(it, cut.tables.end()) << table;
        EXPECT_EQ(it->second, rows) << table;
    }
    EXPECT_EQ(cut.logs, whole.logs);
}

std::string CaseName(const ::testing::TestParamInfo<SampleCase>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Samples, LastLineEnd, ::testing::ValuesIn(kSampleCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Sale, LastLineEnd, ::testing::ValuesIn(kSaleCases), CaseName);

} // namespace

} // namespace xutest
