// CKvScoutReportBuilder: the report builder of the scout layer (69), a well
// builder whose navigation-key report is the scout ticket "ssct_tck"
// (its address, not opened), with the weekly scout report of the
// scout-check dataset "SCOUTCHECK" beside it.
#pragma once

#include "KvWellReportBuilder.h"

class CKvScoutReportBuilder : public CKvWellReportBuilder
{
public:
    explicit CKvScoutReportBuilder(E_Layer layer);
    CKvScoutReportBuilder(const CKvScoutReportBuilder&) = default;
    CKvScoutReportBuilder& operator=(const CKvScoutReportBuilder&) = default;
    ~CKvScoutReportBuilder() override;

    // The scout ticket's address for the keys, all read from the first
    // key's dataset; "" for no keys.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    // The drilling report or scout ticket (by the selected format) of the
    // scout-check wells revised since the start of last week.
    virtual void V_RunWklyReport(bool customOrder);
};
