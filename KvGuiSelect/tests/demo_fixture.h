// The fixture of the end-to-end tests on the demo database: the test
// database's installation with a demo database (tools/demodb) of the given
// size built in its Oracle home as the service DEMO, the process logged on
// to it as TAMBRIN, and a user set on GULF_MEXICO.  Include it first: the
// demo builder's model names a member "slots", one of Qt's keywords.
#pragma once

#include "demo_database.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "guictl_db.h"
#include "kvtestapp.h"
#include "ora_ident.h"
#include "select_support.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace seltest {

// An SQL string literal of the text.
inline std::string Q(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

// The demo database's main data set.
const std::string kDs = "TAMBRIN.GULF_MEXICO";

// The statement without its owner, as the shell names the tables.
inline std::string WithoutOwner(std::string sql)
{
    for (std::size_t at = sql.find("TAMBRIN."); at != std::string::npos; at = sql.find("TAMBRIN."))
        sql.erase(at, 8);
    return sql;
}

class DemoDb : public guitest::GuiDb
{
protected:
    DemoDb(int wells, int blocks)
        : m_nWells(wells)
        , m_nBlocks(blocks)
    {
    }

    void SetUp() override
    {
        GuiDb::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        demodb::Options options;
        const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
        options.home = binary ? binary : "";
        options.oracleHome = (m_home / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = m_nWells;
        options.sizes.blocks = m_nBlocks;
        demodb::BuildReport report;
        std::string error;
        ASSERT_TRUE(demodb::BuildDemoDatabase(options, report, error)) << error;
        CKvDbInfo info("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        info.Set11gDB(false);
        CKvDbDatasetSet::Clear();
        UseService("DEMO", demodb::kDefaultTambrinPassword);
        settings.SetLayerID(static_cast<E_Layer>(1));
        settings.SetString(std::string(PREFIX) + "\\DATASET", "GULF_MEXICO");
    }

    // Column 0 of a query on the demo database, and the same as a set.
    std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> column;
        for (const auto& row : Rows(sql))
            column.push_back(row.at(0));
        return column;
    }

    std::set<std::string> Set(const std::string& sql)
    {
        const std::vector<std::string> rows = Column(sql);
        return std::set<std::string>(rows.begin(), rows.end());
    }

    // The ids a query builder selects: its where-string on its table, or
    // its rows of the temporary id table.
    std::set<std::string> BuilderIds(CKvQueryBuilder& builder, const std::string& idColumn,
                                     const std::string& reportId)
    {
        if (builder.ExecuteQuery(true))
            return Set("select " + idColumn + " from " + builder.GetStrTable() + " where rownum != 0 " +
                       builder.GetStrWhere());
        return Set("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = " +
                   kvora::QuoteLiteral(CKvMisc::GetMachineID(true)) + " and report_id = " +
                   kvora::QuoteLiteral(reportId));
    }

    // The SQLite file of the TAMBRIN schema.
    std::string SchemaFile() const { return (m_home / "oracle" / "demo" / "tambrin.db").string(); }

    CKvSettings settings;

private:
    int m_nWells;
    int m_nBlocks;
};

} // namespace seltest
