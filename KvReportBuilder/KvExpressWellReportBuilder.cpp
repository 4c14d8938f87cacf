// The quick well builder: the well list of a where-condition and the well
// summary of a clause.
#include "KvExpressWellReportBuilder.h"

#include "KvWellReport_p.h"

#include "ora_ident.h"

CKvExpressWellReportBuilder::CKvExpressWellReportBuilder(E_Layer layer)
    : CKvWellReportBuilder(layer)
{
}

CKvExpressWellReportBuilder::~CKvExpressWellReportBuilder() = default;

bool CKvExpressWellReportBuilder::V_RunWellListReport(std::string where)
{
    std::string clause = where;
    const std::size_t first = where.find_first_not_of(' ');
    const std::string lead = first == std::string::npos ? std::string() : where.substr(first);
    if (kvora::ToUpperAscii(lead.substr(0, 3)) == "AND") {
        clause = kvwellrpt::ReplaceAll(where, "REVISION_DATE", "WELLHDR.REVISION_DATE");
        clause = clause.substr(clause.find_first_not_of(' ')).substr(3);
    }
    std::string datasets;
    bool scout = false;
    GetWellDataset(true, 0, -1, 0, -1, datasets, scout);
    if (clause.empty())
        clause = " well_id like '%' ";
    RunWellList(datasets, scout, "", nullptr, clause);
    return true;
}

bool CKvExpressWellReportBuilder::V_RunWellHeaderReport(std::string sql)
{
    RunWsumForSQL(sql);
    return true;
}
