// The plot flags of a sale's blocks and the list of a sale's leases, on a
// small sale dataset PFS and lease dataset PFT written here lease by lease:
// each block shows one rule of the walk, and the list file is read back by
// its columns.
#include "xudbmgr_fixture.h"

#include "kvregistry.h"
#include "ora_cursor.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

namespace xutest {

namespace {

constexpr const char* kColumns = "(REFNUM NUMBER, AREACODE VARCHAR2(6), LBNUM NUMBER(4), LBEXT VARCHAR2(3), "
                                 "LENUM VARCHAR2(10), SNAM VARCHAR2(4), OPN VARCHAR2(31), ACR NUMBER(10,3), "
                                 "BON NUMBER(16,2), BONA NUMBER(12,2), STAT VARCHAR2(25), SDATE DATE, "
                                 "LEFLAG NUMBER(2), INT VARCHAR2(1), PLOTFLG VARCHAR2(1))";

struct Lease
{
    int block;
    const char* ext;   // "" for none
    const char* lenum;
    const char* acres; // "null" for none
    int flag;
    const char* intersect;
    const char* status; // "null" for none
    bool sale;          // also in the sale dataset
};

// Block 100: a whole-block sale lease (4,999.6 acres counts as 5,000).
// Block 200: a regular, an irregular and another regular lease of the sale
// lease's acreage, in descending lease-number order.
// Block 300: two sale leases of equal acreage.  Block 400 (extension A):
// only leases of that extension.  Block 500 (no extension): leases of every
// extension.  Block 600: null acreages.
const Lease kLeases[] = {
    {100, "", "G99001", "4999.6", 0, "N", "PRELIMINARY", true},
    {100, "", "G00100", "5760", 0, "N", "PRODUCING", false},
    {100, "", "G00101", "2880", 4, "Y", "PRIMARY TERM", false},
    {100, "", "G00102", "1000", 0, "N", "EXPIRED", false},
    {100, "", "G00103", "1000", 0, "N", "NO INFO", false},
    {100, "", "G00104", "1000", 0, "N", "null", false},
    {200, "", "G99002", "2880", 0, "N", "PRELIMINARY", true},
    {200, "", "G00203", "2880", 0, "N", "PRODUCING", false},
    {200, "", "G00202", "2880", 5, "Y", "UNIT", false},
    {200, "", "G00201", "2880", 0, "N", "EXPIRED", false},
    {200, "", "G00200", "1000", 0, "N", "EXPIRED", false},
    {300, "", "G99003", "2880", 0, "N", "PRELIMINARY", true},
    {300, "", "G99004", "2880", 0, "N", "PRELIMINARY", true},
    {400, "A", "G99005", "3000", 0, "N", "PRELIMINARY", true},
    {400, "A", "G00400", "3000", 0, "N", "EXPIRED", false},
    {400, "B", "G00401", "3000", 0, "N", "EXPIRED", false},
    {500, "", "G99006", "2000", 0, "N", "PRELIMINARY", true},
    {500, "A", "G00500", "2000", 0, "N", "EXPIRED", false},
    {500, "", "G00501", "null", 0, "N", "EXPIRED", false},
    {600, "", "G99007", "null", 0, "N", "PRELIMINARY", true},
    {600, "", "G00600", "null", 0, "N", "EXPIRED", false},
};

// A line with texts in columns first..last (from 1), left- or
// right-aligned, without trailing blanks.
struct Field
{
    std::size_t first, last;
    std::string text;
    bool right = false;
};

std::string Columns(std::initializer_list<Field> fields)
{
    std::string line(90, ' ');
    for (const Field& f : fields) {
        const std::size_t width = f.last - f.first + 1;
        const std::size_t at = f.right ? f.first - 1 + width - f.text.size() : f.first - 1;
        line.replace(at, f.text.size(), f.text);
    }
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

std::string LeaseLine(const std::string& lenum, const std::string& acres, const std::string& kind,
                      const std::string& plot, const std::string& intersect, const std::string& status,
                      const std::string& mark)
{
    return Columns({{2, 11, lenum}, {13, 22, acres, true}, {28, 28, kind}, {38, 38, plot}, {48, 48, intersect},
                    {54, 78, status}, {80, 80, mark}});
}

class SaleFlags : public DemoDatabase
{
protected:
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(std::string("create table PFS_LEH ") + kColumns);
        Exec(std::string("create table PFT_LEH ") + kColumns);
        int refnum = 0;
        for (const Lease& l : kLeases) {
            const std::string ext = *l.ext ? "'" + std::string(l.ext) + "'" : "null";
            const std::string status = std::string(l.status) == "null" ? "null" : "'" + std::string(l.status) + "'";
            const std::string snam = l.sale ? "'S009'" : "'S001'";
            const std::string values = std::to_string(++refnum) + ", '17709', " + std::to_string(l.block) + ", " + ext +
                                       ", '" + l.lenum + "', " + snam + ", 'PELICAN BAY EXPL', " + l.acres +
                                       ", 1500000, 260.42, " + status + ", to_date('20240514','yyyymmdd'), " +
                                       std::to_string(l.flag) + ", '" + l.intersect + "', 'Y'";
            Exec("insert into PFT_LEH values(" + values + ")");
            if (l.sale)
                Exec("insert into PFS_LEH values(" + values + ")");
        }
    }

    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*m_session);
        c.Parse(sql);
        c.Execute();
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }

    Session Option(const std::string& option, const std::string& sale, std::initializer_list<std::string> more)
    {
        std::vector<std::string> a = Logon();
        for (const std::string& s : {std::string("6"), std::string(""), option, sale, std::string(""),
                                     std::string("PFS"), std::string("PFT")})
            a.push_back(s);
        a.insert(a.end(), more.begin(), more.end());
        a.push_back("9");
        return Run(a);
    }

    std::string Flags(const char* lenum)
    {
        const Rows r = Query(std::string("select plotflg, leflag, nvl(int,'-') from PFT_LEH where lenum = '") + lenum +
                             "'");
        return r.size() == 1 ? r[0][0] + r[0][1] + r[0][2] : "?";
    }
};

TEST_F(SaleFlags, SaleLeasesTakeThePlaceOfTheOlderLeasesOfTheirBlocks)
{
    const Session s = Option("6", "S009", {});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "  Now setting plotflag ..."));
    EXPECT_TRUE(Contains(s.output, "  Finished setting plotflag ..."));
    const struct
    {
        const char* lenum;
        const char* flags; // plot flag, lease flag, intersect code
    } expected[] = {
        // A whole block switches off every other lease; itself unchanged.
        {"G99001", "Y0N"}, {"G00100", "N0N"}, {"G00101", "N4Y"}, {"G00102", "N0N"},
        // The first regular lease of the acreage off, the irregular one's
        // attributes taken over, the lease after it left alone.
        {"G99002", "Y4y"}, {"G00203", "N0N"}, {"G00202", "Y5Y"}, {"G00201", "Y0N"}, {"G00200", "Y0N"},
        // Two sale leases of one acreage switch each other off.
        {"G99003", "N0N"}, {"G99004", "N0N"},
        // An extension selects its own leases; no extension selects all.
        {"G99005", "Y0N"}, {"G00400", "N0N"}, {"G00401", "Y0N"},
        {"G99006", "Y0N"}, {"G00500", "N0N"}, {"G00501", "Y0N"},
        // A null acreage counts as 0.
        {"G99007", "Y0N"}, {"G00600", "N0N"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Flags(e.lenum), e.flags) << e.lenum;
    // The sale dataset is only read.
    EXPECT_EQ(Value("select count(*) from PFS_LEH where plotflg = 'Y' and leflag = 0"), "7");
}

TEST_F(SaleFlags, ASaleWithoutLeasesInTheDatasetChangesNothing)
{
    const Session s = Option("6", "S010", {"n"});
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, "  Data for sale S010 does not exist in database ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " ERROR = = In setting plotflag"));
    EXPECT_EQ(Value("select count(*) from PFT_LEH where plotflg = 'N'"), "0");
}

TEST_F(SaleFlags, TheListShowsEachSaleLeaseWithTheOtherLeasesOfItsBlock)
{
    // The print program: a script that notes its arguments.
    const std::string script = m_folder + "/print.sh";
    {
        std::ofstream out(script);
        out << "#!/bin/sh\necho \"$@\" > " << m_folder << "/printed.txt\n";
    }
    chmod(script.c_str(), 0755);
    kvreg::SetFile(m_folder + "/registry.ini");
    ASSERT_EQ(KvRegSetValue("SOFTWARE\\KORVANE\\TAMBRIN\\XuDbmgr", "PrintCommand", script.c_str()), 1);
    kvreg::SetFile("");

    const Session s = Option("7", "S009", {"y", "2"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string list = m_folder + "/prtlehsale.dat";
    EXPECT_TRUE(Contains(s.output, "  Output file is " + list));
    EXPECT_EQ(FileLines(m_folder + "/printed.txt"), (std::vector<std::string>{"-d SUNprinter " + list}));

    const std::vector<std::string> lines = FileLines(list);
    // Seven sale leases, each with its block heading.
    int headings = 0, separators = 0;
    for (const std::string& l : lines) {
        headings += l == " AREACODE  BLOCK        BONUS       BONUS/ACRE             OPERATOR";
        separators += l == "  " + std::string(79, '=');
    }
    EXPECT_EQ(headings, 7);
    EXPECT_EQ(separators, 7);
    // Block 100: the block line, the sale lease (no whole-block acreage:
    // partial mark) and its other leases, longest and highest numbers first,
    // without those of status NO INFO or none.
    const auto at = std::find(lines.begin(), lines.end(),
                              Columns({{2, 7, "17709"}, {11, 14, "100", true}, {19, 34, "1500000.00", true},
                                       {36, 47, "260.42", true}, {49, 79, "PELICAN BAY EXPL"}}));
    ASSERT_NE(at, lines.end()) << lines.size();
    ASSERT_GE(lines.end() - at, 9);
    EXPECT_EQ(at[2], Columns({{2, 11, "LEASE NAME"}, {16, 20, "ACRES"}, {24, 32, "REG/IRREG"}, {34, 42, "PLOT FLAG"},
                              {44, 52, "INTERSECT"}, {65, 70, "STATUS"}}));
    EXPECT_EQ(at[3], Columns({{2, 11, std::string(10, '-')}, {13, 22, std::string(10, '-')},
                              {24, 32, std::string(9, '-')}, {34, 42, std::string(9, '-')},
                              {44, 52, std::string(9, '-')}, {54, 80, std::string(27, '-')}}));
    EXPECT_EQ(at[4], LeaseLine("G99001", "4999.600", "R", "Y", "N", "PRELIMINARY", "*"));
    EXPECT_EQ(at[5], LeaseLine("G00102", "1000.000", "R", "Y", "N", "EXPIRED", ""));
    EXPECT_EQ(at[6], LeaseLine("G00101", "2880.000", "I", "Y", "Y", "PRIMARY TERM", ""));
    EXPECT_EQ(at[7], LeaseLine("G00100", "5760.000", "R", "Y", "N", "PRODUCING", ""));
    EXPECT_EQ(at[8], "  " + std::string(79, '='));
    EXPECT_EQ(*(at - 2), Columns({{2, 9, "--------"}, {11, 17, "-------"}, {19, 34, std::string(16, '-')},
                                  {36, 47, std::string(12, '-')}, {49, 80, std::string(32, '-')}}));
    EXPECT_EQ(*(at - 3), Columns({{2, 9, "AREACODE"}, {12, 16, "BLOCK"}, {25, 29, "BONUS"}, {37, 46, "BONUS/ACRE"},
                                  {60, 67, "OPERATOR"}}));
}

TEST_F(SaleFlags, AHundredOtherLeasesTakeTwoBatches)
{
    for (int i = 0; i < 100; ++i)
        Exec("insert into PFT_LEH (refnum, areacode, lbnum, lenum, acr, stat) values(" + std::to_string(1000 + i) +
             ", '17709', 600, 'G7" + std::to_string(1000 + i) + "', 10, 'EXPIRED')");
    Exec("delete from PFT_LEH where lenum = 'G00600'");
    const Session s = Option("7", "S009", {"n"});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<std::string> lines = FileLines(m_folder + "/prtlehsale.dat");
    const auto sale = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" G99007", 0) == 0; });
    ASSERT_NE(sale, lines.end());
    EXPECT_EQ(sale[101], "  " + std::string(79, '='));
    EXPECT_EQ(sale[102], "  " + std::string(79, '='));
    EXPECT_TRUE(Contains(sale[1], " G71099 "));
}

} // namespace

} // namespace xutest
