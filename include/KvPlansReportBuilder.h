// CKvPlansReportBuilder: the reports of the plan layer (68): list reports of
// the kind "plan" and the formatted area report "plans_sum".
#pragma once

#include "KvGenericReportBuilder.h"

class CKvPlansReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvPlansReportBuilder(E_Layer layer);

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    bool V_RunReport(std::string text) override;

private:
    // The plan dataset four times, for the plan list and its related reports.
    static std::string FourfoldDataset();
    void RunPlanList(const std::string& dataset, const std::string& column, const std::string& clause);
    void RunPlanReport(const std::string& clause);
};
