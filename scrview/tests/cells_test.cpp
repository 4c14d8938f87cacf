// Cell texts of the report grid by column type and format, the typed and
// stable sort of the row order, and the character widths of the exchange
// files.
#include "KvRepCells.h"
#include "KvRepSort.h"

#include "KvRepDb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using kvrepcell::Cell;

// One field of `size` bytes holding `value`.
template <class T> std::vector<char> FieldOf(T value, int size = static_cast<int>(sizeof(T)))
{
    std::vector<char> field(static_cast<std::size_t>(size), '\0');
    std::memcpy(field.data(), &value, sizeof value);
    return field;
}

std::vector<char> TextField(const char* text, int size)
{
    std::vector<char> field(static_cast<std::size_t>(size), '\0');
    std::memcpy(field.data(), text, std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(size)));
    return field;
}

struct CellCase
{
    const char* name;
    std::vector<char> field;
    int type;
    // texts under format codes 0 (own), 1 (comma), 2 (percent), 3, 4 (two decimals), 5 (round)
    std::vector<std::string> texts;
};

TEST(ReportCells, TextsByTypeAndFormatCode)
{
    const std::vector<CellCase> cases = {
        {"text", TextField("HI 10\tB", 12), KV_COL_TEXT, {"HI 10 B", "HI 10 B", "HI 10 B%", "HI 10 B", "HI 10 B", "HI 10 B"}},
        {"text that is a number", TextField("12.5", 8), KV_COL_TEXT2, {"12.5", "12.50", "12.5%", "12.5000", "12.50", "12"}},
        {"yes", FieldOf<char>(1), KV_COL_YESNO, {"YES", "YES", "YES%", "YES", "YES", "YES"}},
        {"no", FieldOf<char>(0), KV_COL_YESNO, {"NO", "NO", "NO%", "NO", "NO", "NO"}},
        {"float", FieldOf<float>(0.1f), KV_COL_FLOAT, {"0.1", "0.10", "0.1%", "0.1000", "0.10", "0"}},
        {"double", FieldOf<double>(1234567.125), KV_COL_DOUBLE,
         {"1234567.125", "1,234,567.13", "1234567.125%", "1234567.1250", "1234567.12", "1234567"}},
        {"half rounds to even", FieldOf<double>(2.5), KV_COL_DOUBLE, {"2.5", "2.50", "2.5%", "2.5000", "2.50", "2"}},
        {"no decimals", FieldOf<double>(3.5), KV_COL_DOUBLE0, {"4", "4.00", "4%", "4.0000", "4.00", "4"}},
        {"two decimals", FieldOf<double>(1.005), KV_COL_DOUBLE2, {"1.00", "1.00", "1.00%", "1.0000", "1.00", "1"}},
        {"six decimals", FieldOf<double>(0.1234567), KV_COL_DOUBLE6,
         {"0.123457", "0.12", "0.123457%", "0.1235", "0.12", "0"}},
        {"integer", FieldOf<int>(-42), KV_COL_INT, {"-42", "-42.00", "-42%", "-42.0000", "-42.00", "-42"}},
        {"percent", FieldOf<double>(12.75), KV_COL_PERCENT, {"12.75", "12.75", "12.75%", "12.7500", "12.75", "13"}},
        {"missing double", FieldOf<double>(-1.0), KV_COL_DOUBLE, {"", "", "", "", "", ""}},
        {"missing integer", FieldOf<int>(-1), KV_COL_INT, {"", "", "", "", "", ""}},
        {"date", TextField("2/9/1998", 11), KV_COL_DATE,
         {"02/09/1998", "02/09/1998", "02/09/1998", "02/09/1998", "02/09/1998", "02/09/1998"}},
        {"no date", TextField(" ", 11), KV_COL_DATE, {"", "", "", "", "", ""}},
        {"unknown type", FieldOf<int>(7), 1, {"", "", "", "", "", ""}},
    };
    for (const CellCase& c : cases) {
        bool bad = false;
        const Cell cell = kvrepcell::MakeCell(c.field.data(), c.type, static_cast<int>(c.field.size()), &bad);
        EXPECT_FALSE(bad) << c.name;
        for (int code = 0; code < 6; ++code)
            EXPECT_EQ(kvrepcell::DisplayText(cell, code), c.texts[static_cast<std::size_t>(code)])
                << c.name << ", format " << code;
    }
}

TEST(ReportCells, DatesAreMonthDayYearOnly)
{
    struct DateCase
    {
        const char* text;
        bool valid;
        int year, month, day;
    };
    const DateCase cases[] = {
        {"12/31/1999", true, 1999, 12, 31}, {"1/2/2003", true, 2003, 1, 2},   {"02/29/2000", true, 2000, 2, 29},
        {"02/29/1900", false, 0, 0, 0},     {"31/12/1999", false, 0, 0, 0},  {"1999-12-31", false, 0, 0, 0},
        {"12/31/99", false, 0, 0, 0},       {"13/01/2000", false, 0, 0, 0},  {"04/31/2000", false, 0, 0, 0},
        {"", false, 0, 0, 0},               {"1/1/2000/1", false, 0, 0, 0}, {"1a/1/2000", false, 0, 0, 0},
    };
    for (const DateCase& c : cases) {
        int year = 0, month = 0, day = 0;
        ASSERT_EQ(kvrepcell::ParseDate(c.text, year, month, day), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(std::vector<int>({year, month, day}), std::vector<int>({c.year, c.month, c.day})) << c.text;
        }
        bool bad = false;
        const std::vector<char> field = TextField(c.text, 11);
        const Cell cell = kvrepcell::MakeCell(field.data(), KV_COL_DATE, 11, &bad);
        // an empty field is no date, not a bad one
        EXPECT_EQ(bad, !c.valid && *c.text) << c.text;
        EXPECT_EQ(cell.kind == Cell::Date, c.valid) << c.text;
    }
    // day numbers count real days: 2000 was a leap year, 1900 not
    EXPECT_EQ(kvrepcell::DayNumber(2000, 3, 1) - kvrepcell::DayNumber(2000, 2, 28), 2);
    EXPECT_EQ(kvrepcell::DayNumber(1900, 3, 1) - kvrepcell::DayNumber(1900, 2, 28), 1);
    EXPECT_EQ(kvrepcell::DayNumber(1970, 1, 1) - kvrepcell::DayNumber(1, 1, 1), 719162);
}

TEST(ReportCells, WidthsInCharactersAreTheWholeQuotient)
{
    EXPECT_EQ(kvrepcell::WidthInCharacters(80, 8), 10);
    // 300 units at 8 points: 37 characters, not (300 & 255) / 8 = 5
    EXPECT_EQ(kvrepcell::WidthInCharacters(300, 8), 37);
    EXPECT_EQ(kvrepcell::WidthInCharacters(2600, 10), 260);
    EXPECT_EQ(kvrepcell::WidthInCharacters(79, 8), 9);
}

// Records of a text, a double, an integer and a date field.
struct Row
{
    char name[8];
    double value;
    int count;
    char date[11];
};

std::vector<int> Sorted(std::vector<Row>& rows, const std::vector<kvrepsort::Key>& keys)
{
    std::vector<void*> records;
    std::vector<int> order;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        records.push_back(&rows[i]);
        order.push_back(static_cast<int>(i));
    }
    kvrepsort::SortRows(order, records, keys);
    return order;
}

TEST(ReportSort, TypedStableSortByUpToThreeKeys)
{
    std::vector<Row> rows = {
        {"b", 10.0, 3, "01/02/2001"}, {"a", 9.5, 3, "12/31/1999"}, {"B", -1.0, 2, " "},
        {"a", 100.0, 1, "02/01/2001"}, {"b", 10.0, 1, "01/02/2001"}, {"a", 9.5, 2, "1/1/2000"},
    };
    const kvrepsort::Key name{offsetof(Row, name), 8, KV_COL_TEXT, false};
    const kvrepsort::Key value{offsetof(Row, value), 8, KV_COL_DOUBLE, false};
    const kvrepsort::Key count{offsetof(Row, count), 4, KV_COL_INT, false};
    const kvrepsort::Key date{offsetof(Row, date), 11, KV_COL_DATE, false};
    auto down = [](kvrepsort::Key k) {
        k.descending = true;
        return k;
    };
    struct SortCase
    {
        const char* name;
        std::vector<kvrepsort::Key> keys;
        std::vector<int> order;
    };
    const std::vector<SortCase> cases = {
        // texts byte by byte: capitals first; equal rows keep their order
        {"text", {name}, {2, 1, 3, 5, 0, 4}},
        // numbers by value (100 after 10, not before); the missing -1 first
        {"number", {value}, {2, 1, 5, 0, 4, 3}},
        {"number descending", {down(value)}, {3, 0, 4, 1, 5, 2}},
        // dates by date, not by text; the empty one first
        {"date", {date}, {2, 1, 5, 0, 4, 3}},
        {"three keys", {name, down(value), count}, {2, 3, 5, 1, 4, 0}},
        {"integer then text", {count, down(name)}, {4, 3, 5, 2, 0, 1}},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(Sorted(rows, c.keys), c.order) << c.name;
}

// Long texts that agree in their first sixteen bytes, one exactly sixteen
// long, and tabs that sort as blanks.
TEST(ReportSort, LongTextsWithACommonStartSortByteByByte)
{
    struct LongRow
    {
        char text[24];
    };
    std::vector<LongRow> rows = {{"ABCDEFGHIJKLMNOPQ2"}, {"ABCDEFGHIJKLMNOPQ1"}, {"ABCDEFGHIJKLMNOP"},
                                 {"ABCDEFGHIJKLMNOP\tZ"}, {"ABCDEFGHIJKLMNOPQ"},  {"ABC\tx"},
                                 {"ABC x"}};
    std::vector<void*> records;
    for (LongRow& r : rows)
        records.push_back(&r);
    for (const bool descending : {false, true}) {
        std::vector<int> order = {0, 1, 2, 3, 4, 5, 6};
        kvrepsort::SortRows(order, records, {{0, 24, KV_COL_TEXT, descending}});
        const std::vector<int> up = {5, 6, 2, 3, 4, 1, 0};
        const std::vector<int> down = {0, 1, 4, 3, 2, 5, 6};
        EXPECT_EQ(order, descending ? down : up);
    }
}

} // namespace
