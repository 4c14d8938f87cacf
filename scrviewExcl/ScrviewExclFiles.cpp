// Reading the report list, the headers and the data lines.
#include "ScrviewExclFiles.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace scrviewexcl {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Windows-1252 at 0x80..0x9F; the five unassigned bytes stay C1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool Digits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

// ---------------------------------------------------------------------------
// Sequential fields

FieldReader::FieldReader(std::string_view text)
    : m_text(text)
{
}

bool FieldReader::Fail(const char* error)
{
    m_error = error;
    return false;
}

void FieldReader::SkipBlanks()
{
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos]))
        ++m_pos;
}

bool FieldReader::AtLineEnd() const
{
    return m_pos < m_text.size() && (m_text[m_pos] == '\n' || m_text[m_pos] == '\r');
}

void FieldReader::EndField()
{
    SkipBlanks();
    if (m_pos >= m_text.size())
        return;
    if (m_text[m_pos] == ',') {
        ++m_pos;
    } else if (m_text[m_pos] == '\r') {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
    } else if (m_text[m_pos] == '\n') {
        ++m_pos;
    }
}

bool FieldReader::ReadText(std::string& out)
{
    SkipBlanks();
    if (m_pos >= m_text.size())
        return Fail("Input past end of file");
    out.clear();
    if (m_text[m_pos] == '"') {
        const std::size_t close = m_text.find('"', m_pos + 1);
        const std::size_t end = close == std::string_view::npos ? m_text.size() : close;
        out.assign(m_text.substr(m_pos + 1, end - m_pos - 1));
        m_pos = close == std::string_view::npos ? m_text.size() : close + 1;
        // what stands between the closing quote and the delimiter is dropped
        while (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd())
            ++m_pos;
        EndField();
        return true;
    }
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] != ',' && !AtLineEnd())
        ++m_pos;
    out.assign(TrimBlanks(m_text.substr(start, m_pos - start)));
    EndField();
    return true;
}

bool FieldReader::ReadNumber(int& out)
{
    // numbers skip empty lines before them
    while (m_pos < m_text.size() && (IsBlank(m_text[m_pos]) || m_text[m_pos] == '\r' || m_text[m_pos] == '\n'))
        ++m_pos;
    if (m_pos >= m_text.size())
        return Fail("Input past end of file");
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && !IsBlank(m_text[m_pos]) && m_text[m_pos] != ',' && !AtLineEnd())
        ++m_pos;
    std::string_view token = m_text.substr(start, m_pos - start);
    EndField();
    bool negative = false;
    if (!token.empty() && (token.front() == '-' || token.front() == '+')) {
        negative = token.front() == '-';
        token.remove_prefix(1);
    }
    if (!Digits(token))
        return Fail("Type mismatch");
    long long value = 0;
    for (char c : token) {
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return Fail("Overflow");
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return Fail("Overflow");
    out = static_cast<int>(value);
    return true;
}

bool FieldReader::ReadLine(std::string& out)
{
    SkipBlanks();
    if (m_pos >= m_text.size())
        return Fail("Input past end of file");
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && !AtLineEnd())
        ++m_pos;
    std::string_view line = TrimBlanks(m_text.substr(start, m_pos - start));
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    out.assign(line);
    EndField();
    return true;
}

// ---------------------------------------------------------------------------
// List and header

bool ParseList(std::string_view text, std::vector<std::string>& names, std::string& error)
{
    names.clear();
    FieldReader reader(text);
    int count = 0;
    if (!reader.ReadNumber(count)) {
        error = reader.Error();
        return false;
    }
    std::string name;
    for (int i = 0; i < count; ++i) {
        if (!reader.ReadText(name)) {
            error = reader.Error();
            return false;
        }
        names.push_back(name);
    }
    return true;
}

ColumnKind KindOfCode(int code)
{
    // 12 is a text column too: as general its leading zeros would go
    if (code == 0 || code == 12)
        return ColumnKind::Text;
    return code == 11 ? ColumnKind::Date : ColumnKind::General;
}

bool ParseHeader(std::string_view text, Header& header, std::string& error)
{
    header = Header();
    FieldReader reader(text);
    // the title is the whole first line: a comma in it does not end it
    if (!reader.ReadLine(header.title) || !reader.ReadNumber(header.columns) || !reader.ReadNumber(header.rows)) {
        error = reader.Error();
        return false;
    }
    if (header.rows == 0)
        return true;
    // any number of columns, each code read before it is kept
    for (int c = 0; c < header.columns; ++c) {
        int code = 0;
        if (!reader.ReadNumber(code)) {
            error = reader.Error();
            return false;
        }
        header.kinds.push_back(KindOfCode(code));
    }
    return true;
}

ColumnKind KindOfColumn(const Header& header, std::size_t column)
{
    if (column < header.kinds.size())
        return header.kinds[column];
    return column == 0 ? ColumnKind::Text : ColumnKind::General;
}

// ---------------------------------------------------------------------------
// Data lines

void SplitLine(std::string_view line, std::vector<std::string>& fields)
{
    std::size_t count = 0;
    std::size_t pos = 0;
    while (true) {
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (pos < line.size()) {
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
        }
        const std::size_t tab = line.find('\t', pos);
        const std::size_t end = tab == std::string_view::npos ? line.size() : tab;
        field.append(line.substr(pos, end - pos));
        if (tab == std::string_view::npos)
            break;
        pos = tab + 1;
    }
    fields.resize(count);
}

bool IsUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more = 0;
        unsigned code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // overlong forms, surrogates and values past U+10FFFF
        if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

std::string ToUtf8(std::string_view bytes)
{
    if (IsUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, kCp1252High[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

std::size_t Utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (n == count)
                return text.substr(0, i);
            ++n;
        }
    }
    return text;
}

// ---------------------------------------------------------------------------
// Cell values

bool ParseNumber(std::string_view text, double& value, CellValue::Style& style)
{
    text = TrimBlanks(text);
    bool percent = false;
    if (!text.empty() && text.back() == '%') {
        percent = true;
        text.remove_suffix(1);
        text = TrimBlanks(text);
    }
    std::string_view body = text;
    if (!body.empty() && (body.front() == '-' || body.front() == '+'))
        body.remove_prefix(1);
    // the whole part, with or without thousands separators
    std::size_t pos = 0;
    std::size_t digits = 0;
    std::size_t significant = 0;
    bool grouped = false;
    bool leading = true;
    std::string plain;
    plain.reserve(text.size());
    if (!text.empty() && text.front() == '-')
        plain += '-';
    std::size_t group = 0; // digits since the last separator
    while (pos < body.size() && ((body[pos] >= '0' && body[pos] <= '9') || body[pos] == ',')) {
        if (body[pos] == ',') {
            // a separator needs 1-3 digits before the first and 3 between
            if (digits == 0 || (grouped ? group != 3 : group > 3))
                return false;
            grouped = true;
            group = 0;
        } else {
            ++digits;
            ++group;
            if (body[pos] != '0' || !leading) {
                leading = false;
                ++significant;
            }
            plain += body[pos];
        }
        ++pos;
    }
    if (grouped && group != 3)
        return false;
    bool decimals = false;
    if (pos < body.size() && body[pos] == '.') {
        plain += body[pos++];
        while (pos < body.size() && body[pos] >= '0' && body[pos] <= '9') {
            if (body[pos] != '0' || !leading) {
                leading = false;
                ++significant;
            }
            decimals = true;
            ++digits;
            plain += body[pos++];
        }
    }
    if (digits == 0)
        return false;
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        plain += body[pos++];
        if (pos < body.size() && (body[pos] == '-' || body[pos] == '+'))
            plain += body[pos++];
        if (pos >= body.size())
            return false;
        while (pos < body.size() && body[pos] >= '0' && body[pos] <= '9')
            plain += body[pos++];
        if (!(plain.back() >= '0' && plain.back() <= '9'))
            return false;
    }
    if (pos != body.size() || significant > 15)
        return false;
    double parsed = 0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
    if (result.ec != std::errc() || result.ptr != plain.data() + plain.size())
        return false;
    if (!(parsed >= -1.7976931348623157e308 && parsed <= 1.7976931348623157e308))
        return false;
    value = percent ? parsed / 100 : parsed;
    if (percent)
        style = decimals ? CellValue::PercentDecimals : CellValue::Percent;
    else if (grouped)
        style = decimals ? CellValue::GroupedDecimals : CellValue::Grouped;
    else
        style = CellValue::Plain;
    return true;
}

bool ParseDate(std::string_view text, int& year, int& month, int& day)
{
    text = TrimBlanks(text);
    const std::size_t a = text.find('/');
    const std::size_t b = a == std::string_view::npos ? a : text.find('/', a + 1);
    if (b == std::string_view::npos)
        return false;
    const std::string_view m = text.substr(0, a), d = text.substr(a + 1, b - a - 1), y = text.substr(b + 1);
    if (!Digits(m) || !Digits(d) || !Digits(y) || m.size() > 2 || d.size() > 2 || y.size() != 4)
        return false;
    month = std::atoi(std::string(m).c_str());
    day = std::atoi(std::string(d).c_str());
    year = std::atoi(std::string(y).c_str());
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

CellValue ClassifyCell(std::string_view text, ColumnKind kind)
{
    CellValue cell;
    if (text.empty())
        return cell;
    cell.kind = CellValue::Text;
    if (kind == ColumnKind::Date) {
        if (ParseDate(text, cell.year, cell.month, cell.day))
            cell.kind = CellValue::Date;
    } else if (kind == ColumnKind::General) {
        if (ParseNumber(text, cell.number, cell.style))
            cell.kind = CellValue::Number;
    }
    return cell;
}

// ---------------------------------------------------------------------------
// Lines of a file

LineReader::LineReader(FILE* file)
    : m_file(file)
{
}

LineReader::~LineReader()
{
    if (m_file)
        std::fclose(m_file);
    std::free(m_buffer);
}

bool LineReader::Next(std::string& line)
{
    if (!m_file)
        return false;
    const ssize_t n = ::getline(&m_buffer, &m_capacity, m_file);
    if (n < 0)
        return false;
    std::size_t size = static_cast<std::size_t>(n);
    if (size > 0 && m_buffer[size - 1] == '\n')
        --size;
    if (size > 0 && m_buffer[size - 1] == '\r')
        --size;
    line.assign(m_buffer, size);
    return true;
}

bool LineReader::Failed() const
{
    return !m_file || std::ferror(m_file) != 0;
}

} // namespace scrviewexcl
