// Oracle number format models: TO_CHAR(number, model) and
// TO_NUMBER(text, model) (see ora_format.h).  The group separator is ",",
// the decimal character "." and the currency "$" (AMERICA territory).
//
// Positional output is as wide as the model plus one sign position; leading
// zeros are blanks up to the first 0 of the model, the sign stands just
// before the first digit, "$" floats to the same place, and a value with
// more integer digits than the model gives '#' over the whole width.
#include "ora_format.h"

#include "ora_errors.h"

#include <cctype>
#include <cstdio>

namespace kvora {

namespace {

std::string UpperAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Exponent(int exponent)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
    return buf;
}

// "1.2345E+03": every significant digit, one before the point.
std::string TextMinimumScientific(const OracleDecimal& v)
{
    if (v.IsZero())
        return "0E+00";
    std::string out = v.negative ? "-" : "";
    out += v.digits[0];
    if (v.digits.size() > 1) {
        out += '.';
        out.append(v.digits, 1, std::string::npos);
    }
    return out + Exponent(v.point - 1);
}

std::string Trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string();
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

// -------------------------------------------------------------- compiling

int OracleNumberModel::Compile(std::string_view model)
{
    *this = OracleNumberModel();
    const std::string m = UpperAscii(model);
    std::size_t i = 0;
    if (m.compare(0, 2, "FM") == 0) {
        m_fill = true;
        i = 2;
    }
    const std::string rest = m.substr(i);
    if (rest == "TM" || rest == "TM9") {
        m_textMinimum = TextMinimum::Positional;
        return 0;
    }
    if (rest == "TME") {
        m_textMinimum = TextMinimum::Scientific;
        return 0;
    }
    bool integerDigit = false;
    bool anyDigit = false;
    bool closed = false; // a trailing sign element ends the model
    const std::size_t start = i;
    while (i < m.size()) {
        if (closed)
            return OraInvalidNumberFormat;
        const char c = m[i];
        if (c == '9' || c == '0') {
            if (m_scientific)
                return OraInvalidNumberFormat;
            (m_point ? m_fraction : m_integer) += c;
            integerDigit = integerDigit || !m_point;
            anyDigit = true;
            ++i;
        } else if (c == ',' || c == 'G') {
            if (m_point || !integerDigit || m_scientific)
                return OraInvalidNumberFormat;
            m_integer += ',';
            ++i;
        } else if (c == '.' || c == 'D') {
            if (m_point || m_scientific)
                return OraInvalidNumberFormat;
            m_point = true;
            ++i;
        } else if (c == '$' || c == 'B') {
            bool& flag = c == '$' ? m_dollar : m_blankZero;
            if (flag)
                return OraInvalidNumberFormat;
            flag = true;
            ++i;
        } else if (c == 'S') {
            if (m_sign != Sign::Blank)
                return OraInvalidNumberFormat;
            if (i == start) {
                m_sign = Sign::LeadingS;
            } else if (i + 1 == m.size()) {
                m_sign = Sign::TrailingS;
                closed = true;
            } else {
                return OraInvalidNumberFormat;
            }
            ++i;
        } else if (m.compare(i, 2, "MI") == 0 || m.compare(i, 2, "PR") == 0) {
            if (m_sign != Sign::Blank || i + 2 != m.size())
                return OraInvalidNumberFormat;
            m_sign = c == 'M' ? Sign::Minus : Sign::Brackets;
            closed = true;
            i += 2;
        } else if (m.compare(i, 4, "EEEE") == 0) {
            if (m_scientific || !anyDigit)
                return OraInvalidNumberFormat;
            m_scientific = true;
            i += 4;
        } else {
            return OraInvalidNumberFormat;
        }
    }
    if (!anyDigit || (m_scientific && m_integer.find(',') != std::string::npos))
        return OraInvalidNumberFormat;
    return 0;
}

int OracleNumberModel::Width() const
{
    int width = static_cast<int>(m_integer.size() + m_fraction.size()) + (m_point ? 1 : 0) + (m_dollar ? 1 : 0);
    if (m_scientific)
        width += 4;
    width += m_sign == Sign::Brackets ? 2 : 1;
    return width;
}

// ----------------------------------------------------------------- output

std::string OracleNumberModel::Format(const OracleDecimal& v) const
{
    switch (m_textMinimum) {
    case TextMinimum::Positional: {
        std::string text = v.FixedText();
        return text.size() <= 64 ? text : TextMinimumScientific(v);
    }
    case TextMinimum::Scientific: return TextMinimumScientific(v);
    case TextMinimum::None: break;
    }
    return m_scientific ? FormatScientific(v) : FormatPositional(v);
}

std::string OracleNumberModel::FormatPositional(const OracleDecimal& v) const
{
    const OracleDecimal r = v.Rounded(static_cast<int>(m_fraction.size()));
    std::string whole;
    for (int k = 0; k < r.IntegerDigits(); ++k)
        whole += k < static_cast<int>(r.digits.size()) ? r.digits[static_cast<std::size_t>(k)] : '0';

    int slots = 0;
    for (char c : m_integer)
        slots += c != ',';
    if (static_cast<int>(whole.size()) > slots)
        return std::string(static_cast<std::size_t>(Width()), '#');

    std::string fraction;
    for (std::size_t j = 0; j < m_fraction.size(); ++j) {
        const long idx = static_cast<long>(r.point) + static_cast<long>(j);
        fraction += idx >= 0 && idx < static_cast<long>(r.digits.size()) ? r.digits[static_cast<std::size_t>(idx)] : '0';
    }
    if (m_fill) {
        const std::size_t lastZero = m_fraction.rfind('0');
        const std::size_t keep = lastZero == std::string::npos ? 0 : lastZero + 1;
        while (fraction.size() > keep && fraction.back() == '0')
            fraction.pop_back();
    }

    // Integer positions, filled from the right.
    const std::size_t firstZero = m_blankZero ? std::string::npos : m_integer.find('0');
    std::string integer(m_integer.size(), ' ');
    std::size_t k = 0;
    bool anyDigit = !fraction.empty();
    int lastSlot = -1;
    for (std::size_t pos = m_integer.size(); pos-- > 0;) {
        if (m_integer[pos] == ',')
            continue;
        if (lastSlot < 0)
            lastSlot = static_cast<int>(pos);
        if (k < whole.size())
            integer[pos] = whole[whole.size() - 1 - k];
        else if (firstZero != std::string::npos && pos >= firstZero)
            integer[pos] = '0';
        anyDigit = anyDigit || integer[pos] != ' ';
        ++k;
    }
    bool digitLeft = false;
    for (std::size_t pos = 0; pos < m_integer.size(); ++pos) {
        if (m_integer[pos] == ',')
            integer[pos] = digitLeft ? ',' : ' ';
        else
            digitLeft = digitLeft || integer[pos] != ' ';
    }
    if (!anyDigit && !m_blankZero && lastSlot >= 0)
        integer[static_cast<std::size_t>(lastSlot)] = '0';

    std::string body = integer;
    if (m_point)
        body += '.';
    body += fraction;
    return PlaceSign(std::move(body), r.negative);
}

std::string OracleNumberModel::FormatScientific(const OracleDecimal& v) const
{
    const int significant = 1 + static_cast<int>(m_fraction.size());
    std::string digits = "0";
    int exponent = 0;
    if (!v.IsZero()) {
        const OracleDecimal r = v.RoundedSignificant(significant);
        digits = r.digits;
        exponent = r.point - 1;
    }
    digits.resize(static_cast<std::size_t>(significant), '0');
    int slots = static_cast<int>(m_integer.size());
    std::string body(static_cast<std::size_t>(slots > 1 ? slots - 1 : 0), ' ');
    body += digits[0];
    if (m_point) {
        body += '.';
        body.append(digits, 1, std::string::npos);
    }
    body += Exponent(exponent);
    return PlaceSign(std::move(body), v.negative && !v.IsZero());
}

std::string OracleNumberModel::PlaceSign(std::string body, bool negative) const
{
    std::size_t first = body.find_first_not_of(' ');
    if (first == std::string::npos)
        first = body.size();
    if (m_dollar)
        body.insert(first, 1, '$');
    switch (m_sign) {
    case Sign::Blank: body.insert(first, 1, negative ? '-' : ' '); break;
    case Sign::LeadingS: body.insert(first, 1, negative ? '-' : '+'); break;
    case Sign::TrailingS: body += negative ? '-' : '+'; break;
    case Sign::Minus: body += negative ? '-' : ' '; break;
    case Sign::Brackets:
        body.insert(first, 1, negative ? '<' : ' ');
        body += negative ? '>' : ' ';
        break;
    }
    return m_fill ? Trimmed(body) : body;
}

// ------------------------------------------------------------------ input

TextNumber OracleNumberModel::Parse(std::string_view text, OracleNumber& out) const
{
    std::string s = Trimmed(text);
    if (s.empty())
        return TextNumber::Null;
    if (m_textMinimum != TextMinimum::None)
        return ParseOracleNumber(s, out);

    bool negative = false;
    auto takeFront = [&](char c) {
        if (!s.empty() && s.front() == c) {
            s.erase(0, 1);
            return true;
        }
        return false;
    };
    auto takeBack = [&](char c) {
        if (!s.empty() && s.back() == c) {
            s.pop_back();
            return true;
        }
        return false;
    };
    switch (m_sign) {
    case Sign::Brackets:
        if (s.size() >= 2 && s.front() == '<' && s.back() == '>') {
            negative = true;
            s = s.substr(1, s.size() - 2);
        }
        break;
    case Sign::Minus: negative = takeBack('-'); break;
    case Sign::TrailingS: negative = takeBack('-'); if (!negative) takeBack('+'); break;
    case Sign::LeadingS:
    case Sign::Blank: negative = takeFront('-'); if (!negative) takeFront('+'); break;
    }
    if (m_dollar)
        takeFront('$');

    std::string whole, fraction, exponent;
    std::size_t i = 0;
    for (; i < s.size() && s[i] != '.' && s[i] != 'E' && s[i] != 'e'; ++i) {
        if (s[i] == ',' && m_integer.find(',') != std::string::npos && !whole.empty())
            continue;
        if (s[i] < '0' || s[i] > '9')
            return TextNumber::Invalid;
        whole += s[i];
    }
    if (i < s.size() && s[i] == '.') {
        if (!m_point)
            return TextNumber::Invalid;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            fraction += s[i];
    }
    if (i < s.size()) {
        if (!m_scientific || (s[i] != 'E' && s[i] != 'e'))
            return TextNumber::Invalid;
        exponent = s.substr(i);
    }
    int slots = 0;
    for (char c : m_integer)
        slots += c != ',';
    if (m_scientific)
        slots = slots > 0 ? slots : 1;
    if ((whole.empty() && fraction.empty()) || static_cast<int>(whole.size()) > slots ||
        fraction.size() > m_fraction.size())
        return TextNumber::Invalid;

    std::string clean = negative ? "-" : "";
    clean += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        clean += "." + fraction;
    clean += exponent;
    return ParseOracleNumber(clean, out);
}

} // namespace kvora
