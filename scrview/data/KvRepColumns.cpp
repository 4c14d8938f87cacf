// The column layout of a report tab in the registry (the tab's Columns key).
#include "KvRepData.h"

#include "kvregistry.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The number values of a key by lower-case name, read with one look at the
// registry; false when the key is missing.
bool ReadNumbers(const std::string& key, std::map<std::string, int>& numbers)
{
    std::vector<kvreg::Value> values;
    if (!kvreg::ListValues(kvreg::Root::CurrentUser, key, values))
        return false;
    for (const kvreg::Value& v : values) {
        if (v.isDword)
            numbers[Lower(v.name)] = static_cast<std::int32_t>(static_cast<std::uint32_t>(std::stoul(v.data)));
    }
    return true;
}

kvreg::Value Number(const std::string& name, int value)
{
    return {name, std::to_string(value), true};
}

} // namespace

void CKvRepData::LoadColumns(std::vector<int>& visible, std::vector<int>& hidden, std::vector<int>& widths,
                             std::vector<int>& justify, std::vector<int>& sortFlags)
{
    visible.clear();
    hidden.clear();
    widths.clear();
    justify.clear();
    sortFlags.clear();
    for (int c = 0; c < m_nColumns; ++c)
        hidden.push_back(c);
    std::map<std::string, int> numbers;
    if (!ReadNumbers(GetColumnsKey(), numbers))
        throw Registry_Corrupt();
    auto read = [&](const std::string& name) {
        auto it = numbers.find(Lower(name));
        if (it == numbers.end())
            throw Registry_Corrupt();
        return it->second;
    };
    const int shown = read("NumVisible");
    for (int e = 0; e < shown; ++e) {
        const int column = read("Field " + std::to_string(e));
        if (column < 0 || column >= m_nColumns)
            throw Registry_Corrupt();
        visible.push_back(column);
        if (auto it = std::find(hidden.begin(), hidden.end(), column); it != hidden.end())
            hidden.erase(it);
    }
    const int fields = read("NumFields");
    if (fields != m_nColumns)
        throw Registry_Corrupt();
    for (int i = 0; i < fields; ++i)
        widths.push_back(read("Width " + std::to_string(i)));
    for (int i = 0; i < fields; ++i)
        justify.push_back(read("Just " + std::to_string(i)));
    for (int i = 0; i < fields; ++i)
        sortFlags.push_back(read("Format " + std::to_string(i)));
    if (m_pRepDb)
        m_pRepDb->V_GetRegistryItems(kvreg::Root::CurrentUser, GetColumnsKey());
}

void CKvRepData::SaveColumns(const std::vector<int>& visible, const std::vector<int>& widths,
                             const std::vector<int>& justify, const std::vector<int>& sortFlags)
{
    // One batch, so the registry file is rewritten once per layout.
    std::vector<kvreg::Value> values;
    values.push_back(Number("NumVisible", static_cast<int>(visible.size())));
    for (std::size_t i = 0; i < visible.size(); ++i)
        values.push_back(Number("Field " + std::to_string(i), visible[i]));
    values.push_back(Number("NumFields", m_nColumns));
    for (std::size_t i = 0; i < widths.size(); ++i)
        values.push_back(Number("Width " + std::to_string(i), widths[i]));
    for (std::size_t i = 0; i < justify.size(); ++i)
        values.push_back(Number("Just " + std::to_string(i), justify[i]));
    for (std::size_t i = 0; i < sortFlags.size(); ++i)
        values.push_back(Number("Format " + std::to_string(i), sortFlags[i]));
    std::string error;
    if (!kvreg::SetValues(kvreg::Root::CurrentUser, GetColumnsKey(), values, &error)) {
        ShowRegistryError("Registry", error);
        return;
    }
    if (m_pRepDb)
        m_pRepDb->V_SetRegistryItems(kvreg::Root::CurrentUser, GetColumnsKey());
}

void CKvRepData::SaveDefaultColumns()
{
    std::vector<int> visible, widths, justify, sortFlags;
    if (m_pRepDb) {
        const KvDataFmt& f = *m_pRepDb->GetDataFormat();
        for (int p = 0; p < KvDataFmt::kMaxColumns && f.visibleCols[p] >= 0; ++p)
            visible.push_back(f.visibleCols[p]);
        for (int c = 0; c < m_nColumns; ++c) {
            widths.push_back(GetColumnWidth(c));
            justify.push_back(GetColumnJustify(c));
        }
        sortFlags.assign(static_cast<std::size_t>(m_nColumns), 0);
        for (int k = 0; k < KvDataFmt::kMaxSort; ++k) {
            const int column = f.sortCols[k];
            if (column < 0 || column >= m_nColumns)
                break;
            sortFlags[static_cast<std::size_t>(column)] = (f.sortAscending[k] * 16) | k | 8;
        }
    }
    SaveColumns(visible, widths, justify, sortFlags);
}
