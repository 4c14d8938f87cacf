// CKvBidReportBuilder: reports on lease-sale bids (layer 53): the list
// report "bid" and the server's bid reports ("newbh", "hbidder", "sum",
// "top"; "bid_sum" for areas) over the dataset's _BHI and _BHV tables.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvBidReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvBidReportBuilder(E_Layer layer);
    CKvBidReportBuilder(const CKvBidReportBuilder&) = default;
    CKvBidReportBuilder& operator=(const CKvBidReportBuilder&) = default;
    ~CKvBidReportBuilder() override;

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    // `from` follows FROM in a select of lease numbers (a table expression
    // and its where-clause); empty: the lease numbers stored under "BI".
    // False for a format without a report.
    bool V_RunReport(std::string from) override;
};
