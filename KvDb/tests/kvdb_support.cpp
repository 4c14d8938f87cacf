// The data sets' test environment (see kvdb_env.h): installation, database,
// settings helpers and readers.
#include "kvdb_env.h"

#include "KvDataItem.h"
#include "KvDb.h"
#include "KvDbLayerData.h"
#include "KvMisc.h"
#include "testdb_home.h"

namespace dbtest
{

namespace
{

testdb::Installation& Install()
{
    static testdb::Installation install;
    return install;
}

[[maybe_unused]] ::testing::Environment* const g_cleanUp =
    ::testing::AddGlobalTestEnvironment(new testdb::CleanUp(Install()));

const testdb::Layout kLayout{"kvdbtest", "kvdbtest", true, {{kOtherOwner, "other"}}};

const std::vector<testdb::Dataset> kDatasets{
    {"TAMBRIN",
     kDataset,
     {"areas", "operators", "leases", "wells", "directional", "tops", "velocity", "logs", "production", "permits",
      "fields", "prospects", "plans", "units", "platforms", "pipelines", "culture", "land", "seismic2d",
      "seismic3d"}},
    {"TAMBRIN", "SCOUT", {"wells", "scout"}},
    {"TAMBRIN", "SECOND", {"directional", "tops", "logs"}},
    {"TAMBRIN", "NOCOMP", {"wells"}},
    {kOtherOwner, "OTHERWELLS", {"wells"}},
};

} // namespace

bool Execute(const std::vector<std::string>& statements, std::string& error)
{
    return testdb::Execute(statements, error);
}

Rows Query(const std::string& sql)
{
    Rows rows;
    testdb::ForEachRow(sql, [&rows](kvora::Cursor& cursor) {
        std::vector<std::string> row;
        for (int c = 0; c < cursor.ColumnCount(); ++c) {
            std::string text;
            cursor.RenderText(c, text);
            row.push_back(text);
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

bool EnsureDatabase(std::string& error)
{
    return testdb::EnsureDatabase(Install(), kLayout, kDatasets, FillFixture, error);
}

fs::path WorkFolder()
{
    return testdb::WorkFolder(Install());
}

std::string WholeLog()
{
    return testdb::WholeLog(Install());
}

fs::path LogFile()
{
    return testdb::LogFile(Install());
}

int RecordingProgress::CheckCancelButton()
{
    if (cancelAfter < 0)
        return 0;
    return polls++ >= cancelAfter ? 1 : 0;
}

void DataSetTest::SetUp()
{
    testdb::PrepareTest(Install(), kLayout, kDatasets, FillFixture);
    if (HasFatalFailure())
        return;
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
    return testdb::LogSince(Install(), m_logStart);
}

std::vector<std::string> DataSetTest::Statements(const std::string& head) const
{
    return testdb::Statements(LogText(), head);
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
