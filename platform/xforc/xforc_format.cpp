// Parser of FORMAT texts into a tree of FormatNode (recursive descent).
#include "xforc_format.h"

#include <cctype>

namespace xforc {

bool Format::IsListDirected() const
{
    std::size_t i = 0;
    while (i < m_text.size() && m_text[i] == ' ')
        ++i;
    if (i >= m_text.size() || m_text[i] != '*')
        return false;
    for (++i; i < m_text.size(); ++i)
        if (m_text[i] != ' ')
            return false;
    return true;
}

namespace {

// Groups nest at most this deep; deeper texts are refused.
constexpr int kMaxDepth = 64;

class Parser
{
public:
    Parser(std::string_view text, std::span<const int> values) : m_text(text), m_values(values) {}

    bool Parse(ParsedFormat& out)
    {
        out = ParsedFormat();
        if (Peek() != '(')
            return Fail("format must start with '('");
        ++m_pos;
        if (!ParseList(out.nodes, out.hasData, 1))
            return false;
        out.reversion = 0;
        for (std::size_t i = 0; i < out.nodes.size(); ++i)
            if (out.nodes[i].kind == EditKind::Group)
                out.reversion = i;
        return true;
    }

    const std::string& Message() const { return m_message; }

private:
    // A number: digits (blanks between them ignored) or <name> taking the
    // next value.  `fromValue` tells which it was.
    struct Number
    {
        bool present = false;
        bool fromValue = false;
        int value = 0;
    };

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }

    // Next non-blank character in upper case, or -1 at the end.
    int Peek()
    {
        SkipBlanks();
        if (m_pos >= m_text.size())
            return -1;
        return std::toupper(static_cast<unsigned char>(m_text[m_pos]));
    }

    bool Fail(const char* what)
    {
        m_message = std::string(what) + " at position " + std::to_string(m_pos + 1);
        return false;
    }

    bool ParseNumber(Number& n)
    {
        n = Number();
        const int c = Peek();
        if (c == '<') {
            const std::size_t close = m_text.find('>', m_pos);
            if (close == std::string_view::npos)
                return Fail("missing '>'");
            if (m_nextValue >= m_values.size())
                return Fail("no value for the bracketed number");
            m_pos = close + 1;
            n.present = n.fromValue = true;
            n.value = m_values[m_nextValue++];
            return true;
        }
        if (c < '0' || c > '9')
            return true;
        long long v = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            v = v * 10 + (m_text[m_pos++] - '0');
            if (v > kMaxFormatNumber)
                return Fail("number too large");
        }
        n.present = true;
        n.value = static_cast<int>(v);
        return true;
    }

    bool ParseLiteral(char quote, std::string& text)
    {
        ++m_pos; // opening quote
        for (;;) {
            if (m_pos >= m_text.size())
                return Fail("unterminated literal");
            const char c = m_text[m_pos++];
            if (c == quote) {
                if (m_pos < m_text.size() && m_text[m_pos] == quote) {
                    text.push_back(quote);
                    ++m_pos;
                    continue;
                }
                return true;
            }
            if (c == '\\' && m_pos < m_text.size() && m_text[m_pos] == 'n') {
                text.push_back('\n');
                ++m_pos;
                continue;
            }
            text.push_back(c);
        }
    }

    // Width (and the parts after it) of a data descriptor.
    bool ParseData(FormatNode& node)
    {
        Number w;
        if (!ParseNumber(w))
            return false;
        if (node.kind == EditKind::A) {
            if (w.present && w.value < 1)
                return Fail("positive width required");
            node.width = w.present ? w.value : -1;
            return true;
        }
        if (!w.present || w.value < 1)
            return Fail("positive width required");
        node.width = w.value;
        if (Peek() != '.') {
            if (node.kind == EditKind::I)
                return true;
            return Fail("period required");
        }
        ++m_pos;
        Number d;
        if (!ParseNumber(d))
            return false;
        if (!d.present || d.value < 0)
            return Fail("digits required after the period");
        if (node.kind == EditKind::I && d.value > node.width)
            return Fail("minimum digits exceed the width");
        node.digits = d.value;
        if (node.kind == EditKind::E && Peek() == 'E') {
            ++m_pos;
            Number e;
            if (!ParseNumber(e))
                return false;
            if (!e.present || e.value < 1)
                return Fail("positive exponent width required");
            node.exponent = e.value;
        }
        return true;
    }

    bool ParsePosition(FormatNode& node)
    {
        Number n;
        if (!ParseNumber(n))
            return false;
        if (!n.present || n.value < 1)
            return Fail("positive count required");
        node.width = n.value;
        return true;
    }

    // One item.  `keep` is false when a repeat count taken from a value
    // says the item is to be skipped.
    bool ParseItem(FormatNode& node, bool& keep, bool& hasData, int depth)
    {
        keep = true;
        Number r;
        if (!ParseNumber(r))
            return false;
        if (r.present) {
            if (r.fromValue && r.value < 1)
                keep = false;
            else if (r.value < 1)
                return Fail("zero repeat count");
            node.repeat = r.value;
        }
        const int c = Peek();
        switch (c) {
        case '(': {
            if (depth >= kMaxDepth)
                return Fail("groups nested too deep");
            ++m_pos;
            node.kind = EditKind::Group;
            bool childData = false;
            if (!ParseList(node.children, childData, depth + 1))
                return false;
            hasData = hasData || (keep && childData);
            return true;
        }
        case '\'':
        case '"':
            if (r.present)
                return Fail("repeat count before a literal");
            node.kind = EditKind::Literal;
            return ParseLiteral(static_cast<char>(c), node.text);
        case '/':
            ++m_pos;
            node.kind = EditKind::Slash;
            return true;
        case 'X':
            ++m_pos;
            node.kind = EditKind::X;
            node.width = r.present ? node.repeat : 1;
            node.repeat = 1;
            return true;
        case 'T':
            if (r.present)
                return Fail("repeat count before T");
            ++m_pos;
            node.kind = EditKind::T;
            if (Peek() == 'L' || Peek() == 'R') {
                node.kind = Peek() == 'L' ? EditKind::TL : EditKind::TR;
                ++m_pos;
            }
            return ParsePosition(node);
        case 'A':
        case 'I':
        case 'F':
        case 'E':
            ++m_pos;
            node.kind = c == 'A' ? EditKind::A : c == 'I' ? EditKind::I : c == 'F' ? EditKind::F : EditKind::E;
            hasData = hasData || keep;
            return ParseData(node);
        case -1:
            return Fail("missing ')'");
        default:
            return Fail("unknown edit descriptor");
        }
    }

    // Items up to and including the ')' that closes the list.
    bool ParseList(std::vector<FormatNode>& out, bool& hasData, int depth)
    {
        bool afterSeparator = true;
        for (;;) {
            const int c = Peek();
            if (c == ')') {
                ++m_pos;
                return true;
            }
            if (c == -1)
                return Fail("missing ')'");
            if (c == ',') {
                if (afterSeparator)
                    return Fail("empty item");
                ++m_pos;
                afterSeparator = true;
                continue;
            }
            FormatNode node;
            bool keep = true;
            if (!ParseItem(node, keep, hasData, depth))
                return false;
            if (keep)
                out.push_back(std::move(node));
            afterSeparator = false;
        }
    }

    std::string_view m_text;
    std::span<const int> m_values;
    std::size_t m_pos = 0;
    std::size_t m_nextValue = 0;
    std::string m_message;
};

} // namespace

bool ParseFormat(std::string_view text, std::span<const int> values, ParsedFormat& out, std::string* message)
{
    Parser parser(text, values);
    if (parser.Parse(out))
        return true;
    if (message)
        *message = parser.Message();
    return false;
}

} // namespace xforc
