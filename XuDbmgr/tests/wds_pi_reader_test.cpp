// The Dwights WDS and PI 297 record readers on small files: the wells they
// deliver (the Dwights reader as a well record line read back), their
// history entries, stations, listings and end statuses.
#include "well_readers_p.h"
#include "test_folders.h"

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "xforc.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using xudbmgr::WellRecord;

std::string PiText(std::string_view field)
{
    const std::size_t end = field.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(field.substr(0, end + 1));
}

class Record
{
public:
    explicit Record(std::size_t width) : m_text(width, ' ') {}
    Record& Put(std::size_t col, std::string_view value)
    {
        m_text.replace(col - 1, value.size(), value);
        return *this;
    }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

Record Wds(const char* key, const char* type)
{
    return Record(250).Put(1, key).Put(9, type);
}

Record Card(const char* kind)
{
    return Record(80).Put(1, kind);
}

constexpr int kPiUnit = 71;

// Runs a reader over a file of the records in a folder of its own (the
// listings are written to the current folder).
class ReaderFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tambrintest::MakeTempFolder("wds-pi-test-");
        ASSERT_FALSE(m_folder.empty()) << std::strerror(errno);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        m_console = std::tmpfile();
        xucommon::SetConsoleStreams(nullptr, m_console);
        xudbmgr::readers::truncateApi = 0;
    }
    void TearDown() override
    {
        xforc::CloseAll();
        xudbmgr::readers::CloseListings();
        xucommon::SetConsoleStreams(nullptr, nullptr);
        std::fclose(m_console);
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
    }

    void Open(const std::vector<Record>& records)
    {
        const std::string path = m_folder + "/input.dat";
        std::ofstream out(path);
        for (const Record& r : records)
            out << PiText(r.Text()) << "\n";
        out.close();
        ASSERT_FALSE(xforc::Open(kPiUnit, path, "OLD").IsError());
    }

    // One Dwights call; the well record line read back into `w`.
    int Dwights(WellRecord& w)
    {
        char text[461] = {};
        const int len = 460, unit = kPiUnit;
        int status = 99;
        rd_dwight_fmt(text, &len, &unit, &status);
        if (status == 0) {
            xudbmgr::ClearWellRecord(w);
            EXPECT_FALSE(xudbmgr::readers::ReadWellLine(std::string_view(text, 460), w).IsError());
        }
        return status;
    }

    int Pi()
    {
        char text[461] = {};
        const int len = 460, unit = kPiUnit;
        int status = 99;
        rd_whcs_fmt(text, &len, &unit, &status);
        return status;
    }

    std::string Console()
    {
        std::string text;
        std::rewind(m_console);
        for (int c; (c = std::fgetc(m_console)) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

    std::vector<std::string> Lines(const std::string& name)
    {
        xforc::CloseAll();
        std::vector<std::string> lines;
        std::ifstream in(m_folder + "/" + name);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }

    std::string m_folder;
    std::filesystem::path m_previous;
    std::FILE* m_console = nullptr;
};

using DwightsReader = ReaderFile;
using PiReader = ReaderFile;

Record Location(const char* key, const char* api)
{
    return Wds(key, "10").Put(11, api).Put(23, "00").Put(27, "NW").Put(29, "  12   5").Put(37, "   14")
        .Put(54, " 1320N    990W");
}

TEST_F(DwightsReader, AWellOfAllRecordTypes)
{
    Open({Wds("X0000000", "20").Put(27, "BEFORE THE FIRST LOCATION"), Location("W1000001", "170010012300"),
          Wds("W1000001", "18").Put(177, "30.08123492.665432").Put(198, "15").Put(201, "   1234567"),
          Wds("W1000001", "20").Put(27, "BAYOU STATE OIL").Put(73, "LAKE ARTHUR UNIT").Put(105, "1").Put(111, "LAKE ARTHUR")
              .Put(174, "1115011100").Put(215, "   12KBF"),
          Wds("W1000001", "21").Put(25, "19970102").Put(33, "GULF DRILLING").Put(81, "1125011200").Put(130, "11750")
              .Put(135, "19970611ACOIL  "),
          Wds("W1000001", "40").Put(12, " 1").Put(25, "FIRST REMARK"),
          Wds("W1000001", "40").Put(12, " 2").Put(25, "SECOND REMARK"),
          Wds("W1000001", "40").Put(12, " 3").Put(25, "THIRD REMARK")});
    WellRecord w;
    ASSERT_EQ(Dwights(w), 0);
    EXPECT_EQ(PiText(w.apinum.View()), "170010012300");
    EXPECT_EQ(PiText(w.surfscc.View()), "17001");
    EXPECT_EQ(std::string(w.surftr.View()), "  12 N   5 W");
    EXPECT_EQ(w.surfsurvn, 140);
    EXPECT_EQ(PiText(w.surfsurvc.View()), "u");
    EXPECT_EQ(w.surfnsoff, 1320);
    EXPECT_EQ(PiText(w.surfnstxt.View()), "N");
    EXPECT_EQ(w.bottewoff, 990);
    EXPECT_EQ(PiText(w.bottewtxt.View()), "W");
    EXPECT_NEAR(w.surflat, 30.081234, 1e-5);
    EXPECT_NEAR(w.surflong, -92.665432, 1e-5);
    EXPECT_EQ(w.bottlat, w.surflat);
    EXPECT_EQ(PiText(w.coname.View()), "BAYOU STATE OIL");
    EXPECT_EQ(PiText(w.leasename.View()), "LAKE ARTHUR UNIT");
    EXPECT_EQ(PiText(w.wellname.View()), "LAKE ARTHUR UNIT");
    EXPECT_EQ(w.pbmdepth, 11150);
    EXPECT_EQ(w.pbtvd, 11100);
    EXPECT_EQ(w.elev, 12);
    EXPECT_EQ(w.elevkb, 12);
    EXPECT_EQ(PiText(w.fldtype.View()), "F");
    EXPECT_EQ(w.spuddate, 19970102);
    EXPECT_EQ(w.mdepth, 11250);
    EXPECT_EQ(w.tvd, 11200);
    EXPECT_EQ(w.pmdepth, 11750);
    EXPECT_EQ(w.compdate, 19970611);
    EXPECT_EQ(PiText(w.borest.View()), "AC");
    EXPECT_EQ(PiText(w.type.View()), "oil");
    EXPECT_EQ(PiText(w.source.View()), "WDS");
    EXPECT_EQ(PiText(w.confl.View()), "Y");
    // Three remarks: the well key entry and one entry each.
    const xudbmgr::WellHistory& h = xudbmgr::wellhist;
    ASSERT_EQ(h.count, 4);
    const char* codes[] = {"01", "20", "20", "20"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PiText(h.entry[i].code.View()), codes[i]);
        EXPECT_EQ(std::string(h.entry[i].seq.View()), xforc::Concat({std::string(2, ' '), std::to_string(i + 1), " "}));
        EXPECT_EQ(PiText(h.entry[i].wellId.View()), "170010012300");
    }
    EXPECT_EQ(PiText(h.entry[0].text.View()), "W1000001");
    EXPECT_EQ(PiText(h.entry[3].text.View()), "THIRD REMARK");
    EXPECT_EQ(Dwights(w), -1);
    EXPECT_NE(Console().find(" Number of data processing errors detected =      0"), std::string::npos);
}

TEST_F(DwightsReader, CoordinatesFromEitherEndAndTheLocationListing)
{
    Open({Location("W1", "177194000100"), Location("W2", "177194000200"),
          Wds("W2", "28").Put(177, "28.98850089.638300").Put(201, "   2541000").Put(213, "    120100"),
          Location("W3", "177194000300"), Wds("W3", "18").Put(177, " 0.000000 0.000000").Put(198, "15")
                                              .Put(201, "   2540912").Put(213, "    120057")});
    WellRecord w;
    ASSERT_EQ(Dwights(w), 0); // the next key comes at once: no coordinates
    EXPECT_EQ(w.surflat, 0);
    ASSERT_EQ(Dwights(w), 0); // only the bottom hole: the surface takes it
    EXPECT_NEAR(w.surflat, 28.9885, 1e-5);
    EXPECT_NEAR(w.surflong, -89.6383, 1e-5);
    ASSERT_EQ(Dwights(w), 0);
    EXPECT_EQ(Dwights(w), -1);
    const std::vector<std::string> listing = Lines("dwight_loc.lis");
    ASSERT_EQ(listing.size(), 4u); // heading, rule, one well
    EXPECT_EQ(listing[3].substr(0, 12), "177194000300");
    EXPECT_NE(listing[3].find("2540912"), std::string::npos);
}

TEST_F(DwightsReader, FieldsThatDoNotReadGoToTheErrorListing)
{
    Open({Location("W1", "177194000100").Put(37, "  1X4"),
          Wds("W1", "18").Put(177, "28.A1234589.638300"),
          Wds("W1", "21").Put(25, "19970102").Put(81, "12O45"),
          Wds("W1", "40").Put(12, "XX").Put(25, "A LINE NUMBER THAT IS NONE")});
    WellRecord w;
    ASSERT_EQ(Dwights(w), 0);
    EXPECT_EQ(w.surfsurvn, 0);
    EXPECT_EQ(w.surflat, 0);
    EXPECT_EQ(w.spuddate, 19970102);
    EXPECT_EQ(w.mdepth, 0);
    EXPECT_EQ(xudbmgr::wellhist.count, 0); // no line number: no entry
    ASSERT_EQ(Dwights(w), -1);
    const std::vector<std::string> errors = Lines("dwight_error.lis");
    const std::vector<std::string> messages = {" *** ERROR reading Lat/Long locations ***",
                                               " *** ERROR reading record type 21 ***",
                                               " *** ERROR reading record type 40 ***"};
    for (const std::string& m : messages)
        EXPECT_NE(std::find(errors.begin(), errors.end(), m), errors.end()) << m;
    EXPECT_NE(Console().find(" Number of data processing errors detected ="), std::string::npos);
}

TEST_F(DwightsReader, AnEmptyFileEndsAtOnce)
{
    Open({});
    WellRecord w;
    EXPECT_EQ(Dwights(w), -1);
    EXPECT_NE(Console().find(" Number of data processing errors detected =      0"), std::string::npos);
}

Record PiHeader(const char* api)
{
    return Card("A").Put(2, api).Put(16, " 28.98582  89.64163").Put(53, "OIL   ").Put(59, "   95KB 9500")
        .Put(71, "19860927");
}

TEST_F(PiReader, AWellOfItsCards)
{
    Open({Card("L").Put(2, "A REMARK BEFORE THE HEADER"), PiHeader("17719400010000"),
          Card("BF").Put(3, " 6663FNL  6512FWL "),
          Card("BO").Put(3, "G01058").Put(12, "   7").Put(18, "A"),
          Card("BT").Put(3, "0312345 S  12").Put(30, "THE WELL NAME").Put(46, "   4567"),
          Card("C").Put(2, "CYPRESS POINT OIL").Put(25, "OCS G01058").Put(44, "A001").Put(54, "C100000"),
          Card("DA").Put(3, "28.98850 89.63830").Put(22, "WD7").Put(39, "RIG 1").Put(61, "   40"),
          Card("U2").Put(6, " 1000  998.50  2.50 48.57      20S      30W"),
          Card("BN"), Card("O").Put(3, "COMPLETED"), Card("END")});
    ASSERT_EQ(Pi(), 0);
    const WellRecord& w = xudbmgr::welldata;
    EXPECT_EQ(PiText(w.apinum.View()), "177194000100");
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[1], 28.98582, 1e-9);
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[0], -89.64163, 1e-9);
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[3], 28.98850, 1e-9);
    EXPECT_NEAR(xudbmgr::wellcomp.precise_coords[2], -89.63830, 1e-9);
    EXPECT_EQ(w.elevkb, 95);
    EXPECT_EQ(w.mdepth, 9500);
    EXPECT_EQ(w.compdate, 19860927);
    EXPECT_EQ(w.surfnsoff, 6663);
    EXPECT_EQ(PiText(w.surfewtxt.View()), "FWL");
    EXPECT_EQ(PiText(w.ocsnum.View()), "G01058");
    EXPECT_EQ(w.surfblk, 7);
    EXPECT_EQ(PiText(w.surfext.View()), "A");
    EXPECT_EQ(w.surfsurvn, 12);   // a BT section number as read
    EXPECT_EQ(w.surfabstn, 4567);
    EXPECT_EQ(PiText(w.surfsurvc.View()), "u");
    EXPECT_EQ(PiText(w.coname.View()), "CYPRESS POINT OIL");
    EXPECT_EQ(PiText(w.wellnum.View()), "A001");
    EXPECT_EQ(PiText(w.fldname.View()), "WD7");
    EXPECT_EQ(w.wdepth, 40);
    EXPECT_EQ(PiText(w.source.View()), "P97");
    ASSERT_EQ(xudbmgr::wellstations.count, 1);
    const xudbmgr::WellStation& s = xudbmgr::wellstations.station[0];
    EXPECT_EQ(s.md, 1000);
    EXPECT_FLOAT_EQ(s.tvd, 998.5f);
    EXPECT_FLOAT_EQ(s.nsOffset, -20);
    EXPECT_FLOAT_EQ(s.ewOffset, -30);
    EXPECT_NE(Console().find(" Northeast location records, fix the program."), std::string::npos);
    // Entries: the remark before the header, the header's "03", "02", "08",
    // the "O" card's "09" and the three operator entries.
    const xudbmgr::WellHistory& h = xudbmgr::wellhist;
    std::string codes;
    for (int i = 0; i < h.count; ++i)
        codes += PiText(h.entry[i].code.View()) + " ";
    EXPECT_EQ(codes, "06 03 02 08 09 01 01 01 ");
    EXPECT_EQ(Pi(), -1);
}

TEST_F(PiReader, HeadersDecideWhereAWellEnds)
{
    Open({PiHeader("17719400010000"), PiHeader("17719400010000").Put(66, "10000"), Card("BC").Put(3, "N 12E  5W    14"),
          PiHeader("17719400020000"), Card("L").Put(2, "LAST WELL WITHOUT END CARD")});
    ASSERT_EQ(Pi(), 0);
    EXPECT_EQ(xudbmgr::welldata.mdepth, 10000); // the second card's values replace the first's
    EXPECT_EQ(xudbmgr::welldata.surfsurvn, 140); // a BC section number times 10
    EXPECT_EQ(PiText(xudbmgr::welldata.surfsurvc.View()), "s");
    ASSERT_EQ(Pi(), 0);
    EXPECT_EQ(PiText(xudbmgr::welldata.apinum.View()), "177194000200");
    EXPECT_EQ(Pi(), -1);
}

TEST_F(PiReader, CardsOfAHeaderThatIsNoPiCardBelongToNoWell)
{
    Record bad = PiHeader("17719400020000");
    bad.Put(40, "\x07");
    Open({PiHeader("17719400010000"), Card("END"), Card("L").Put(2, "A REMARK OF THE BAD HEADER"), bad,
          Card("BO").Put(3, "G01058").Put(12, "  99"), Card("BT").Put(11, "S 1Z"), PiHeader("17719400030000"),
          Card("END")});
    ASSERT_EQ(Pi(), 0);
    EXPECT_EQ(PiText(xudbmgr::welldata.apinum.View()), "177194000100");
    ASSERT_EQ(Pi(), 0);
    EXPECT_EQ(PiText(xudbmgr::welldata.apinum.View()), "177194000300");
    EXPECT_EQ(xudbmgr::welldata.surfblk, 0);
    const xudbmgr::readers::ReaderNotes& notes = xudbmgr::readers::LastReaderNotes();
    ASSERT_EQ(notes.rejected.size(), 1u);
    EXPECT_EQ(notes.rejected[0].reason, "control byte   7 in column  40");
    EXPECT_TRUE(notes.fieldErrors.empty()); // the bad section number was not this well's
    std::string codes;
    for (int i = 0; i < xudbmgr::wellhist.count; ++i)
        codes += PiText(xudbmgr::wellhist.entry[i].code.View()) + " ";
    EXPECT_EQ(codes, "03 ");
    EXPECT_EQ(Pi(), -1);
}

TEST_F(PiReader, EntriesPastTwoHundredReplaceTheLast)
{
    std::vector<Record> cards{PiHeader("17719400010000")};
    for (int i = 1; i <= 250; ++i)
        cards.push_back(Card("L").Put(2, "REMARK " + std::to_string(i)));
    cards.push_back(Card("END"));
    Open(cards);
    ASSERT_EQ(Pi(), 0);
    const xudbmgr::WellHistory& h = xudbmgr::wellhist;
    ASSERT_EQ(h.count, 200);
    EXPECT_EQ(PiText(h.entry[199].text.View()), "REMARK 250");
    EXPECT_EQ(PiText(h.entry[198].text.View()), "REMARK 198");
    EXPECT_EQ(std::string(h.entry[199].seq.View()), "250 ");
}

TEST_F(PiReader, TwelveDigitApiOption)
{
    xudbmgr::readers::truncateApi = 1;
    Open({PiHeader("17719400010001"), PiHeader("17719400010002"), Card("END")});
    ASSERT_EQ(Pi(), 0); // compared over 12 characters: one well
    EXPECT_EQ(PiText(xudbmgr::welldata.apinum.View()), "177194000100");
    EXPECT_EQ(Pi(), -1);
}

} // namespace
