// CKvExpressWellReportBuilder: the quick well builder of the ZV search
// module; a well builder whose list report takes a where-condition and
// whose header report is the well summary of a clause.
#pragma once

#include "KvWellReportBuilder.h"

class CKvExpressWellReportBuilder : public CKvWellReportBuilder
{
public:
    explicit CKvExpressWellReportBuilder(E_Layer layer);
    CKvExpressWellReportBuilder(const CKvExpressWellReportBuilder&) = default;
    CKvExpressWellReportBuilder& operator=(const CKvExpressWellReportBuilder&) = default;
    ~CKvExpressWellReportBuilder() override;

    // `where` is the whole where-condition; a leading "AND" is dropped.
    bool V_RunWellListReport(std::string where) override;
    // The well summary with `sql` as its clause.
    bool V_RunWellHeaderReport(std::string sql) override;
};
