// The console of the loader library: where its lines go and its answers come
// from, the answers of an answer file that fall out of step with the
// questions, and the quit at the end of the input.  The prompts themselves
// are in prompts.cpp and numprompts.cpp; the exported output routines here.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvmsgbox.h"
#include "xforc.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace xucommon::detail {

namespace {

constexpr char kBell = '\a';
// The UTF-8 byte-order mark an editor may put before an answer file's
// first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Exit code of a stop for answers out of step: the load failed.
constexpr int kOutOfStepExitCode = 1;

std::FILE* g_in = nullptr;  // null: standard input
std::FILE* g_out = nullptr; // null: standard output
xucommon::ConsoleInput g_kind = xucommon::ConsoleInput::AsTheStreamIs;

long g_linesRead = 0;   // lines read from the input so far
void (*g_beforeRead)() = nullptr; // checked before and while a line is read
std::string (*g_atQuit)() = nullptr; // what a quit at a question says first
std::string g_pending;  // written since the last line end: the question the next line answers
std::string g_question; // ... of the line read last

std::FILE* In()
{
    return g_in ? g_in : stdin;
}

std::FILE* Out()
{
    return g_out ? g_out : stdout;
}

void RingBell(int count)
{
    for (int i = 0; i < count; ++i)
        std::fputc(kBell, Out());
}

void SayAtQuit()
{
    if (!g_atQuit)
        return;
    if (const std::string said = g_atQuit(); !said.empty())
        Line(said);
}

// The input has ended while a prompt waits: quit as the operator's quit
// does, so that a scripted run never loops on a question.  An answer file
// that ends before the questions do did not run what it was written for:
// the run fails.
[[noreturn]] void QuitAtEndOfInput()
{
    Line("");
    Line(" *** End of input ***");
    SayAtQuit();
    xforc::CloseAll();
    Line("[Stop]");
    throw xforc::StopRequest(xucommon::AnswersFromFile() ? kAnswerFileEndExitCode : kEndOfInputExitCode);
}

// The question a prompt wrote: its text without the blanks around it.
std::string QuestionText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    const std::size_t last = text.find_last_not_of(" \t\r");
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

} // namespace

void Write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), Out());
    const std::size_t end = text.rfind('\n');
    if (end == std::string_view::npos)
        g_pending += text;
    else
        g_pending.assign(text.substr(end + 1));
}

void Line(std::string_view text, int bells)
{
    RingBell(bells);
    Write(text);
    std::fputc('\n', Out());
    std::fflush(Out());
    // A question written as a line of its own is answered by the next line.
    const std::string question = QuestionText(text);
    if (!question.empty())
        g_question = question;
    g_pending.clear();
}

void Flush()
{
    std::fflush(Out());
}

std::string ReadLine()
{
    Flush();
    // A stop asked while the load made its tables is taken at a question.
    if (g_beforeRead)
        g_beforeRead();
    std::string line;
    int c = 0;
    for (;;) {
        while ((c = std::fgetc(In())) != EOF && c != '\n')
            line.push_back(static_cast<char>(c));
        // (a stop's signal breaks the read off)
        if (c != EOF || !std::ferror(In()) || errno != EINTR)
            break;
        std::clearerr(In());
        if (g_beforeRead)
            g_beforeRead();
    }
    if (c == EOF && line.empty())
        QuitAtEndOfInput();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (g_linesRead++ == 0 && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    if (const std::string question = QuestionText(g_pending); !question.empty())
        g_question = question;
    g_pending.clear();
    return line;
}

} // namespace xucommon::detail

namespace xucommon {

namespace {

// The stop of an answer file's run: `text` said with a bell, the units
// closed (the end of the program undoes what it had not committed).
[[noreturn]] void StopAnswerFile(const std::string& text)
{
    using namespace detail;
    Line("");
    Line(text, 1);
    SayAtQuit();
    xforc::CloseAll();
    Line("[Stop]");
    throw xforc::StopRequest(kOutOfStepExitCode);
}

} // namespace

bool AnswersFromFile()
{
    using detail::g_kind;
    switch (g_kind) {
    case xucommon::ConsoleInput::Typed: return false;
    case xucommon::ConsoleInput::AnswerFile: return true;
    case xucommon::ConsoleInput::AsTheStreamIs: break;
    }
    return ::isatty(fileno(detail::In())) == 0;
}

void RefuseAnswer(std::string_view why)
{
    using namespace detail;
    if (!AnswersFromFile())
        return;
    // Asked again, the question would take the answers meant for the next
    // ones: the load stops here.
    StopAnswerFile(" *** The answers are out of step with the questions: line " + std::to_string(g_linesRead) +
                   " of the answer file does not fit the question \"" + g_question + "\" (" + std::string(why) +
                   "); the loader stops, and what it had not committed is undone ***");
}

void StopAnswerFileAfter(std::string_view failure)
{
    if (!AnswersFromFile())
        return;
    StopAnswerFile(" *** " + std::string(failure) +
                   ": an answer file gives no other answers to try again with; the loader stops ***");
}

} // namespace xucommon

namespace xucommon::detail {

int InputDescriptor()
{
    return fileno(In());
}

int OutputDescriptor()
{
    return fileno(Out());
}

void SetBeforeRead(void (*check)())
{
    g_beforeRead = check;
}

void SetAtQuit(std::string (*end)())
{
    g_atQuit = end;
}

} // namespace xucommon::detail

namespace xucommon {

std::string ConsoleLinesOf(const std::function<void()>& run, std::string* said)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::FILE* const before = detail::g_out;
    detail::g_out = out;
    struct Restore
    {
        std::FILE* out;
        std::FILE* before;
        char** buffer;
        std::size_t* size;
        std::string* text;
        ~Restore()
        {
            detail::g_out = before;
            if (!out)
                return;
            std::fclose(out);
            text->assign(*buffer ? *buffer : "", *size);
            std::free(*buffer);
        }
    };
    std::string text;
    {
        const Restore restore{out, before, &buffer, &size, said ? said : &text};
        run();
    }
    return said ? *said : text;
}

void SetConsoleStreams(std::FILE* in, std::FILE* out, ConsoleInput kind)
{
    detail::g_in = in;
    detail::g_out = out;
    detail::g_kind = kind;
    detail::g_linesRead = 0;
    detail::g_pending.clear();
    detail::g_question.clear();
}

} // namespace xucommon

using namespace xucommon::detail;

extern "C" {

void kv_msg(const char* line, const int* /*length*/, const int* bells)
{
    Line(CText(line), bells ? *bells : 0);
}

void kv_prompt(const char* text)
{
    Write(CText(text));
}

void noise(const int* count)
{
    const int n = count && *count > 1 ? *count : 1;
    RingBell(n);
    Flush();
}

void print_text(const char* tag, const char* text)
{
    Write(CText(tag));
    Write("-");
    Write(CText(text));
    Flush();
}

void ShowMsg(const char* text)
{
    KvShowMessage(text ? text : "", "XuCommon", KV_MB_OK);
}

void Test(void)
{
    KvShowMessage("Hello", "XuCommon", KV_MB_OK);
}

} // extern "C"
