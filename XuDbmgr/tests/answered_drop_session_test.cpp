// A Yes to the drop of a dataset's tables, then a load that ends before
// its tables made anew are kept, as the user meets it, on the test server
// and in a folder: a sale whose bid file is cut (its rows are of the
// making), and a well load whose file question is given up.  The tables,
// their rows and the sale's sequence are as they were before the load,
// and the loader says so.
#include "xudbmgr_fixture.h"

#include <filesystem>
#include <fstream>

namespace xutest {

namespace {

template <class Base>
class AnsweredDropOn : public Base
{
protected:
    std::string Undid() const { return this->m_onServer ? "the server undid" : "the database undid"; }

    void SaleFiles(bool cutBids)
    {
        for (const auto& [from, to] : {std::pair{"sale_prebid.dat", "prebid.dat"}, {"sale_bid.dat", "bid.dat"},
                                       {"sale_company2.dat", "company2.dat"}})
            std::filesystem::copy_file(DataFile(from), this->m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
        if (!cutBids)
            return;
        // (the last bid line cut inside its share, as a copy stopped there)
        std::ifstream in(DataFile("sale_bid.dat"), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text.resize(text.size() - 6);
        std::ofstream(this->m_folder + "/bid.dat", std::ios::binary | std::ios::trunc) << text;
    }

    std::vector<std::string> Sale(const std::string& ds, bool again)
    {
        std::vector<std::string> a = this->Logon();
        a.insert(a.end(), {"6", "", "1", "S001", "2024", "5", "14", "", "", "", "", ds});
        const std::vector<std::string> rest = again ? std::vector<std::string>{"y", "", "", "", "2", "", "9"}
                                                    : std::vector<std::string>{"", "", "", "2", "", "Delta Shelf", "", "9"};
        a.insert(a.end(), rest.begin(), rest.end());
        return a;
    }

    void ACutBidFileAfterTheDrop()
    {
        SaleFiles(false);
        const Session first = this->Run(Sale("SD", false));
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const Rows before = this->Held("SD");
        ASSERT_EQ(before.size(), 3u) << first.output;
        ASSERT_EQ(Row(before[0].begin(), before[0].begin() + 2), (Row{"SD_LEH", "6"})) << first.output;
        SaleFiles(true);
        const Session s = this->Run(Sale("SD", true));
        EXPECT_NE(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.SD_LEH dropped")) << s.output;
        EXPECT_TRUE(Contains(s.output, " FATAL ERROR : the MMS bidder file bid.dat is not loaded: ")) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The load rolled back the making of the tables of SD: " + Undid() +
                                           " what it had made, and the tables of SD are as they were before the "
                                           "load ***\n *** The load was rolled back: nothing of it was committed ***"))
            << s.output;
        EXPECT_FALSE(Contains(s.output, "dropped again")) << s.output;
        EXPECT_EQ(this->Held("SD"), before) << s.output;
        // the sequence goes on after the rows there
        EXPECT_EQ(this->Value("select SD_LEH_SEQ.nextval from dual"), "7");
    }

    void AWellFileQuestionGivenUpAfterTheDrop()
    {
        std::vector<std::string> a = this->Logon();
        a.insert(a.end(), {"2", "1", "WD", "", "", "", "", DataFile("halvik_wells.dat"), "", "", "n"});
        const Session first = this->Run(a);
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const Rows before = this->Held("WD");
        ASSERT_EQ(before.size(), 7u) << first.output;
        // Yes to the drop and to the tables made anew, then a file that is
        // not there and Enter, which gives it up: the pass ends, and No to
        // the main menu
        a = this->Logon();
        a.insert(a.end(), {"2", "1", "WD", "y", "", "no_such_file", "", "n"});
        const Session s = this->Run(a);
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.WD_WELL_HDR dropped")) << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The load ended before it had made the tables of WD: " + Undid() +
                                           " what it had made, and the tables of WD are as they were before the "
                                           "load ***\n \n Return to main menu  ? "))
            << s.output;
        EXPECT_EQ(this->Held("WD"), before) << s.output;
    }
};

using AnsweredDropInAFolder = AnsweredDropOn<DemoDatabase>;
using AnsweredDropOnTheServer = AnsweredDropOn<ServerDemoDatabase>;

TEST_F(AnsweredDropInAFolder, ACutBidFileLeavesTheSaleTablesAsTheyWere)
{
    ACutBidFileAfterTheDrop();
}

TEST_F(AnsweredDropOnTheServer, ACutBidFileLeavesTheSaleTablesAsTheyWere)
{
    ACutBidFileAfterTheDrop();
}

TEST_F(AnsweredDropInAFolder, AWellFileQuestionGivenUpLeavesTheWellTablesAsTheyWere)
{
    AWellFileQuestionGivenUpAfterTheDrop();
}

TEST_F(AnsweredDropOnTheServer, AWellFileQuestionGivenUpLeavesTheWellTablesAsTheyWere)
{
    AWellFileQuestionGivenUpAfterTheDrop();
}

} // namespace

} // namespace xutest
