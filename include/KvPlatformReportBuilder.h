// CKvPlatformReportBuilder: the reports of the platform layer (66): list
// reports of the kind "plt_str", the formatted area report "platform_sum"
// and the address of the id-list report "platform".
#pragma once

#include "KvFacilityReportBuilder.h"

class CKvPlatformReportBuilder : public CKvFacilityReportBuilder
{
public:
    explicit CKvPlatformReportBuilder(E_Layer layer);

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
};
