// Formatted (PDF) reports of the selected master rows: one report address
// per dataset from the report builder library; the first opens in the
// detail report window, the others with the desktop.
#include "KvRepCommands.h"

#include "KvHtmlRptView.h"
#include "KvRepShell.h"
#include "ora_ident.h"

#include <algorithm>

namespace kvrepcmd {

int LayerOfReport(const std::string& reportKey)
{
    static const struct
    {
        const char* key;
        int layer;
    } layers[] = {{"well", 25}, {"scout", 69}, {"lease", 13},  {"pipe", 15}, {"plt_str", 66},
                  {"shot2d", 16}, {"shot3d", 26}, {"unit", 55}, {"field", 28}};
    for (const auto& l : layers)
        if (reportKey == l.key)
            return l.layer;
    return 0;
}

std::vector<std::string> FormattedReportAddresses(const std::vector<CKvNavKey>& keys, const std::string& reportKey,
                                                  HtmlReportFunction address)
{
    std::vector<std::string> datasets;
    for (const CKvNavKey& key : keys)
        if (std::find(datasets.begin(), datasets.end(), key.GetDataset()) == datasets.end())
            datasets.push_back(key.GetDataset());
    const int layer = LayerOfReport(reportKey);
    std::vector<std::string> addresses;
    for (const std::string& dataset : datasets) {
        std::vector<CKvNavKey> ofDataset;
        for (const CKvNavKey& key : keys)
            if (datasets.size() == 1 || key.GetDataset() == dataset)
                ofDataset.push_back(key);
        const bool scout = kvora::ToUpperAscii(dataset).find("SCOUT") != std::string::npos;
        addresses.push_back(address(ofDataset, static_cast<E_Layer>(layer == 69 && !scout ? 25 : layer)));
    }
    return addresses;
}

void OpenFormattedReport(IKvRepCommandWindow& window, bool currentOnly, bool)
{
    std::vector<CKvNavKey> keys;
    window.GetNavKeys(keys, currentOnly, window.ShowAllRecords());
    if (keys.empty())
        return;
    auto address = reinterpret_cast<HtmlReportFunction>(ReportBuilderEntry("OpenHtmlReport"));
    if (!address)
        return;
    const std::vector<std::string> addresses = FormattedReportAddresses(keys, window.MasterKey(), address);
    // "" comes from builders that open their report themselves (or refused it)
    bool first = true;
    for (const std::string& address : addresses) {
        if (address.empty())
            continue;
        if (first)
            kvhtmlrpt::OpenOracleDetailReport(address, window.Window());
        else
            kvrepshell::Open(address);
        first = false;
    }
}

} // namespace kvrepcmd
