// CKv2DShotReportBuilder: reports on 2-D seismic lines (layer 16): list
// reports ("shot2d") of a picked line or of line ids, and the URL of the
// server's "shot2d" report of listed lines, handed back to the caller.
#pragma once

#include "KvGenericReportBuilder.h"

namespace kvshotrpt {
struct Rules;
}

class CKv2DShotReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKv2DShotReportBuilder(E_Layer layer);
    CKv2DShotReportBuilder(const CKv2DShotReportBuilder&) = default;
    CKv2DShotReportBuilder& operator=(const CKv2DShotReportBuilder&) = default;
    ~CKv2DShotReportBuilder() override;

    // The report URL, not opened; "" for an empty list.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    using CKvGenericReportBuilder::V_RunReportForArea;
    // Does nothing.
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    // "List Report" only.
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // Does nothing: true.
    bool V_RunReport(std::string text) override;

private:
    friend struct kvshotrpt::Rules;
};
