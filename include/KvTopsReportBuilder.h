// CKvTopsReportBuilder: the TTOPS well tops list report of the wells a
// text names, in a report window.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvTopsReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvTopsReportBuilder(E_Layer layer);
    CKvTopsReportBuilder(const CKvTopsReportBuilder&) = default;
    CKvTopsReportBuilder& operator=(const CKvTopsReportBuilder&) = default;
    ~CKvTopsReportBuilder() override;

    // Opens the list report of the wells; false, and nothing opens, for a
    // text that is no parenthesised list of quoted well ids.
    bool V_RunReport(std::string wells) override;
    using CKvGenericReportBuilder::V_RunReportForItem;
    // Does nothing.
    virtual void V_RunReportForItem(std::string text);
};
