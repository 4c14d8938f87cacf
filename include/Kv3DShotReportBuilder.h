// CKv3DShotReportBuilder: reports on 3-D seismic surveys (layer 26): list
// reports ("shot3d") of a picked survey or of survey names, and the URL of
// the server's "shot3d" report of listed surveys, handed back to the caller.
#pragma once

#include "KvGenericReportBuilder.h"

namespace kvshotrpt {
struct Rules;
}

class CKv3DShotReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKv3DShotReportBuilder(E_Layer layer);
    CKv3DShotReportBuilder(const CKv3DShotReportBuilder&) = default;
    CKv3DShotReportBuilder& operator=(const CKv3DShotReportBuilder&) = default;
    ~CKv3DShotReportBuilder() override;

    // The report URL, not opened; "" for an empty list.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    // "List Report" only.
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // Does nothing: true.
    bool V_RunReport(std::string text) override;

private:
    friend struct kvshotrpt::Rules;
};
