// Test helpers of the display-context, symbol and template tests: a
// throw-away installation (registry file, home and work folders), a log
// capture through the log file sink, and small file helpers.
#pragma once

#include "KvDispSymbols.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvregistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <pwd.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace disptest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void WriteAll(const fs::path& p, const std::string& bytes)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

inline std::string LoginName()
{
    const passwd* pw = ::getpwuid(::getuid());
    return pw ? pw->pw_name : "Tambrin";
}

// The folder of a variable the test runner sets; empty when unset.
inline fs::path EnvFolder(const char* name)
{
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

inline fs::path TestData(const std::string& name)
{
    return EnvFolder("TAMBRIN_TEST_DATA") / name;
}

// The shipped home folder of the source tree.
inline fs::path SourceHome()
{
    return EnvFolder("TAMBRIN_SOURCE_DIR") / "home";
}

// An installation in a temporary folder: home and work folders named in a
// registry file of its own, with the map program's key and value names.
class TempInstall : kvtest::RegistryKeeper
{
public:
    explicit TempInstall(const std::string& tag = "")
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() /
               ("kvdisp_" + std::to_string(::getpid()) + "_" + (info ? info->name() : "env") + tag);
        fs::remove_all(root);
        home = root / "home";
        work = root / "work";
        fs::create_directories(home / "template");
        fs::create_directories(work);
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetValue(KEY, "HOME_DIR", home.string());
        kvreg::SetValue(KEY, "WORK_DIR", work.string());
        CKvUtRegistry::S_SetHomePath(KEY);
        CKvUtRegistry::S_SetWorkPath(KEY);
        CKvUtRegistry::S_SetHomeKey("HOME_DIR");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    }
    ~TempInstall()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    TempInstall(const TempInstall&) = delete;
    TempInstall& operator=(const TempInstall&) = delete;

    // Copies a file of the shipped home folder into this one.
    void CopyFromSourceHome(const std::string& relative) const
    {
        fs::create_directories((home / relative).parent_path());
        fs::copy_file(SourceHome() / relative, home / relative, fs::copy_options::overwrite_existing);
    }
    fs::path UserWork() const { return work / LoginName(); }

    static constexpr const char* KEY = "SOFTWARE\\KORVANE\\TAMBRIN";
    fs::path root, home, work;
};

// Every log line written while it exists (all kinds on), without the blank
// separator lines of the file sink.  Needs a TempInstall for the work folder.
class LogCapture
{
public:
    LogCapture()
    {
        CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
        m_sink = std::make_unique<CKvLogFile>();
        m_path = kvfs::NativePath(m_sink->GetFileName());
    }
    ~LogCapture()
    {
        CKvLog::AttachLogFile(nullptr);
        CKvLog::SetLogLevel(101);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadAll(m_path));
        std::string line;
        while (std::getline(in, line))
            if (!line.empty() && line != " ")
                lines.push_back(line);
        return lines;
    }
    size_t Count(const std::string& text) const
    {
        size_t n = 0;
        for (const std::string& line : Lines())
            n += line == text;
        return n;
    }
    // Lines that begin with the text (a time-stamped line carries more).
    size_t CountStarting(const std::string& text) const
    {
        size_t n = 0;
        for (const std::string& line : Lines())
            n += line.rfind(text, 0) == 0;
        return n;
    }

private:
    std::unique_ptr<CKvLogFile> m_sink;
    std::string m_path;
};

// The first symbol item of a process tries the five standard symbol files
// once; a test file that does not test them registers this to have that
// happen, with nothing to find and no one to see the boxes, before its first
// test.  The file's program holds other files' tests too: theirs are left
// as they are.  Registered at namespace scope: a variable set to
// SymbolFilesOnceBefore(__FILE__).
class SymbolFilesOnce : public ::testing::EmptyTestEventListener
{
public:
    explicit SymbolFilesOnce(const char* file) : m_file(file) {}

    void OnTestStart(const ::testing::TestInfo& test) override
    {
        static bool tried = false;
        if (tried || std::strcmp(test.file(), m_file) != 0)
            return;
        tried = true;
        TempInstall install("_env");
        kvui::MessageCapture boxes;
        CKvDispSymbols first;
    }

private:
    const char* m_file;
};

inline bool SymbolFilesOnceBefore(const char* file)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new SymbolFilesOnce(file));
    return true;
}

} // namespace disptest
