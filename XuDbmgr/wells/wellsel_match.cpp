// Whether the well in the well record passes the selection criteria.
#include "wellsel_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cstdlib>

namespace xudbmgr::wellsel {

namespace {

constexpr int kApiWidth = 14;

// Wildcard match ("*", "?"), case ignored.
bool Matches(std::string_view value, const std::string& pattern)
{
    const int exact = 0;
    int result = 0;
    vexsteq(value.data(), static_cast<int>(value.size()), pattern.data(), static_cast<int>(pattern.size()), &exact,
            &result);
    return result != 0;
}

bool InList(std::string_view value, const std::vector<std::string>& list)
{
    return std::any_of(list.begin(), list.end(), [value](const std::string& e) { return Matches(value, e); });
}

// The API lists without patterns are searched in their sorted copy, so the
// order in which the numbers were given does not matter.
bool InApiList(std::string_view api, const std::vector<std::string>& list, const SortedApiList& sorted)
{
    if (!Current().sortedApi)
        return InList(api, list);
    const int ncompare = kApiWidth;
    std::string key(api);
    key.resize(kApiWidth, ' ');
    int found = 0;
    matchapi(sorted.flat.data(), kApiWidth, &sorted.count, key.data(), kApiWidth, &ncompare, &found);
    return found != 0;
}

SortedApiList Sorted(const std::vector<std::string>& list)
{
    std::vector<std::string> sorted(list);
    std::sort(sorted.begin(), sorted.end());
    SortedApiList out;
    out.flat.reserve(sorted.size() * kApiWidth);
    for (const std::string& e : sorted)
        out.flat += std::string(e).append(kApiWidth, ' ').substr(0, kApiWidth);
    out.count = static_cast<int>(sorted.size());
    return out;
}

bool Within(const Range& r, int value)
{
    return r.min <= value && value <= r.max;
}

bool BlockMatches(const BlockEntry& b, const WellRecord& w)
{
    return b.number == w.surfblk && Matches(w.surfext.View(), b.ext);
}

bool AreaMatches(const std::string& code, const WellRecord& w)
{
    return Matches(w.surfscc.View(), code);
}

// Codes and blocks given together act as pairs in the order entered.
bool AreaBlockRejected(const Criteria& k, const WellRecord& w)
{
    const std::vector<std::string>& codes = k.areaCode.reject;
    const std::vector<BlockEntry>& blocks = k.blockReject;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (AreaMatches(codes[i], w) && (blocks.empty() || (i < blocks.size() && BlockMatches(blocks[i], w))))
            return true;
    for (std::size_t j = 0; j < blocks.size(); ++j)
        if (BlockMatches(blocks[j], w) && (codes.empty() || (j < codes.size() && AreaMatches(codes[j], w))))
            return true;
    return false;
}

bool AreaBlockSelected(const Criteria& k, const WellRecord& w)
{
    const std::vector<std::string>& codes = k.areaCode.select;
    const std::vector<BlockEntry>& blocks = k.blockSelect;
    if (!codes.empty()) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (AreaMatches(codes[i], w) && (blocks.empty() || (i < blocks.size() && BlockMatches(blocks[i], w))))
                return true;
        return false;
    }
    if (!blocks.empty())
        return std::any_of(blocks.begin(), blocks.end(), [&w](const BlockEntry& b) { return BlockMatches(b, w); });
    return true;
}

struct RangeValue
{
    const RangePair& range;
    int value;
};

bool Rejected(const Criteria& k, const WellRecord& w)
{
    if (!k.api.reject.empty() && InApiList(w.apinum.View(), k.api.reject, k.apiRejectSorted))
        return true;
    if (InList(w.type.View(), k.type.reject))
        return true;
    const RangeValue ranges[] = {{k.mdepth, w.mdepth},     {k.tvd, w.tvd},           {k.wdepth, std::abs(w.wdepth)},
                                 {k.compdate, w.compdate}, {k.spuddate, w.spuddate}, {k.revdate, w.revdate}};
    for (const RangeValue& r : ranges)
        if (r.range.reject.flag != 0 && Within(r.range.reject, r.value))
            return true;
    if (InList(w.coname.View(), k.company.reject) || InList(w.source.View(), k.source.reject) ||
        InList(w.ocsnum.View(), k.ocs.reject) || InList(w.wellnum.View(), k.wellNumber.reject) ||
        InList(w.fldname.View(), k.fieldName.reject))
        return true;
    if (AreaBlockRejected(k, w))
        return true;
    return InList(w.fldtype.View(), k.fieldType.reject);
}

bool Selected(const Criteria& k, const WellRecord& w)
{
    if (!k.api.select.empty() && !InApiList(w.apinum.View(), k.api.select, k.apiSelectSorted))
        return false;
    const std::pair<const std::vector<std::string>*, std::string_view> lists[] = {
        {&k.type.select, w.type.View()},       {&k.company.select, w.coname.View()},
        {&k.source.select, w.source.View()},   {&k.ocs.select, w.ocsnum.View()},
        {&k.wellNumber.select, w.wellnum.View()}, {&k.fieldName.select, w.fldname.View()},
        {&k.fieldType.select, w.fldtype.View()}};
    for (const auto& [list, value] : lists)
        if (!list->empty() && !InList(value, *list))
            return false;
    const RangeValue ranges[] = {{k.mdepth, w.mdepth},     {k.tvd, w.tvd},           {k.wdepth, std::abs(w.wdepth)},
                                 {k.compdate, w.compdate}, {k.spuddate, w.spuddate}, {k.revdate, w.revdate}};
    for (const RangeValue& r : ranges)
        if (r.range.select.flag != 0 && !Within(r.range.select, r.value))
            return false;
    return AreaBlockSelected(k, w);
}

} // namespace

void SortApiLists(Criteria& k)
{
    k.apiSelectSorted = Sorted(k.api.select);
    k.apiRejectSorted = Sorted(k.api.reject);
}

} // namespace xudbmgr::wellsel

extern "C" void wellsel_match(int* selected)
{
    using namespace xudbmgr::wellsel;
    const Criteria& k = Current();
    const xudbmgr::WellRecord& w = xudbmgr::welldata;
    *selected = k.selectAll != 0 || (!Rejected(k, w) && Selected(k, w)) ? 1 : 0;
}
