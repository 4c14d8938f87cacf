// The completion grammar and its keyword and value pairs: completion
// descriptions as scout reports write them, and the completion records and
// error texts the parser makes of them.  A record is written as the fields
// that hold a value ("top=8500 base=8510 gas=1200").
#include "xuparsing_env.h"

#include <sstream>

namespace xptest {
namespace {

using namespace xuparsing;
using Texts = std::vector<std::string>;

Parsed ParseDizi(const std::string& text, int refnum = 3)
{
    std::string buffer = text, errors;
    Parsed p;
    p.result = parse_string_completion(refnum, buffer, errors);
    p.rows = CompletionTexts();
    clear_completion_data();
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
        p.errors.push_back(line);
    EXPECT_TRUE(errors.empty() || errors.back() == '\n') << text;
    return p;
}

struct DiziSoundCase
{
    const char* text;
    Texts rows;
};

void ExpectSound(const DiziSoundCase& c)
{
    const Parsed p = ParseDizi(c.text);
    EXPECT_EQ(p.result, 1) << c.text;
    EXPECT_EQ(p.rows, c.rows) << c.text;
    EXPECT_EQ(p.errors, Texts{}) << c.text;
}

TEST(DiziParser, StatusDatesNamesAndSands)
{
    const DiziSoundCase cases[] = {
        {"P&A 6/3/81", {"status=P&A date=06/03/1981"}},
        {"DIZI 6/3/81", {"date=06/03/1981"}},
        {"COMPLETED 6/3/81 T&A", {"status=T&A date=06/03/1981"}},
        {"D&A P&A", {"status=D&A", "status=P&A"}},
        // the second status keeps its date
        {"D&A P&A 6/3/81", {"status=D&A", "status=P&A date=06/03/1981"}},
        {"P&A 6/3/81 D&A 7/4/82", {"status=P&A date=06/03/1981", "status=D&A date=07/04/1982"}},
        {"DRY & ABANDONED", {"status=D&A"}},
        {"JUNKED & ABANDONED", {"status=J&A"}},
        {"PLUGGED & ABANDONED", {"status=P&A"}},
        {"ABANDONED LOC", {"status=ABANDONED"}},
        {"ABND. LOCATION", {"status=ABANDONED"}},
        {"WATER INJECTION WELL", {"status=WTRIN"}},
        {"WTR INJ", {"status=WTRIN"}},
        {"'WATER INJ WELL'", {"status=WTRIN"}},
        {"[BIG HOLE SAND]", {"sand=BIG HOLE SAND"}},
        {"BIG HOLE SAND", {"sand=BIG HOLE SAND"}},
        {"8200 SAND", {"sand=8200 SAND"}},
        {"'B-4 SAND'", {"sand=B-4 SAND"}},
        {"\"ROB L-SD\"", {"sand=ROB L-SD"}},
        {"BIG SAND PERFS 8500-8510 SMALL SAND", {"sand=BIG SAND top=8500 base=8510", "sand=SMALL SAND"}},
        {"WELL NO 5", {"name=5"}},
        {"WELL # 3", {"name=3"}},
        {"WELL 3", {"name=3"}},
        {"WELL NO X-1", {"name=X-1"}},
        {"{C-12}", {"name=C-12"}},
        {"PERFS 8500-8510 A-1", {"name=A-1 top=8500 base=8510"}},
        {"#B-12 PERFS 8500-8510", {"name=B-12 top=8500 base=8510"}},
        {"2 PERFS 8500-8510", {"name=2 top=8500 base=8510"}},
        {"A-1 PERFS 8500-8510 B-2", {"name=A-1 top=8500 base=8510", "name=B-2"}},
        {",,,", {""}},
        {"IP 25#", {""}},
        {"", {}},
        {"   ", {}},
    };
    for (const DiziSoundCase& c : cases)
        ExpectSound(c);
}

TEST(DiziParser, PerforationsRatesAndPressures)
{
    const DiziSoundCase cases[] = {
        {"PERFS 8500-8510 PERFS 8600-8620", {"top=8500 base=8510", "top=8600 base=8620"}},
        {"DIZI 5/12/87 PERFS 8500-8510, 8600-8620 IP 1200 MCF",
         {"date=05/12/1987 top=8500 base=8510", "top=8600 base=8620 gas=1200"}},
        {"DIZI 05/12/1987 PERFS 8500-8510 IP 1200 MCF 50 BCPD 20/64 CK FTP 2500",
         {"date=05/12/1987 top=8500 base=8510 gas=1200 cond=50 ftp=2500 choke=0.3125"}},
        {"PERFS 8510-20", {"top=8510 base=8520"}},
        {"PERFS 8500-8510 SCR FT", {"top=8500 base=8510 perf_flag=SCR"}},
        {"PF 8500-10 8600-20 O/A", {"top=8500 base=8510", "top=8600 base=8620 perf_flag=O/A"}},
        {"8500-8510", {"top=8500 base=8510"}},
        // the token after a bare range is read, also when it is the last one
        {"8500-8510 A-1", {"name=A-1 top=8500 base=8510"}},
        {"8500-8510 9000-9010", {"top=8500 base=8510", "top=9000 base=9010"}},
        {"ALT ZONES 9000-9010, 9050-9060",
         {"top=9000 base=9010 comments=ALTERNATE ZONES| ALTERNATE ZONES", "top=9050 base=9060 comments=ALTERNATE ZONES"}},
        {"SEL ZONES 9000-9010", {"top=9000 base=9010 comments=SELECTIVE ZONES| SELECTIVE ZONES"}},
        {"ALT ZONE SEL.ZONE ALT.ZONE SEL ZONE",
         {"comments=ALTERNATE ZONE| SELECTED ZONE| ALTERNATE ZONE| SELECTED ZONE"}},
        {"<PERFORATED THRU TBG> EST", {"comments=PERFORATED THRU TBG| EST"}},
        {"OPEN HOLE GAS LIFT GOR LOW", {"comments=OPEN HOLE| GAS LIFT| GOR LOW"}},
        {"100 BBLS", {"oil=100"}},
        {"100 BBLS DIST", {"oil=100"}},
        {"100 BBLS SALT WATERS", {"water=100"}},
        {"5 BBLS WTR 10 BBLS S/W", {"water=5"}},
        {"100 BBLS 200 BBLS", {"oil=100", "oil=200"}},
        {"500 MCF", {"gas=500"}},
        {"2.5 MMCF", {"gas=2500"}},
        {"MCF 1200 MMCF 2", {"gas=1200", "gas=2000"}},
        {"1200 MCF DRY GAS", {"gas=1200 gas_flag=DRY GAS"}},
        {"DRY GAS", {"gas_flag=DRY GAS"}},
        {"300 BOPD 40 BPLOD 50 BCPD 20 BWPD", {"oil=300 pipeline_oil=40 cond=50 water=20"}},
        {"BS&W 2%", {"sediment=2"}},
        {"CP 500 SI 800 T.P. 300 #", {"ftp=300 sitp=800 cp=500"}},
        {"FTP 500 FTP 600", {"ftp=500", "ftp=600"}},
        {"GOR 1200:1", {"gor=1200"}},
        {"GOR 1200-1", {"gor=1200"}},
        {"GOR 1200", {"gor=1200"}},
        {"GCR 1,500", {"gcr=1500"}},
        {"GOR, 1200", {"gor=1200"}},
        // a repeated value after a comma starts the new completion at its keyword
        {"GOR, 1200 GOR, 1500", {"gor=1200", "gor=1500"}},
        {"SITP CSG 800", {"sitp=800"}},
        {"GR 35 DEG", {"gravity=35"}},
        {"GTY N/A", {"gravity=-9999"}},
        {"TP N/A SITP N/A GOR N/A", {"ftp=-9999 sitp=-9999 gor=-9999"}},
        {"CK 20/64", {"choke=0.3125"}},
        {"20/64 CK", {"choke=0.3125"}},
        {"CK 12.5/64", {"choke=0.195312"}},
        {"CK ADJ", {"choke_type=ADJ CK"}},
        {"OPEN CK", {"choke_type=OPEN CK"}},
        {"FTP 500 20/64", {"ftp=500 choke=0.3125"}},
        // the token after a bare choke fraction is read
        {"FTP 500 20/64 5000 MCF", {"gas=5000 ftp=500 choke=0.3125"}},
    };
    for (const DiziSoundCase& c : cases)
        ExpectSound(c);
}

struct DiziFaultCase
{
    const char* text;
    int result;
    Texts rows;
    Texts errors;
};

TEST(DiziParser, ErrorsAreReportedAndHardOnesStoreNothing)
{
    const DiziFaultCase cases[] = {
        {"FOO", 0, {}, {"ERROR: Unexpected token [FOO]"}},
        {"comp", 0, {}, {"ERROR: Unexpected token [comp]"}},
        {"ABANDONED", 0, {}, {"ERROR: Unexpected token [ABANDONED]"}},
        {"PERFS 8500-8510 FOO", 0, {}, {"ERROR: Unexpected token [FOO]"}},
        {"A B C D E SAND", 0, {}, {"ERROR: Unexpected token [A]"}},
        {"CK 20", 1, {"choke=20"}, {"ERROR: Choke should always be expressed in 64ths [20]"}},
        {"100 BBLS, 50 BCPD", 1, {"oil=100 cond=50"}, {"ERROR: Unrecognized token [,] after BBLS."}},
        {"100 BBLS OIL", 0, {}, {"ERROR: Unrecognized token [OIL] after BBLS.", "ERROR: Unexpected token [OIL]"}},
        {"PERFS 8510-8500", 0, {}, {"ERROR: Bad Range of Depths [8510-8500]", "ERROR: Unexpected token [PERFS]"}},
        {"GOR 5:2", 0, {},
         {"ERROR: Bad Value Type for Oil_Gas_Ratio [5:2]", "ERROR: Unexpected token [GOR]",
          "ERROR: Unexpected token [5:2]"}},
        {"GCR 2%", 0, {},
         {"ERROR: Bad Value Type for Oil_Condensate_Ratio [2%]", "ERROR: Unexpected token [GCR]",
          "ERROR: Unexpected token [2%]"}},
        {"FTP 8500-8510", 0, {}, {"ERROR: Bad Value Type for Pressure [8500-8510]", "ERROR: Unexpected token [FTP]"}},
        {"GR 1:1", 0, {},
         {"ERROR: Bad Value Type for Gravity [1:1]", "ERROR: Unexpected token [GR]", "ERROR: Unexpected token [1:1]"}},
        {"BS&W 2", 0, {}, {"ERROR: Unexpected token [BS&W]", "ERROR: Unexpected token [2]"}},
        {"WELL NO 150", 0, {},
         {"ERROR: Unexpected token [WELL]", "ERROR: Unexpected token [NO]", "ERROR: Unexpected token [150]"}},
        {"[ABCDEFGHIJKLMNOPQRSTUVWXYZ1234]", 0, {}, {"ERROR: Too many characters for Sand Name field."}},
        {"{ABCDEFGHIJ}", 0, {}, {"ERROR: Too many characters for Completion Name field."}},
        {"'ABCDEFGHIJ ABCDEFGHIJ ABCDE SAND'", 1, {""},
         {"ERROR: Sand Name too long [ABCDEFGHIJ ABCDEFGHIJ ABCDE SAND]"}},
        {"ABCDEFGHIJ ABCDEFGHIJ ABCDE SAND", 1, {""},
         {"ERROR: Sand Name too long [ABCDEFGHIJ ABCDEFGHIJ ABCDE SAND]"}},
        {"AB-1234567", 1, {""}, {"ERROR: Completion name too long [AB-1234567]"}},
    };
    for (const DiziFaultCase& c : cases) {
        const Parsed p = ParseDizi(c.text);
        EXPECT_EQ(p.result, c.result) << c.text;
        EXPECT_EQ(p.rows, c.rows) << c.text;
        EXPECT_EQ(p.errors, c.errors) << c.text;
    }
}

TEST(DiziParser, CommentsStopAtTheirLimit)
{
    const Parsed plain = ParseDizi("<" + std::string(254, 'A') + "> <B>");
    EXPECT_EQ(plain.result, 0);
    EXPECT_EQ(plain.errors, Texts{"ERROR: Too many comments for field."});

    const Parsed zone = ParseDizi("<" + std::string(245, 'A') + "> ALT ZONES");
    EXPECT_EQ(zone.result, 0);
    EXPECT_EQ(zone.errors, Texts{"ERROR: Too many comments for field"});

    // 250 + "| " + "EST" is 255: it fits
    const Parsed fits = ParseDizi("<" + std::string(250, 'A') + "> EST");
    EXPECT_EQ(fits.result, 1);
    EXPECT_EQ(fits.errors, Texts{});
}

TEST(DiziParser, TheErrorTextStaysWithinItsLimit)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "FOOBAR ";
    std::string buffer = text, errors;
    EXPECT_EQ(parse_string_completion(1, buffer, errors), 0);
    EXPECT_EQ(errors.size(), kTextLimit);
    clear_completion_data();
}

TEST(DiziParser, TheTraceShowsEachFinishedCompletion)
{
    testing::internal::CaptureStdout();
    ParseDizi("P&A 6/3/81 PERFS 8500-8510 CK 20/64 GTY N/A", 12);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("sql_insert: refnum[12] status[P&A] dizi_date[06/03/1981] perf[8500-8510] gravity[-9999] "
                       "choke[0.31]\n"),
              std::string::npos)
        << out;
}

} // namespace
} // namespace xptest
