// CKvTopsCorrelationReportBuilder: the TTOPS well tops correlation list report of the wells a
// text names, in a report window.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvTopsCorrelationReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvTopsCorrelationReportBuilder(E_Layer layer);
    CKvTopsCorrelationReportBuilder(const CKvTopsCorrelationReportBuilder&) = default;
    CKvTopsCorrelationReportBuilder& operator=(const CKvTopsCorrelationReportBuilder&) = default;
    ~CKvTopsCorrelationReportBuilder() override;

    // Opens the list report of the wells; false, and nothing opens, for a
    // text that is no parenthesised list of quoted well ids.
    bool V_RunReport(std::string wells) override;
    using CKvGenericReportBuilder::V_RunReportForItem;
    // Does nothing.
    virtual void V_RunReportForItem(std::string text);
};
