// The builders registered by layer (KvReportBuilderRegistry.h) and the
// exported entry of the screen-report windows.
#include "KvReportBuilderRegistry.h"

#include "KvGenericReportBuilder.h"
#include "KvReportBuilder.h"

#include <map>
#include <memory>

namespace {

std::map<int, KvReportBuilderEntry>& Entries()
{
    static std::map<int, KvReportBuilderEntry> entries;
    return entries;
}

} // namespace

bool KvRegisterReportBuilder(E_Layer layer, const char* className, E_Layer code, KvReportBuilderMaker make)
{
    Entries()[static_cast<int>(layer)] = KvReportBuilderEntry{layer, className ? className : "", code, make};
    return true;
}

bool KvUnregisterReportBuilder(E_Layer layer)
{
    return Entries().erase(static_cast<int>(layer)) > 0;
}

bool KvFindReportBuilder(E_Layer layer, KvReportBuilderEntry& entry)
{
    const auto found = Entries().find(static_cast<int>(layer));
    if (found == Entries().end() || !found->second.make)
        return false;
    entry = found->second;
    return true;
}

CKvGenericReportBuilder* KvMakeReportBuilder(E_Layer layer)
{
    KvReportBuilderEntry entry;
    return KvFindReportBuilder(layer, entry) ? entry.make(entry.code) : nullptr;
}

std::vector<KvReportBuilderEntry> KvReportBuilderEntries()
{
    std::vector<KvReportBuilderEntry> all;
    for (const auto& [layer, entry] : Entries())
        all.push_back(entry);
    return all;
}

std::string OpenHtmlReport(std::vector<CKvNavKey>& keys, E_Layer layer)
{
    static const int layers[] = {25, 13, 15, 66, 16, 26, 69, 55, 28, 99};
    bool listed = false;
    for (int l : layers)
        listed = listed || l == static_cast<int>(layer);
    // a layer without a builder in the list has no formatted report: ""
    if (!listed)
        return std::string();
    std::unique_ptr<CKvGenericReportBuilder> builder(KvMakeReportBuilder(layer));
    return builder ? builder->V_RunReportForList(keys, " ") : std::string();
}
