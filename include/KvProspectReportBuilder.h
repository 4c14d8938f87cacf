// CKvProspectReportBuilder: the reports of the prospect layer (54): list
// reports of the kind "prospects" and the formatted reports
// "prospects_sum" and "prospects".
#pragma once

#include "KvGenericReportBuilder.h"

class CKvProspectReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvProspectReportBuilder(E_Layer layer);

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // `clause` is a complete condition for a list report (empty: the ids
    // in the temporary id table) and the value list of
    // "PROSPECT_NAME IN (...)" for a formatted one.
    bool V_RunReport(std::string clause) override;

private:
    void RunProspectList(const std::string& column, const std::string& clause);
    void RunProspectAreaReport(const std::string& clause);
};
