// CKvAllReportBuilder: the server's combined report "all" over leases,
// wells, platforms, bids and pipelines (layer 99), opened in a report
// window.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvAllReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvAllReportBuilder(E_Layer layer);
    CKvAllReportBuilder(const CKvAllReportBuilder&) = default;
    CKvAllReportBuilder& operator=(const CKvAllReportBuilder&) = default;
    ~CKvAllReportBuilder() override;

    // Opens the report; the keys are not used; "".
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    // The same report: true.
    bool V_RunReport(std::string text) override;
};
