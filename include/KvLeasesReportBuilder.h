// CKvLeasesReportBuilder: the report builder of the Leases layer (13), also
// made for the Lease Blocks layer.  The selected format of the Leases layer
// picks one of the lease reports: list reports in a screen-report window or
// formatted reports on the report server.  Every report keeps its long id
// lists in the temporary id table under the report id "LE".
//
// OpenLeaseProdGraphReport runs the lease production graph of a report
// window's row; the window finds it by name.
#pragma once

#include "KvGenericReportBuilder.h"

#include <string>
#include <vector>

class CKvLeasesReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvLeasesReportBuilder(E_Layer layer);
    CKvLeasesReportBuilder(const CKvLeasesReportBuilder&) = default;
    CKvLeasesReportBuilder& operator=(const CKvLeasesReportBuilder&) = default;
    ~CKvLeasesReportBuilder() override;

    // The formatted report of the keys' leases as a URL, not opened; ""
    // without keys.
    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string title) override;
    // False when nothing ran.
    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    // area: one quoted code or a parenthesised list of them; block "ALL"
    // stands for every block of the area.
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    // The first picked item only.
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& picked) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string title) override;
    // selection: the search's FROM text, or "" when its ids lie in the
    // temporary id table.  False for "Color Fill Lease Map" and unknown
    // formats.
    bool V_RunReport(std::string selection) override;

    static const char* const REPORT_ID;       // "LE"
    static const char* const DEFAULT_OPTIONS; // "11111111M"

protected:
    // The fourteen datasets of the list report "lease", joined by ";".
    void GetLeaseDataset(bool ownerQualified, int post, int uset, std::string& out);

private:
    bool RunListFormat(const std::string& format, const std::string& clause);
    bool RunFormattedFormat(const std::string& format, const std::string& selection);
    // The lease list report of one of the entries.
    void RunLeaseList(const std::string& dataset, const std::string& column, const std::string& title,
                      const std::string& clause);
    void RunAreaFormatted(const std::string& report, const std::string& params);
};

extern "C" {
// Runs "les_glpr" with the server's parameter form for the finished
// parameter text; takes its string by value.
void OpenLeaseProdGraphReport(std::string params);
}
