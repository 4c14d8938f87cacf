// CKvTimeDepthReportBuilder: the TTOPS time-depth list report of the well a
// text names, in a report window.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvTimeDepthReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvTimeDepthReportBuilder(E_Layer layer);
    CKvTimeDepthReportBuilder(const CKvTimeDepthReportBuilder&) = default;
    CKvTimeDepthReportBuilder& operator=(const CKvTimeDepthReportBuilder&) = default;
    ~CKvTimeDepthReportBuilder() override;

    // Opens the list report of the well; false, and nothing opens, for a
    // text that is no quoted well id.
    bool V_RunReport(std::string wells) override;
    using CKvGenericReportBuilder::V_RunReportForItem;
    // Does nothing.
    virtual void V_RunReportForItem(std::string text);
};
