#include "leasedb_support.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSheetMemory.h"
#include "kvtestapp.h"

namespace sheettest {

void LeaseDb::SetUp()
{
    GuiDb::SetUp();
    kvui::TestApplication();
    Sql({"create table GULF_MEXICO_LEH (lenum varchar2(10))", "create table TEXAS_LEH (lenum varchar2(10))"});
    CKvDbDatasetSet::Clear();
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO");
    kvsheet::ResetMemory();
}

void LeaseDb::TearDown()
{
    CKvDbDatasetSet::Clear();
    GuiDb::TearDown();
}

} // namespace sheettest
