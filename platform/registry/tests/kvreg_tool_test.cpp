// The kvreg command-line tool, run as a program with an argument list.
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct ToolRun
{
    int status = -1;
    std::string out, err;
};

std::string Slurp(const fs::path& file)
{
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ToolRun Kvreg(std::vector<std::string> args)
{
    const char* bin = std::getenv("TAMBRIN_BINARY_DIR");
    std::string tool = std::string(bin ? bin : ".") + "/bin/kvreg";
    fs::path outFile = fs::temp_directory_path() / ("kvreg_out_" + std::to_string(::getpid()));
    fs::path errFile = fs::temp_directory_path() / ("kvreg_err_" + std::to_string(::getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), tool);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    ToolRun r;
    pid_t pid;
    if (posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = Slurp(outFile);
    r.err = Slurp(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return r;
}

} // namespace

TEST(KvregTool, SetGetDeleteThroughTheFileOption)
{
    fs::path dir = fs::temp_directory_path() / ("kvregtool_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::string file = (dir / "reg.ini").string();

    // a file in a folder that is not there is refused by name, and nothing is made
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"set", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", "/w"},
          std::vector<std::string>{"get", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"}}) {
        std::vector<std::string> args{"--file", file};
        args.insert(args.end(), command.begin(), command.end());
        const ToolRun refused = Kvreg(args);
        EXPECT_EQ(refused.status, 3);
        EXPECT_EQ(refused.err, "kvreg: the file " + file + " cannot be made: the folder " + dir.string() +
                                   " is not there\n");
        EXPECT_FALSE(fs::exists(dir));
    }
    fs::create_directories(dir);
    EXPECT_EQ(Kvreg({"--file", file, "set", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", "/w space"}).status, 0);
    ToolRun got = Kvreg({"--file", file, "get", "software\\korvane\\tambrin", "work_dir"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "/w space\n");

    kvreg::SetFile(file); // the library sees what the tool wrote
    std::string v;
    EXPECT_TRUE(kvreg::GetValue("SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", v));
    EXPECT_EQ(v, "/w space");

    EXPECT_EQ(Kvreg({"--file", file, "get", "SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR"}).status, 1);
    EXPECT_EQ(Kvreg({"--file", file, "delete", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"}).status, 0);
    EXPECT_EQ(Kvreg({"--file", file, "delete", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"}).status, 1);
    EXPECT_EQ(Kvreg({"--file", file, "delete", "SOFTWARE\\KORVANE"}).status, 0);
    EXPECT_FALSE(kvreg::KeyExists("SOFTWARE\\KORVANE"));
    EXPECT_EQ(Kvreg({"--file", file, "set", "K"}).status, 2);
    EXPECT_EQ(Kvreg({}).status, 2);
    kvreg::SetFile("");
    fs::remove_all(dir);
}

// A registry file whose last line has no line end (as editors and install
// scripts write one) reads whole: get gives its last value, and set writes
// the file with its line end and keeps no copy.  A line that does not read
// is said on standard error; set keeps that file beside the one it writes,
// and says so.
TEST(KvregTool, ALastLineWithoutItsLineEndReadsAndABadLineIsKeptAtTheFirstSet)
{
    fs::path dir = fs::temp_directory_path() / ("kvregcut_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "reg.ini").string();
    const std::string unended = "[SOFTWARE\\ORACLE]\nORACLE_HOME=/opt/oracle";
    std::ofstream(file, std::ios::binary) << unended;
    ToolRun got = Kvreg({"--file", file, "get", "SOFTWARE\\ORACLE", "ORACLE_HOME"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "/opt/oracle\n");
    EXPECT_EQ(got.err, "");
    got = Kvreg({"--file", file, "set", "SOFTWARE\\ORACLE", "OTHER", "1"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_FALSE(fs::exists(file + ".damaged"));
    EXPECT_EQ(Slurp(file), unended + "\nOTHER=1\n");

    const std::string bad = "[SOFTWARE\\KORVANE\\TAMBRIN]\nHOME_DIR=/opt/t\nWORK_DIR /home/us";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
    got = Kvreg({"--file", file, "get", "SOFTWARE\\KORVANE\\TAMBRIN", "HOME_DIR"});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.out, "/opt/t\n");
    EXPECT_NE(got.err.find(file + ", line 3: it is no value"), std::string::npos) << got.err;
    got = Kvreg({"--file", file, "get", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"});
    EXPECT_EQ(got.status, 1);

    got = Kvreg({"--file", file, "set", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR", "/home/user/Tambrin"});
    EXPECT_EQ(got.status, 0);
    EXPECT_NE(got.err.find("keeps it as " + file + ".damaged"), std::string::npos) << got.err;
    EXPECT_EQ(Slurp(file + ".damaged"), bad);
    EXPECT_EQ(Slurp(file), "[SOFTWARE\\KORVANE\\TAMBRIN]\nHOME_DIR=/opt/t\nWORK_DIR=/home/user/Tambrin\n");
    got = Kvreg({"--file", file, "get", "SOFTWARE\\KORVANE\\TAMBRIN", "WORK_DIR"});
    EXPECT_EQ(got.out, "/home/user/Tambrin\n");
    EXPECT_EQ(got.err, "");
    fs::remove_all(dir);
}
