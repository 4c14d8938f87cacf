// The item reader of the settings text file: type token, key token, then the
// value by the type token ("#" version line, "0" to "7" the typed items).
// A line that does not read, whatever is wrong with it, stops the reading
// and is named with its file and line, as the end of a file cut short is.
#include "KvSettingsReader_p.h"
#include "KvSetItemVec_p.h"
#include "KvSettingsManager_p.h"

#include "KvColor.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

namespace {

const char* const kEndOfFile = "END_OF_FILE";
const char* const kEndOfList = "END_OF_LIST";
const char* const kBlank = "##BLANK##";
const size_t kMaxLine = 255; // the file's line buffer holds 256 characters
const char* const kTooLong = "the line is longer than 255 characters";
// What Fail is told for a line that holds bytes that are no text: it reads
// the line again for the column.
const std::string kNoText = "\x01";

} // namespace

CKvSettingsReader::CKvSettingsReader(std::istream& in, std::string keyPrefix, double version)
    : m_in(in)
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

bool CKvSettingsReader::ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    bool extracted = false;
    for (;;) {
        int c = in.get();
        if (c == std::char_traits<char>::eof()) {
            // Like getline: end of file after some characters is no failure.
            if (extracted)
                in.clear(in.rdstate() & ~std::ios::failbit);
            break;
        }
        extracted = true;
        if (c == '\n')
            break;
        if (c == '\r' && in.peek() == '\n')
            continue;
        if (line.size() == kMaxLine) {
            in.unget();
            in.setstate(std::ios::failbit);
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return !in.fail();
}

bool CKvSettingsReader::SkipBlanks(bool sameLine)
{
    for (;;) {
        const int c = m_in.peek();
        if (c == std::char_traits<char>::eof())
            return false;
        if (c == '\n') {
            if (sameLine)
                return false;
            ++m_nItemLines;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return true;
        }
        m_in.get();
    }
}

bool CKvSettingsReader::Token(std::string& token, bool sameLine, const char* what)
{
    token.clear();
    if (!SkipBlanks(sameLine)) {
        const bool end = m_in.peek() == std::char_traits<char>::eof();
        return Fail(end ? std::string() : std::string("the line ends before its ") + what);
    }
    for (int c = m_in.peek(); c != std::char_traits<char>::eof() && c != ' ' && c != '\t' && c != '\r' && c != '\n';
         c = m_in.peek())
        token.push_back(static_cast<char>(m_in.get()));
    if (kvfs::FirstNoTextByte(token) != std::string::npos)
        return Fail(kNoText);
    return true;
}

bool CKvSettingsReader::LineEnds()
{
    if (!SkipBlanks(true))
        return true; // at the line end, or the file's
    std::string rest;
    std::getline(m_in, rest);
    return Fail("more follows its value: " + kvfs::QuotedValue(rest));
}

namespace {

// The digits of a number without the plus sign that a stream reads too.
std::string_view Unsigned(std::string_view text)
{
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

// The whole text as a number of type T in the file's form, whatever the
// locale of the process.
template <class T> bool WholeText(std::string_view text, T& value)
{
    text = Unsigned(text);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return false;
    value = number;
    return true;
}

} // namespace

bool CKvSettingsReader::WholeNumber(std::string_view text, int& value)
{
    return WholeText(text, value);
}

bool CKvSettingsReader::RealNumber(std::string_view text, double& value)
{
    return WholeText(text, value);
}

bool CKvSettingsReader::Element(const std::string& token, int& value)
{
    return WholeNumber(token, value) || Fail(kvfs::QuotedValue(token) + " is no whole number");
}

bool CKvSettingsReader::Element(const std::string& token, double& value)
{
    return RealNumber(token, value) || Fail(kvfs::QuotedValue(token) + " is no number");
}

bool CKvSettingsReader::Element(const std::string& token, bool& value)
{
    if (token != "0" && token != "1")
        return Fail(kvfs::QuotedValue(token) + " is neither 0 nor 1");
    value = token == "1";
    return true;
}

bool CKvSettingsReader::ReadTextLine(std::string& text, bool& tooLong)
{
    bool read = ReadLine(m_in, text);
    if (read && text.empty() && m_in && !m_in.eof()) {
        ++m_nItemLines;
        read = ReadLine(m_in, text);
    }
    tooLong = !read && !m_in.eof();
    if (!read && !tooLong)
        return Fail(std::string());
    // Carriage returns at the end belong to the line end: a text never ends
    // in one, so that what is written back reads back the same.
    while (!text.empty() && text.back() == '\r')
        text.pop_back();
    if (kvfs::FirstNoTextByte(text) != std::string::npos)
        return Fail(kNoText);
    if (read && !m_in.eof())
        ++m_nItemLines;
    text = StripLeadingSpace(text);
    if (text == kBlank)
        text.clear();
    return true;
}

long CKvSettingsReader::LineOf(std::istream& in, std::streampos position)
{
    in.clear();
    in.seekg(0);
    long line = 1;
    for (std::streamoff at = 0; in && (position < 0 || at < position); ++at) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            break;
        line += c == '\n';
    }
    in.setstate(std::ios::failbit);
    return line;
}

bool CKvSettingsReader::Fail(const std::string& what)
{
    std::string text = "\n Error reading settings file! Undefined type found!";
    // The file and the line that does not read, so that the user can find
    // what the file's reader stopped at.
    if (!m_strSource.empty()) {
        const bool cut = what.empty() || m_itemStart < 0;
        const long line = cut ? LineOf(m_in, -1) : LineOf(m_in, m_itemStart) + m_nItemLines;
        std::string why = cut ? "the file ends before \"END_OF_FILE\"" : what;
        if (!cut && what == kNoText) {
            // the line as the file holds it, for the column of its byte
            m_in.clear();
            m_in.seekg(0);
            std::string content;
            for (long n = 0; n < line && std::getline(m_in, content); ++n) {
            }
            const size_t at = kvfs::FirstNoTextByte(content);
            why = at == std::string::npos ? "it holds bytes that are no text" : kvfs::NoTextWhat(content, at);
        }
        text += "\n" + kvfs::LineNotReadText(m_strSource, line, why);
    }
    KvSetShowMessage(text);
    if (auto* file = dynamic_cast<std::ifstream*>(&m_in))
        file->close();
    m_in.setstate(std::ios::failbit);
    return false;
}

bool CKvSettingsReader::Read(CKvSettingsSink& sink)
{
    for (;;) {
        if (!SkipBlanks(false)) {
            m_itemStart = -1;
            return Fail(std::string());
        }
        m_itemStart = m_in.tellg();
        m_nItemLines = 0;
        std::string type;
        std::string key;
        if (!Token(type, false, "type"))
            return false;
        if (type == kEndOfFile)
            return true;
        // Another type token is a line that does not read, not one passed over.
        if (type[0] != '#' && (type.size() != 1 || type[0] < '0' || type[0] > '7'))
            return Fail(kvfs::QuotedValue(type) + " is no item type");
        if (!Token(key, true, "key"))
            return false;
        if (!m_strPrefix.empty())
            key = m_strPrefix + "\\" + key;
        if (!(type[0] == '#' ? ReadVersionLine(sink) : ReadValue(type[0], key, sink)))
            return false;
    }
}

bool CKvSettingsReader::ReadVersionLine(CKvSettingsSink& sink)
{
    std::string line;
    if (!ReadLine(m_in, line))
        return Fail(m_in.eof() ? std::string() : kTooLong);
    if (kvfs::FirstNoTextByte(line) != std::string::npos)
        return Fail(kNoText);
    // The number follows the last "V", "E", "R" or blank of the line; a line
    // with none of them (nothing after the first word) gives 0.
    size_t at = line.find_last_of("VER ");
    m_dVersion = at == std::string::npos ? 0.0 : std::strtod(line.c_str() + at, nullptr);
    sink.OnVersion(m_dVersion);
    return true;
}

// An element that is no number (or neither 0 nor 1) does not read, where it
// was taken as 0 (or as the flag before it).
template <class Item, class T> bool CKvSettingsReader::ReadList(const std::string& key, CKvSettingsSink& sink)
{
    std::vector<T> values;
    std::string token;
    while (Token(token, false, "list") && token != kEndOfList) {
        T value{};
        if (!Element(token, value))
            return false;
        values.push_back(value);
    }
    if (token != kEndOfList)
        return false;
    Item item;
    item.SetValue(values);
    sink.OnItem(key, item);
    return true;
}

bool CKvSettingsReader::ReadValue(char type, const std::string& key, CKvSettingsSink& sink)
{
    std::string token;
    switch (type) {
    case '0': {
        int value = 0;
        if (!Token(token, true, "value") || !Element(token, value) || !LineEnds())
            return false;
        if (m_dVersion < 5.1 && key.find("COLOR") != std::string::npos)
            value = CKvColor::Get256CrossIndexRGB(value);
        CKvSetInt item;
        item.SetValue(value);
        sink.OnItem(key, item);
        return true;
    }
    case '1': {
        double value = 0.0;
        if (!Token(token, true, "value") || !Element(token, value) || !LineEnds())
            return false;
        CKvSetDbl item;
        item.SetValue(value);
        sink.OnItem(key, item);
        return true;
    }
    case '2': {
        // a line too long is taken as far as it is read, and then stops
        std::string text;
        bool tooLong = false;
        if (!ReadTextLine(text, tooLong))
            return false;
        CKvSetStr item;
        item.SetValue(text);
        sink.OnItem(key, item);
        return !tooLong || Fail(kTooLong);
    }
    case '3': {
        bool value = false;
        if (!Token(token, true, "value") || !Element(token, value) || !LineEnds())
            return false;
        CKvSetBool item;
        item.SetValue(value);
        sink.OnItem(key, item);
        return true;
    }
    case '4':
        return ReadList<CKvSetVecInt, int>(key, sink);
    case '5':
        return ReadList<CKvSetVecDbl, double>(key, sink);
    case '6': {
        std::vector<std::string> values;
        bool tooLong = false;
        for (;;) {
            std::string text;
            if (!ReadTextLine(text, tooLong))
                return false;
            if (!tooLong && text == kEndOfList)
                break;
            values.push_back(text);
            if (tooLong)
                break;
        }
        if (IsRunTimeKey(key)) {
            sink.OnRunTimeKey(key);
        } else {
            CKvSetVecString item;
            item.SetValue(values);
            sink.OnItem(key, item);
        }
        return !tooLong || Fail(kTooLong);
    }
    case '7':
        return ReadList<CKvSetVecBool, bool>(key, sink);
    default:
        return Fail(kvfs::QuotedValue(std::string(1, type)) + " is no item type");
    }
}

bool CKvSettingsLines::Next(std::string& key, std::string& rest)
{
    key.clear();
    rest.clear();
    if (Failed())
        return false;
    for (;;) {
        const std::streampos at = m_in.good() ? m_in.tellg() : std::streampos(-1);
        std::string line;
        if (!m_in.good() || !std::getline(m_in, line)) {
            m_at = -1;
            m_bEnded = true;
            m_in.setstate(std::ios::failbit);
            return false;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos)
            continue;
        m_at = at;
        if (const size_t bad = kvfs::FirstNoTextByte(line); bad != std::string::npos)
            return Fail(kvfs::NoTextWhat(line, bad));
        const size_t end = std::min(line.find_first_of(" \t", first), line.size());
        key = line.substr(first, end - first);
        const size_t from = line.find_first_not_of(" \t\r", end);
        if (from != std::string::npos)
            rest = line.substr(from, line.find_last_not_of(" \t\r") + 1 - from);
        return true;
    }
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
    if (rest.empty()) {
        Fail("the line has no value");
        return 0.0;
    }
    if (!CKvSettingsReader::RealNumber(rest, value)) {
        Fail(kvfs::QuotedValue(rest) + " is no number");
        return 0.0;
    }
    return value;
}

bool CKvSettingsLines::Fail(const std::string& what)
{
    if (m_strWhy.empty() && !m_bEnded)
        m_strWhy = what;
    m_in.setstate(std::ios::failbit);
    return false;
}

std::string CKvSettingsLines::Where(const std::string& file, const std::string& whenEnded)
{
    const long line = CKvSettingsReader::LineOf(m_in, m_bEnded ? std::streampos(-1) : m_at);
    return kvfs::LineNotReadText(file, line, m_bEnded ? whenEnded : m_strWhy);
}
