// The lease-status file reader: columns, comments, line ends, pieces of
// long lines, abbreviations of at most 20 characters.
#include "KvStatusFile_p.h"

#include <gtest/gtest.h>

namespace {

using Map = std::map<std::string, std::string>;

std::string Line(char mark, std::string status, const std::string& abbr)
{
    status.resize(30, ' ');
    return std::string(1, mark) + status + "xyz" + abbr;
}

TEST(StatusFile, ColumnsCommentsAndLineEnds)
{
    struct Case { std::string text; Map statuses; } cases[] = {
        {Line(' ', "ACTIVE", "ACT") + "\r\n", {{"ACTIVE", "ACT"}}},
        {Line(' ', "ACTIVE", "ACT") + "\n" + Line(' ', "UNIT", "U"), {{"ACTIVE", "ACT"}, {"UNIT", "U"}}},
        {Line('c', "ACTIVE", "ACT") + "\n", {}},
        {Line('C', "ACTIVE", "ACT") + "\n", {{"ACTIVE", "ACT"}}},
        {Line('x', "  LEADING", "L") + "\n", {{"  LEADING", "L"}}},
        {Line(' ', "", "NONE") + "\n", {{"", "NONE"}}},
        {Line(' ', "BLANKS", "A  ") + "\r\n", {{"BLANKS", "A  "}}},
        {Line(' ', "LONG", "123456789012345678901234") + "\n", {{"LONG", "12345678901234567890"}}},
        {Line(' ', "SHORT", "") + "\n", {}},
        {" SHORT\n", {}},
        {"\r\n\n", {}},
        {Line(' ', "X", "1") + "\n" + Line(' ', "X", "2") + "\n", {{"X", "2"}}},
        // a 300-character line: its 45-character second piece wins
        {std::string(300, 'x') + "\n", {{std::string(30, 'x'), std::string(11, 'x')}}},
    };
    for (const Case& c : cases) {
        Map m;
        kvdbengine::ParseStatusFile(c.text, m);
        EXPECT_EQ(m, c.statuses) << c.text;
    }
}

TEST(StatusFile, LongLinesAreReadInPiecesOf255)
{
    // the second piece of a long line is a line of its own
    const std::string text = std::string(255, '-') + Line(' ', "SECOND", "S2") + "\n";
    Map m;
    kvdbengine::ParseStatusFile(text, m);
    EXPECT_EQ(m.at("SECOND"), "S2");
    EXPECT_EQ(m.size(), 2u);
}

} // namespace
