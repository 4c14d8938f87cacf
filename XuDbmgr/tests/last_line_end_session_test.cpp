// Every loader of line files on its sample, once as the sample is and once
// without the line end of the last line of one of its files (as editors
// and other programs often write files): each run into a fresh demo
// database, and the second leaves every table as the first did and ends
// as it did.
#include "sample_load.h"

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
};

void PrintTo(const SampleCase& c, std::ostream* os)
{
    *os << c.name;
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

class LastLineEnd : public SampleLoads, public ::testing::WithParamInterface<SampleCase>
{
protected:
    struct Load : SampleLoad
    {
        long counted = 0;
    };

    // The case's load in this test's database, its files copied as they are
    // or with the one without its last line end.
    Load Run(const SampleCase& c, bool cut)
    {
        const std::string dataset = "LLE";
        Load l;
        static_cast<SampleLoad&>(l) =
            RunSamples(c.files, c.answers, dataset, [&c, cut](std::size_t i, const std::string& from, const std::string& to) {
                if (cut && i == c.cut) {
                    CopyWithoutLastLineEnd(std::filesystem::path(from).filename().string(), to);
                    const std::string text = FileText(to);
                    EXPECT_TRUE(!text.empty() && text.back() != '\n') << to;
                } else {
                    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
                }
            });
        l.counted = Count(FillSample(c.counted, dataset, ""));
        return l;
    }
};

TEST_P(LastLineEnd, TheLastLineIsReadWhole)
{
    const SampleCase& c = GetParam();
    const Load whole = Run(c, false);
    ASSERT_GT(whole.counted, 0) << whole.session.output;
    // the same database again, fresh
    Fresh();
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
