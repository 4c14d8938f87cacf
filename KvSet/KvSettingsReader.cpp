// The item reader of the settings text file: type token, key token, then the
// value by the type token ("#" version line, "0" to "7" the typed items).
// A line that does not read, whatever is wrong with it, is named with its
// file and line and passed over, as the end of a file cut short is; the
// reading goes on after it.
#include "KvSettingsReader_p.h"
#include "KvSetItemVec_p.h"
#include "KvSettingsManager_p.h"

#include "KvColor.h"
#include "kvfs.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>
#include <type_traits>

namespace {

const char* const kEndOfFile = "END_OF_FILE";
const char* const kEndOfList = "END_OF_LIST";
const char* const kBlank = "##BLANK##";
const size_t kMaxLine = 255; // the file's line buffer holds 256 characters
const char* const kTooLong = "the line is longer than 255 characters: it is taken cut";
const char* const kBlanks = " \t\r";

// The digits of a number without the plus sign that a stream reads too.
std::string_view Unsigned(std::string_view text)
{
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

// The number the text begins with, in the file's form whatever the locale
// of the process; true when that is the whole text.  `value` is 0 when the
// text begins with none.
template <class T> bool NumberOf(std::string_view text, T& value)
{
    text = Unsigned(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    value = error == std::errc() ? number : T{};
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

const char* const CKvSettingsReader::HEADING = "\n Error reading settings file! Undefined type found!";

// ---- the text's lines

bool CKvSettingsText::Next(std::string& line)
{
    if (m_bAgain) {
        m_bAgain = false;
        line = m_line;
        return true;
    }
    if (!m_in.good() || !std::getline(m_in, m_line))
        return false;
    ++m_nLine;
    m_bLineEnded = !m_in.eof();
    // carriage returns before the line end belong to it
    while (!m_line.empty() && m_line.back() == '\r')
        m_line.pop_back();
    line = m_line;
    return true;
}

void CKvSettingsText::Name(long line, const std::string& what)
{
    const auto same = [line](const std::pair<long, std::string>& named) { return named.first == line; };
    if (std::none_of(m_unread.begin(), m_unread.end(), same))
        m_unread.emplace_back(line, what);
}

void CKvSettingsText::NotRead(const std::string& what)
{
    Name(std::max(m_nLine, 1L), what);
}

void CKvSettingsText::EndsEarly(const std::string& what)
{
    const long line = m_nLine == 0 ? 1 : m_nLine + (m_bLineEnded ? 1 : 0);
    // a last line cut is said as the end that cut it
    if (!m_unread.empty() && m_unread.back().first == line)
        m_unread.back().second = what;
    else
        Name(line, what);
}

std::string CKvSettingsText::Said(const std::string& heading) const
{
    if (m_strFile.empty())
        return heading;
    std::vector<std::string> lines;
    for (const auto& [line, what] : m_unread)
        lines.push_back(kvfs::LineNotReadText(m_strFile, line, what));
    return heading + "\n" + kvfs::LinesNotReadText(lines);
}

void CKvSettingsText::Say(const std::string& heading) const
{
    if (Damaged())
        KvSetShowMessage(Said(heading));
}

// ---- the item reader

CKvSettingsReader::CKvSettingsReader(CKvSettingsText& text, std::string keyPrefix, double version)
    : m_text(text)
    , m_strPrefix(std::move(keyPrefix))
    , m_dVersion(version)
{
}

bool CKvSettingsReader::IsRunTimeKey(const std::string& key)
{
    return key == "POST_REQUERY" || key == "POST_REBUILD" || key == "POST_MODIFY" || key == "USET_REQUERY"
        || key == "USET_REBUILD" || key == "USET_MODIFY";
}

std::string CKvSettingsReader::StripLeadingSpace(const std::string& text)
{
    if (!text.empty() && text[0] == ' ')
        return text.substr(1);
    return text;
}

bool CKvSettingsReader::IsLayerLine(const std::string& line)
{
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '$')
        return false;
    std::istringstream words(line);
    std::string dollar, layer, title, more;
    return words >> dollar >> layer >> title && !(words >> more) && dollar == "$" && layer == "LAYER";
}

bool CKvSettingsReader::WholeNumber(std::string_view text, int& value)
{
    int number = 0;
    if (!NumberOf(text, number))
        return false;
    value = number;
    return true;
}

bool CKvSettingsReader::RealNumber(std::string_view text, double& value)
{
    double number = 0.0;
    if (!NumberOf(text, number))
        return false;
    value = number;
    return true;
}

bool CKvSettingsReader::NextLine()
{
    m_bHaveLine = false;
    if (m_bEnded)
        return false;
    if (!m_text.Next(m_line)) {
        m_bEnded = true;
        return false;
    }
    if (m_bLayerLines && IsLayerLine(m_line)) {
        m_text.Again();
        m_bEnded = m_bAtLayer = true;
        return false;
    }
    m_nAt = 0;
    m_bHaveLine = true;
    return true;
}

bool CKvSettingsReader::Token(std::string& token, bool sameLine)
{
    token.clear();
    for (;;) {
        if (m_bHaveLine) {
            const size_t from = m_line.find_first_not_of(kBlanks, m_nAt);
            if (from != std::string::npos) {
                m_nAt = std::min(m_line.find_first_of(kBlanks, from), m_line.size());
                token = m_line.substr(from, m_nAt - from);
                return true;
            }
            m_nAt = m_line.size();
            if (sameLine)
                return false;
        }
        if (!NextLine())
            return false;
        // a line of bytes that are no text is passed over whole
        if (const size_t bad = kvfs::FirstNoTextByte(m_line); bad != std::string::npos) {
            NotRead(kvfs::NoTextWhat(m_line, bad));
            m_nAt = m_line.size();
        }
    }
}

void CKvSettingsReader::LineEnds()
{
    const size_t from = m_line.find_first_not_of(kBlanks, m_nAt);
    if (m_bHaveLine && from != std::string::npos)
        NotRead("more follows its value: " + kvfs::QuotedValue(m_line.substr(from)));
    m_nAt = m_line.size();
}

bool CKvSettingsReader::TextLine(std::string& text, bool restOfLine)
{
    bool got = restOfLine && m_bHaveLine;
    if (got)
        text = m_line.substr(m_nAt);
    else if ((got = NextLine()))
        text = m_line;
    // an empty line gives the next one
    if (got && text.empty() && (got = NextLine()))
        text = m_line;
    if (!got)
        return false;
    m_nAt = m_line.size();
    if (const size_t bad = kvfs::FirstNoTextByte(m_line); bad != std::string::npos) {
        NotRead(kvfs::NoTextWhat(m_line, bad));
        text = kBlank; // the caller's marker of a text that did not read
        return true;
    }
    if (text.size() > kMaxLine) {
        NotRead(kTooLong);
        text.resize(kMaxLine);
    }
    text = StripLeadingSpace(text);
    if (text == kBlank)
        text.clear();
    return true;
}

int CKvSettingsReader::Element(const std::string& token, int)
{
    int value = 0;
    if (!NumberOf(token, value))
        NotRead(kvfs::QuotedValue(token) + " is no whole number");
    return value;
}

double CKvSettingsReader::Element(const std::string& token, double)
{
    double value = 0.0;
    if (!NumberOf(token, value))
        NotRead(kvfs::QuotedValue(token) + " is no number");
    return value;
}

bool CKvSettingsReader::Flag(const std::string& token, bool before)
{
    if (token == "0" || token == "1")
        return token == "1";
    NotRead(kvfs::QuotedValue(token) + " is neither 0 nor 1");
    return before;
}

bool CKvSettingsReader::Read(CKvSettingsSink& sink)
{
    const size_t before = m_text.Unread();
    std::string type;
    while (!m_bEndOfFile && Token(type, false)) {
        if (type == kEndOfFile) {
            m_nAt = m_line.size();
            m_bEndOfFile = true;
            break;
        }
        // A type token of another character is a line passed over, and named.
        if (type[0] != '#' && (type.size() != 1 || type[0] < '0' || type[0] > '7')) {
            NotRead(kvfs::QuotedValue(type) + " is no item type");
            m_nAt = m_line.size();
            continue;
        }
        std::string key;
        if (!Token(key, true)) {
            NotRead("the line ends before its key");
            continue;
        }
        if (!m_strPrefix.empty())
            key = m_strPrefix + "\\" + key;
        if (type[0] == '#')
            ReadVersionLine(sink);
        else
            ReadValue(type[0], key, sink);
    }
    if (m_bAtLayer)
        NotRead("the settings before this layer line end without \"END_OF_FILE\"");
    else if (!m_bEndOfFile)
        m_text.EndsEarly("the file ends before \"END_OF_FILE\"");
    return m_bEndOfFile && m_text.Unread() == before;
}

void CKvSettingsReader::ReadVersionLine(CKvSettingsSink& sink)
{
    std::string line = m_line.substr(m_nAt);
    m_nAt = m_line.size();
    if (line.size() > kMaxLine) {
        NotRead(kTooLong);
        line.resize(kMaxLine);
    }
    // The number follows the last "V", "E", "R" or blank of the line; a line
    // with none of them (nothing after the first word) gives 0.
    size_t at = line.find_last_of("VER ");
    m_dVersion = at == std::string::npos ? 0.0 : std::strtod(line.c_str() + at, nullptr);
    sink.OnVersion(m_dVersion);
}

// An element that is no number is taken as 0 (a flag as the flag before it),
// and its line is named.
template <class Item, class T> void CKvSettingsReader::ReadList(const std::string& key, CKvSettingsSink& sink)
{
    std::vector<T> values;
    std::string token;
    bool ended = false;
    while (!ended && Token(token, false)) {
        if (token == kEndOfList) {
            ended = true;
        } else if (token == kEndOfFile) {
            // the block's end where the list's is missing: the list is whole
            NotRead("the list ends without \"END_OF_LIST\"");
            m_bEndOfFile = ended = true;
        } else if constexpr (std::is_same_v<T, bool>) {
            values.push_back(Flag(token, values.empty() ? false : values.back()));
        } else {
            values.push_back(Element(token, T{}));
        }
    }
    // a list that the text's end cuts is not taken
    if (!ended)
        return;
    Item item;
    item.SetValue(values);
    sink.OnItem(key, item);
}

void CKvSettingsReader::ReadValue(char type, const std::string& key, CKvSettingsSink& sink)
{
    std::string token;
    const auto value = [this, &token]() {
        if (Token(token, true))
            return true;
        NotRead("the line ends before its value");
        return false;
    };
    switch (type) {
    case '0': {
        if (!value())
            return;
        int number = Element(token, 0);
        LineEnds();
        if (m_dVersion < 5.1 && key.find("COLOR") != std::string::npos)
            number = CKvColor::Get256CrossIndexRGB(number);
        CKvSetInt item;
        item.SetValue(number);
        sink.OnItem(key, item);
        return;
    }
    case '1': {
        if (!value())
            return;
        CKvSetDbl item;
        item.SetValue(Element(token, 0.0));
        LineEnds();
        sink.OnItem(key, item);
        return;
    }
    case '2': {
        std::string text;
        if (!TextLine(text, true))
            return;
        // a text that is no text is not taken
        if (text == kBlank)
            return;
        CKvSetStr item;
        item.SetValue(text);
        sink.OnItem(key, item);
        return;
    }
    case '3': {
        if (!value())
            return;
        CKvSetBool item;
        item.SetValue(Flag(token, false));
        LineEnds();
        sink.OnItem(key, item);
        return;
    }
    case '4':
        return ReadList<CKvSetVecInt, int>(key, sink);
    case '5':
        return ReadList<CKvSetVecDbl, double>(key, sink);
    case '6': {
        std::vector<std::string> values;
        std::string text;
        for (bool first = true;; first = false) {
            // a list that the text's end cuts is not taken
            if (!TextLine(text, first))
                return;
            if (text == kEndOfList)
                break;
            if (text != kBlank)
                values.push_back(text);
        }
        if (IsRunTimeKey(key)) {
            sink.OnRunTimeKey(key);
        } else {
            CKvSetVecString item;
            item.SetValue(values);
            sink.OnItem(key, item);
        }
        return;
    }
    case '7':
        return ReadList<CKvSetVecBool, bool>(key, sink);
    default:
        NotRead(kvfs::QuotedValue(std::string(1, type)) + " is no item type");
        return;
    }
}

// ---- the map file's lines

bool CKvSettingsLines::Next(std::string& key, std::string& rest)
{
    key.clear();
    rest.clear();
    if (m_bEnded || m_bAtLayer)
        return false;
    std::string line;
    while (m_text.Next(line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        if (m_bBounds && CKvSettingsReader::IsLayerLine(line)) {
            m_text.Again();
            m_bAtLayer = true;
            return false;
        }
        if (const size_t bad = kvfs::FirstNoTextByte(line); bad != std::string::npos) {
            m_text.NotRead(kvfs::NoTextWhat(line, bad));
            if (m_bBounds)
                continue;
            return true;
        }
        const size_t end = std::min(line.find_first_of(" \t", first), line.size());
        key = line.substr(first, end - first);
        const size_t from = line.find_first_not_of(" \t", end);
        if (from != std::string::npos)
            rest = line.substr(from, line.find_last_not_of(" \t") + 1 - from);
        // a pick line holds an empty value for a block typed without digits
        if (m_bBounds && rest.empty() && key.rfind("PICKED_", 0) != 0) {
            m_text.NotRead("the line has no value");
            key.clear();
            continue;
        }
        return true;
    }
    m_bEnded = true;
    return false;
}

bool CKvSettingsLines::Int(const std::string& rest, int& value)
{
    if (rest.empty())
        return Fail("the line has no value");
    return CKvSettingsReader::WholeNumber(rest, value) || Fail(kvfs::QuotedValue(rest) + " is no whole number");
}

int CKvSettingsLines::Int()
{
    std::string key, rest;
    int value = 0;
    if (!Next(key, rest) || !Int(rest, value))
        return 0;
    return value;
}

double CKvSettingsLines::Double()
{
    std::string key, rest;
    double value = 0.0;
    if (!Next(key, rest))
        return 0.0;
    if (rest.empty())
        Fail("the line has no value");
    else if (!CKvSettingsReader::RealNumber(rest, value))
        Fail(kvfs::QuotedValue(rest) + " is no number");
    return value;
}

bool CKvSettingsLines::Fail(const std::string& what)
{
    if (!m_bEnded && !m_bAtLayer)
        m_text.NotRead(what);
    return false;
}
