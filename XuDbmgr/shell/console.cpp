// Console lines and prompts of the loader program, through the loader
// common library, and the small text helpers of its fields.
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace xudbmgr::detail {

void Msg(std::string_view line, int bells)
{
    const std::string text(line);
    const int length = static_cast<int>(text.size());
    kv_msg(text.c_str(), &length, &bells);
}

bool WriteOutputFile(const std::string& path, const std::string& text)
{
    const std::string file = kvfs::NativePath(path);
    std::string error;
    if (kvfs::WriteFileAtomic(file, text, &error))
        return true;
    Msg(" *** The file " + file + " cannot be written: " + error + " ***", 1);
    return false;
}

int AskWord(std::string_view prompt, int defaultAnswer, bool useDefault)
{
    const std::string text(prompt);
    const int length = static_cast<int>(text.size());
    const int use = useDefault ? 1 : 0;
    int answer = 0;
    int status = 0;
    getkvan(text.c_str(), &length, &answer, &defaultAnswer, &use, &status);
    return answer;
}

int AskInt(std::string_view prompt, int defaultValue, bool useDefault)
{
    const std::string text(prompt);
    const int length = static_cast<int>(text.size());
    const int use = useDefault ? 1 : 0;
    int value = 0;
    getkvi4(text.c_str(), &length, &value, &defaultValue, &use);
    return value;
}

int AskText(std::string_view prompt, xforc::Field answer, std::string_view defaultText, bool useDefault)
{
    const std::string text(prompt);
    const int length = static_cast<int>(text.size());
    // getkvst writes a NUL after a typed answer: one character of room more.
    std::vector<char> buffer(answer.Width() + 1, '\0');
    std::copy(answer.Data(), answer.Data() + answer.Width(), buffer.begin());
    const int width = static_cast<int>(buffer.size());
    std::string def(defaultText.substr(0, answer.Width()));
    const int defWidth = static_cast<int>(def.size());
    const int use = useDefault ? 1 : 0;
    int typed = 0;
    getkvst(text.c_str(), &length, buffer.data(), &width, def.c_str(), &defWidth, &use, &typed);
    answer = std::string_view(buffer.data(), strnlen(buffer.data(), answer.Width()));
    return typed;
}

int AskFileName(std::string_view prompt, xforc::Field answer, std::string_view defaultText, bool useDefault)
{
    for (;;) {
        const std::string line = xucommon::AskTextLine(prompt, useDefault);
        if (xucommon::FileNameTooLong(line, answer.Width()))
            continue;
        if (line.empty()) {
            // as getkvst: the default over the start of the field
            const std::string_view def = defaultText.substr(0, std::min(defaultText.size(), answer.Width()));
            std::copy(def.begin(), def.end(), answer.Data());
            return 0;
        }
        answer = line;
        return static_cast<int>(line.size());
    }
}

void SayFileNotFound(const std::string& file, const xforc::IoStatus& status)
{
    Msg(" Cannot find your file.  Re-enter your file name.");
    Msg(" *** " + xforc::OpenFailureText(file, status) + " ***");
}

std::string NoItemsText(std::string_view file, std::string_view what)
{
    return " *** The file " + std::string(file) + " holds no " + std::string(what) + ": nothing was loaded ***";
}

std::string EndsAtLine(int unit)
{
    const long long lines = xforc::UnitLine(unit);
    return lines > 0 ? "; it ends at line " + std::to_string(lines) : std::string();
}

std::string Text(std::string_view field)
{
    return std::string(TextView(field));
}

std::string Upper(std::string_view text)
{
    std::string s(text);
    UpperInPlace(xforc::Field(s.data(), s.size()));
    return s;
}

std::string Lower(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trim(std::string_view text)
{
    const auto notBlank = [](char c) { return c != ' ' && c != '\0' && c != '\t'; };
    const auto first = std::find_if(text.begin(), text.end(), notBlank);
    const auto last = std::find_if(text.rbegin(), text.rend(), notBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

} // namespace xudbmgr::detail
