#include "culturedb_support.h"

#include "KvDbDatasetSet.h"
#include "kvesql.h"
#include "kvschema.h"

namespace sheettest {

void CultureDb::SetUp()
{
    LeaseDb::SetUp();
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    for (const char* dataset : {"GULF_MEXICO", "TEXAS", "ALASKA"}) {
        kvschema::Outcome outcome;
        std::string error;
        ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", dataset, {"culture", "land"}, outcome, error)) << error;
    }
    ctx.Commit(true);
    CKvDbDatasetSet::Clear();
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
}

} // namespace sheettest
