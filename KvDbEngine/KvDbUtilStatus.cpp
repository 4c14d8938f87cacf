// CKvDbUtil: lease-status abbreviations from the home folder's
// template\gulstnm.tab, and the words of pipeline status and product codes.
#include "KvDbUtil.h"

#include "KvStatusFile_p.h"
#include "KvUtRegistry.h"
#include "kvfs.h"

namespace {

struct CodeWords
{
    const char* code;
    const char* words;
};

constexpr CodeWords kPipelineStatus[] = {
    {"ACT", "ACTIVE"},           {"ABN", "ABANDONED"},
    {"A/C", "ABANDONED/COMB"},   {"CNCL", "CANCELLED"},
    {"OUT", "OUT OF SERVICE"},   {"O/C", "OUT/COMBINED"},
    {"RELQ", "RELINQUISHED"},    {"RR", "RELINQUISHED/REMOVED"},
    {"REM", "REMOVED"},          {"PREM", "PROPOSAL TO REMOVE"},
    {"RA", "REMOVED/ABANDONED"}, {"RC", "REMOVED/COMB"},
    {"PROP", "PROPOSED"},        {"COMB", "COMBINED"},
    {"PABN", "PROPOSAL TO ABANDON"},
};

constexpr CodeWords kPipelineProduct[] = {
    {"G/O", "GAS AND OIL"},         {"O/W", "OIL AND WATER"},    {"BLKO", "OIL BEFORE PROCESS"},
    {"BO/L", "BULK OIL/LIFT"},      {"BO/S", "BULK OIL/SERVICE"}, {"COND", "CONDENSATE"},
    {"OIL", "OIL AFTER PROCESS"},   {"BG/S", "BULK GAS/SERVICE"}, {"BLKG", "GAS BEFORE PROCESS"},
    {"G/C", "GAS CONDENSATE"},      {"GAS", "GAS AFTER PROCESS"}, {"LPRO", "LIQUID PROPANE"},
    {"ACID", "ACID"},               {"AIR", "AIR"},               {"CHEM", "CHEMICALS"},
    {"DIES", "DIESEL"},             {"FLG", "FLARE GAS"},         {"H2O", "WATER"},
    {"INU", "GAS INJECTION"},       {"LGER", "LIQUID GAS ENHANC."}, {"LIFT", "GAS LIFT"},
    {"METH", "METHANOL"},           {"NGER", "NAT. GAS ENHANC"},  {"SERV", "UTILITY LINE"},
    {"SPLY", "SUPPLY GAS"},         {"SPRE", "SPARE"},            {"SULF", "LIQUID SULFUR"},
    {"TEST", "TEST"},               {"TOW", "TOW ROUTE"},         {"UMB", "UMBILICAL HYDRAULIC"},
    {"BLGH", "BULK GAS W/H2S"},
};

template <std::size_t N>
std::string WordsOf(const CodeWords (&table)[N], const std::string& code)
{
    for (const CodeWords& entry : table)
        if (code == entry.code)
            return entry.words;
    return std::string();
}

} // namespace

void CKvDbUtil::S_PopulateStatusMap()
{
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    std::string bytes;
    if (!kvfs::ReadFile(kvfs::NativePath(home + "\\template\\gulstnm.tab"), bytes))
        return;
    kvdbengine::ParseStatusFile(bytes, m_mapLeStats);
}

std::string CKvDbUtil::S_GetAbbrStatus(std::string status)
{
    if (m_mapLeStats.empty())
        S_PopulateStatusMap();
    const std::string& abbreviation = m_mapLeStats[status];
    if (abbreviation.empty() || abbreviation == " ")
        return status;
    return abbreviation;
}

std::string CKvDbUtil::S_GetPPFullStatus(std::string code)
{
    return WordsOf(kPipelineStatus, code);
}

std::string CKvDbUtil::S_GetPPFullProdCode(std::string code)
{
    return WordsOf(kPipelineProduct, code);
}
