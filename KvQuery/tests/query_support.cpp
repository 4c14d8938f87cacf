// The query builders' test environment (see query_env.h): installation,
// database, settings helpers and result readers.
#include "query_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvLog.h"
#include "KvLogFile.h"
#include "KvMisc.h"
#include "KvQueryBuilder.h"
#include "KvUtRegistry.h"
#include "kvesql.h"
#include "kvfs.h"
#include "kvregistry.h"
#include "kvschema.h"
#include "ora_admin.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qtest {

namespace {

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

struct Installation
{
    fs::path root, home, work;
    bool built = false;
    std::string error;
    std::unique_ptr<CKvLogFile> log;
};

Installation& Install()
{
    static Installation install;
    return install;
}

// Removes the installation when the program ends.
class CleanUp : public ::testing::Environment
{
public:
    void TearDown() override
    {
        Installation& in = Install();
        CKvLog::AttachLogFile(nullptr);
        in.log.reset();
        if (!in.root.empty()) {
            std::error_code ec;
            fs::remove_all(in.root, ec);
        }
    }
};

[[maybe_unused]] ::testing::Environment* const g_cleanUp = ::testing::AddGlobalTestEnvironment(new CleanUp);

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool BuildInstallation(Installation& in)
{
    std::string pattern = (fs::temp_directory_path() / "kvqueryXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        in.error = "no temporary folder";
        return false;
    }
    in.root = pattern;
    in.home = in.root / "home";
    in.work = in.root / "work";
    fs::create_directories(in.work);
    fs::create_directories(in.home / "oracle");

    kvreg::SetFile((in.root / "registry.ini").string());
    kvreg::SetValue(kRegistryKey, "HOME_DIR", in.home.string());
    kvreg::SetValue(kRegistryKey, "WORK_DIR", in.work.string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");

    kvora::SetOracleHome((in.home / "oracle").string());
    if (!kvora::CreateService("TEST", "test", in.error) || !kvora::CreateUser("TEST", "TAMBRIN", "tambrin", in.error))
        return false;
    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();

    in.log = std::make_unique<CKvLogFile>("querytest");
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    return true;
}

bool CreateTables(std::string& error)
{
    kvora::esql::Context ctx;
    try {
        ctx.Connect("TAMBRIN", "tambrin", "TEST");
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    kvschema::Outcome outcome;
    const bool ok =
        kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error) &&
        kvschema::CreateDataset(ctx, "TAMBRIN", kDataset,
                                {"areas", "operators", "leases", "wells", "directional", "fields", "pipelines",
                                 "platforms"},
                                outcome, error) &&
        kvschema::CreateDataset(ctx, "TAMBRIN", "SCOUT", {"wells"}, outcome, error);
    ctx.Commit(true);
    return ok;
}

} // namespace

bool Execute(const std::vector<std::string>& statements, std::string& error)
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

bool EnsureDatabase(std::string& error)
{
    Installation& in = Install();
    static bool attempted = false;
    if (!attempted) {
        attempted = true;
        in.built = BuildInstallation(in) && CreateTables(in.error) && FillFixture(in.error);
    }
    error = in.error;
    return in.built;
}

fs::path WorkFolder()
{
    std::string user;
    CKvMisc::S_GetMUserName(user);
    return Install().work / user;
}

// --- the fixture -------------------------------------------------------------

void QueryDb::SetUp()
{
    std::string error;
    ASSERT_TRUE(EnsureDatabase(error)) << "the test database was not built: " << error;
    ASSERT_TRUE(Execute({"delete from TAMBRIN.TAM2000_RPT_REFNUMS", "delete from TAMBRIN.TAM2000_TMP_ABE"}, error))
        << error;
    m_machine = CKvMisc::GetMachineID(true);
    m_capture = std::make_unique<kvui::MessageCapture>();
    Installation& in = Install();
    m_logStart = in.log ? ReadAll(kvfs::NativePath(in.log->GetFileName())).size() : 0;
    Set("DATASET", kDataset);
}

void QueryDb::TearDown()
{
    m_capture.reset();
}

void QueryDb::Field(const std::string& name, int controlType)
{
    std::vector<std::string> fields;
    m_settings.GetVecString(kKey + "\\USED_FIELDS", fields);
    if (std::find(fields.begin(), fields.end(), name) == fields.end())
        fields.push_back(name);
    m_settings.SetVecString(kKey + "\\USED_FIELDS", fields);
    m_settings.SetInteger(kKey + "\\" + name + "\\CONTROL_TYPE", controlType);
}

void QueryDb::Set(const std::string& key, const std::string& value)
{
    m_settings.SetString(kKey + "\\" + key, value);
}

void QueryDb::Set(const std::string& key, bool value)
{
    m_settings.SetBoolean(kKey + "\\" + key, value);
}

void QueryDb::Set(const std::string& key, int value)
{
    m_settings.SetInteger(kKey + "\\" + key, value);
}

void QueryDb::Set(const std::string& key, double value)
{
    m_settings.SetDouble(kKey + "\\" + key, value);
}

void QueryDb::Set(const std::string& key, const std::vector<std::string>& values)
{
    m_settings.SetVecString(kKey + "\\" + key, values);
}

void QueryDb::ListField(const std::string& name, const std::vector<std::string>& values, const std::string& column,
                        bool include, int controlType)
{
    Field(name, controlType);
    Set(name, values);
    Set(name + "\\COLUMN_NAME", column);
    Set(name + "\\SELECT", include);
}

void QueryDb::AreaField(const std::string& name, const std::string& option, const std::vector<std::string>& areas,
                        const std::vector<std::string>& blocks, bool include)
{
    Field(name, 9);
    Set(name + "\\AREA_OPTION", option);
    Set(name + "\\AREA_LIST", areas);
    Set(name + "\\BEXT_LIST", blocks);
    Set(name + "\\SELECT", include);
}

Ids QueryDb::Result(CKvQueryBuilder& builder, const std::string& idColumn, const std::string& reportId, bool* plain,
                    bool plainAllowed)
{
    const bool where = builder.ExecuteQuery(plainAllowed);
    if (plain)
        *plain = where;
    if (!where)
        return TempIds(reportId);
    return Column("select " + idColumn + " from " + builder.GetStrTable() + " where rownum != 0 " +
                  builder.GetStrWhere());
}

Ids QueryDb::TempIds(const std::string& reportId)
{
    return Column("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = '" + m_machine +
                  "' and report_id = '" + reportId + "'");
}

Ids QueryDb::Column(const std::string& query)
{
    Ids ids;
    kvora::Error status;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return ids;
    }
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(query);
        cursor.Execute();
        std::string text;
        while (cursor.Fetch())
            if (cursor.RenderText(0, text))
                ids.insert(text);
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << query << "\n -> " << e.what();
    }
    return ids;
}

int QueryDb::Count(const std::string& query)
{
    kvora::Error status;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", status);
    int rows = 0;
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(query);
        cursor.Execute();
        while (cursor.Fetch())
            ++rows;
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << query << "\n -> " << e.what();
    }
    return rows;
}

std::string QueryDb::LogText() const
{
    Installation& in = Install();
    const std::string all = in.log ? ReadAll(kvfs::NativePath(in.log->GetFileName())) : std::string();
    return m_logStart <= all.size() ? all.substr(m_logStart) : all;
}

std::vector<std::string> QueryDb::Statements(const std::string& head) const
{
    std::vector<std::string> found;
    std::istringstream in(LogText());
    std::string line;
    auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string wanted = lower(head);
    while (std::getline(in, line)) {
        const std::size_t at = lower(line).find(wanted);
        if (at != std::string::npos)
            found.push_back(line.substr(at));
    }
    return found;
}

std::string QueryDb::WriteFile(const std::string& name, const std::string& bytes)
{
    const fs::path path = Install().root / "files" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

} // namespace qtest
