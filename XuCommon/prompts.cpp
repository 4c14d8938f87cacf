// The answer-word and text questions of the console (getkvan, getkvan2,
// getkvst) and the month-or-day question built on the text question.
// Every question loops until it has an acceptable answer; the end of the
// input quits (console.cpp).
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cctype>
#include <cstring>
#include <string>

using namespace xucommon::detail;

namespace {

// Longest answers the questions take; the rest of a longer line is dropped.
constexpr std::size_t kAnswerWordLine = 16;
constexpr std::size_t kAnswerWordLine2 = 20;
constexpr std::size_t kTextLine = 127;
constexpr std::size_t kMorDayPrompt = 80;
constexpr std::size_t kMorDayDigits = 11;

constexpr const char* kWords[] = {"No", "Yes", "Hidden Options", "Finished", "?", "Ooops"};
constexpr int kWordCount = 6;

bool ValidDefault(int code)
{
    return code >= 0 && code < kWordCount;
}

// The code of an answer's first character, or -1.
int AnswerCode(char first)
{
    switch (std::toupper(static_cast<unsigned char>(first))) {
    case 'N': return XU_ANSWER_NO;
    case 'Y': return XU_ANSWER_YES;
    case 'H': return XU_ANSWER_HIDDEN;
    case 'F': return XU_ANSWER_FINISHED;
    case '?': return XU_ANSWER_HELP;
    case 'O': return XU_ANSWER_OOPS;
    default: return -1;
    }
}

std::string WithDefault(std::string_view prompt, int code)
{
    return std::string(prompt) + " [ " + kWords[code] + " ] ";
}

// The dialogue shared by getkvan and getkvan2 once the prompt is built.
int AskAnswerWord(const std::string& prompt, bool hasDefault, int defans, std::size_t limit)
{
    for (;;) {
        Write(prompt);
        const std::string line = ReadLine().substr(0, limit);
        char first = 0;
        if (line.empty()) {
            if (!hasDefault) {
                Line("no_default_message");
                continue;
            }
            first = kWords[defans][0];
        } else {
            first = line[0];
        }
        const int code = AnswerCode(first);
        if (code >= 0)
            return code;
        // Typed, asked again; from an answer file the loader stops.
        xucommon::RefuseAnswer("not one of YES, NO, HI, FIN, HELP or OOPS");
        Line(" * Invalid Answer. Use : YES, NO, HI, FIN, HELP or OOPS *", 1);
    }
}

// A typed line of the text question, cut to its limit; an empty line comes
// back only when `emptyAllowed`.
std::string AskText(std::string_view prompt, bool emptyAllowed, std::size_t longest = kTextLine)
{
    for (;;) {
        if (!prompt.empty())
            Write(prompt);
        std::string line = ReadLine().substr(0, longest);
        if (!line.empty() || emptyAllowed)
            return line;
        Line("*** There is NO default value for this answer ***\n", 1);
    }
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The characters of a month-or-day answer as a number: before any ".",
// without a leading "-" (which negates), blanks around them ignored.
bool ParseWholeNumber(std::string text, int& value, int& digits)
{
    if (const std::size_t dot = text.find('.'); dot != std::string::npos)
        text.resize(dot);
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.erase(0, 1);
    digits = static_cast<int>(text.size());
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::string core = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    if (!AllDigits(core))
        return false;
    const long long magnitude = std::stoll(core);
    if (magnitude > 2147483647LL)
        return false;
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

struct RangeRule
{
    int low;
    int high;
    const char* invalid;
    const char* mustBe;
    const char* prompt;
};

const RangeRule* RuleOfKind(int kind)
{
    static const RangeRule month{1, 12, "**** Invalid input value for Month ****",
                                 "**** Value must be 1 - 12, Please re-enter value ****", " Enter month (1-12) : "};
    static const RangeRule day{1, 31, "**** Invalid input value for Day ****",
                               "**** Value must be 1 - 31, Please re-enter value ****", " Enter day   (1-31) : "};
    return kind == 1 ? &month : kind == 2 ? &day : nullptr;
}

} // namespace

namespace xucommon {

std::string AskTextLine(std::string_view prompt, bool hasDefault)
{
    return AskText(prompt, hasDefault, std::string::npos);
}

bool FileNameTooLong(std::string_view name, std::size_t width)
{
    if (name.size() <= width)
        return false;
    RefuseAnswer("a file name longer than the " + std::to_string(width) + " characters the question takes");
    Line(" *** The file name " + std::string(name) + " is too long: the question takes " + std::to_string(width) +
         " characters ***");
    return true;
}

} // namespace xucommon

extern "C" {

void getkvan(const char* prompt, const int* /*plen*/, int* answer, const int* defans, const int* usedef,
             int* /*status*/)
{
    const int code = defans ? *defans : 0;
    const bool hasDefault = usedef && *usedef != 0 && ValidDefault(code);
    const std::string line = hasDefault ? WithDefault(CText(prompt), code) : std::string(CText(prompt));
    *answer = AskAnswerWord(line, hasDefault, code, kAnswerWordLine);
}

int getkvan2(const char* prompt, int plen, int defans, int usedef)
{
    const bool hasDefault = usedef != 0 && ValidDefault(defans);
    std::string line;
    if (hasDefault)
        line = WithDefault(CText(prompt), defans);
    else
        line = std::string(CText(prompt, plen > 0 ? static_cast<std::size_t>(plen) : 0));
    if ((defans | usedef) > 5) {
        // A default outside the answer codes: the line is read and dropped.
        Write(line);
        ReadLine();
        Test();
        return 0;
    }
    return AskAnswerWord(line, hasDefault, defans, kAnswerWordLine2);
}


void getkvst(const char* prompt, const int* /*plen*/, char* answer, const int* awidth, const char* deftext,
             const int* /*dwidth*/, const int* usedef, int* typed)
{
    const bool hasDefault = usedef && *usedef != 0;
    const std::string line = AskText(CText(prompt), hasDefault);
    const std::size_t width = Width(awidth);
    if (!line.empty()) {
        const void* nul = width ? std::memchr(answer, '\0', width) : nullptr;
        const std::size_t used = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - answer) : width;
        std::memset(answer, '\0', used);
        const std::size_t stored = width ? std::min(line.size(), width - 1) : 0;
        CopyTerminated(answer, width, line);
        if (typed)
            *typed = static_cast<int>(stored);
        return;
    }
    const std::string_view def = CText(deftext, width);
    std::memcpy(answer, def.data(), def.size());
    if (typed)
        *typed = 0;
}

void getkvmorday(const char* prompt, const int* /*plen*/, int* value, const int* /*defval*/, const int* /*usedef*/,
                 int* typed, const int* kind)
{
    std::string ask(CText(prompt, kMorDayPrompt));
    const RangeRule* rule = RuleOfKind(kind ? *kind : 0);
    for (;;) {
        const std::string answer = AskText(ask, false);
        if (answer.size() > kMorDayDigits) {
            xucommon::RefuseAnswer("more than 11 digits");
            Line(" * Please limit your number to 11 digits or less *");
            ask = " Enter number : ";
            continue;
        }
        int number = 0;
        int digits = 0;
        if (!ParseWholeNumber(answer, number, digits)) {
            xucommon::RefuseAnswer("not a number");
            Line(" *** INVALID Entry for a Number ***");
            ask = " Enter number : ";
            Line(ask);
            continue;
        }
        if (rule && (number < rule->low || number > rule->high)) {
            Line(rule->invalid, 1);
            Line(rule->mustBe);
            ask = rule->prompt;
            continue;
        }
        *value = number;
        if (typed)
            *typed = digits;
        return;
    }
}

} // extern "C"
