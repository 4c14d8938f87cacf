// The message-box journal: one JSON line per box in the file that
// TAMBRIN_MESSAGE_JOURNAL names, whole even when processes share the file.
#include "kvmsgbox.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class JournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kvmsgbox_journal_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_file = (m_dir / "boxes.jsonl").string();
        setenv("TAMBRIN_MESSAGE_JOURNAL", m_file.c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("TAMBRIN_MESSAGE_JOURNAL");
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::vector<std::string> Lines() const
    {
        std::ifstream in(m_file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string Prefix() const
    {
        return "{\"pid\":" + std::to_string(getpid()) + ",\"program\":\"" + program_invocation_short_name + "\",";
    }

    fs::path m_dir;
    std::string m_file;
};

TEST_F(JournalTest, EachBoxIsOneLineWithItsCaptionTextAndType)
{
    struct Case
    {
        const char* caption;
        const char* text;
        unsigned type;
        std::string fields; // after pid and program
    } cases[] = {
        {"Tambrin", "Save changes?", KV_MB_YESNO | KV_MB_ICONQUESTION,
         "\"type\":36,\"caption\":\"Tambrin\",\"text\":\"Save changes?\"}"},
        {nullptr, nullptr, KV_MB_OK, "\"type\":0,\"caption\":\"\",\"text\":\"\"}"},
        {"Map", "two\nlines\tand \"quotes\" C:\\Tambrin\\root", KV_MB_OK,
         "\"type\":0,\"caption\":\"Map\",\"text\":\"two\\nlines\\tand \\\"quotes\\\" C:\\\\Tambrin\\\\root\"}"},
        {"\x01\x1f\x7f", "\r", KV_MB_OK, "\"type\":0,\"caption\":\"\\u0001\\u001f\\u007f\",\"text\":\"\\u000d\"}"},
        // UTF-8 kept as it is; stray bytes (Windows-1252 names) as Latin-1
        {"Caf\xc3\xa9 \xe2\x82\xac", "Caf\xe9 \xc3 \xed\xa0\x80", KV_MB_OK,
         "\"type\":0,\"caption\":\"Caf\xc3\xa9 \xe2\x82\xac\",\"text\":\"Caf\\u00e9 \\u00c3 \\u00ed\\u00a0\\u0080\"}"},
    };
    for (const Case& c : cases)
        KvShowMessage(c.text, c.caption, c.type);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], Prefix() + cases[i].fields) << "case " << i;
}

TEST_F(JournalTest, TheBoxIsAnsweredWhetherOrNotTheJournalCanBeWritten)
{
    EXPECT_EQ(KvShowMessage("Replace?", "", KV_MB_YESNO | KV_MB_DEFBUTTON2), KV_IDNO);
    ASSERT_EQ(Lines().size(), 1u);

    setenv("TAMBRIN_MESSAGE_JOURNAL", (m_dir / "missing" / "boxes.jsonl").c_str(), 1);
    errno = 0;
    EXPECT_EQ(KvShowMessage("Retry?", "", KV_MB_RETRYCANCEL), KV_IDCANCEL);
    EXPECT_EQ(errno, 0);
    EXPECT_FALSE(fs::exists(m_dir / "missing"));

    setenv("TAMBRIN_MESSAGE_JOURNAL", "", 1);
    EXPECT_EQ(KvShowMessage("Done.", "", KV_MB_OK), KV_IDOK);
    EXPECT_EQ(Lines().size(), 1u);
}

// Long records from several processes at once: each line is one whole record.
TEST_F(JournalTest, ProcessesSharingTheFileNeverInterleaveRecords)
{
    constexpr int kProcesses = 6;
    constexpr int kBoxes = 40;
    const auto text = [](int process, int box) {
        return "process " + std::to_string(process) + " box " + std::to_string(box) + " " +
               std::string(9000 + box * 37, static_cast<char>('a' + process));
    };
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int b = 0; b < kBoxes; ++b)
                KvShowMessage(text(p, b).c_str(), "Load", KV_MB_OK);
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::set<std::string> expected;
    for (int p = 0; p < kProcesses; ++p)
        for (int b = 0; b < kBoxes; ++b)
            expected.insert("\"type\":0,\"caption\":\"Load\",\"text\":\"" + text(p, b) + "\"}");
    std::set<std::string> seen;
    for (const std::string& line : Lines()) {
        const size_t fields = line.find("\"type\":");
        ASSERT_NE(fields, std::string::npos) << line.substr(0, 80);
        ASSERT_EQ(line.rfind("{\"pid\":", 0), 0u) << line.substr(0, 80);
        seen.insert(line.substr(fields));
    }
    EXPECT_EQ(Lines().size(), size_t(kProcesses * kBoxes));
    EXPECT_EQ(seen, expected);
}

} // namespace
