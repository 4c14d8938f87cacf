// The typed, stable sort of a grid's rows.
#include "KvRepSort.h"

#include "KvRepCells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kvrepsort {
namespace {

// The first bytes of a text as two big-endian words, so that comparing
// the words compares those bytes; zeros after a shorter text.
using Prefix = std::array<std::uint64_t, 2>;
constexpr std::size_t kPrefixBytes = sizeof(Prefix);

// One key's values for every record, made once per sort.
struct Column
{
    int kind = 9;
    bool descending = false;
    std::vector<unsigned char> empty;
    std::vector<double> numbers;         // kinds 1, 5, 7, 4 (day numbers)
    std::vector<std::string_view> texts; // kind 9
    // kind 9: the mapped prefix of each text, side by side, so that most
    // comparisons do not reach into the records
    std::vector<Prefix> prefixes;
};

unsigned char Mapped(unsigned char c)
{
    return c == '\t' || c == '\n' ? ' ' : c;
}

Prefix PrefixOf(std::string_view text)
{
    Prefix p{0, 0};
    const std::size_t n = std::min(text.size(), kPrefixBytes);
    for (std::size_t i = 0; i < n; ++i)
        p[i / 8] |= std::uint64_t{Mapped(static_cast<unsigned char>(text[i]))} << (8 * (7 - i % 8));
    return p;
}

int CompareText(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Mapped(static_cast<unsigned char>(a[i]));
        const unsigned char y = Mapped(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

Column MakeColumn(const std::vector<void*>& records, const Key& key)
{
    Column c;
    c.kind = kvrepcell::SortKind(key.type);
    c.descending = key.descending;
    const std::size_t n = records.size();
    c.empty.assign(n, 0);
    if (c.kind == 9) {
        c.texts.resize(n);
        c.prefixes.assign(n, Prefix{0, 0});
        for (std::size_t i = 0; i < n; ++i) {
            const char* field = static_cast<const char*>(records[i]) + key.offset;
            if (key.type == 1) {
                c.empty[i] = 1;
                continue;
            }
            c.texts[i] = std::string_view(field, key.size > 0 ? strnlen(field, static_cast<std::size_t>(key.size))
                                                              : std::strlen(field));
            c.prefixes[i] = PrefixOf(c.texts[i]);
        }
        return c;
    }
    c.numbers.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const char* field = static_cast<const char*>(records[i]) + key.offset;
        if (c.kind == 1) {
            c.numbers[i] = *field ? 1.0 : 0.0;
            continue;
        }
        const kvrepcell::Cell cell = kvrepcell::MakeCell(field, key.type, key.size);
        switch (cell.kind) {
        case kvrepcell::Cell::Date:
            c.numbers[i] = kvrepcell::DayNumber(cell.year, cell.month, cell.day);
            break;
        case kvrepcell::Cell::Empty:
            c.empty[i] = 1;
            break;
        default:
            c.numbers[i] = cell.number;
            break;
        }
    }
    return c;
}

int Compare(const Column& c, int a, int b)
{
    const std::size_t x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
    int result;
    if (c.empty[x] || c.empty[y])
        result = c.empty[x] == c.empty[y] ? 0 : (c.empty[x] ? -1 : 1);
    else if (c.kind == 9) {
        // The texts hold no zero byte: equal prefixes of texts no longer
        // than a prefix are equal texts.
        const Prefix& p = c.prefixes[x];
        const Prefix& q = c.prefixes[y];
        if (p != q)
            result = p < q ? -1 : 1;
        else if (c.texts[x].size() <= kPrefixBytes && c.texts[y].size() <= kPrefixBytes)
            result = 0;
        else
            result = CompareText(c.texts[x], c.texts[y]);
    }
    else
        result = c.numbers[x] < c.numbers[y] ? -1 : (c.numbers[y] < c.numbers[x] ? 1 : 0);
    return c.descending ? -result : result;
}

} // namespace

void SortRows(std::vector<int>& order, const std::vector<void*>& records, const std::vector<Key>& keys)
{
    if (order.size() < 2 || keys.empty())
        return;
    std::vector<Column> columns;
    columns.reserve(keys.size());
    for (const Key& key : keys)
        columns.push_back(MakeColumn(records, key));
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const Column& c : columns) {
            const int r = Compare(c, a, b);
            if (r != 0)
                return r < 0;
        }
        return false;
    });
}

} // namespace kvrepsort
