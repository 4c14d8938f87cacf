// The number questions of the console (getkvi4/getkvi2, getkvr8, numin)
// and the password entry (get_pass).
#include "xucommon_p.h"

#include "XuCommon.h"

#include <termios.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kNumberLine = 28;
constexpr std::size_t kNuminRecord = 40;
constexpr std::size_t kNuminReal = 21;

// Length of the decimal number (sign, digits, point, digits, exponent) at
// the start of text after its leading blanks; 0 when none starts there.
std::size_t NumberSpan(std::string_view text, std::size_t start, bool real)
{
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (real && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0;
    if (real && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        const std::size_t expStart = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9')
            ++j;
        if (j > expStart)
            i = j;
    }
    return i - start;
}

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return i;
}

// The leading integer of a line, 0 when it starts with none; values beyond
// the range of int are held at its ends.
int LeadingInteger(std::string_view text)
{
    const std::size_t start = SkipBlanks(text);
    const std::size_t n = NumberSpan(text, start, false);
    if (n == 0)
        return 0;
    const std::string number(text.substr(start, n));
    const long long v = std::strtoll(number.c_str(), nullptr, 10);
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The leading decimal real of a line, 0 when it starts with none or the
// value is not finite.
double LeadingReal(std::string_view text)
{
    const std::size_t start = SkipBlanks(text);
    const std::size_t n = NumberSpan(text, start, true);
    if (n == 0)
        return 0.0;
    const std::string number(text.substr(start, n));
    const double v = std::strtod(number.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

// The typed line, or the default's text on an empty line with a default.
std::string AskNumberLine(const char* prompt, const std::string& defaultText, bool hasDefault)
{
    for (;;) {
        Write(CText(prompt));
        std::string line = ReadLine().substr(0, kNumberLine);
        if (!line.empty())
            return line;
        if (hasDefault)
            return defaultText;
    }
}

// The number of a numin record, or false when the entry is refused.
bool NuminNumber(std::string record, std::string& number)
{
    record.resize(kNuminRecord, ' ');
    const std::size_t end = record.find(' ');
    number = record.substr(0, end);
    if (number.empty())
        return false;
    if (end != std::string::npos && end + 1 < record.size() && record[end + 1] != ' ')
        return false;
    int points = 0;
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (c == '.')
            ++points;
        else if ((c == '+' || c == '-') && i != 0)
            return false;
        else if (c != '+' && c != '-' && (c < '0' || c > '9'))
            return false;
    }
    return points <= 1;
}

} // namespace

extern "C" {

int getkvi4(const char* prompt, const int* /*plen*/, int* value, const int* defval, const int* usedef)
{
    const bool hasDefault = usedef && *usedef != 0;
    const std::string defText = hasDefault && defval ? std::to_string(*defval) : std::string();
    *value = LeadingInteger(AskNumberLine(prompt, defText, hasDefault));
    return *value;
}

int getkvi2(const char* prompt, const int* plen, int* value, const int* defval, const int* usedef)
{
    return getkvi4(prompt, plen, value, defval, usedef);
}

void getkvr8(const char* prompt, const int* /*plen*/, double* value, const double* defval, const int* usedef)
{
    const bool hasDefault = usedef && *usedef != 0;
    std::string defText;
    if (hasDefault && defval) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%f", *defval);
        defText = buffer;
    }
    *value = LeadingReal(AskNumberLine(prompt, defText, hasDefault));
}

void numin(float* value)
{
    for (;;) {
        const std::string record = ReadLine().substr(0, kNuminRecord);
        std::string number;
        if (!NuminNumber(record, number)) {
            xucommon::RefuseAnswer("not a number");
            Line("  INVALID # -TRY AGAIN");
            continue;
        }
        if (number.find('.') == std::string::npos)
            number += '.';
        *value = static_cast<float>(LeadingReal(std::string_view(number).substr(0, kNuminReal)));
        return;
    }
}

void get_pass(char* buffer, int size)
{
    const int fd = InputDescriptor();
    termios saved{};
    const bool terminal = ::isatty(fd) && ::tcgetattr(fd, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(fd, TCSANOW, &quiet);
    }
    std::string line;
    try {
        line = ReadLine();
    } catch (...) {
        if (terminal)
            ::tcsetattr(fd, TCSANOW, &saved);
        throw;
    }
    if (terminal)
        ::tcsetattr(fd, TCSANOW, &saved);
    CopyTerminated(buffer, size > 0 ? static_cast<std::size_t>(size) : 0, line);
    Write("\n\r");
    Flush();
}

} // extern "C"

namespace xucommon {

bool AskInteger(const char* prompt, int defaultValue, bool useDefault, int& value)
{
    const std::string defaultText = useDefault ? std::to_string(defaultValue) : std::string();
    const std::string line = AskNumberLine(prompt, defaultText, useDefault);
    if (NumberSpan(line, SkipBlanks(line), false) == 0)
        return false;
    value = LeadingInteger(line);
    return true;
}

} // namespace xucommon
