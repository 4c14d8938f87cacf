// CKvUnitReportBuilder: the reports of the unit layer (55): list reports of
// the kind "unit", the formatted reports "unit_sum" and "unit", and the
// address of the id-list report "unit".
#pragma once

#include "KvGenericReportBuilder.h"

class CKvUnitReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvUnitReportBuilder(E_Layer layer);

    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // `clause` is a complete unit condition for a list report and the value
    // list of "UNIT_NAME IN (...)" for a formatted one.
    bool V_RunReport(std::string clause) override;

private:
    void RunUnitList(const std::string& column, const std::string& clause);
    void RunUnitAreaReport(const std::string& clause);
    // The units of which a lease lies in the leases selected by `leases`.
    static std::string UnitsOfLeases(const std::string& unitDataset, const std::string& leases);
};
