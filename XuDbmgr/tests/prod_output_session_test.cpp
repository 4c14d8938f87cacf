// The production output on a scripted console: production rows put into a
// fresh demo database's production and completion tables, the 298 file
// written for all wells and its records compared with records built here
// from the format's column tables and the database's own values.
#include "xudbmgr_fixture.h"

#include "ora_cursor.h"
#include "ora_session.h"

#include <cstdio>
#include <cstdlib>

namespace xutest {

namespace {

std::string OutBlanks(std::size_t n)
{
    return std::string(n, ' ');
}

std::string OutInt(long v, std::size_t w)
{
    const std::string t = std::to_string(v);
    return OutBlanks(w > t.size() ? w - t.size() : 0) + t;
}

// Left-aligned in w columns, cut at w.
std::string A(const std::string& s, std::size_t w)
{
    std::string t = s.substr(0, std::min(s.size(), w));
    t.resize(w, ' ');
    return t;
}

std::string F(const char* format, double v)
{
    char b[32];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

class ProductionOutput : public DemoDatabase
{
protected:
    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*m_session);
        c.Parse(sql);
        c.Execute();
    }

    void Commit()
    {
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }

    // Three wells with production: A with a completion in the completion
    // table and two production headers, B without a completion row, C whose
    // completion row names another interval (so it has no completion).
    void SetUp() override
    {
        DemoDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const Rows wells = Query("select well_id from GULF_MEXICO_WELL_HDR order by refnum");
        ASSERT_GE(wells.size(), 3u);
        m_a = wells[0][0];
        m_b = wells[1][0];
        m_c = wells[2][0];
        // Only these wells produce: the demo's own production goes first.
        for (const char* table : {"GULF_MEXICO_WPRO_DAT", "GULF_MEXICO_WPRO_HDR", "GULF_MEXICO_WELL_DIZI"})
            Exec(std::string("delete from ") + table);
        const std::string hdr = "insert into GULF_MEXICO_WPRO_HDR values(";
        Exec(hdr + "1,'G01234','" + m_a + "','17719','EI',' ',330,'EI330',1)");
        Exec(hdr + "2,'G05555','" + m_b + "','17705','SS',' ',12,'SS012',2)");
        Exec(hdr + "3,'G01234','" + m_a + "','17719','EI',' ',330,'EI330B',1)");
        Exec(hdr + "4,'G07777','" + m_c + "','17707','VR',' ',44,'VR044',3)");
        const std::string dat = "insert into GULF_MEXICO_WPRO_DAT values(";
        const char* months[][6] = {{"1", "A1", "200012", "31", "100", "1000"},  {"1", "A1", "200101", "0", "200", "2000"},
                                   {"1", "A1", "200102", "28", "300", "3000"},  {"3", "A1", "200011", "30", "40", "400"},
                                   {"2", "B1", "199905", "31", "5", "50"},      {"2", "B1", "199906", "30", "6", "60"},
                                   {"4", "X1", "199001", "31", "7", "70"}};
        for (const auto& m : months) {
            const std::string interval = std::string(m[1]) == "B1" ? "002" : "001";
            Exec(dat + m[0] + ",'" + m[1] + "'," + m[2] + "," + m[3] + ",'P'," + m[4] + "," + m[5] + ",1,'PR',0,'" +
                 interval + "')");
        }
        Exec("insert into GULF_MEXICO_WELL_DIZI (WELL_ID, DIZI_NAME, PROD_INT_CODE, MER_RES_NAME, TOP_OF_PERF, "
             "BOT_OF_PERF) values('" + m_a + "','A1','001','RES-A',9000,9100)");
        Exec("insert into GULF_MEXICO_WELL_DIZI (WELL_ID, DIZI_NAME, PROD_INT_CODE, MER_RES_NAME) values('" + m_c +
             "','X1','002','RES-C')");
        Commit();
    }

    Session Output(const std::string& format, const std::string& file = "prod.fixf")
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"9", "", "", "", ""})
            a.push_back(s);
        a.push_back(file == "xx" ? file : m_folder + "/" + file);
        if (file != "xx") {
            a.push_back(format);
            a.push_back("y"); // all wells
        }
        return Run(a);
    }

    // The well's values as the well tables hold them.
    struct WellValues
    {
        std::string lease, bext, oper, number;
        long block = 0, md = 0, tvd = 0;
        double slat = 0, slon = 0, blat = 0, blon = 0;
    };
    WellValues Values(const std::string& id)
    {
        const Rows r = Query("select nvl(o.lease_number,' '), o.bott_block, nvl(o.bott_bext,' '), nvl(op.operator,' '), "
                             "nvl(h.well_number,' '), nvl(h.mdepth,0), nvl(h.tvd,0), l.surf_lat, l.surf_long, "
                             "l.bott_lat, l.bott_long from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o, "
                             "GULF_MEXICO_WELL_LOC l, GULF_MEXICO_OPERATORS op where h.well_id = '" + id +
                             "' and o.refnum = h.refnum and l.refnum = h.refnum and op.code(+) = h.operator_code");
        EXPECT_EQ(r.size(), 1u);
        WellValues v;
        if (r.size() != 1)
            return v;
        const auto text = [](const std::string& s) { return s == " " ? std::string() : s; };
        v.lease = text(r[0][0]);
        v.block = std::atol(r[0][1].c_str());
        v.bext = text(r[0][2]);
        v.oper = text(r[0][3]);
        v.number = text(r[0][4]);
        v.md = std::atol(r[0][5].c_str());
        v.tvd = std::atol(r[0][6].c_str());
        v.slat = std::atof(r[0][7].c_str());
        v.slon = std::atof(r[0][8].c_str());
        v.blat = std::atof(r[0][9].c_str());
        v.blon = std::atof(r[0][10].c_str());
        return v;
    }

    std::string m_a, m_b, m_c;
};

// The lines of the file from the first that begins with `first` on.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first, std::size_t count)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(first, 0) == 0)
            return std::vector<std::string>(lines.begin() + static_cast<long>(i),
                                             lines.begin() + static_cast<long>(std::min(lines.size(), i + count)));
    return {};
}

TEST_F(ProductionOutput, FixedFieldRecordsOfEachWell)
{
    const Session s = Output("");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    // (the wells written: those with production)
    EXPECT_TRUE(Contains(s.output, "    2 Wells Output\n")) << s.output;
    const std::vector<std::string> lines = FileLines(m_folder + "/PROD.FIXF");
    ASSERT_FALSE(lines.empty());
    const std::string today = Value("select to_char(sysdate,'yyyy/mm/dd') from dual");
    EXPECT_EQ(lines[0], "KV INC." + OutBlanks(13) + "US PRODUCTION DATA" + OutBlanks(2) + "298" + OutBlanks(9) + "1.1 FIXED" + OutBlanks(2) + today);
    // Well A: its completion with the two production headers' months.
    const WellValues a = Values(m_a);
    const std::string lease = a.lease;
    const std::vector<std::string> expected = {
        "START_US_PROD" + OutBlanks(17) + A(m_a, 12) + OutBlanks(20),
        "++ " + A(m_a, 12) + OutBlanks(28) + "KV INC.",
        "+AO" + A(lease, 8) + OutBlanks(1) + OutInt(a.block, 6) + A(a.bext, 1) + "EI" + OutBlanks(13) + "F",
        A("+AR" + lease, 13) + A(m_a, 23) + "F" + m_a.substr(5, 5),
        // The operator name as the well record keeps it: 25 characters.
        A("+B OCS " + lease, 39) + a.oper.substr(0, 25).substr(0, a.oper.substr(0, 25).find_last_not_of(' ') + 1),
        "+C " + A("EI330", 8) + OutBlanks(32) + "200012" + "200011" + OutBlanks(4) + "RES-A",
        A("+D " + A(m_a, 12), 21) + A(a.number, 9) + OutInt(a.md, 5) + OutBlanks(30) + OutInt(a.tvd, 5) + m_a.substr(0, 8),
        "+D!" + F("%9.5f", static_cast<float>(a.slat)) + F("%10.5f", static_cast<float>(a.slon)) + OutBlanks(2) +
            F("%9.5f", static_cast<float>(a.blat)) + F("%10.5f", static_cast<float>(a.blon)) + OutBlanks(8) +
            OutInt(9000, 5) + OutInt(9100, 5),
        "+F " + OutInt(2000, 4) + OutInt(100, 20) + OutInt(1000, 20) + OutInt(1, 20) + OutBlanks(12),
        "+G " + OutInt(200012, 6) + OutInt(31, 2) + OutInt(100, 15) + OutInt(1000, 15) + OutInt(1, 15) + OutBlanks(15) + OutInt(1, 5) + OutInt(31, 2),
        "+F " + OutInt(2001, 4) + OutInt(500, 20) + OutInt(5000, 20) + OutInt(2, 20) + OutBlanks(12),
        "+G " + OutInt(200101, 6) + OutInt(30, 2) + OutInt(200, 15) + OutInt(2000, 15) + OutInt(1, 15) + OutBlanks(15) + OutInt(1, 5) + OutInt(0, 2),
        "+G " + OutInt(200102, 6) + OutInt(28, 2) + OutInt(300, 15) + OutInt(3000, 15) + OutInt(1, 15) + OutBlanks(15) + OutInt(1, 5) + OutInt(28, 2),
        // The second header's month brings 2000 back as a group of its own.
        "+F " + OutInt(2000, 4) + OutInt(40, 20) + OutInt(400, 20) + OutInt(1, 20) + OutBlanks(12),
        "+G " + OutInt(200011, 6) + OutInt(30, 2) + OutInt(40, 15) + OutInt(400, 15) + OutInt(1, 15) + OutBlanks(15) + OutInt(1, 5) + OutInt(30, 2),
        "END_US_PROD" + OutBlanks(19) + A(m_a, 20) + OutBlanks(20),
    };
    EXPECT_EQ(From(lines, "START_US_PROD" + OutBlanks(17) + m_a, expected.size()), expected);
    // Well B: no completion row, so no perforation and no reservoir.
    const std::vector<std::string> b = From(lines, "START_US_PROD" + OutBlanks(17) + m_b, 12);
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b[5], "+C " + A("SS012", 8) + OutBlanks(32) + "199905" + "199906" + OutBlanks(4));
    EXPECT_EQ(b[7].substr(51), OutInt(0, 5) + OutInt(0, 5));
    EXPECT_EQ(b[11], "END_US_PROD" + OutBlanks(19) + A(m_b, 20) + OutBlanks(20));
    // Well C has no completion; wells without production are not written.
    std::string all;
    for (const std::string& l : lines)
        all += l + "\n";
    EXPECT_EQ(Occurrences(all, "START_US_PROD"), 2);
    EXPECT_TRUE(From(lines, "START_US_PROD" + OutBlanks(17) + m_c, 1).empty());
}

TEST_F(ProductionOutput, CommaSeparatedAndBothFormats)
{
    const Session s = Output("c", "prod.csv");
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::vector<std::string> lines = FileLines(m_folder + "/PROD.CSV");
    const std::vector<std::string> expected = {
        "\"START_US_PROD\",\"" + A(m_b, 12) + "\"" + OutBlanks(20),
        "++ \"" + A(m_b, 12) + "\",",
        "+C \"" + A("SS012", 8) + "\",199905,199906,," + OutBlanks(12),
        "+F 1999," + OutInt(11, 8) + "," + OutInt(110, 8) + "," + OutInt(2, 8) + ",",
        "+G 19990531," + OutInt(5, 8) + "," + OutInt(50, 8) + "," + OutInt(1, 8) + "," + OutInt(1, 5) + ",31,",
        "+G 19990630," + OutInt(6, 8) + "," + OutInt(60, 8) + "," + OutInt(1, 8) + "," + OutInt(1, 5) + ",30,",
        "\"END_US_PROD\",\"" + A(m_b, 12) + "\"" + OutBlanks(20),
    };
    EXPECT_EQ(From(lines, "\"START_US_PROD\",\"" + m_b, expected.size()), expected);

    // Both formats: the fixed-field file and the comma file beside it.
    const Session t = Output("b", "both.fixf");
    ASSERT_EQ(t.exitCode, 0) << t.output;
    const std::vector<std::string> fixed = FileLines(m_folder + "/BOTH.FIXF");
    EXPECT_EQ(From(fixed, "END_US_PROD" + OutBlanks(19) + m_b, 1).size(), 1u);
    EXPECT_EQ(FileLines(m_folder + "/BOTH.FIXF.CSV"), lines);
}

TEST_F(ProductionOutput, ACancelledDialogueWritesNothing)
{
    const Session s = Output("", "xx");
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, "Operator End"));
    EXPECT_TRUE(FileLines(m_folder + "/123456.FIXF").empty());
}

// A completion query that fails: the run ends with the database's message
// and leaves no file.
TEST_F(ProductionOutput, AFailedQueryLeavesNoFile)
{
    Exec("drop table GULF_MEXICO_WELL_DIZI");
    Commit();
    const Session s = Output("");
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The production file was not written ***"));
    EXPECT_TRUE(FileLines(m_folder + "/PROD.FIXF").empty());
}

} // namespace

} // namespace xutest
