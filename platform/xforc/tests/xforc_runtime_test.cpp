// Units beyond what the case table compares with gfortran: the standard
// units, the stop, the error numbers the loaders test, Windows-style names,
// Windows line ends, and the places where this run time chooses the sound
// answer over a gfortran peculiarity.
#include "xforc.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using xforc::Char;
using xforc::IoStatus;
using xforc::OpenSpec;
using xforc::Runtime;

namespace {

class XforcRuntime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "xforc_rt_XXXXXX").string();
        m_dir = ::mkdtemp(tmpl.data());
        m_in = std::tmpfile();
        m_out = std::tmpfile();
        m_err = std::tmpfile();
        m_rt = std::make_unique<Runtime>(m_in, m_out, m_err);
    }
    void TearDown() override
    {
        m_rt.reset();
        std::fclose(m_in);
        std::fclose(m_out);
        std::fclose(m_err);
        fs::remove_all(m_dir);
    }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    static std::string Contents(FILE* f)
    {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;)
            s.push_back(static_cast<char>(c));
        return s;
    }
    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    IoStatus Open(int unit, const std::string& file, const char* status = "UNKNOWN")
    {
        OpenSpec spec;
        spec.file = file;
        spec.status = status;
        return m_rt->Open(unit, spec);
    }

    fs::path m_dir;
    FILE* m_in = nullptr;
    FILE* m_out = nullptr;
    FILE* m_err = nullptr;
    std::unique_ptr<Runtime> m_rt;
};

} // namespace

TEST_F(XforcRuntime, StandardUnitsNeedNoOpen)
{
    std::fputs("  42 abc\nsecond\n", m_in);
    std::rewind(m_in);
    int n = 0;
    Char<3> t;
    ASSERT_TRUE(m_rt->Read(xforc::kStar, "(i4,1x,a3)", n, t).IsOk());
    EXPECT_EQ(n, 42);
    EXPECT_EQ(t.View(), "abc");
    Char<6> line;
    ASSERT_TRUE(m_rt->Read(5, "(a)", line).IsOk());
    EXPECT_EQ(line.View(), "second");
    EXPECT_TRUE(m_rt->Read(5, "(a)", line).IsEnd());

    ASSERT_TRUE(m_rt->Write(xforc::kStar, "(1x,a,i3)", "n =", 7).IsOk());
    ASSERT_TRUE(m_rt->Write(6, "(a)", "six").IsOk());
    ASSERT_TRUE(m_rt->Write(xforc::kMessageUnit, "(' *** ERROR reading input file *** ERR =',i5)", 5).IsOk());
    EXPECT_EQ(Contents(m_out), " n =  7\nsix\n");
    EXPECT_EQ(Contents(m_err), " *** ERROR reading input file *** ERR =    5\n");
    // Standard input cannot be written, nor standard output read or moved.
    EXPECT_EQ(m_rt->Write(5, "(a)", "x").code, xforc::kIoWrongAction);
    EXPECT_EQ(m_rt->Read(6, "(a)", line).code, xforc::kIoWrongAction);
    EXPECT_TRUE(m_rt->Backspace(5).IsError());
}

TEST_F(XforcRuntime, StopClosesUnitsAndWritesStop)
{
    ASSERT_TRUE(Open(40, Path("log.txt")).IsOk());
    ASSERT_TRUE(m_rt->Write(40, "(a)", "last line").IsOk());
    try {
        m_rt->Stop();
        FAIL() << "Stop returned";
    } catch (const xforc::StopRequest& stop) {
        EXPECT_EQ(stop.ExitCode(), 0);
    }
    EXPECT_EQ(Contents(m_out), "[Stop]\n");
    EXPECT_FALSE(m_rt->InquireUnit(40).opened);
    EXPECT_EQ(Contents(Path("log.txt")), "last line\n");
}

TEST_F(XforcRuntime, RunMainTurnsStopIntoTheExitCode)
{
    // RunMain works on the process-wide run time.
    const std::string log = Path("main.log");
    const int code = xforc::RunMain([&] {
        ASSERT_TRUE(xforc::Open(41, log).IsOk());
        xforc::Write(41, "(a)", "before stop");
        xforc::Stop();
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(xforc::InquireUnit(41).opened);
    EXPECT_EQ(Contents(log), "before stop\n");

    EXPECT_EQ(xforc::RunMain([&] { xforc::Open(42, Path("other.log")); }), 0);
    EXPECT_FALSE(xforc::InquireUnit(42).opened); // closed at the normal end as well
}

TEST_F(XforcRuntime, RunMainClosesTheUnitsBeforeAnotherExceptionGoesOn)
{
    // the program's guard says it; what the units hold is in the files
    const std::string log = Path("ended.log");
    EXPECT_THROW(xforc::RunMain([&] {
        ASSERT_TRUE(xforc::Open(43, log).IsOk());
        xforc::Write(43, "(a)", "before the error");
        throw std::runtime_error("a reader's fault");
    }),
                 std::runtime_error);
    EXPECT_FALSE(xforc::InquireUnit(43).opened);
    EXPECT_EQ(Contents(log), "before the error\n");
}

TEST_F(XforcRuntime, OpenStatusErrorsHaveTheirNumbers)
{
    EXPECT_EQ(Open(40, Path("missing.dat"), "OLD").code, xforc::kIoFileNotFound);
    EXPECT_EQ(xforc::kIoFileNotFound, 118); // the number the file opener tests
    EXPECT_TRUE(m_rt->UnitStatus(40).IsError());
    EXPECT_EQ(m_rt->UnitStatus(40).code, 118);
    Put(Path("there.dat"), "x\n");
    EXPECT_EQ(Open(40, Path("there.dat"), "NEW").code, xforc::kIoFileExists);
    EXPECT_EQ(Open(40, Path("there.dat"), "SOMETIMES").code, xforc::kIoBadSpecifier);
    const IoStatus folder = Open(40, m_dir.string(), "OLD");
    EXPECT_EQ(folder.code, xforc::kIoSystem);
    EXPECT_EQ(xforc::OpenFailureText("wells", folder), "wells is a folder, not a file");
    EXPECT_EQ(Open(-3, Path("there.dat")).code, xforc::kIoBadUnit);

    OpenSpec direct;
    direct.file = Path("d.dat");
    direct.access = "DIRECT";
    EXPECT_EQ(m_rt->Open(40, direct).code, xforc::kIoBadSpecifier); // no record length
    OpenSpec scratchNamed;
    scratchNamed.file = Path("s.dat");
    scratchNamed.status = "SCRATCH";
    EXPECT_EQ(m_rt->Open(40, scratchNamed).code, xforc::kIoBadSpecifier);
    EXPECT_EQ(m_rt->Open(40, OpenSpec()).code, xforc::kIoBadSpecifier); // no file name
}

TEST_F(XforcRuntime, FileOpenOnTwoUnitsIsRefused)
{
    // gfortran allows this; two units writing one file corrupt it.
    ASSERT_TRUE(Open(40, Path("one.dat")).IsOk());
    EXPECT_EQ(Open(41, Path("one.dat")).code, xforc::kIoFileOpenElsewhere);
    EXPECT_EQ(Open(41, m_dir.string() + "/./one.dat").code, xforc::kIoFileOpenElsewhere);
    // Reopening on the same unit keeps the connection and its position.
    ASSERT_TRUE(m_rt->Write(40, "(a)", "kept").IsOk());
    EXPECT_TRUE(Open(40, Path("one.dat"), "OLD").IsOk());
    ASSERT_TRUE(m_rt->Write(40, "(a)", "too").IsOk());
    EXPECT_EQ(Contents(Path("one.dat")), "kept\ntoo\n");
    // Opening another file on the unit closes the first.
    ASSERT_TRUE(Open(40, Path("two.dat")).IsOk());
    EXPECT_TRUE(Open(41, Path("one.dat")).IsOk());
}

TEST_F(XforcRuntime, UnconnectedUnitsReportIt)
{
    Char<4> t;
    EXPECT_EQ(m_rt->Read(77, "(a)", t).code, xforc::kIoNotConnected);
    std::string line;
    EXPECT_EQ(m_rt->ReadRecord(77, line).code, xforc::kIoNotConnected);
    EXPECT_EQ(m_rt->UnitStatus(77).code, xforc::kIoNotConnected);
    EXPECT_EQ(m_rt->Write(77, "(a)", "x").code, xforc::kIoNotConnected);
    EXPECT_EQ(m_rt->Backspace(77).code, xforc::kIoNotConnected);
    EXPECT_EQ(m_rt->Rewind(77).code, xforc::kIoNotConnected);
    EXPECT_TRUE(m_rt->Close(77).IsOk());
    EXPECT_FALSE(fs::exists(m_dir / "fort.77"));
    const xforc::Inquiry q = m_rt->InquireUnit(77);
    EXPECT_TRUE(q.exists);
    EXPECT_FALSE(q.opened);
}

TEST_F(XforcRuntime, WindowsNamesAndLineEndsAreRead)
{
    fs::create_directories(m_dir / "Template");
    Put((m_dir / "Template" / "Con_Dos.asc").string(), "1000 1.5\r\n2000 2.5\r\nlast");
    const std::string windowsName = m_dir.string() + "\\template\\CON_DOS.ASC   ";
    const xforc::Inquiry before = m_rt->InquireFile(windowsName);
    EXPECT_TRUE(before.exists);
    EXPECT_FALSE(before.opened);
    ASSERT_TRUE(Open(40, windowsName, "OLD").IsOk());
    const xforc::Inquiry q = m_rt->InquireFile((m_dir / "Template" / "Con_Dos.asc").string());
    EXPECT_TRUE(q.opened);
    EXPECT_EQ(q.number, 40);
    EXPECT_EQ(q.fullName, (m_dir / "Template" / "Con_Dos.asc").string());
    EXPECT_EQ(m_rt->InquireUnit(40).name, m_dir.string() + "\\template\\CON_DOS.ASC");

    Char<12> rec;
    ASSERT_TRUE(m_rt->Read(40, "(a)", rec).IsOk());
    EXPECT_EQ(rec.View(), "1000 1.5    "); // the carriage return is not data
    int key = 0;
    double v = 0;
    ASSERT_TRUE(m_rt->Read(40, "*", key, v).IsOk());
    EXPECT_EQ(key, 2000);
    EXPECT_EQ(v, 2.5);
    ASSERT_TRUE(m_rt->Read(40, "(a)", rec).IsOk()); // a last line without a line end
    EXPECT_EQ(rec.Trimmed(), "last");
    EXPECT_TRUE(m_rt->Read(40, "(a)", rec).IsEnd());
}

TEST_F(XforcRuntime, EndOfFileStaysTheEnd)
{
    Put(Path("short.dat"), "one\n");
    ASSERT_TRUE(Open(40, Path("short.dat"), "OLD").IsOk());
    Char<5> rec("?????");
    ASSERT_TRUE(m_rt->Read(40, "(a)", rec).IsOk());
    rec = "?????";
    const IoStatus end = m_rt->Read(40, "(a)", rec);
    EXPECT_TRUE(end.IsEnd());
    EXPECT_FALSE(end.IsError());
    EXPECT_EQ(end.code, xforc::kIoEnd);
    EXPECT_EQ(rec.View(), "?????"); // the record of a read at the end is not used
    // gfortran calls a second read after the end an error; the loaders'
    // readers only need to see the end again.
    EXPECT_TRUE(m_rt->Read(40, "(a)", rec).IsEnd());
    EXPECT_TRUE(m_rt->UnitStatus(40).IsEnd());
    // Backspace after the end: the next read meets the end again, the one
    // after another backspace the last record.
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    EXPECT_TRUE(m_rt->Read(40, "(a)", rec).IsEnd());
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Read(40, "(a)", rec).IsOk());
    EXPECT_EQ(rec.View(), "one  ");
    // Backspace at the start of the file does nothing.
    ASSERT_TRUE(m_rt->Rewind(40).IsOk());
    EXPECT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Read(40, "(a)", rec).IsOk());
    EXPECT_EQ(rec.View(), "one  ");
}

// A backspace right after a read hands the same line to the next read
// from memory; every other step then starts where the file really stands.
TEST_F(XforcRuntime, BackspaceAfterAReadThenAnyStep)
{
    const struct
    {
        const char* steps;    // r read, R record read, b backspace, w write "new", z rewind
        const char* reads;    // what the reads gave, "|" after each, "<end>" at the end
        const char* contents; // the file afterwards
    } cases[] = {
        {"rrbr", "one|two|two|", "one\ntwo\r\nthree\n"},
        {"rrbbr", "one|two|one|", "one\ntwo\r\nthree\n"},
        {"rrbrbbr", "one|two|two|one|", "one\ntwo\r\nthree\n"},
        {"rrrbrr", "one|two|three|three|<end>|", "one\ntwo\r\nthree\n"},
        {"rrbw", "one|two|", "one\nnew\n"},
        {"rbbw", "one|", "new\n"},
        {"rrbzr", "one|two|one|", "one\ntwo\r\nthree\n"},
        {"rrbrw", "one|two|two|", "one\ntwo\r\nnew\n"},
        {"RRbR", "one|two|two|", "one\ntwo\r\nthree\n"},
        {"rRbbR", "one|two|one|", "one\ntwo\r\nthree\n"},
        {"RRRbrR", "one|two|three|three|<end>|", "one\ntwo\r\nthree\n"},
        {"RRbw", "one|two|", "one\nnew\n"},
    };
    for (const auto& c : cases) {
        Put(Path("lines.dat"), "one\ntwo\r\nthree\n");
        ASSERT_TRUE(Open(40, Path("lines.dat"), "OLD").IsOk());
        std::string reads;
        for (const char* step = c.steps; *step; ++step) {
            Char<8> rec;
            switch (*step) {
            case 'r': {
                const IoStatus st = m_rt->Read(40, "(a)", rec);
                reads += st.IsEnd() ? std::string("<end>") : std::string(rec.Trimmed());
                reads += '|';
                break;
            }
            case 'R': {
                std::string line = "kept";
                const IoStatus st = m_rt->ReadRecord(40, line);
                reads += st.IsEnd() ? std::string("<end>") : line;
                reads += '|';
                if (st.IsEnd()) {
                    EXPECT_EQ(line, "kept") << c.steps;
                }
                break;
            }
            case 'b': ASSERT_TRUE(m_rt->Backspace(40).IsOk()) << c.steps; break;
            case 'w': ASSERT_TRUE(m_rt->Write(40, "(a)", "new").IsOk()) << c.steps; break;
            case 'z': ASSERT_TRUE(m_rt->Rewind(40).IsOk()) << c.steps; break;
            }
        }
        ASSERT_TRUE(m_rt->Close(40).IsOk());
        EXPECT_EQ(reads, c.reads) << c.steps;
        EXPECT_EQ(Contents(Path("lines.dat")), c.contents) << c.steps;
    }
}

// A byte-order mark before the first line is no part of it, whichever way
// the line is read, also again after a backspace or a rewind; one further
// on is data.
TEST_F(XforcRuntime, AByteOrderMarkAtTheStartIsPassedOver)
{
    const std::string bom = "\xEF\xBB\xBF";
    Put(Path("bom.dat"), bom + "1 first\r\n" + bom + "second\n");
    ASSERT_TRUE(Open(40, Path("bom.dat"), "OLD").IsOk());
    std::string line;
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "1 first");
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "1 first");
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, bom + "second");
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    int n = 0;
    Char<5> word;
    ASSERT_TRUE(m_rt->Read(40, "*", n).IsOk());
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(m_rt->Rewind(40).IsOk());
    ASSERT_TRUE(m_rt->Read(40, "(2x,a)", word).IsOk());
    EXPECT_EQ(word.View(), "first");
}

// What the unit knows of the end of a file another program may still be
// writing: that a read met it, whether the last line was ended, and how
// much the file grew since.
TEST_F(XforcRuntime, TheEndOfAFileThatGrowsWhileItIsRead)
{
    Put(Path("growing.dat"), "one\ntw");
    ASSERT_TRUE(Open(40, Path("growing.dat"), "OLD").IsOk());
    std::string line;
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    xforc::Inquiry q = m_rt->InquireUnit(40);
    EXPECT_FALSE(q.endMet);
    EXPECT_FALSE(m_rt->UnitEndMet(40));
    EXPECT_FALSE(q.lastLineUnterminated);
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "tw");
    EXPECT_TRUE(m_rt->ReadRecord(40, line).IsEnd());
    q = m_rt->InquireUnit(40);
    EXPECT_TRUE(q.endMet);
    EXPECT_TRUE(m_rt->UnitEndMet(40));
    EXPECT_FALSE(m_rt->UnitEndMet(41)); // not open
    EXPECT_TRUE(q.lastLineUnterminated);
    EXPECT_EQ(q.grownSinceEnd, 0);
    std::ofstream(Path("growing.dat"), std::ios::binary | std::ios::app) << "o\nthree\n";
    EXPECT_EQ(m_rt->InquireUnit(40).grownSinceEnd, 8);
    // a backspace at the end leaves what was met
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    EXPECT_TRUE(m_rt->InquireUnit(40).endMet);
    EXPECT_TRUE(m_rt->UnitEndMet(40));
    // read again, the file is the one the unit opened: its growth is not
    // read, and its last line still ends where the file ended then
    ASSERT_TRUE(m_rt->Rewind(40).IsOk());
    q = m_rt->InquireUnit(40);
    EXPECT_FALSE(q.endMet);
    EXPECT_FALSE(m_rt->UnitEndMet(40));
    EXPECT_EQ(q.grownSinceEnd, 0);
    for (const char* expected : {"one", "tw"}) {
        ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
        EXPECT_EQ(line, expected);
    }
    EXPECT_TRUE(m_rt->ReadRecord(40, line).IsEnd());
    q = m_rt->InquireUnit(40);
    EXPECT_TRUE(q.lastLineUnterminated);
    EXPECT_EQ(q.grownSinceEnd, 8);
    // a unit opened now reads it whole
    ASSERT_TRUE(m_rt->Close(40).IsOk());
    ASSERT_TRUE(Open(41, Path("growing.dat"), "OLD").IsOk());
    for (const char* expected : {"one", "two", "three"}) {
        ASSERT_TRUE(m_rt->ReadRecord(41, line).IsOk());
        EXPECT_EQ(line, expected);
    }
    EXPECT_TRUE(m_rt->ReadRecord(41, line).IsEnd());
    EXPECT_FALSE(m_rt->InquireUnit(41).lastLineUnterminated);
}

// A file is read as it was when the unit opened it: lines another program
// appends meanwhile are not read, in whole or in part (the line they
// continue ends at the old end), and the unit tells how much it did not
// read; the number and length of each line read.
TEST_F(XforcRuntime, AFileIsReadAsItWasWhenItWasOpened)
{
    Put(Path("appended.dat"), "first\nsecond li");
    ASSERT_TRUE(Open(40, Path("appended.dat"), "OLD").IsOk());
    std::string line;
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "first");
    std::ofstream(Path("appended.dat"), std::ios::binary | std::ios::app) << "ne\nthird line\n";
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "second li");
    xforc::Inquiry q = m_rt->InquireUnit(40);
    EXPECT_EQ(q.line, 2);
    EXPECT_EQ(q.lineLength, 9u);
    EXPECT_TRUE(q.lastLineUnterminated);
    // over the cut line and back: the same line, the same number
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    EXPECT_EQ(m_rt->InquireUnit(40).line, 1);
    EXPECT_EQ(m_rt->UnitLine(40), 1);
    ASSERT_TRUE(m_rt->ReadRecord(40, line).IsOk());
    EXPECT_EQ(line, "second li");
    EXPECT_EQ(m_rt->InquireUnit(40).line, 2);
    EXPECT_EQ(m_rt->UnitLine(40), 2);
    EXPECT_EQ(m_rt->UnitLine(41), 0); // not open
    EXPECT_TRUE(m_rt->ReadRecord(40, line).IsEnd());
    q = m_rt->InquireUnit(40);
    EXPECT_TRUE(q.endMet);
    EXPECT_EQ(q.grownSinceEnd, 14);
    // what a unit writes itself it reads back whole
    ASSERT_TRUE(Open(41, Path("written.dat"), "NEW").IsOk());
    ASSERT_TRUE(m_rt->Write(41, "(a)", "written").IsOk());
    ASSERT_TRUE(m_rt->Rewind(41).IsOk());
    ASSERT_TRUE(m_rt->ReadRecord(41, line).IsOk());
    EXPECT_EQ(line, "written");
    EXPECT_EQ(m_rt->InquireUnit(41).grownSinceEnd, 0);
}

TEST_F(XforcRuntime, BackspaceOverLongLines)
{
    // Lines longer than the backward scan's chunk.
    const std::string a(5000, 'a'), b(9000, 'b');
    Put(Path("long.dat"), a + "\n" + b + "\n");
    ASSERT_TRUE(Open(40, Path("long.dat"), "OLD").IsOk());
    std::string buf(9000, ' ');
    xforc::Field f(buf.data(), buf.size());
    ASSERT_TRUE(m_rt->Read(40, "(a)", f).IsOk());
    ASSERT_TRUE(m_rt->Read(40, "(a)", f).IsOk());
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Backspace(40).IsOk());
    ASSERT_TRUE(m_rt->Read(40, "(a)", f).IsOk());
    EXPECT_EQ(f.Trimmed(), a);
}

// A file far larger than what a unit reads ahead of its lines at a time,
// with lines of every length up to one longer than that (a CR LF end, an
// empty line): reads, backspaces over one line or two and rewinds give the
// lines and their numbers wherever they fall; a write after them cuts the
// file there; a line that runs on past the end the file had at the open
// ends there.
TEST_F(XforcRuntime, LinesOfALargeFileWhereverTheyFall)
{
    std::vector<std::string> lines;
    std::string bytes;
    unsigned seed = 7;
    const auto pick = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    while (bytes.size() < 400000) {
        const std::size_t size = lines.size() == 300 ? 150000 : pick(9) == 0 ? pick(3000) : pick(300);
        std::string line(size, ' ');
        for (char& c : line)
            c = static_cast<char>('a' + pick(26));
        lines.push_back(line);
        bytes += line + (pick(7) == 0 ? "\r\n" : "\n");
    }
    lines.push_back("");
    bytes += "\n";
    const std::string path = Path("large.dat");
    Put(path, bytes);
    ASSERT_TRUE(Open(40, path, "OLD").IsOk());
    std::size_t next = 0; // index of the line the next read gives
    bool atEnd = false;
    const auto read = [&](int step) {
        std::string_view line;
        const IoStatus st = m_rt->ReadRecord(40, line);
        if (next == lines.size()) {
            EXPECT_TRUE(st.IsEnd()) << step;
            atEnd = true;
            return;
        }
        ASSERT_TRUE(st.IsOk()) << step;
        ASSERT_EQ(line, lines[next]) << step << " line " << next;
        ++next;
        EXPECT_EQ(m_rt->UnitLine(40), static_cast<long long>(next)) << step;
    };
    const auto back = [&](int step) {
        ASSERT_TRUE(m_rt->Backspace(40).IsOk()) << step;
        if (atEnd)
            atEnd = false;
        else if (next > 0)
            --next;
    };
    int passes = 0;
    for (int step = 0; passes < 3 && !HasFatalFailure(); ++step) {
        const unsigned what = pick(20);
        if (atEnd && what < 10) {
            ASSERT_TRUE(m_rt->Rewind(40).IsOk()) << step;
            next = 0;
            atEnd = false;
            ++passes;
        } else if (what < 14) {
            read(step);
        } else {
            back(step);
            if (what >= 17)
                back(step);
        }
    }
    // From where the reads stand, a write takes the place of the line
    // stepped back over and ends the file.
    while (next < lines.size() / 2 && !HasFatalFailure())
        read(-1);
    back(-1);
    ASSERT_TRUE(m_rt->Write(40, "(a)", "new").IsOk());
    ASSERT_TRUE(m_rt->Close(40).IsOk());
    std::size_t start = 0; // of line `next` in the file
    for (std::size_t i = 0; i < next; ++i)
        start = bytes.find('\n', start) + 1;
    EXPECT_EQ(Contents(path), bytes.substr(0, start) + "new\n");

    // Appended after the open: the last line ends at the old end.
    Put(path, bytes + "runs on");
    ASSERT_TRUE(Open(41, path, "OLD").IsOk());
    std::ofstream(path, std::ios::binary | std::ios::app) << " and on\nthe next\n";
    std::string_view line;
    for (const std::string& expectedLine : lines)
        ASSERT_TRUE(m_rt->ReadRecord(41, line).IsOk() && line == expectedLine);
    ASSERT_TRUE(m_rt->ReadRecord(41, line).IsOk());
    EXPECT_EQ(line, "runs on");
    EXPECT_TRUE(m_rt->InquireUnit(41).lastLineUnterminated);
    EXPECT_TRUE(m_rt->ReadRecord(41, line).IsEnd());
    EXPECT_EQ(m_rt->InquireUnit(41).grownSinceEnd, 17);
}

TEST_F(XforcRuntime, WritesReachTheFileAtOnce)
{
    ASSERT_TRUE(Open(40, Path("log.txt")).IsOk());
    ASSERT_TRUE(m_rt->Write(40, "(a,i3)", "count", 3).IsOk());
    EXPECT_EQ(Contents(Path("log.txt")), "count  3\n");
}

TEST_F(XforcRuntime, NulEndsARecordWrittenToAUnit)
{
    ASSERT_TRUE(Open(40, Path("log.txt")).IsOk());
    const char* counter = "(' Number of Well Records  added         = ',i10, a)";
    ASSERT_TRUE(m_rt->Write(40, counter, 5000, xforc::kNul).IsOk());
    ASSERT_TRUE(m_rt->Write(6, "(a,a,'after')", "shown", xforc::kNul).IsOk());
    EXPECT_EQ(Contents(Path("log.txt")), " Number of Well Records  added         =       5000\n");
    EXPECT_EQ(Contents(m_out), "shown\n");
}

TEST_F(XforcRuntime, ReadOnlyAndScratchUnits)
{
    Put(Path("in.dat"), "data\n");
    OpenSpec ro;
    ro.file = Path("in.dat");
    ro.status = "OLD";
    ro.action = "READ";
    ASSERT_TRUE(m_rt->Open(40, ro).IsOk());
    EXPECT_EQ(m_rt->Write(40, "(a)", "x").code, xforc::kIoWrongAction);
    EXPECT_EQ(Contents(Path("in.dat")), "data\n");
    ro.file = Path("absent.dat");
    ro.status = "UNKNOWN";
    EXPECT_EQ(m_rt->Open(41, ro).code, xforc::kIoFileNotFound); // read only never creates

    OpenSpec scratch;
    scratch.status = "SCRATCH";
    ASSERT_TRUE(m_rt->Open(42, scratch).IsOk());
    ASSERT_TRUE(m_rt->Write(42, "(a)", "tmp").IsOk());
    ASSERT_TRUE(m_rt->Rewind(42).IsOk());
    Char<3> t;
    ASSERT_TRUE(m_rt->Read(42, "(a)", t).IsOk());
    EXPECT_EQ(t.View(), "tmp");
    EXPECT_TRUE(m_rt->InquireUnit(42).fullName.empty());
    EXPECT_EQ(m_rt->Close(42, "KEEP").code, xforc::kIoBadSpecifier);
    EXPECT_TRUE(m_rt->Close(42).IsOk());
}

TEST_F(XforcRuntime, CloseDeleteRemovesTheFile)
{
    ASSERT_TRUE(Open(40, Path("gone.dat")).IsOk());
    ASSERT_TRUE(m_rt->Close(40, "delete").IsOk());
    EXPECT_FALSE(fs::exists(Path("gone.dat")));
    ASSERT_TRUE(Open(40, Path("kept.dat")).IsOk());
    EXPECT_EQ(m_rt->Close(40, "ERASE").code, xforc::kIoBadSpecifier);
    EXPECT_TRUE(m_rt->InquireUnit(40).opened);
    m_rt->CloseAll();
    EXPECT_TRUE(fs::exists(Path("kept.dat")));
    EXPECT_FALSE(m_rt->InquireUnit(40).opened);
    EXPECT_TRUE(m_rt->InquireUnit(6).opened); // the standard units stay
}

TEST_F(XforcRuntime, DirectAccessRecordsAndSlashes)
{
    OpenSpec spec;
    spec.file = Path("d.dat");
    spec.access = "direct";
    spec.form = "formatted";
    spec.recl = 6;
    ASSERT_TRUE(m_rt->Open(40, spec).IsOk());
    // A slash moves on to the next record number.
    ASSERT_TRUE(m_rt->Write(xforc::Rec(40, 2), "(i3/i3)", 1, 2).IsOk());
    EXPECT_EQ(Contents(Path("d.dat")), std::string(6, '\0') + "  1     2   ");
    int a = 0, b = 0;
    ASSERT_TRUE(m_rt->Read(xforc::Rec(40, 2), "(i3/i3)", a, b).IsOk());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(m_rt->Read(xforc::Rec(40, 4), "(i3)", a).code, xforc::kIoNoRecord);
    EXPECT_EQ(m_rt->Read(xforc::Rec(40, -1), "(i3)", a).code, xforc::kIoNoRecord);
    EXPECT_EQ(m_rt->Read(40, "(i3)", a).code, xforc::kIoWrongAccess);
    std::string line;
    EXPECT_EQ(m_rt->ReadRecord(40, line).code, xforc::kIoWrongAccess);
    EXPECT_EQ(m_rt->Write(xforc::Rec(40, 1), "(a)", "toolong").code, xforc::kIoRecordOverflow);
    const xforc::Inquiry q = m_rt->InquireUnit(40);
    EXPECT_TRUE(q.direct);
    EXPECT_EQ(q.recl, 6);
}

TEST_F(XforcRuntime, UnformattedArraysAndKinds)
{
    OpenSpec spec;
    spec.file = Path("u.dat");
    spec.form = "UNFORMATTED";
    ASSERT_TRUE(m_rt->Open(40, spec).IsOk());
    const short s = -2;
    const long long big = 1LL << 40;
    const float f = 0.5f;
    const int arr[3] = {7, 8, 9};
    const xforc::OutItem out[] = {s, big, f, std::span<const int>(arr), "ab"};
    ASSERT_TRUE(m_rt->WriteUnformattedList(40, out).IsOk());
    EXPECT_EQ(Contents(Path("u.dat")).size(), 4u + 2 + 8 + 4 + 12 + 2 + 4);
    ASSERT_TRUE(m_rt->Rewind(40).IsOk());
    short s2 = 0;
    long long big2 = 0;
    float f2 = 0;
    int arr2[3] = {};
    Char<2> t;
    const xforc::InItem in[] = {s2, big2, f2, std::span<int>(arr2), t};
    ASSERT_TRUE(m_rt->ReadUnformattedList(40, in).IsOk());
    EXPECT_EQ(s2, -2);
    EXPECT_EQ(big2, 1LL << 40);
    EXPECT_EQ(f2, 0.5f);
    EXPECT_EQ(arr2[2], 9);
    EXPECT_EQ(t.View(), "ab");
    EXPECT_EQ(m_rt->Write(40, "(a)", "x").code, xforc::kIoWrongForm);
    // A damaged length mark is reported, not trusted.
    m_rt->Close(40);
    Put(Path("bad.dat"), std::string("\x10\0\0\0abc", 7));
    spec.file = Path("bad.dat");
    ASSERT_TRUE(m_rt->Open(41, spec).IsOk());
    EXPECT_EQ(m_rt->ReadUnformattedList(41, in).code, xforc::kIoCorruptRecord);
}

TEST(XforcStatus, EveryNumberHasItsText)
{
    const int codes[] = {xforc::kIoOk, xforc::kIoEnd, xforc::kIoNotConnected, xforc::kIoBadUnit, xforc::kIoBadSpecifier,
                         xforc::kIoFileExists, xforc::kIoFileOpenElsewhere, xforc::kIoSystem, xforc::kIoFormatSyntax,
                         xforc::kIoItemMismatch, xforc::kIoBadValue, xforc::kIoOverflow, xforc::kIoRecordOverflow,
                         xforc::kIoWrongForm, xforc::kIoWrongAccess, xforc::kIoNoRecord, xforc::kIoWrongAction,
                         xforc::kIoShortRecord, xforc::kIoCorruptRecord, xforc::kIoFileNotFound};
    std::set<std::string> texts;
    for (int c : codes) {
        const std::string t = xforc::ErrorText(c);
        EXPECT_NE(t, "unknown error") << c;
        texts.insert(t);
    }
    EXPECT_EQ(texts.size(), std::size(codes)); // all different
    EXPECT_STREQ(xforc::ErrorText(118), "file not found");
    EXPECT_STREQ(xforc::ErrorText(999), "unknown error");
}
