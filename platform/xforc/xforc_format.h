// FORMAT texts: the Format a caller hands to a transfer, and its parsed form.
//
// The notation is Fortran's, as the loaders quote it: A, Aw, Iw, Iw.m,
// Fw.d, Ew.d, Ew.dEe, nX, Tn, TLn, TRn, "/", literals in apostrophes or
// quotes (a doubled quote stands for one; the two characters "\n" stand for
// a line break), repeat counts before descriptors, slashes and
// parenthesised groups.  Letters may be of either case, blanks outside
// literals are ignored, commas between items may be left out, and anything
// after the closing parenthesis is ignored.
//
// A number written as a name in angle brackets, as in "(f<idum>.0)" or
// "<ncount>(1x,i3)", takes its value from the values given with the
// Format, in the order the brackets appear; a repeat count of 0 or less
// from such a value skips the descriptor or group.
//
// The text "*" (blanks around it allowed) asks for list-directed input.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xforc {

class Format
{
public:
    Format(const char* text) : m_text(text) {}
    Format(std::string_view text) : m_text(text) {}
    Format(const std::string& text) : m_text(text) {}
    Format(std::string_view text, std::initializer_list<int> values) : m_text(text), m_values(values) {}

    std::string_view Text() const { return m_text; }
    std::span<const int> Values() const { return m_values; }
    bool IsListDirected() const;

private:
    std::string m_text;
    std::vector<int> m_values;
};

enum class EditKind : unsigned char {
    A,       // text
    I,       // integer
    F,       // fixed-point real
    E,       // real with exponent
    X,       // skip or write blanks
    T,       // go to a column
    TL,      // move left
    TR,      // move right
    Slash,   // next record
    Literal, // quoted text
    Group,   // parenthesised list
};

struct FormatNode
{
    EditKind kind = EditKind::Group;
    int repeat = 1;                  // descriptors, slashes and groups
    int width = -1;                  // A (-1: the item's length), I, F, E; count of X, TL, TR; column of T
    int digits = -1;                 // d of F and E, m of I (-1: not given)
    int exponent = -1;               // e of E (-1: not given)
    std::string text;                // literal
    std::vector<FormatNode> children; // group
};

struct ParsedFormat
{
    std::vector<FormatNode> nodes; // the top-level list
    std::size_t reversion = 0;     // where format reversion starts: the last top-level group, or 0
    bool hasData = false;          // holds at least one A, I, F or E descriptor
};

// Largest width, count or column a FORMAT may give.
inline constexpr int kMaxFormatNumber = 1 << 20;

// Parses `text` with `values` for its bracketed numbers.  Returns true, or
// false with a message naming the position of the fault.
bool ParseFormat(std::string_view text, std::span<const int> values, ParsedFormat& out, std::string* message = nullptr);

} // namespace xforc
