// CKvPipelineReportBuilder: the reports of the pipeline layer (15): list
// reports of the kind "pipe", the formatted area report "pipe_sum" and the
// address of the id-list report "pipe".
#pragma once

#include "KvFacilityReportBuilder.h"

class CKvPipelineReportBuilder : public CKvFacilityReportBuilder
{
public:
    explicit CKvPipelineReportBuilder(E_Layer layer);

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
};
