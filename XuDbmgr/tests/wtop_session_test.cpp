// The tops menu and the tops load on a scripted console: the sample tops
// files (written for demo database wells) loaded into a fresh dataset, the
// rows compared with the files' fields, the existing-well options, the
// drop of the tables, a second load in one run, and loads that fail.
#include "xudbmgr_fixture.h"

#include "vendorsamples.h"

#include <fstream>
#include <sstream>

namespace xutest {

namespace {

// The tops menu's entries.
enum Entry { kPaleo = 1, kEds = 2, kMmsPaleo = 3 };

enum class Tables { Create, Append, DropAndCreate };

struct TopsLoad
{
    Entry entry = kPaleo;
    std::string file;
    Tables tables = Tables::Create;
    int option = 0; // the existing-well option, when it is asked
    bool api14 = false;
};

std::vector<std::string> Split(const std::string& line, char sep)
{
    std::vector<std::string> out;
    std::stringstream s(line);
    for (std::string f; std::getline(s, f, sep);)
        out.push_back(f);
    return out;
}

template <class Base>
class TopsSessionOn : public Base
{
protected:
    // The answers of one load from the tops menu into dataset TOPT.
    static void Answers(std::vector<std::string>& a, const TopsLoad& l)
    {
        a.push_back(l.entry == kPaleo ? "" : std::to_string(l.entry));
        a.push_back("TOPT");
        a.push_back(l.api14 ? "y" : "");
        a.push_back(""); // continue
        switch (l.tables) {
        case Tables::Create:
            a.push_back(""); // create (the tops dialogue asks no access mode or tablespaces)
            break;
        case Tables::Append:
            a.push_back("");
            break;
        case Tables::DropAndCreate:
            a.insert(a.end(), {"n", "y", ""});
            break;
        }
        a.push_back(l.file);
        if (l.option != 0)
            a.push_back(std::to_string(l.option));
        if (l.entry != kMmsPaleo)
            a.insert(a.end(), {"", "", "", ""}); // depth unit, quality, company, geologist
    }

    Session Load(const std::vector<TopsLoad>& loads)
    {
        std::vector<std::string> a = this->Logon();
        a.push_back("3");
        for (std::size_t i = 0; i < loads.size(); ++i) {
            Answers(a, loads[i]);
            a.push_back(i + 1 < loads.size() ? "" : "n"); // back to the tops menu, or the end
        }
        return this->Run(a);
    }

    Rows Control() { return this->Query("select refnum, well_id from TOPT_WTOP_CNTL order by refnum"); }

    // An MMS paleo file whose texts are Windows-1252 filling their fields
    // (the source, geologist and company of the first well, the description
    // of its first top), one of them with a byte the code page leaves
    // undefined: every well loads, each text with the characters its field
    // holds (a column counts them as the file's code page does), and the
    // undefined byte is stored as the C1 control of its number and said
    // with its well and line.
    void Windows1252TextsFillingTheirFields()
    {
        std::vector<std::string> lines = FileLines(DataFile("tops_mms_paleo.dat"));
        ASSERT_GT(lines.size(), 3u);
        const auto put = [&](std::size_t line, std::size_t column, std::size_t width, const std::string& text) {
            std::string& l = lines[line];
            l.resize(std::max(l.size(), column - 1 + width), ' ');
            l.replace(column - 1, width, text + std::string(width - text.size(), ' '));
        };
        ASSERT_EQ(lines[1].rfind("H177194000100", 0), 0u) << lines[1];
        put(1, 55, 35, "G\xC9OLOGIE \xC9TAT DU GOLFE");
        put(1, 90, 37, "J. ARC\xC9NEAUX");
        put(1, 127, 20, "LAB. G\xC9OLOGIQUE \xC9T\xC9S");
        ASSERT_EQ(lines[2].rfind("P17719400010010", 0), 0u) << lines[2];
        put(2, 33, 76, "PLEISTOCENE TRIMOSIN\xC9 \x8D");
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        const std::string file = this->m_folder + "/paleo_1252.dat";
        std::ofstream(file, std::ios::binary) << text;

        const Session s = Load({{kMmsPaleo, file}});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_FALSE(Contains(s.output, "ORA-")) << s.output;
        EXPECT_TRUE(Contains(s.output, " Total number of wells entered  --->      4")) << s.output;
        EXPECT_EQ(this->Query("select distinct d.top_source, d.geologist, d.company_source from TOPT_WTOP_CNTL c, "
                              "TOPT_WTOP_DATA d where d.refnum = c.refnum and c.well_id = '177194000100'"),
                  (Rows{{"G\u00C9OLOGIE \u00C9", "J. ARC\u00C9NEA", "LAB. G\u00C9OLOGIQUE \u00C9T\u00C9S"}}));
        EXPECT_EQ(this->Query("select d.name, d.comm from TOPT_WTOP_CNTL c, TOPT_WTOP_DATA d where d.refnum = "
                              "c.refnum and c.well_id = '177194000100' and d.code = 10"),
                  (Rows{{"trimosin\u00C9 \u008D", "pleistocene"}}));
        EXPECT_EQ(Occurrences(s.output, " *** Well 177194000100, line 3 of the file: byte 141 in its top name is no "
                                        "character of Windows-1252: stored as the control character U+008D ***\n"),
                  1)
            << s.output;
        EXPECT_EQ(Occurrences(s.output, "Windows-1252"), 1) << s.output;
        EXPECT_EQ(this->Value("select count(*) from TOPT_WTOP_DATA"), std::to_string(lines.size() - 1 - 4));
    }
};

using TopsSession = TopsSessionOn<DemoDatabase>;
using ServerTopsSession = TopsSessionOn<ServerDemoDatabase>;

TEST_F(TopsSession, PaleoTopsLoadAsTheFileGivesThem)
{
    const std::string file = DataFile("tops_paleo.csv");
    const Session s = Load({{kPaleo, file}});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Total number of wells entered  --->      4"));
    for (const char* index : {"topt_wtop_data_idx", "topt_wtop_calcval_idx", "topt_wtop_pay_idx"}) {
        EXPECT_TRUE(Contains(s.output, std::string("INDEX : ") + index + " Created.")) << index;
        EXPECT_EQ(Value(std::string("select count(*) from user_indexes where index_name = upper('") + index + "')"),
                  "1");
    }
    const std::string today = Value("select to_char(sysdate,'yyyymmdd') from dual");
    const Rows control = Query("select refnum, well_id, file_id, to_char(entry_date,'yyyymmdd'), "
                               "to_char(revision_date,'yyyymmdd'), length(last_rev_by), depth_unit, act from "
                               "TOPT_WTOP_CNTL order by refnum");
    ASSERT_EQ(control.size(), 4u);
    EXPECT_EQ(control[0], (Row{"1", "177194000100", "PD0001000", today, today, "10", "F", "A"}));
    // The file's records against the stored tops, field by field.
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : FileLines(file))
        if (line.rfind("API", 0) != 0)
            records.push_back(Split(line, ','));
    const Rows tops = Query("select c.well_id, d.top_mdepth, d.code, d.ecozone, d.comm, d.name, d.type, "
                            "d.pick_quality, d.company_source, d.geologist, nvl(d.top_source,'<null>'), d.top_tvd "
                            "from TOPT_WTOP_CNTL c, TOPT_WTOP_DATA d where d.refnum = c.refnum order by c.refnum, "
                            "d.top_mdepth");
    ASSERT_EQ(tops.size(), records.size());
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const std::vector<std::string>& f = records[i];
        EXPECT_EQ(tops[i], (Row{f[0], f[2], f[3], f[4], f[5], f[6], "PAL", "A", "top", "top", kNull, "0"}))
            << "record " << i;
    }
}

TEST_F(TopsSession, FourteenDigitApiNumbersEndInZeros)
{
    const Session s = Load({{kEds, DataFile("tops_eds.csv"), Tables::Create, 0, true}});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const Rows control = Control();
    ASSERT_EQ(control.size(), 4u);
    EXPECT_EQ(control[0][1], "17719400010000");
    // An EDS fault is a top named by its order with its throw.
    EXPECT_EQ(Query("select name, type, fault_throw, top_mdepth from TOPT_WTOP_DATA where type = 'FLT' order by "
                    "refnum"),
              (Rows{{"FAULT1", "FLT", "160", "8176"}, {"FAULT1", "FLT", "180", "5115"}}));
    EXPECT_EQ(Value("select count(*) from TOPT_WTOP_DATA where type = 'PAL'"), "20");
}

TEST_F(TopsSession, MmsPaleoTopsTakeTheirHeaderValues)
{
    const Session s = Load({{kMmsPaleo, DataFile("tops_mms_paleo_odd.dat")}});
    // A header directly followed by another one is a well of no tops: not
    // loaded, named with its line, and the load fails.
    EXPECT_EQ(s.exitCode, 1) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The well 177194000100 of line 8 was not loaded: it has no tops ***\n"))
        << s.output;
    // The all-zero API number is skipped with its tops, but uses a refnum,
    // as the well of no tops does.
    EXPECT_EQ(Query("select refnum, well_id, file_id, to_char(entry_date,'yyyymmdd'), "
                    "nvl(to_char(revision_date,'yyyymmdd'),'<null>'), depth_unit from TOPT_WTOP_CNTL order by refnum"),
              (Rows{{"1", "177054000200", "PD0001003", "19970611", "19980318", "F"},
                    {"3", "177054000100", "REPEATED1", "19970611", kNull, "F"}}));
    EXPECT_TRUE(Contains(s.output, " Total number of wells entered  --->      2"));
    EXPECT_EQ(Query("select name, comm, top_source, geologist, company_source, pick_quality, ecozone, code, "
                    "top_mdepth, top_tvd from TOPT_WTOP_DATA where refnum = 1 and code = 14"),
              (Rows{{"discorbis b", "lower miocene", "DIZI REP", "J. ARCENEA", "GULF PALEO LAB", "A", "INNER", "14",
                     "7812", "7688"}}));
    EXPECT_EQ(Value("select count(*) from TOPT_WTOP_DATA where refnum = 2"), "0");
}

TEST_F(TopsSession, Windows1252TextsFillingTheirFieldsLoadWhole)
{
    Windows1252TextsFillingTheirFields();
}

TEST_F(ServerTopsSession, Windows1252TextsFillingTheirFieldsLoadWhole)
{
    Windows1252TextsFillingTheirFields();
}

// Loads of the same file after a first one, under each existing-well
// option, in one table of cases run in order on the same dataset.
TEST_F(TopsSession, ExistingWellOptions)
{
    const std::string file = DataFile("tops_paleo.csv");
    ASSERT_EQ(Load({{kPaleo, file}}).exitCode, 0);
    const Rows control = Control();
    struct Case
    {
        int option;
        long tops;     // rows after the load
        int deleted;   // tops named by each DELETE line, 0 for none
    };
    const Case cases[] = {{1, 20, 0}, {3, 40, 0}, {4, 60, 0}, {2, 20, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        const Session s = Load({{kPaleo, file, Tables::Append, c.option}});
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, "  # of records / max refnum in wtop_cntl table  =       4      4"));
        EXPECT_EQ(Count("TOPT_WTOP_DATA"), c.tops);
        // Wells keep their refnums and control rows.
        EXPECT_EQ(Control(), control);
        if (c.deleted != 0) {
            EXPECT_EQ(Occurrences(s.output, " . . . DELETE     15 OLD Tops for API: "), 4) << s.output;
            EXPECT_TRUE(Contains(s.output, " . . . DELETE     15 OLD Tops for API: 177194000100"));
        } else {
            EXPECT_FALSE(Contains(s.output, " . . . DELETE"));
        }
        EXPECT_TRUE(Contains(s.output, c.option == 1 ? " Total number of wells entered  --->      0"
                                                     : " Total number of wells entered  --->      4"));
    }
}

TEST_F(TopsSession, DroppedTablesAreCreatedAgain)
{
    ASSERT_EQ(Load({{kPaleo, DataFile("tops_paleo.csv")}}).exitCode, 0);
    const Session s = Load({{kEds, DataFile("tops_eds.csv"), Tables::DropAndCreate}});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    const std::string dropped = "  Table topt_wtop_calcval dropped\n  Table topt_wtop_pay dropped\n"
                                "  Table topt_wtop_data dropped\n  Table topt_wtop_cntl dropped\n"
                                "  # of records / max refnum in wtop_cntl table  =       0      0";
    EXPECT_TRUE(Contains(s.output, dropped)) << s.output;
    EXPECT_EQ(Control().size(), 4u);
    EXPECT_EQ(Control()[0][0], "1");
    EXPECT_EQ(Value("select count(*) from TOPT_WTOP_DATA where type = 'PAL'"), "20");
}

// The first load ends the database connection; the next one of the same
// run logs on again.
TEST_F(TopsSession, ASecondLoadInOneRun)
{
    const Session s = Load({{kPaleo, DataFile("tops_paleo.csv")},
                            {kMmsPaleo, DataFile("tops_mms_paleo.dat"), Tables::Append, 3}});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_FALSE(Contains(s.output, " Error in querying a table "));
    EXPECT_EQ(Count("TOPT_WTOP_CNTL"), 4);
    EXPECT_EQ(Count("TOPT_WTOP_DATA"), 40);
}

TEST_F(TopsSession, ASummaryLineForEveryFiftiethWell)
{
    const std::vector<vendorsamples::TopsWell> wells =
        vendorsamples::SyntheticTops(vendorsamples::SyntheticWells(120), 120);
    std::vector<std::string> lines = {vendorsamples::PaleoHeaderLine()};
    for (const vendorsamples::TopsWell& w : wells)
        for (const std::string& l : vendorsamples::PaleoRecords(w))
            lines.push_back(l);
    const std::string file = m_folder + "/many.csv";
    std::string error;
    ASSERT_TRUE(vendorsamples::WriteLines(file, lines, error)) << error;
    const Session s = Load({{kPaleo, file}});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, "  ENTERED    5 tops for Well_id ---> "), 2);
    EXPECT_TRUE(Contains(s.output, "       50  ENTERED    5 tops for Well_id ---> " + wells[49].api));
    EXPECT_TRUE(Contains(s.output, "      100  ENTERED    5 tops for Well_id ---> " + wells[99].api));
    EXPECT_TRUE(Contains(s.output, " Total number of wells entered  --->    120"));
}

TEST_F(TopsSession, TooManyCommasEndTheProgram)
{
    const Session s = Load({{kEds, DataFile("tops_eds_commas.csv")}});
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " -- Too many comma in well : \"177054000100\",,,,")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** Committed before the failure:      1 wells; the rest of the file was not "
                                   "read ***"));
    EXPECT_TRUE(Contains(s.output, "[Stop]"));
    EXPECT_EQ(Control(), (Rows{{"1", "177054000100"}}));
    const std::vector<std::string> log = FileLines(m_folder + "/ldtop.log");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind(" -- Too many comma in well : ", 0), 0u);
}

// A well whose top rows cannot be written: its deletes are undone, the
// wells before it stay, and the program ends with a failure.
TEST_F(TopsSession, AFailedWellIsLeftAsItWas)
{
    const std::string file = DataFile("tops_paleo.csv");
    ASSERT_EQ(Load({{kPaleo, file}}).exitCode, 0);
    Sqlite("tambrin.db", "CREATE TRIGGER xu_test_tops BEFORE INSERT ON TOPT_WTOP_DATA WHEN new.refnum = 3 BEGIN "
                         "SELECT RAISE(ABORT, 'no room left'); END");
    const Rows before = Query("select refnum, name from TOPT_WTOP_DATA where refnum = 3 order by name");
    std::vector<std::string> a = Logon();
    a.push_back("3");
    Answers(a, {kPaleo, file, Tables::Append, 2});
    a.push_back("");  // continue after the failure
    a.push_back("n"); // the end
    const Session s = Run(a);
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " Error during execution of load tops.")) << s.output;
    EXPECT_TRUE(Contains(s.output, "no room left"));
    EXPECT_TRUE(Contains(s.output, " *** Committed before the failure:      2 wells; the well 177074000100 was "
                                   "not loaded ***"));
    EXPECT_EQ(Query("select refnum, name from TOPT_WTOP_DATA where refnum = 3 order by name"), before);
    EXPECT_EQ(Count("TOPT_WTOP_DATA"), 20);
}

TEST_F(TopsSession, TheMenuAndItsQuestions)
{
    std::vector<std::string> a = Logon();
    for (const char* s : {"3", "0", "x", "", "", "", "", "", "", "nofile.csv", "xxit", "n"})
        a.push_back(s);
    const Session s = Run(a);
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_EQ(Occurrences(s.output, " --- INVALID Option, valid options are between 1 and 3 ---"), 2);
    EXPECT_TRUE(Contains(s.output, " Enter your Option : [ 1 ] "));
    EXPECT_TRUE(Contains(s.output, "      *** Unable to Locate ASCII File ***\n"
                                   " Please Re-enter the Filename or \"XX\" to EXIT."));
    // An empty dataset answer takes SCOUTCHECK; its tables were created.
    EXPECT_EQ(Count("SCOUTCHECK_WTOP_CNTL"), 0);
    EXPECT_EQ(Count("SCOUTCHECK_WTOP_DATA"), 0);

    std::vector<std::string> b = Logon();
    for (const char* x : {"3", "4"})
        b.push_back(x);
    const Session t = Run(b);
    EXPECT_EQ(t.exitCode, 0);
    EXPECT_TRUE(Contains(t.output, " 4. EXIT\n"));
    EXPECT_TRUE(Contains(t.output, "[Stop]"));
}

} // namespace

} // namespace xutest
