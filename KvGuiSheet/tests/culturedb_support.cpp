#include "culturedb_support.h"

#include "KvDbDatasetSet.h"

namespace sheettest {

void CultureDb::SetUp()
{
    LeaseDb::SetUp();
    std::vector<std::string> statements;
    for (const char* dataset : {"GULF_MEXICO", "TEXAS", "ALASKA"})
        for (const char* suffix : {"_MII", "_8GI", "_FWI", "_LTI", "_PAI", "_SHI", "_SCI", "_TRI", "_SAI", "_CUI"})
            statements.push_back(std::string("create table ") + dataset + suffix + " (refnum number)");
    Sql(statements);
    CKvDbDatasetSet::Clear();
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
}

} // namespace sheettest
