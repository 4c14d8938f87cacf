// The MMS lease-sale loader on a scripted console: the sample sale (written
// from the demo database's blocks and operators) loaded into the sale
// dataset and checked against the files read column by column here; the
// malformed variants, which load nothing; the menu's questions.
#include "xudbmgr_fixture.h"

#include "ora_cursor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

namespace xutest {

namespace {

std::string SaleCols(const std::string& line, std::size_t first, std::size_t last)
{
    std::string s = line.size() >= first ? line.substr(first - 1, last - first + 1) : std::string();
    const std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

struct FileTract
{
    std::string lenum;
    int block = 0;
    double acres = 0;
    std::string royalty;
    int years = 0, bids = 0;
};

struct FileBid
{
    std::string lease;
    double amount = 0;
    int company = 0;
    double share = 0;
};

std::vector<FileTract> Tracts(const std::string& path)
{
    std::vector<FileTract> tracts;
    for (const std::string& line : FileLines(path))
        tracts.push_back({"G" + SaleCols(line, 1, 5), std::atoi(SaleCols(line, 17, 20).c_str()),
                          std::atol(SaleCols(line, 25, 31).c_str()) / 1000.0, SaleCols(line, 33, 38),
                          std::atoi(SaleCols(line, 53, 54).c_str()), std::atoi(SaleCols(line, 63, 65).c_str())});
    return tracts;
}

std::vector<FileBid> Bids(const std::string& path)
{
    std::vector<FileBid> bids;
    for (const std::string& line : FileLines(path))
        bids.push_back({SaleCols(line, 9, 14), std::atof(SaleCols(line, 17, 26).c_str()), std::atoi(SaleCols(line, 28, 32).c_str()),
                        std::atof(SaleCols(line, 34, 43).c_str())});
    return bids;
}

std::vector<FileBid> BidsOf(const std::vector<FileBid>& all, const std::string& lease)
{
    std::vector<FileBid> run;
    for (const FileBid& b : all)
        if (b.lease == lease)
            run.push_back(b);
    return run;
}

double SaleNum(const std::string& text)
{
    return std::atof(text.c_str());
}

class SaleLoad : public DemoDatabase
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        UseFiles("sale_prebid.dat", "sale_bid.dat", "sale_company2.dat");
    }

    // The sale files of the test folder, under their default names.
    void UseFiles(const std::string& prebid, const std::string& bid, const std::string& company)
    {
        for (const auto& [from, to] : {std::pair{prebid, "prebid.dat"}, {bid, "bid.dat"}, {company, "company2.dat"}})
            std::filesystem::copy_file(DataFile(from), m_folder + "/" + to,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    static std::vector<std::string> Start()
    {
        std::vector<std::string> a = Logon();
        a.push_back("6"); // the sale loader
        a.push_back("");  // Continue ?
        return a;
    }

    // An option that asks the sale name, date and files (the defaults).
    static void Option(std::vector<std::string>& a, const std::string& option, const std::string& sale = "S001")
    {
        for (const std::string& s : {option, sale, std::string("2024"), std::string("5"), std::string("14"),
                                     std::string(""), std::string(""), std::string("")})
            a.push_back(s);
    }

    static void Add(std::vector<std::string>& a, std::initializer_list<std::string> more)
    {
        a.insert(a.end(), more.begin(), more.end());
    }

    // Option 1 into new tables of `dataset`: access mode, tablespaces,
    // planning area 2, the name of the new operator 4002.
    static void LeaseInfo(std::vector<std::string>& a, const std::string& dataset = "")
    {
        Option(a, "1");
        Add(a, {"", dataset, "", "", "", "2", "", "Delta Shelf", ""});
    }
    // Option 2 into new tables, naming 4001 (and taking the file's name of
    // 4002 when the operator table does not know it yet).
    static void Lessees(std::vector<std::string>& a, bool knows4002 = true)
    {
        Option(a, "2");
        Add(a, {"", "", "", "", "", "", "New Horizon Energy Co"});
        if (!knows4002)
            Add(a, {""});
        Add(a, {""});
    }

    // Years and royalty a tract leaves blank stay none in the dataset the sale
    // is appended to; a blank royalty between two tracts leaves the one after
    // it the royalty the tracts before gave (the tract after takes it as the
    // format says of a royalty it does not know).
    void BlankYearsAndRoyaltyStayNone()
    {
        UseFiles("sale_prebid.dat", "sale_bid.dat", "sale_company2.dat");
        std::vector<std::string> lines = FileLines(m_folder + "/prebid.dat");
        ASSERT_GE(lines.size(), 3u);
        lines[1].resize(31); // its royalty, years and bids left out
        ASSERT_EQ(lines[2].substr(32, 6), "18 3/4"); // a royalty the format does not know
        {
            std::ofstream out(m_folder + "/prebid.dat", std::ios::binary);
            for (const std::string& l : lines)
                out << l << "\n";
        }
        std::vector<std::string> a = Start();
        LeaseInfo(a);
        Lessees(a);
        Add(a, {"9"});
        ASSERT_EQ(Run(a).exitCode, 0);
        const Rows sale = Query("select lenum, lroyalty, lyears from SALE_LEH order by refnum");
        ASSERT_GE(sale.size(), 3u);
        EXPECT_EQ((Row{sale[1][1], sale[1][2]}), (Row{kNull, kNull}));
        EXPECT_NE(sale[0][1], kNull);
        EXPECT_EQ(sale[2][1], sale[0][1]);
        a = Start();
        Add(a, {"4", "S001", "2024", "5", "14", "", "", "", "", "", "", "9"});
        const Session s = Run(a);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_EQ(Query("select lenum, lroyalty, lyears from GULF_MEXICO_LEH where snam = 'S001' order by refnum"), sale);
    }

    std::map<int, std::string> DbNames()
    {
        std::map<int, std::string> names;
        for (const Row& r : Query("select code, db_name from TAMBRIN.KVI_OPERATORS"))
            names[std::atoi(r[0].c_str())] = r[1];
        return names;
    }

    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*m_session);
        c.Parse(sql);
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }
};

// The same on the test server.
class ServerSaleLoad : public SaleLoad
{
protected:
    void SetUp() override
    {
        m_onServer = true;
        SaleLoad::SetUp();
    }
};

TEST_F(SaleLoad, LeaseInfoRowsFollowTheSaleFiles)
{
    const std::vector<FileTract> tracts = Tracts(DataFile("sale_prebid.dat"));
    const std::vector<FileBid> bids = Bids(DataFile("sale_bid.dat"));
    ASSERT_EQ(tracts.size(), 6u);
    const std::map<int, std::string> names = DbNames();
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Add(a, {"9"});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Number of   new LEH records            =          6"));
    EXPECT_TRUE(Contains(s.output, " Number of bidder in                    =         13"));
    EXPECT_TRUE(Contains(s.output, " === No operator name from kvi_operators table for code  =       4002"));
    EXPECT_TRUE(Contains(s.output, " Index TAMBRIN.SALE_LEH_IDX2 created"));

    const Rows rows = Query("select refnum, areacode, lbnum, lbext, lenum, snam, opn, opc, acr, inita, bon, bona, stat, "
                            "miner, to_char(sdate,'yyyymmdd'), to_char(revdate,'yyyymmdd'), dist, leflag, int, ord4, "
                            "plotflg, lplana, lyears, lnumblk, lroyalty, lsrcode from SALE_LEH order by refnum");
    ASSERT_EQ(rows.size(), tracts.size());
    double royalty = 0;
    for (std::size_t i = 0; i < tracts.size(); ++i) {
        const FileTract& t = tracts[i];
        const Row& r = rows[i];
        const std::vector<FileBid> run = BidsOf(bids, t.lenum);
        ASSERT_FALSE(run.empty());
        // The operator: the largest share among the highest amount's bidders.
        double highest = 0, share = -999;
        int opc = 0;
        for (const FileBid& b : run)
            highest = std::max(highest, b.amount);
        for (const FileBid& b : run)
            if (b.amount == highest && b.share > share)
                share = b.share, opc = b.company;
        royalty = t.royalty == "16 2/3" ? 16.6667 : t.royalty == "12 1/2" ? 12.5 : royalty;
        EXPECT_EQ(r[0], std::to_string(i + 1));
        EXPECT_EQ(r[1], "17705"); // map name LA3
        EXPECT_EQ(r[2], std::to_string(t.block));
        EXPECT_EQ(r[3], kNull);
        EXPECT_EQ(r[4], t.lenum);
        EXPECT_EQ(r[5], "S001");
        EXPECT_EQ(r[7], std::to_string(opc)) << t.lenum;
        EXPECT_EQ(r[6], opc == 4002 ? "Delta Shelf Partners" : names.at(opc)) << t.lenum;
        EXPECT_DOUBLE_EQ(SaleNum(r[8]), t.acres);
        EXPECT_DOUBLE_EQ(SaleNum(r[9]), t.acres);
        EXPECT_DOUBLE_EQ(SaleNum(r[10]), run.front().amount);
        EXPECT_NEAR(SaleNum(r[11]), run.front().amount / t.acres, 0.005);
        EXPECT_EQ((Row{r[12], r[13], r[14], r[15], r[16], r[17], r[18], r[19], r[20], r[21]}),
                  (Row{"PRELIMINARY", "OIL & GAS", "20240514", "20240514", "0", "0", "N", "N", "Y", "C"}));
        EXPECT_EQ(r[22], std::to_string(t.years));
        EXPECT_EQ(r[23], "1");
        EXPECT_DOUBLE_EQ(SaleNum(r[24]), royalty) << t.lenum;
        EXPECT_EQ(r[25], "    ");
    }
    EXPECT_EQ(Count("SALE_LEL"), 0);
    // The new operator was added with the name typed for it.
    EXPECT_EQ(Query("select operator, db_name, to_char(entry_date,'yyyymmdd') from TAMBRIN.KVI_OPERATORS where code "
                    "= 4002"),
              (Rows{{"DELTA SHELF PARTNERS", "DELTA SHELF", "20240514"}}));
}

// A company file cut inside its comment line, before its companies, and
// an acreage file whose last line, without its line end, ends after its
// area: the sale loads as the files stand (they cannot tell), and says of
// each file that its last line had no line end.
TEST_F(SaleLoad, LastLinesThatMayBeCutAreSaidOfEachFile)
{
    UseFiles("sale_prebid_short_records.dat", "sale_bid.dat", "sale_company2.dat");
    std::string acreage;
    {
        std::ifstream in(m_folder + "/prebid.dat", std::ios::binary);
        acreage.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_TRUE(acreage.ends_with("\n"));
    acreage.pop_back();
    std::ofstream(m_folder + "/prebid.dat", std::ios::binary) << acreage;
    // (a company file of its companies and a comment, the last line)
    std::ofstream(m_folder + "/company2.dat", std::ios::binary | std::ios::app) << "$ MMS company names of the sal";
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Add(a, {"9"});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    for (const char* file : {"company2.dat", "prebid.dat"})
        EXPECT_TRUE(Contains(s.output, " *** The last line of " + std::string(file) +
                                           " has no line end: the sale S001, which it ends, was loaded as the line "
                                           "stands; should the file be cut there, load it again whole ***\n"))
            << file << "\n" << s.output;
    EXPECT_EQ(Count("SALE_LEH"), 6);
}

TEST_F(SaleLoad, LesseesAndBidHistoryNumberTheTractsAlike)
{
    const std::vector<FileTract> tracts = Tracts(DataFile("sale_prebid.dat"));
    const std::vector<FileBid> bids = Bids(DataFile("sale_bid.dat"));
    std::vector<std::string> a = Start();
    Lessees(a, false);
    Option(a, "3");
    Add(a, {"", "", "", "", "", "", "9"});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::map<int, std::string> names = DbNames();

    // Lessees: the first bid group of each tract, numbered by tract.
    Rows expected;
    for (std::size_t i = 0; i < tracts.size(); ++i) {
        const std::vector<FileBid> run = BidsOf(bids, tracts[i].lenum);
        int order = 0;
        for (const FileBid& b : run) {
            if (b.amount != run.front().amount)
                break;
            char code[6];
            std::snprintf(code, sizeof code, "%5d", b.company);
            // A company met for the first time keeps its name from the
            // company-name file, in upper case.
            const std::string owner = b.company == 4001   ? "NEW HORIZON ENERGY"
                                      : b.company == 4002 ? "DELTA SHELF PARTNERS"
                                                          : names.at(b.company);
            expected.push_back({std::to_string(i + 1), tracts[i].lenum, std::to_string(++order), owner,
                                std::to_string(b.share), code, "20240514"});
        }
    }
    Rows lessees = Query("select refnum, ocsnum, bidorder, owner, opcent, leocode, to_char(effdate,'yyyymmdd') from "
                         "SALE_LEO order by refnum, bidorder");
    for (Row& r : lessees)
        r[4] = std::to_string(SaleNum(r[4])).substr(0, 5);
    for (Row& r : expected)
        r[4] = std::to_string(SaleNum(r[4])).substr(0, 5);
    EXPECT_EQ(lessees, expected);
    EXPECT_EQ(Count("SALE_LEL2"), 0);

    // Bid history: one information row per tract, one value row per bid
    // line; bid groups change with the amount.
    EXPECT_EQ(Count("SALE_BHI"), static_cast<long>(tracts.size()));
    const Rows values = Query("select refnum, groupno, bidorder, totalbid, code, bidperacre from SALE_BHV order by "
                              "refnum, groupno, bidorder");
    ASSERT_EQ(values.size(), bids.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < tracts.size(); ++i) {
        int group = 0, order = 0;
        double previous = 0;
        for (const FileBid& b : BidsOf(bids, tracts[i].lenum)) {
            if (b.amount != previous)
                ++group, previous = b.amount, order = 0;
            ++order;
            const Row& r = values[k++];
            EXPECT_EQ((Row{r[0], r[1], r[2], r[4]}), (Row{std::to_string(i + 1), std::to_string(group),
                                                           std::to_string(order), std::to_string(b.company)}));
            EXPECT_DOUBLE_EQ(SaleNum(r[3]), b.amount);
            EXPECT_NEAR(SaleNum(r[5]), b.amount / tracts[i].acres, 1e-6);
        }
        EXPECT_EQ(group, tracts[i].bids) << tracts[i].lenum;
    }
    EXPECT_TRUE(Contains(s.output, "      3 G90003       2 "));
    EXPECT_TRUE(Contains(s.output, "number of new bhv recs       =         13"));
}

// Each malformed variant stops its load at the tract whose fault it reports; the
// rows of the tracts before it are not kept, nor the new tables the load made
// (of the one making with the rows).
TEST_F(SaleLoad, MalformedFilesLoadNothing)
{
    const struct
    {
        const char* prebid;
        const char* bid;
        const char* option;
        std::vector<std::string> answers; // after the sale name, date and files
        const char* message;
        const char* table;
        // a text of the prebid or bid file made another (the first of the files holding it)
        const char* from = nullptr;
        const char* to = nullptr;
    } cases[] = {
        {"sale_prebid_unknown_area.dat", "sale_bid.dat", "1", {"", "", "", "", "", "2", ""},
         " FATAL ERROR : areacode not found for mapname ZZ99   ", "SALE_LEH"},
        {"sale_prebid_bad_block.dat", "sale_bid.dat", "1", {"", "", "", "", "", "2", ""},
         " FATAL ERROR : Lease block have illegal Characters 90002 LA3       1B3", "SALE_LEH"},
        {"sale_prebid_bad_acres.dat", "sale_bid.dat", "1", {"", "", "", "", "", "2", ""},
         " FATAL ERROR : Acres have illegal Characters 57X0000", "SALE_LEH"},
        {"sale_prebid.dat", "sale_bid_missing_lease.dat", "1", {"", "", "", "", "", "2", "", "X"},
         " FATAL ERROR : lease # G90006     not found in bid.dat", "SALE_LEH"},
        {"sale_prebid.dat", "sale_bid_missing_lease.dat", "2", {"", "", "", "", "", "", "X", "Y"},
         "  FATAL ERROR : lease # G90006     not found in bid.dat", "SALE_LEO"},
        {"sale_prebid_group_mismatch.dat", "sale_bid.dat", "3", {"", "", "", "", "", "", "X"},
         " FATAL ERROR : group # do not match in prebid.dat and bid.dat", "SALE_BHV"},
        // A byte above 127 in a code refuses its line, and so the load.
        {"sale_prebid_latin_map.dat", "sale_bid.dat", "1", {"", "", "", "", "", "2", ""},
         " FATAL ERROR : sale acreage line not loaded (byte 201 in its map name) : 90002 L?3       53", "SALE_LEH"},
        {"sale_prebid_latin_lease.dat", "sale_bid.dat", "2", {"", "", "", "", "", ""},
         " FATAL ERROR : sale acreage line not loaded (byte 163 in its lease number) : 90?01 LA3       1", "SALE_LEO"},
        {"sale_prebid.dat", "sale_bid_latin_company.dat", "3", {"", "", "", "", "", ""},
         " FATAL ERROR : bidder line     3 not loaded (byte 177 in its company number)", "SALE_BHV"},
        // A number that does not read would be stored as 0: its line is refused.
        {"sale_prebid.dat", "sale_bid.dat", "3", {"", "", "", "", "", ""},
         " FATAL ERROR : bidder line     1 not loaded (its amount 15X0000 is no number)", "SALE_BHV", "   1500000    78",
         "   15X0000    78"},
        {"sale_prebid.dat", "sale_bid.dat", "2", {"", "", "", "", "", ""},
         " FATAL ERROR : bidder line     2 not loaded (its company number 4OO1 is no number)", "SALE_LEO",
         "  4001    40", "  4OO1    40"},
        {"sale_prebid.dat", "sale_bid.dat", "1", {"", "", "", "", "", "2", ""},
         " FATAL ERROR : sale acreage line of lease # G90001 not loaded (its years Y is no number)", "SALE_LEH",
         "16 2/3               5          2", "16 2/3               Y          2"},
        {"sale_prebid.dat", "sale_bid.dat", "3", {"", "", "", "", "", ""},
         " FATAL ERROR : sale acreage line of lease # G90001 not loaded (its number of bids X is no number)",
         "SALE_BHV", "16 2/3               5          2", "16 2/3               5          X"},
    };
    for (const auto& c : cases) {
        UseFiles(c.prebid, c.bid, "sale_company2.dat");
        if (c.from) {
            bool edited = false;
            for (const char* file : {"prebid.dat", "bid.dat"}) {
                const std::string path = m_folder + "/" + file;
                std::ifstream in(path, std::ios::binary);
                std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                const std::size_t at = text.find(c.from);
                if (edited || at == std::string::npos)
                    continue;
                text.replace(at, std::string(c.from).size(), c.to);
                std::ofstream(path, std::ios::binary) << text;
                edited = true;
            }
            ASSERT_TRUE(edited) << c.from;
        }
        const std::string operators = Value("select count(*) from TAMBRIN.KVI_OPERATORS");
        std::vector<std::string> a = Start();
        Option(a, c.option);
        a.insert(a.end(), c.answers.begin(), c.answers.end());
        Add(a, {"n", "n", "n"});
        const Session s = Run(a);
        EXPECT_NE(s.exitCode, 0) << c.prebid;
        EXPECT_TRUE(Contains(s.output, c.message)) << c.message << "\n" << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***"));
        // (the new tables are of the load's making, undone with its rows)
        EXPECT_TRUE(Contains(s.output, " *** The load rolled back the making of the tables of SALE: the database "
                                       "undid what it had made, and the tables of SALE are as they were before the "
                                       "load ***"))
            << c.table << "\n" << s.output;
        EXPECT_EQ(Value("select count(*) from user_tables where table_name like 'SALE%'"), "0") << c.prebid;
        EXPECT_EQ(Value("select count(*) from user_sequences where sequence_name like 'SALE%'"), "0") << c.prebid;
        EXPECT_EQ(Value("select count(*) from TAMBRIN.KVI_OPERATORS"), operators) << c.prebid;
        EXPECT_FALSE(Contains(s.output, "[Stop]")) << c.message << "\n" << s.output;
        for (const Row& t : Query("select table_name from user_tables where table_name like 'SALE%'"))
            Exec("drop table " + t[0]);
        for (const Row& q : Query("select sequence_name from user_sequences where sequence_name like 'SALE%'"))
            Exec("drop sequence " + q[0]);
    }
}

TEST_F(SaleLoad, ACompanyNumberAbove5000EndsTheProgram)
{
    UseFiles("sale_prebid.dat", "sale_bid.dat", "sale_company_too_large.dat");
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " Subscript for lessee is out of range. Should be atleast       6000")) << s.output;
    EXPECT_TRUE(Contains(s.output, "stop on error\n *** The load rolled back the making of the tables of SALE: the "
                                   "database undid what it had made, and the tables of SALE are as they were before "
                                   "the load ***\n[Stop]"))
        << s.output;
    // the tables it made are undone
    EXPECT_EQ(Value("select count(*) from user_tables where table_name like 'SALE%'"), "0");
}

TEST_F(SaleLoad, ShortAcreageRecordsLoadWithoutRoyaltyTermOrBids)
{
    UseFiles("sale_prebid_short_records.dat", "sale_bid.dat", "sale_company2.dat");
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Option(a, "3");
    Add(a, {"", "", "", "", "", "", "9"});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // Blank years and royalty are none, not 0.
    EXPECT_EQ(Query("select distinct lroyalty, lyears from SALE_LEH"), (Rows{{kNull, kNull}}));
    EXPECT_EQ(Count("SALE_BHI"), 6);
    EXPECT_EQ(Count("SALE_BHV"), 0); // no bid is announced, none is searched
}

// Lines of the sale files that end inside their last number, with their
// line ends, as a writer leaves them that writes a number from its field's
// first column and no blanks after it (years from column 53, the number of
// bids from 63, a share from 34): each is read padded with blanks and the
// sale loads as from its lines written to their full width.
TEST_F(SaleLoad, LinesThatEndInsideTheirLastNumberLoadAsPadded)
{
    const auto load = [this] {
        std::vector<std::string> a = Start();
        LeaseInfo(a);
        Option(a, "3");
        // (the bidder 4001's name as the company file gives it, and the list of new names)
        Add(a, {"", "", "", "", "", "", "", "", "9"});
        const Session s = Run(a);
        EXPECT_EQ(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, "not loaded")) << s.output;
        return std::vector<Rows>{Query("select * from SALE_LEH order by refnum"),
                                 Query("select * from SALE_BHI order by refnum"),
                                 Query("select * from SALE_BHV order by refnum, groupno, bidorder")};
    };
    const std::vector<Rows> whole = load();
    ASSERT_EQ(whole[0].size(), 6u);
    TearDown();
    SetUp();
    // The number of a field moved to its first column, the line cut after it.
    const auto leftAligned = [](std::string line, std::size_t first, std::size_t last) {
        line.resize(std::max(line.size(), last), ' ');
        std::string number = line.substr(first - 1, last - first + 1);
        number.erase(0, number.find_first_not_of(' '));
        line.replace(first - 1, last - first + 1, number + std::string(last - first + 1 - number.size(), ' '));
        return line.substr(0, line.find_last_not_of(' ') + 1);
    };
    using Edit = std::function<std::string(const std::string&)>;
    const std::pair<std::string, Edit> files[] = {
        {"prebid.dat", [&](const std::string& l) { return leftAligned(leftAligned(l, 63, 65), 53, 54); }},
        {"bid.dat", [&](const std::string& l) { return leftAligned(l, 34, 43); }}};
    for (const auto& [file, edit] : files) {
        std::string text;
        for (const std::string& line : FileLines(m_folder + "/" + file))
            text += edit(line) + "\n";
        std::ofstream(m_folder + "/" + file, std::ios::binary) << text;
    }
    // (the first tract: its bids end at column 63, inside their field)
    ASSERT_EQ(FileLines(m_folder + "/prebid.dat").at(0).size(), 63u);
    EXPECT_EQ(load(), whole);
}

TEST_F(SaleLoad, BlankYearsAndRoyaltyStayNoneThroughTheAppend)
{
    BlankYearsAndRoyaltyStayNone();
}

TEST_F(ServerSaleLoad, BlankYearsAndRoyaltyStayNoneThroughTheAppend)
{
    BlankYearsAndRoyaltyStayNone();
}

TEST_F(SaleLoad, TheAppendNumbersLeasesFromTheTargetsSequence)
{
    const long leases = Count("GULF_MEXICO_LEH");
    const long lessees = Count("GULF_MEXICO_LEO");
    const std::string highest = Value("select max(refnum) from GULF_MEXICO_LEO");
    const std::string next = Value("select max(refnum) + 1 from GULF_MEXICO_LEH");
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Lessees(a);
    Add(a, {"4", "", "", "", "4", "", "", "", "n"});
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0); // the second append is refused
    EXPECT_TRUE(Contains(s.output, " Number of new      LEH recs     =          6")) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Data for sale S001 already exists in database "));
    EXPECT_TRUE(Contains(s.output, " ERROR = = In appending Lease/Lessee data from MMS Sale"));
    EXPECT_EQ(Count("GULF_MEXICO_LEH"), leases + 6);
    EXPECT_EQ(Count("GULF_MEXICO_LEO"), lessees + Count("SALE_LEO"));

    // Copied leases: numbered from the target's sequence, intersect code N,
    // texts without the fetch's padding.
    const Rows copied = Query("select refnum, areacode, lbext, int, plotflg, snam, lenum from GULF_MEXICO_LEH where snam "
                              "= 'S001' order by refnum");
    ASSERT_EQ(copied.size(), 6u);
    EXPECT_EQ(copied[0][0], next);
    for (const Row& r : copied)
        EXPECT_EQ((Row{r[1], r[2], r[3], r[4], r[5]}), (Row{"17705", kNull, "N", "Y", "S001"}));
    EXPECT_EQ(Value("select count(*) from GULF_MEXICO_LEH h, SALE_LEH s where h.lenum = s.lenum and h.bon = s.bon and "
                    "h.opn = s.opn and h.acr = s.acr and h.lroyalty = s.lroyalty and h.sdate = s.sdate"),
              "6");
    // Copied lessees keep their order above the target's highest number.
    EXPECT_EQ(Value("select count(*) from GULF_MEXICO_LEO g, SALE_LEO s where g.refnum = s.refnum + " + highest +
                    " and g.ocsnum = s.ocsnum and g.owner = s.owner and g.leocode = s.leocode"),
              std::to_string(Count("SALE_LEO")));
}

TEST_F(SaleLoad, AnAppendThatFailsLeavesTheTargetAsItWas)
{
    // The target already holds a lease number of the sale: its unique key
    // refuses the copy.
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Lessees(a);
    Add(a, {"9"});
    ASSERT_EQ(Run(a).exitCode, 0);
    Exec("update GULF_MEXICO_LEH set lenum = 'G90004' where refnum = 1");
    const Rows before = Query("select refnum, lenum, plotflg from GULF_MEXICO_LEH order by refnum");
    const long lessees = Count("GULF_MEXICO_LEO");
    a = Start();
    Add(a, {"4", "S001", "2024", "5", "14", "", "", "", "", "", "", "", "n"});
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-00001")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***"));
    EXPECT_EQ(Query("select refnum, lenum, plotflg from GULF_MEXICO_LEH order by refnum"), before);
    EXPECT_EQ(Count("GULF_MEXICO_LEO"), lessees);
}

TEST_F(SaleLoad, BidHistoryIsAppendedAfterTheTargetsNumbers)
{
    std::vector<std::string> a = Start();
    Option(a, "3", "S000");
    Add(a, {"", "TGT", "", "", "", "", "X", "Y", ""});
    Option(a, "3", "S001");
    Add(a, {"", "", "", "", "", ""});
    Add(a, {"5", "", "", "TGT", "5", "", "", "TGT", "n"});
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0); // the second append is refused
    EXPECT_TRUE(Contains(s.output, " Number of new      BHI recs     =          6")) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Data for Sale S001 already exists in database "));
    EXPECT_EQ(Value("select count(*) from TGT_BHI"), "12");
    EXPECT_EQ(Query("select min(refnum), max(refnum) from TGT_BHI where snam = 'S001'"), (Rows{{"7", "12"}}));
    EXPECT_EQ(Value("select count(*) from TGT_BHV v, SALE_BHV s where v.refnum = s.refnum + 6 and v.groupno = "
                    "s.groupno and v.bidorder = s.bidorder and v.owner = s.owner and v.totalbid = s.totalbid"),
              "13");
    EXPECT_EQ(Count("TGT_BHV"), 26);
}

TEST_F(SaleLoad, AppendsNeedEveryTable)
{
    std::vector<std::string> a = Start();
    Option(a, "3");
    Add(a, {"", "", "", "", "", "", "X", "Y", ""});
    Add(a, {"5", "", "  ", "", "NOBIDS", "n"}); // a blank sale dataset is asked again
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " --- MUST enter SALE Oracle Dataset ---\n \n Enter SALE Oracle Dataset : [ SALE ] "));
    EXPECT_TRUE(Contains(s.output, " Table TAMBRIN.NOBIDS_BHI does not exist")) << s.output;
    EXPECT_TRUE(Contains(s.output, " ERROR = = In appending Bid History from MMS Sale"));
    EXPECT_TRUE(Query("select table_name from user_tables where table_name like 'NOBIDS%'").empty());
}

// Appends copy in batches of 1,000 rows: none, exactly one batch, and two
// full batches with a partial third.
TEST_F(SaleLoad, AppendsCopyAnyNumberOfRows)
{
    Exec("create table TGT_BHI (refnum number not null, lenum varchar2(10) not null, areacode varchar2(6) not null, "
         "lbnum number not null, lbext varchar2(3), snam varchar2(4), sdate date, leacres number, acacres number)");
    Exec("create table TGT_BHV (refnum number, groupno number(2), bidorder number(2), owner varchar2(31), percent "
         "number, totalbid number, bidperacre number, code number)");
    Exec("insert into TGT_BHI values(120, 'G00120', '17709', 7, null, 'S000', null, 5760, 5760)");
    int run = 0;
    for (int rows : {0, 1000, 2500}) {
        const std::string sale = "B" + std::to_string(++run);
        Exec("create table " + sale + "_BHI (refnum number, lenum varchar2(10), areacode varchar2(6), lbnum number, "
             "lbext varchar2(3), snam varchar2(4), sdate date, leacres number, acacres number)");
        Exec("create table " + sale + "_BHV (refnum number, groupno number(2), bidorder number(2), owner "
             "varchar2(31), percent number, totalbid number, bidperacre number, code number)");
        // rows = a x 100 pairs of the demo's leases, numbered from 1.
        const std::string pairs = " from GULF_MEXICO_LEH a, GULF_MEXICO_LEH b where a.refnum <= " +
                                  std::to_string(rows / 100) + " and b.refnum <= 100";
        Exec("insert into " + sale + "_BHI (refnum, lenum, areacode, lbnum, snam, sdate, leacres) select "
             "(a.refnum - 1) * 100 + b.refnum, b.lenum, a.areacode, a.lbnum, 'S" + std::to_string(run) +
             "', a.sdate, a.acr" + pairs);
        Exec("insert into " + sale + "_BHV (refnum, groupno, bidorder, owner, totalbid) select "
             "(a.refnum - 1) * 100 + b.refnum, 1, 1, ' ', b.bon" + pairs);
        const long before = Count("TGT_BHI");
        const std::string shift = Value("select max(refnum) from TGT_BHI");
        std::vector<std::string> a = Start();
        Option(a, "5", "S" + std::to_string(run));
        Add(a, {"", sale, "TGT", "9"});
        const Session s = Run(a);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        char line[80];
        std::snprintf(line, sizeof line, "  Number of new      BHI recs     = %10d", rows);
        EXPECT_TRUE(Contains(s.output, line)) << rows;
        EXPECT_EQ(Count("TGT_BHI"), before + rows);
        EXPECT_EQ(Value("select count(*) from TGT_BHI t, " + sale + "_BHI s where t.refnum = s.refnum + " + shift +
                        " and t.lenum = s.lenum and t.sdate = s.sdate and t.lbext is null"),
                  std::to_string(rows));
        EXPECT_EQ(Value("select count(*) from TGT_BHV t, " + sale + "_BHV s where t.refnum = s.refnum + " + shift +
                        " and t.totalbid = s.totalbid and t.owner is null and t.percent = 0"),
                  std::to_string(rows));
    }
}

// A database failure in the middle of a load: the standard error path, the
// load rolled back, the operation reported as failed and the program's
// exit code non-zero.
TEST_F(SaleLoad, ADatabaseFailureRollsTheLoadBack)
{
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Add(a, {"9"});
    ASSERT_EQ(Run(a).exitCode, 0);
    Exec("update SALE_LEH set bon = 1");
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_refuse BEFORE UPDATE ON SALE_LEH WHEN NEW.lenum = 'G90005' BEGIN "
                         "SELECT RAISE(ABORT, 'refused by the test'); END");
    // The tables are kept: every tract is an update.
    for (const char* answer : {"y", "n"}) {
        a = Start();
        Option(a, "1");
        Add(a, {"", "", "n", "2", "", answer, "n"});
        const Session s = Run(a);
        EXPECT_NE(s.exitCode, 0) << answer;
        EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
        // the message's first line within its 70 characters, wrapped between words, no word said twice
        EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ORA-00600: internal error code, arguments: [sqlite], "
                                       "[refused by the\n test]\n"))
            << s.output;
        EXPECT_TRUE(Contains(s.output, " *** The load was rolled back: nothing of it was committed ***"));
        EXPECT_EQ(Contains(s.output, " ERROR = = In loading LEH info file from MMS Sale"), std::string(answer) == "y");
        EXPECT_EQ(Contains(s.output, "[Stop]"), std::string(answer) == "n");
        EXPECT_EQ(Value("select count(*) from SALE_LEH where bon = 1"), "6") << answer;
    }
}

// Later passes of the menu: an empty option runs the plot flags and asks the
// sale name first; option 5 then asks nothing; option 1 asks the name again,
// and empty date answers take today's date.
TEST_F(SaleLoad, LaterPassesAskOnlyWhatIsMissing)
{
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    char date[9], prompts[200];
    std::strftime(date, sizeof date, "%Y%m%d", &today);
    std::snprintf(prompts, sizeof prompts,
                  " Enter sale year  : [ %4d ]  Enter sale month : [ %2d ]  Enter sale date  : [ %2d ]  Enter Company "
                  "Name file : [ company2.dat ] ",
                  today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    std::vector<std::string> a = Start();
    Add(a, {"", "S001", "n"}); // 6, its sale name, declined
    Add(a, {"5", "n"});        // asks nothing, declined
    // 1: the name again, today's date, the default files; every default of
    // the load (planning area W), the file's name of the new operator.
    Add(a, {"1", "S002", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "9"});
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "--- Set plotflag for regular leases in sale blocks ---"));
    EXPECT_TRUE(Contains(s.output, "--- Append new bid history info into existing database from MMS sale ---"));
    EXPECT_EQ(Occurrences(s.output, " Enter sale name  : "), 2);
    EXPECT_EQ(Occurrences(s.output, " Enter sale year  : [ "), 1);
    EXPECT_TRUE(Contains(s.output, prompts)) << s.output;
    EXPECT_EQ(Query("select distinct snam, to_char(sdate,'yyyymmdd'), lplana from SALE_LEH"),
              (Rows{{"S002", date, "W"}}));
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
}

// A second load into kept tables updates the leases it finds (their
// numbers stay) and inserts the others; a lease table dropped beside a kept
// outline table is created again with its sequence and indexes.
TEST_F(SaleLoad, KeptTablesUpdateTheirLeasesAndMissingOnesAreCreated)
{
    std::vector<std::string> a = Start();
    LeaseInfo(a);
    Add(a, {"9"});
    ASSERT_EQ(Run(a).exitCode, 0);
    Exec("delete from SALE_LEH where lenum = 'G90006'");
    Exec("update SALE_LEH set bon = 1, opn = 'OLD'");
    Exec("insert into SALE_LEL values(1, 1, 28.5, -90.5)");

    a = Start();
    Option(a, "1");
    Add(a, {"", "", "n", "2", "", "9"}); // keep both tables
    Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, "Database Access Modes"));
    EXPECT_FALSE(Contains(s.output, " created"));
    EXPECT_FALSE(Contains(s.output, " Index "));
    EXPECT_TRUE(Contains(s.output, " Number of existing LEH recs            =          5"));
    EXPECT_TRUE(Contains(s.output, " Number of   new LEH records            =          1"));
    EXPECT_TRUE(Contains(s.output, " Total number of LEH records            =          6"));
    EXPECT_EQ(Query("select refnum, lenum from SALE_LEH order by refnum"),
              (Rows{{"1", "G90001"}, {"2", "G90002"}, {"3", "G90003"}, {"4", "G90004"}, {"5", "G90005"},
                    {"7", "G90006"}}));
    EXPECT_EQ(Value("select count(*) from SALE_LEH where bon = 1 or opn = 'OLD'"), "0");

    Exec("drop table SALE_LEH");
    Exec("drop sequence SALE_LEH_SEQ");
    a = Start();
    Option(a, "1");
    Add(a, {"", "", "n", "", "", "", "2", "", "9"}); // keep the outline table
    s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Table    TAMBRIN.SALE_LEH created\n Sequence TAMBRIN.SALE_LEH_SEQ created"));
    EXPECT_FALSE(Contains(s.output, "SALE_LEL created"));
    EXPECT_EQ(Occurrences(s.output, " Index TAMBRIN.SALE_LEH_IDX"), 3);
    EXPECT_EQ(Query("select min(refnum), max(refnum), count(*) from SALE_LEH"), (Rows{{"1", "6", "6"}}));
    EXPECT_EQ(Query("select refnum, ptnum, lat, lon from SALE_LEL"), (Rows{{"1", "1", "28.5", "-90.5"}}));
}

// The access modes of new tables in a folder, which keeps no rights
// between its users: every answer is taken (7 asks nothing further), the
// question says once that the folder keeps no rights, and no grant writes
// a line for its table (what each mode grants is the server's, tested
// there).  A dataset answered in lower case names its tables in upper case.
TEST_F(SaleLoad, EveryAccessModeIsTakenAndAFolderSaysItKeepsNoRights)
{
    const struct
    {
        const char* dataset;
        const char* tables;
        std::vector<std::string> access; // the answers of the access dialogue
    } cases[] = {
        {"acc1", "ACC1", {"1 gomdata"}}, {"acc2", "ACC2", {"2"}}, {"acc3", "ACC3", {"3"}},
        {"acc4", "ACC4", {""}},          {"acc7", "ACC7", {"7"}}, {"acc9", "ACC9", {"3 gomdata"}},
    };
    bool first = true;
    for (const auto& c : cases) {
        std::vector<std::string> a = Start();
        Option(a, "3");
        a.push_back("");
        a.push_back(c.dataset);
        a.insert(a.end(), c.access.begin(), c.access.end());
        Add(a, {"", "", ""});
        // the names of the bidders the operator table lacks, asked once,
        // and the note of the new names
        if (first)
            Add(a, {"X", "Y", ""});
        first = false;
        Add(a, {"9"});
        const Session s = Run(a);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        const std::string upper = c.tables;
        EXPECT_EQ(Count(upper + "_BHI"), 6) << c.dataset;
        EXPECT_TRUE(Contains(s.output, " Enter your access mode : [ 1 ] ")) << c.dataset;
        EXPECT_EQ(Occurrences(s.output, " *** A folder database keeps no rights between its users: every user of this "
                                        "service reads and writes every table of it, whatever the access mode ***\n"),
                  1)
            << c.dataset << s.output;
        for (const char* suffix : {"_BHI", "_BHV"})
            EXPECT_FALSE(Contains(s.output, "grant on TAMBRIN." + upper + suffix)) << c.dataset << s.output;
    }
}

TEST_F(SaleLoad, TheMenuAsksWhatEachOptionNeeds)
{
    std::vector<std::string> a = Start();
    // 0, 10 and x are refused without the menu.
    Add(a, {"0", "10", "x"});
    // 4: the sale name, date (1993 refused, month 13, day 32) and the files
    // (a missing company file asked again); declined at its first question.
    Add(a, {"4", "S001", "1993", "", "13", "5", "32", "31", "nofile.dat", "", "", "", "n"});
    // 4 again and 8 ask nothing; 9 ends.
    Add(a, {"4", "n", "8", "9"});
    const Session s = Run(a);
    EXPECT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " *** Ambiguous Function. Enter <CR> to End ***"), 3);
    EXPECT_TRUE(Contains(s.output, " NOT AVAILABLE"));
    EXPECT_EQ(Occurrences(s.output, " Enter sale year  : [ "), 2);
    EXPECT_EQ(Occurrences(s.output, " Enter sale month : [ "), 2);
    EXPECT_EQ(Occurrences(s.output, " Enter sale date  : [ "), 2);
    EXPECT_TRUE(Contains(s.output, " Can not find Company Name file : nofile.dat"));
    EXPECT_EQ(Occurrences(s.output, " Enter sale name  : "), 1);
    EXPECT_EQ(Occurrences(s.output, "--- Append new lease info into existing database from MMS sale ---"), 2);
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
}

// A sale year that is no number is refused with its reason: typed, the
// year is asked again; from an answer file the loader stops there, before
// it reads the next answers as month and day.
TEST_F(SaleLoad, AYearThatIsNoNumberIsRefusedWithItsReason)
{
    std::vector<std::string> a = Start();
    Add(a, {"4", "S001", "abc", "2024", "5", "14", "", "", "", "n", "9"});
    const Session typed = RunTyped(a);
    EXPECT_EQ(typed.exitCode, 0) << typed.output;
    EXPECT_EQ(Occurrences(typed.output, " *** INVALID Entry for a Number ***"), 1) << typed.output;
    EXPECT_EQ(Occurrences(typed.output, " Enter sale year  : [ "), 2) << typed.output;
    EXPECT_EQ(Occurrences(typed.output, " Enter sale month : [ "), 1) << typed.output;

    const Session file = Run(a);
    EXPECT_EQ(file.exitCode, 1) << file.output;
    EXPECT_TRUE(Contains(file.output, " of the answer file does not fit the question \"Enter sale year  : [ "))
        << file.output;
    EXPECT_TRUE(Contains(file.output, " ]\" (not a number); the loader stops")) << file.output;
    EXPECT_FALSE(Contains(file.output, " Enter sale month : [ ")) << file.output;
}

} // namespace

} // namespace xutest
