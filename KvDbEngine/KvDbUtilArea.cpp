// CKvDbUtil: area names, codes and abbreviations.  Two caches read once per
// logon from the area table (_connam2) of the global dataset and owner:
// by area name and by area code.  Wildcard patterns ("MC*") match by the
// prefix before the first "*"; a "*" in the first place is plain text.
// Also the state-water block suffixes and the planning-area short names.
#include "KvDbUtil.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDbLookup_p.h"

#include <cctype>

using namespace kvdbengine;

namespace {

bool g_connamPending = true;  // m_mapConnam still to be read
bool g_connam2Pending = true; // m_mapConnam2 still to be read
CKvLogonWatch g_areaLogon;

// The prefix of a wildcard pattern; false for plain text.
bool WildcardPrefix(const std::string& pattern, std::string& prefix)
{
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos || star == 0)
        return false;
    prefix = pattern.substr(0, star);
    return true;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The state-water suffix of an area code, "" when it has none.
const char* StateWaterSuffix(const std::string& area)
{
    if (StartsWith(area, "427"))
        return "-L";
    if (StartsWith(area, "426"))
        return "-S";
    if (StartsWith(area, "42"))
        return "-BAY";
    return "";
}

// The area-code prefix a state-water suffix stands for, "" for any other.
std::string SuffixGroup(const std::string& suffix)
{
    if (suffix == "-L")
        return "427";
    if (suffix == "-S")
        return "426";
    if (suffix == "-BAY")
        return "42";
    return "";
}

std::string AreaTable()
{
    return TableName(CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset(), "_connam2");
}

struct PlanningArea
{
    const char* shortName;
    const char* name;
};

constexpr PlanningArea kPlanningAreas[] = {
    {"W", "WESTERN GOM"}, {"C", "CENTRAL GOM"}, {"E", "EASTERN GOM"}, {"L", "LOUISIANA STATE"}, {"T", "TEXAS STATE"},
};

} // namespace

bool CKvDbUtil::LoadAreaMap(bool byName)
{
    if (g_areaLogon.Changed()) {
        m_mapConnam.clear();
        m_mapConnam2.clear();
        g_connamPending = g_connam2Pending = true;
    }
    bool& pending = byName ? g_connamPending : g_connam2Pending;
    if (!pending)
        return true;
    pending = false;
    return RunLookup(
        [byName](CKvDbAbsDataMgr& mgr) {
            mgr.Select("select areaname, stcode, area_abbr from " + AreaTable());
            for (int r = 0; r < mgr.NumberOfRows(); ++r) {
                const std::string name = mgr.GetItem(r, 0), code = mgr.GetItem(r, 1), abbr = mgr.GetItem(r, 2);
                if (byName)
                    m_mapConnam[name] = std::make_pair(abbr, code);
                else
                    m_mapConnam2[code] = std::make_pair(abbr, name);
            }
        },
        [&pending](const std::string& message) {
            // a load the database's files refused, or the user cancelled,
            // is tried again at the next call: kept empty, every later
            // look-up of the logon found no area
            pending = AskAgainAfter(message);
            CKvDbAbsDataMgr::CatchException(message);
        });
}

std::string CKvDbUtil::S_GetArea(const std::string& areaName, bool abbreviation)
{
    if (!LoadAreaMap(true))
        return std::string();
    const auto& entry = m_mapConnam[areaName];
    return abbreviation ? entry.first : entry.second;
}

std::string CKvDbUtil::S_GetAreaName(const std::string& areaCode, bool abbreviation)
{
    if (!LoadAreaMap(false))
        return std::string();
    const auto it = m_mapConnam2.find(AreaCode5(areaCode));
    if (it == m_mapConnam2.end())
        return std::string();
    return abbreviation ? it->second.first : it->second.second;
}

std::vector<std::string> CKvDbUtil::S_GetAreacodesFromMMS(const std::string& pattern)
{
    LoadAreaMap(false);
    std::string prefix;
    const bool wildcard = WildcardPrefix(pattern, prefix);
    std::vector<std::string> codes;
    for (const auto& [code, entry] : m_mapConnam2)
        if (wildcard ? StartsWith(entry.first, prefix) : entry.first == pattern)
            codes.push_back(code);
    return codes;
}

std::vector<std::string> CKvDbUtil::S_GetAreacodeFromMMSVec(const std::vector<std::string>& patterns)
{
    std::vector<std::string> codes;
    for (const std::string& p : patterns) {
        const std::vector<std::string> found = S_GetAreacodesFromMMS(p);
        codes.insert(codes.end(), found.begin(), found.end());
    }
    return codes;
}

std::vector<std::string> CKvDbUtil::S_GetAreacodeFromAreanameVec(const std::vector<std::string>& names)
{
    std::vector<std::string> codes;
    for (const std::string& name : names)
        codes.push_back(S_GetArea(name, false));
    return codes;
}

std::vector<std::string> CKvDbUtil::S_GetAreaFromAreanameWithWC(const std::string& pattern, bool abbreviation)
{
    LoadAreaMap(false);
    std::string prefix;
    if (!WildcardPrefix(pattern, prefix))
        return {S_GetArea(pattern, abbreviation)};
    std::vector<std::string> names;
    for (const auto& [code, entry] : m_mapConnam2)
        if (StartsWith(entry.second, prefix))
            names.push_back(entry.second);
    std::vector<std::string> result;
    for (const std::string& name : names)
        result.push_back(S_GetArea(name, abbreviation));
    return result;
}

std::vector<std::string> CKvDbUtil::S_GetAreacodesFromAreacodeWithWC(const std::string& pattern)
{
    LoadAreaMap(false);
    std::string prefix;
    if (!WildcardPrefix(pattern, prefix))
        return {pattern};
    std::vector<std::string> codes;
    for (const auto& entry : m_mapConnam2)
        if (StartsWith(entry.first, prefix))
            codes.push_back(entry.first);
    return codes;
}

std::string CKvDbUtil::S_GetAreacodeFromMMSandBlk(const std::string& abbreviation, const std::string& block)
{
    if (abbreviation.empty() || block.empty())
        return std::string();
    const std::size_t dash = block.find('-', 1);
    const std::string number = dash == std::string::npos ? block : block.substr(0, dash);
    const std::string group = dash == std::string::npos ? std::string() : SuffixGroup(block.substr(dash));
    std::string result;
    RunLookup([&](CKvDbAbsDataMgr& mgr) {
        const std::string owner = CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset();
        mgr.Select("select c.stcode from " + TableName(owner, "_connam2") + " c, " + TableName(owner, "_lbi") +
                   " l where c.stcode = l.areacode and c.area_abbr = " + Quote(abbreviation) +
                   " and l.lbnum||l.lbext = " + Quote(number) + " order by c.stcode desc");
        const int rows = mgr.NumberOfRows();
        if (rows == 0)
            return;
        result = mgr.GetItem(0, 0);
        if (rows == 1 || group.empty())
            return;
        for (int r = 0; r < rows; ++r) {
            if (StartsWith(mgr.GetItem(r, 0), group)) {
                result = mgr.GetItem(r, 0);
                return;
            }
        }
    });
    return result;
}

std::vector<std::string> CKvDbUtil::S_GetAreacodeFromMMSandBlkVec(const std::vector<std::string>& abbreviations,
                                                                  const std::vector<std::string>& blocks)
{
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < abbreviations.size(); ++i)
        codes.push_back(i < blocks.size() ? S_GetAreacodeFromMMSandBlk(abbreviations[i], blocks[i]) : std::string());
    return codes;
}

bool CKvDbUtil::S_IsWholeAreaBlock(const std::string& block)
{
    const std::size_t first = block.find_first_not_of(' ');
    if (first == std::string::npos)
        return true;
    const std::size_t last = block.find_last_not_of(' ');
    const std::string text = block.substr(first, last - first + 1);
    return text.size() == 3 && std::toupper(static_cast<unsigned char>(text[0])) == 'A' &&
           std::toupper(static_cast<unsigned char>(text[1])) == 'L' &&
           std::toupper(static_cast<unsigned char>(text[2])) == 'L';
}

std::string CKvDbUtil::S_GetBlkWithSuffixFromAreacodeBlk(std::string area, std::string block)
{
    if (block == "ALL")
        return block;
    return block + StateWaterSuffix(area);
}

void CKvDbUtil::S_GetShortNameFromFullName(std::vector<std::string>& texts, bool toShort)
{
    std::vector<std::string> result;
    for (const std::string& text : texts) {
        const char* match = nullptr;
        for (const PlanningArea& p : kPlanningAreas)
            if (text == (toShort ? p.name : p.shortName))
                match = toShort ? p.shortName : p.name;
        if (match)
            result.push_back(match);
        else if (toShort)
            result.push_back(std::string());
    }
    texts = std::move(result);
}
