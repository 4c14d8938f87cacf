// The throw-away installation the database test environments share (the
// query builders' here, the data sets' in KvDb/tests): a temporary folder
// with a registry file, home and work folders and an Oracle home holding the
// service TEST and the user TAMBRIN, the schema's tables made by the schema
// scripts, the SQL log file, and the statements and queries the tests run
// as TAMBRIN.  Only the environments' support files include it.
#pragma once

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testdb {

namespace fs = std::filesystem;

inline const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";
// Every log kind on, to the file.
inline const char* const kLogOptions = "1111 0 500 90 1 REPLACE";

struct Installation
{
    fs::path root, home, work;
    bool attempted = false;
    bool built = false;
    std::string error;
    std::unique_ptr<CKvLogFile> log;
};

// What one environment's installation holds beyond the common part.
struct Layout
{
    const char* folder;  // the temporary folder's name before its XXXXXX
    const char* logName; // the log file's name
    // The geodesy library's zone constants, copied from the staged product
    // home, and its paths set from the registry.
    bool geodesy = false;
    // Further users of the service: name and password.
    std::vector<std::pair<const char*, const char*>> users;
};

// The families of one dataset the tables are made for.
struct Dataset
{
    const char* owner;
    std::string name;
    std::vector<std::string_view> families;
};

// Removes the installation when the program ends.
class CleanUp : public ::testing::Environment
{
public:
    explicit CleanUp(Installation& in)
        : m_in(in)
    {
    }
    void TearDown() override
    {
        CKvLog::AttachLogFile(nullptr);
        m_in.log.reset();
        if (!m_in.root.empty()) {
            std::error_code ec;
            fs::remove_all(m_in.root, ec);
        }
    }

private:
    Installation& m_in;
};

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Makes the installation the process's own again, as an earlier test of the
// program may have pointed it elsewhere: the registry file and the home and
// work values, the Oracle home, the logon TAMBRIN/tambrin@TEST, no datasets
// read yet, and the log file (once made) with every kind on.
inline void Activate(const Installation& in, const Layout& layout)
{
    kvreg::SetFile((in.root / "registry.ini").string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    if (layout.geodesy)
        CKvUtRegistry::S_SetPathOnLLdrv();
    kvora::SetOracleHome((in.home / "oracle").string());
    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();
    if (in.log) {
        CKvLog::AttachLogFile(in.log.get());
        CKvLog::SetConfigParams(kLogOptions);
    }
}

inline bool BuildInstallation(Installation& in, const Layout& layout)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(layout.folder) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        in.error = "no temporary folder";
        return false;
    }
    in.root = pattern;
    in.home = in.root / "home";
    in.work = in.root / "work";
    fs::create_directories(in.work);
    fs::create_directories(in.home / "oracle");
    if (layout.geodesy) {
        fs::create_directories(in.home / "template");
        for (const char* file : {"con_dos.asc", "constants.dat"})
            fs::copy_file(fs::path(std::getenv("TAMBRIN_BINARY_DIR")) / "template" / file,
                          in.home / "template" / file);
    }

    kvreg::SetFile((in.root / "registry.ini").string());
    kvreg::SetValue(kRegistryKey, "HOME_DIR", in.home.string());
    kvreg::SetValue(kRegistryKey, "WORK_DIR", in.work.string());
    Activate(in, layout);
    if (!kvora::CreateService("TEST", "test", in.error) || !kvora::CreateUser("TEST", "TAMBRIN", "tambrin", in.error))
        return false;
    for (const auto& [user, password] : layout.users) {
        if (!kvora::CreateUser("TEST", user, password, in.error))
            return false;
    }
    in.log = std::make_unique<CKvLogFile>(layout.logName);
    CKvLog::SetConfigParams(kLogOptions);
    return true;
}

// The fixed tables of TAMBRIN and the families of each dataset.
inline bool CreateTables(const std::vector<Dataset>& datasets, std::string& error)
{
    kvora::esql::Context ctx;
    try {
        ctx.Connect("TAMBRIN", "tambrin", "TEST");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    if (ctx.sqlca().sqlcode != 0) {
        error = ctx.ErrorMessage();
        return false;
    }
    kvschema::Outcome outcome;
    bool ok = kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error);
    for (const Dataset& d : datasets)
        ok = ok && kvschema::CreateDataset(ctx, d.owner, d.name, d.families, outcome, error);
    ctx.Commit(true);
    return ok;
}

// Builds the installation, its tables and its rows once per program; false
// with the message of what failed.
inline bool EnsureDatabase(Installation& in, const Layout& layout, const std::vector<Dataset>& datasets,
                           const std::function<bool(std::string&)>& fill, std::string& error)
{
    if (!in.attempted) {
        in.attempted = true;
        in.built = BuildInstallation(in, layout) && CreateTables(datasets, in.error) && fill(in.error);
    }
    error = in.error;
    return in.built;
}

// Runs statements as TAMBRIN and commits; false with the first error.
inline bool Execute(const std::vector<std::string>& statements, std::string& error)
{
    kvora::Error status;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", status);
    if (!session) {
        error = status.text;
        return false;
    }
    for (const std::string& sql : statements) {
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
        } catch (const kvora::OraException& e) {
            error = sql + "\n -> " + e.what();
            return false;
        }
    }
    if (!session->Commit(status)) {
        error = status.text;
        return false;
    }
    return true;
}

// Runs a query as TAMBRIN and hands the cursor on each fetched row to `row`;
// a failed logon or statement is a test failure.
inline void ForEachRow(const std::string& sql, const std::function<void(kvora::Cursor&)>& row)
{
    kvora::Error status;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return;
    }
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        while (cursor.Fetch())
            row(cursor);
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
}

// The login user's work folder.
inline fs::path WorkFolder(const Installation& in)
{
    std::string user;
    CKvMisc::S_GetMUserName(user);
    return in.work / user;
}

// The log file's path ("" before it is made).
inline fs::path LogFile(const Installation& in)
{
    return in.log ? fs::path(kvfs::NativePath(in.log->GetFileName())) : fs::path();
}

// The log file written since the program started.
inline std::string WholeLog(const Installation& in)
{
    return in.log ? ReadAll(LogFile(in)) : std::string();
}

// The log from `start` on (all of it when it is shorter).
inline std::string LogSince(const Installation& in, std::size_t start)
{
    const std::string all = WholeLog(in);
    return start <= all.size() ? all.substr(start) : all;
}

// The lines of a log that contain `head` (case-insensitive), from it on.
inline std::vector<std::string> Statements(const std::string& log, const std::string& head)
{
    std::vector<std::string> found;
    std::istringstream in(log);
    std::string line;
    const std::string wanted = Lower(head);
    while (std::getline(in, line)) {
        const std::size_t at = Lower(line).find(wanted);
        if (at != std::string::npos)
            found.push_back(line.substr(at));
    }
    return found;
}

// The set-up of each test: the database built, the installation active,
// and the temporary id and selection tables empty.
inline void PrepareTest(Installation& in, const Layout& layout, const std::vector<Dataset>& datasets,
                        const std::function<bool(std::string&)>& fill)
{
    std::string error;
    ASSERT_TRUE(EnsureDatabase(in, layout, datasets, fill, error)) << "the test database was not built: " << error;
    Activate(in, layout);
    ASSERT_TRUE(Execute({"delete from TAMBRIN.TAM2000_RPT_REFNUMS", "delete from TAMBRIN.TAM2000_TMP_ABE"}, error))
        << error;
}

} // namespace testdb
