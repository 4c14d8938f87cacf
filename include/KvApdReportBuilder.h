// CKvApdReportBuilder: reports on permits to drill (layer 67): a list
// report of permits ("wapd") or the permit summary "apd_sum" of the report
// server, for stored ids, one area and block, a list of blocks, a picked
// permit or a list of well ids.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvApdReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvApdReportBuilder(E_Layer layer);
    CKvApdReportBuilder(const CKvApdReportBuilder&) = default;
    CKvApdReportBuilder& operator=(const CKvApdReportBuilder&) = default;
    ~CKvApdReportBuilder() override;

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // The list report of the ids stored under "WA"; false unless the
    // format is "List Report".
    bool V_RunReport(std::string text) override;
};
