// CKvFieldReportBuilder: reports on fields (layer 28, also for the Field
// Blocks): the list report "field" over the datasets of fields, sands,
// reservoirs, plays, pools, leases and wells, and the server's field
// summary "field_sum" and single-field report "field".
#pragma once

#include "KvGenericReportBuilder.h"

class CKvFieldReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvFieldReportBuilder(E_Layer layer);
    CKvFieldReportBuilder(const CKvFieldReportBuilder&) = default;
    CKvFieldReportBuilder& operator=(const CKvFieldReportBuilder&) = default;
    ~CKvFieldReportBuilder() override;

    // The URL of the field summary of the listed fields, not opened.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // "List Report": `text` follows FROM in a select of field names (empty:
    // the names stored under "FF"); "Default Report": `text` is the inside
    // of a list of field names, "*" a wild card.
    bool V_RunReport(std::string text) override;
};
