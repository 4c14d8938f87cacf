// A list report that a report builder handed on, fetched by its report
// kind as the report window's master tab fetches it (the kind reads the
// first entry of a ";" list of datasets and keeps the whole list): the
// number of records.
#pragma once

#include "KvDbAbsDataMgr.h"
#include "KvRepDb.h"
#include "KvRepDbFactory.h"
#include "KvReportRequests.h"

#include <gtest/gtest.h>

#include <memory>

namespace viewtest {

inline int FetchListReport(const kvrpt::ListReport& list)
{
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    KvReportInfo request;
    request.strKey = list.kind;
    request.strDatasets = list.dataset;
    request.strClause = list.clause;
    std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, &db));
    EXPECT_NE(report, nullptr) << list.kind;
    if (!report)
        return -1;
    report->SetDatasetString(CKvRepDbFactory::GetDatasetString(list.dataset, 0));
    report->SetFullDatasetString(list.dataset);
    void** records = report->OraGetData();
    const int count = records ? report->GetNumItems() : 0;
    CKvRepDb::FreeRecords(records, count);
    return count;
}

} // namespace viewtest
