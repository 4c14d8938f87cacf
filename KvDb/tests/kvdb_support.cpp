// The data sets' test environment (see kvdb_env.h): installation, database,
// settings helpers and readers.
#include "kvdb_env.h"

#include "KvDataItem.h"
#include "KvDb.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLayerData.h"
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

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace dbtest
{

namespace
{

const char* const kRegistryKey = "SOFTWARE\\KORVANE\\TAMBRIN";

struct Installation {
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
    std::string pattern = (fs::temp_directory_path() / "kvdbtestXXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        in.error = "no temporary folder";
        return false;
    }
    in.root = pattern;
    in.home = in.root / "home";
    in.work = in.root / "work";
    fs::create_directories(in.work);
    fs::create_directories(in.home / "oracle");
    // The zone constants of the geodesy library, from the staged product home.
    fs::create_directories(in.home / "template");
    for (const char* file : {"con_dos.asc", "constants.dat"})
        fs::copy_file(fs::path(std::getenv("TAMBRIN_BINARY_DIR")) / "template" / file, in.home / "template" / file);

    kvreg::SetFile((in.root / "registry.ini").string());
    kvreg::SetValue(kRegistryKey, "HOME_DIR", in.home.string());
    kvreg::SetValue(kRegistryKey, "WORK_DIR", in.work.string());
    CKvUtRegistry::S_SetHomePath(kRegistryKey);
    CKvUtRegistry::S_SetWorkPath(kRegistryKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();

    kvora::SetOracleHome((in.home / "oracle").string());
    if (!kvora::CreateService("TEST", "test", in.error) ||
        !kvora::CreateUser("TEST", "TAMBRIN", "tambrin", in.error) ||
        !kvora::CreateUser("TEST", kOtherOwner, "other", in.error))
        return false;
    CKvDbInfo info("TAMBRIN", "tambrin", "TEST");
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();

    in.log = std::make_unique<CKvLogFile>("kvdbtest");
    CKvLog::SetConfigParams("1111 0 500 90 1 REPLACE");
    return true;
}

bool CreateTables(std::string& error)
{
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    if (ctx.sqlca().sqlcode != 0) {
        error = ctx.ErrorMessage();
        return false;
    }
    kvschema::Outcome outcome;
    const bool ok =
        kvschema::CreateOwnerTables(ctx, "TAMBRIN", outcome, error) &&
        kvschema::CreateDataset(
            ctx, "TAMBRIN", kDataset,
            {"areas", "operators", "leases", "wells", "directional", "tops", "velocity", "logs", "production",
             "permits", "fields", "prospects", "plans", "units", "platforms", "pipelines", "culture", "land",
             "seismic2d", "seismic3d"},
            outcome, error) &&
        kvschema::CreateDataset(ctx, "TAMBRIN", "SCOUT", {"wells", "scout"}, outcome, error) &&
        kvschema::CreateDataset(ctx, "TAMBRIN", "SECOND", {"directional", "tops", "logs"}, outcome, error) &&
        kvschema::CreateDataset(ctx, "TAMBRIN", "NOCOMP", {"wells"}, outcome, error) &&
        kvschema::CreateDataset(ctx, kOtherOwner, "OTHERWELLS", {"wells"}, outcome, error);
    ctx.Commit(true);
    return ok;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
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

Rows Query(const std::string& sql)
{
    Rows rows;
    kvora::Error status;
    std::unique_ptr<kvora::Session> session = kvora::Session::Logon("TAMBRIN", "tambrin", "TEST", status);
    if (!session) {
        ADD_FAILURE() << status.text;
        return rows;
    }
    try {
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        while (cursor.Fetch()) {
            std::vector<std::string> row;
            for (int c = 0; c < cursor.ColumnCount(); ++c) {
                std::string text;
                cursor.RenderText(c, text);
                row.push_back(text);
            }
            rows.push_back(std::move(row));
        }
    } catch (const kvora::OraException& e) {
        ADD_FAILURE() << sql << "\n -> " << e.what();
    }
    return rows;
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

std::string WholeLog()
{
    Installation& in = Install();
    return in.log ? ReadAll(kvfs::NativePath(in.log->GetFileName())) : std::string();
}

int RecordingProgress::CheckCancelButton()
{
    if (cancelAfter < 0)
        return 0;
    return polls++ >= cancelAfter ? 1 : 0;
}

void DataSetTest::SetUp()
{
    std::string error;
    ASSERT_TRUE(EnsureDatabase(error)) << "the test database was not built: " << error;
    ASSERT_TRUE(Execute({"delete from TAMBRIN.TAM2000_RPT_REFNUMS", "delete from TAMBRIN.TAM2000_TMP_ABE"}, error))
        << error;
    m_capture = std::make_unique<kvui::MessageCapture>();
    m_logStart = WholeLog().size();
    m_settings.SetLayerID(L_WELLS);
    m_settings.SetString(kKey + "\\DATASET", kDataset);
    m_bounds.SetLatMin(28.5);
    m_bounds.SetLatMax(29.5);
    m_bounds.SetLonMin(-91.5);
    m_bounds.SetLonMax(-90.5);
    m_bounds.SetXYBounded(false);
    m_bounds.SetFeet(true);
    m_bounds.SetPrimeProj(3);
    m_machine = CKvMisc::GetMachineID(true) + ":" + std::to_string(::getpid());
    CKvDb::S_BeginBuild();
}

void DataSetTest::TearDown()
{
    m_capture.reset();
}

void DataSetTest::ListCriterion(const std::string& field, const std::string& column,
                                const std::vector<std::string>& values)
{
    m_settings.SetVecString(kKey + "\\USED_FIELDS", {field});
    m_settings.SetInteger(kKey + "\\" + field + "\\CONTROL_TYPE", 1);
    m_settings.SetString(kKey + "\\" + field + "\\COLUMN_NAME", column);
    m_settings.SetVecString(kKey + "\\" + field, values);
}

void DataSetTest::SubLayerDatasets(const std::string& word, const std::vector<std::string>& datasets)
{
    std::vector<std::string> usets;
    for (std::size_t i = 0; i < datasets.size(); ++i) {
        const std::string uset = "USET#" + std::to_string(i);
        usets.push_back(uset);
        m_settings.SetString(kPost + "\\" + word + "\\" + uset + "\\DATASET", datasets[i]);
    }
    m_settings.SetVecString(kPost + "\\" + word + "\\USET_LIST", usets);
}

std::string DataSetTest::LogText() const
{
    const std::string all = WholeLog();
    return m_logStart <= all.size() ? all.substr(m_logStart) : all;
}

std::vector<std::string> DataSetTest::Statements(const std::string& head) const
{
    std::vector<std::string> found;
    std::istringstream in(LogText());
    std::string line;
    const std::string wanted = Lower(head);
    while (std::getline(in, line)) {
        const std::size_t at = Lower(line).find(wanted);
        if (at != std::string::npos)
            found.push_back(line.substr(at));
    }
    return found;
}

std::vector<std::string> DataSetTest::ItemIds() const
{
    std::vector<std::string> ids;
    for (const auto& item : m_items)
        ids.push_back(item->GetItemID());
    return ids;
}

std::vector<std::unique_ptr<CKvDataItem>> DataSetTest::ReadBack(CKvDbLayerData& store, int post, int uset)
{
    std::vector<std::unique_ptr<CKvDataItem>> items;
    while (CKvDataItem* item = store.GetNextItem(post, uset))
        items.emplace_back(item);
    return items;
}

} // namespace dbtest
