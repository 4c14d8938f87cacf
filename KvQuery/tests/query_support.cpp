// The query builders' test environment (see query_env.h): installation,
// database, settings helpers and result readers.
#include "query_env.h"

#include "KvMisc.h"
#include "KvQueryBuilder.h"
#include "testdb_home.h"

#include <algorithm>
#include <fstream>

namespace qtest {

namespace {

testdb::Installation& Install()
{
    static testdb::Installation install;
    return install;
}

[[maybe_unused]] ::testing::Environment* const g_cleanUp =
    ::testing::AddGlobalTestEnvironment(new testdb::CleanUp(Install()));

const testdb::Layout kLayout{"kvquery", "querytest", false, {}};

const std::vector<testdb::Dataset> kDatasets{
    {"TAMBRIN", kDataset, {"areas", "operators", "leases", "wells", "directional", "fields", "pipelines", "platforms"}},
    {"TAMBRIN", "SCOUT", {"wells"}},
};

} // namespace

bool Execute(const std::vector<std::string>& statements, std::string& error)
{
    return testdb::Execute(statements, error);
}

bool EnsureDatabase(std::string& error)
{
    return testdb::EnsureDatabase(Install(), kLayout, kDatasets, FillFixture, error);
}

fs::path WorkFolder()
{
    return testdb::WorkFolder(Install());
}

// --- the fixture -------------------------------------------------------------

void QueryDb::SetUp()
{
    testdb::PrepareTest(Install(), kLayout, kDatasets, FillFixture);
    if (HasFatalFailure())
        return;
    m_machine = CKvMisc::GetMachineID(true);
    m_capture = std::make_unique<kvui::MessageCapture>();
    m_logStart = testdb::WholeLog(Install()).size();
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
    testdb::ForEachRow(query, [&ids](kvora::Cursor& cursor) {
        std::string text;
        if (cursor.RenderText(0, text))
            ids.insert(text);
    });
    return ids;
}

int QueryDb::Count(const std::string& query)
{
    int rows = 0;
    testdb::ForEachRow(query, [&rows](kvora::Cursor&) { ++rows; });
    return rows;
}

std::string QueryDb::LogText() const
{
    return testdb::LogSince(Install(), m_logStart);
}

std::vector<std::string> QueryDb::Statements(const std::string& head) const
{
    return testdb::Statements(LogText(), head);
}

std::string QueryDb::WriteFile(const std::string& name, const std::string& bytes)
{
    const fs::path path = Install().root / "files" / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

} // namespace qtest
