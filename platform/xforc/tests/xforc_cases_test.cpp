// The case table (data/xforc_cases.txt) run through the run time and
// compared case by case with what gfortran gave for the same formats,
// records and unit scripts (data/xforc_ref_results.txt, made by
// ref/make_fixture.sh from ref/xforc_ref.F90).  Where gfortran is
// installed, the reference program is also built and run again here, so a
// fixture that no longer matches gfortran is noticed.
#include "xforc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string DataDir()
{
    const char* d = std::getenv("TAMBRIN_TEST_DATA");
    return d ? d : "";
}

std::string SourceDir()
{
    const char* d = std::getenv("TAMBRIN_SOURCE_DIR");
    return d ? d : "";
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Bracketed(const std::string& line)
{
    const auto a = line.find('['), b = line.rfind(']');
    if (a == std::string::npos || b == std::string::npos || b <= a)
        return "";
    return line.substr(a + 1, b - a - 1);
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

struct Item
{
    char kind; // I, R, D or C
    std::string value;
};

struct Case
{
    std::string id, kind;
    std::size_t len = 0, nrec = 1;
    std::string fmt;
    std::vector<Item> items;
    std::vector<std::string> recs;
    std::vector<std::string> script;
};

std::vector<Case> LoadCases(const std::string& path)
{
    std::vector<Case> cases;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("case ", 0) != 0)
            continue;
        Case c;
        const auto w = Words(line);
        c.id = w.at(1);
        c.kind = w.at(2);
        if (c.kind == "WI" || c.kind == "RI")
            c.len = std::stoul(w.at(3));
        if (c.kind == "WI")
            c.nrec = std::stoul(w.at(4));
        while (std::getline(in, line) && line != "end") {
            if (c.kind == "U")
                c.script.push_back(line);
            else if (line.rfind("fmt ", 0) == 0)
                c.fmt = line.substr(4);
            else if (line.rfind("rec ", 0) == 0)
                c.recs.push_back(Bracketed(line));
            else if (line.size() > 2 && line[1] == ' ')
                c.items.push_back({line[0], line[0] == 'C' ? Bracketed(line) : line.substr(2)});
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

// Splits a results text into its cases, keyed by id, in order.
std::vector<std::pair<std::string, std::string>> SplitResults(const std::string& text)
{
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0)
            out.emplace_back(line.substr(4), "");
        else if (!out.empty())
            out.back().second += line + "\n";
    }
    return out;
}

std::string StatusWord(const xforc::IoStatus& s)
{
    if (s.IsOk())
        return "OK";
    if (s.IsEnd())
        return "END";
    return s.code == xforc::kIoRecordOverflow ? "EOR" : "ERR";
}

// The values of a case's items, with storage that stays put while the
// item lists point into it.
class Values
{
public:
    explicit Values(const std::vector<Item>& items)
    {
        for (const Item& it : items) {
            switch (it.kind) {
            case 'I': m_ints.push_back(std::stoi(it.value)); break;
            case 'R': m_reals.push_back(std::strtof(it.value.c_str(), nullptr)); break;
            case 'D': m_doubles.push_back(std::strtod(it.value.c_str(), nullptr)); break;
            default: m_texts.push_back(it.value); break;
            }
            m_order.push_back(it.kind);
        }
    }

    std::vector<xforc::InItem> In()
    {
        return Items<xforc::InItem>([](std::string& t) { return xforc::Field(t.data(), t.size()); });
    }

    std::vector<xforc::OutItem> Out()
    {
        return Items<xforc::OutItem>([](const std::string& t) { return std::string_view(t); });
    }

    std::string Print()
    {
        std::string out;
        char buf[64];
        Walk([&](char k, std::size_t i) {
            if (k == 'I') {
                std::snprintf(buf, sizeof buf, "I %d\n", m_ints[i]);
                out += buf;
            } else if (k == 'R') {
                std::uint32_t bits;
                std::memcpy(&bits, &m_reals[i], 4);
                std::snprintf(buf, sizeof buf, "R %08X\n", bits);
                out += buf;
            } else if (k == 'D') {
                std::uint64_t bits;
                std::memcpy(&bits, &m_doubles[i], 8);
                std::snprintf(buf, sizeof buf, "D %016llX\n", static_cast<unsigned long long>(bits));
                out += buf;
            } else {
                out += "C [" + m_texts[i] + "]\n";
            }
        });
        return out;
    }

private:
    template <class F>
    void Walk(F f)
    {
        std::map<char, std::size_t> next;
        for (char k : m_order)
            f(k, next[k]++);
    }

    // The item list of the values, each text as `text` makes its item.
    template <class ItemType, class Text>
    std::vector<ItemType> Items(Text text)
    {
        std::vector<ItemType> list;
        Walk([&](char k, std::size_t i) {
            if (k == 'I')
                list.emplace_back(m_ints[i]);
            else if (k == 'R')
                list.emplace_back(m_reals[i]);
            else if (k == 'D')
                list.emplace_back(m_doubles[i]);
            else
                list.emplace_back(text(m_texts[i]));
        });
        return list;
    }

    std::vector<char> m_order;
    std::vector<int> m_ints;
    std::vector<float> m_reals;
    std::vector<double> m_doubles;
    std::vector<std::string> m_texts;
};

std::string Dump(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return "dump missing\n";
    std::string out = "dump [";
    char buf[8];
    for (char c; in.get(c);) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 32 && u < 127 && c != '<') {
            out += c;
        } else {
            std::snprintf(buf, sizeof buf, "<%02X>", u);
            out += buf;
        }
    }
    return out + "]\n";
}

// Runs the cases through a Runtime of its own, writing the results on its
// unit 11 exactly as the reference program writes them on gfortran's.
class Runner
{
public:
    explicit Runner(const std::string& resultsPath)
    {
        xforc::OpenSpec spec;
        spec.file = resultsPath;
        spec.status = "UNKNOWN";
        m_rt.Open(11, spec);
        m_rt.Rewind(11);
    }

    void Run(const Case& c)
    {
        Line("=== " + c.id);
        if (c.kind == "W")
            RunWrite(c);
        else if (c.kind == "WI")
            RunInternalWrite(c);
        else if (c.kind == "R")
            RunRead(c);
        else if (c.kind == "RI")
            RunInternalRead(c);
        else
            RunScript(c);
    }

    void Finish() { m_rt.Close(11); }

private:
    void Line(const std::string& text) { m_rt.Write(11, "(a)", text); }
    void Text(const std::string& lines)
    {
        std::istringstream in(lines);
        for (std::string l; std::getline(in, l);)
            Line(l);
    }
    void Status(const xforc::IoStatus& s) { Line("--- " + StatusWord(s)); }

    void RunWrite(const Case& c)
    {
        Values v(c.items);
        const auto items = v.Out();
        Status(m_rt.WriteList(11, c.fmt, items));
    }

    void RunInternalWrite(const Case& c)
    {
        Values v(c.items);
        const auto items = v.Out();
        std::vector<std::string> bufs(c.nrec, std::string(c.len, '~'));
        std::vector<xforc::Field> fields;
        for (auto& b : bufs)
            fields.emplace_back(b.data(), b.size());
        Status(xforc::WriteInternalList(fields, c.fmt, items));
        for (const auto& b : bufs)
            Line("[" + b + "]");
    }

    void RunRead(const Case& c)
    {
        {
            std::ofstream out("xforc_case.tmp", std::ios::binary);
            for (const auto& r : c.recs)
                out << r << '\n';
        }
        xforc::OpenSpec spec;
        spec.file = "xforc_case.tmp";
        spec.status = "OLD";
        m_rt.Open(12, spec);
        Values v(c.items);
        const auto items = v.In();
        const xforc::IoStatus s = m_rt.ReadList(12, c.fmt, items);
        Status(s);
        Text(v.Print());
        if (!s.IsEnd()) {
            xforc::Char<600> next;
            const xforc::IoStatus n = m_rt.Read(12, "(a)", next);
            Line(n.IsOk() ? "next [" + next.Trimmed() + "]" : "next " + StatusWord(n));
        }
        m_rt.Close(12, "DELETE");
    }

    void RunInternalRead(const Case& c)
    {
        std::vector<std::string> recs;
        for (const auto& r : c.recs) {
            std::string padded = r;
            padded.resize(c.len, ' ');
            recs.push_back(padded);
        }
        if (recs.empty())
            recs.emplace_back(c.len, ' ');
        std::vector<std::string_view> views(recs.begin(), recs.end());
        Values v(c.items);
        const auto items = v.In();
        Status(xforc::ReadInternalList(views, c.fmt, items));
        Text(v.Print());
    }

    void RunScript(const Case& c)
    {
        for (const std::string& line : c.script) {
            Line("> " + line.substr(0, xforc::LenTrim(line)));
            RunOp(Words(line), Bracketed(line));
        }
        for (int u = 20; u <= 30; ++u)
            m_rt.Close(u);
        for (const std::string& line : c.script) {
            const auto w = Words(line);
            if (w[0] == "open" && w[2] != "-")
                std::remove(w[2].c_str());
        }
    }

    void RunOp(const std::vector<std::string>& w, const std::string& text)
    {
        const std::string& op = w[0];
        const int u = std::stoi(w.size() > 1 && op != "inqf" && op != "dump" ? w[1] : "0");
        if (op == "open") {
            xforc::OpenSpec spec;
            spec.file = w[2] == "-" ? "" : w[2];
            spec.status = w[3];
            spec.access = w[4];
            spec.form = w[5];
            spec.recl = std::stol(w[6]);
            spec.action = w[7];
            Status(m_rt.Open(u, spec));
        } else if (op == "close") {
            Status(m_rt.Close(u, w[2] == "-" ? "" : w[2]));
        } else if (op == "wr") {
            Status(m_rt.Write(xforc::UnitRef(u, std::stol(w[2])), "(a)", text));
        } else if (op == "rd") {
            std::string buf(std::stoul(w[3]), ' ');
            Status(m_rt.Read(xforc::UnitRef(u, std::stol(w[2])), "(a)", xforc::Field(buf.data(), buf.size())));
            Line("C [" + buf + "]");
        } else if (op == "uw") {
            const int i = std::stoi(w[3]);
            const double d = std::strtod(w[4].c_str(), nullptr);
            const xforc::OutItem items[] = {i, d, std::string_view(text)};
            Status(m_rt.WriteUnformattedList(xforc::UnitRef(u, std::stol(w[2])), items));
        } else if (op == "ur") {
            int i = 0;
            double d = 0;
            std::string buf(std::stoul(w[3]), ' ');
            const xforc::InItem items[] = {i, d, xforc::Field(buf.data(), buf.size())};
            Status(m_rt.ReadUnformattedList(xforc::UnitRef(u, std::stol(w[2])), items));
            std::uint64_t bits;
            std::memcpy(&bits, &d, 8);
            char hex[20];
            std::snprintf(hex, sizeof hex, "%016llX", static_cast<unsigned long long>(bits));
            Line("I " + std::to_string(i) + " D " + hex + " C [" + buf + "]");
        } else if (op == "bs") {
            Status(m_rt.Backspace(u));
        } else if (op == "rw") {
            Status(m_rt.Rewind(u));
        } else if (op == "inqf") {
            const xforc::Inquiry q = m_rt.InquireFile(w[1]);
            Status(xforc::IoStatus::Ok());
            Line(std::string("exist ") + (q.exists ? "T" : "F") + " opened " + (q.opened ? "T" : "F") + " number " +
                 std::to_string(q.number));
        } else if (op == "inqu") {
            const xforc::Inquiry q = m_rt.InquireUnit(u);
            Status(xforc::IoStatus::Ok());
            Line(std::string("opened ") + (q.opened ? "T" : "F") + " name [" + fs::path(q.name).filename().string() + "]");
        } else if (op == "dump") {
            Text(Dump(w[1]));
        }
    }

    xforc::Runtime m_rt{stdin, stdout, stderr};
};

// A fresh folder to run in, removed afterwards.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string tmpl = (fs::temp_directory_path() / "xforc_cases_XXXXXX").string();
        m_path = ::mkdtemp(tmpl.data());
        m_old = fs::current_path();
        fs::current_path(m_path);
    }
    ~ScratchFolder()
    {
        fs::current_path(m_old);
        fs::remove_all(m_path);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path, m_old;
};

// Compares two results texts case by case.
void ExpectSameResults(const std::string& expected, const std::string& actual, const char* what)
{
    const auto want = SplitResults(expected);
    const auto got = SplitResults(actual);
    std::map<std::string, std::string> gotById(got.begin(), got.end());
    ASSERT_FALSE(want.empty()) << "no cases in the expected results";
    EXPECT_EQ(want.size(), got.size()) << what;
    for (const auto& [id, text] : want) {
        const auto it = gotById.find(id);
        if (it == gotById.end()) {
            ADD_FAILURE() << what << ": case " << id << " missing";
            continue;
        }
        EXPECT_EQ(text, it->second) << what << ": case " << id;
    }
}

// Finds a program on PATH.
std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream in(path ? path : "");
    for (std::string dir; std::getline(in, dir, ':');) {
        const fs::path p = fs::path(dir) / name;
        if (::access(p.c_str(), X_OK) == 0)
            return p.string();
    }
    return "";
}

// Runs a program with an argument list (no shell) in `folder`; its exit code.
int RunProgram(const std::vector<std::string>& args, const fs::path& folder)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(127);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(XforcCases, MatchGfortranResults)
{
    const std::string casesPath = DataDir() + "/xforc_cases.txt";
    const auto cases = LoadCases(casesPath);
    ASSERT_GT(cases.size(), 100u) << casesPath;
    const std::string expected = ReadText(DataDir() + "/xforc_ref_results.txt");

    ScratchFolder folder;
    const std::string results = (folder.Path() / "results.txt").string();
    {
        Runner runner(results);
        for (const Case& c : cases)
            runner.Run(c);
        runner.Finish();
    }
    ExpectSameResults(expected, ReadText(results), "xforc");
}

TEST(XforcCases, FixtureStillMatchesGfortran)
{
    const std::string gfortran = FindProgram("gfortran");
    if (gfortran.empty())
        GTEST_SKIP() << "gfortran is not installed";
    ScratchFolder folder;
    const std::string program = (folder.Path() / "xforc_ref").string();
    const std::string source = SourceDir() + "/platform/xforc/tests/ref/xforc_ref.F90";
    ASSERT_EQ(0, RunProgram({gfortran, "-cpp", "-fbackslash", "-ffree-line-length-none", source, "-o", program},
                            folder.Path()));
    const fs::path work = folder.Path() / "work";
    fs::create_directory(work);
    const std::string results = (folder.Path() / "results.txt").string();
    ASSERT_EQ(0, RunProgram({program, DataDir() + "/xforc_cases.txt", results}, work));
    ExpectSameResults(ReadText(DataDir() + "/xforc_ref_results.txt"), ReadText(results), "gfortran");
}
