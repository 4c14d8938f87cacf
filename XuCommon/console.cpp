// The console of the loader library: where its lines go and its answers come
// from, and the quit at the end of the input.  The prompts themselves are in
// prompts.cpp and numprompts.cpp; the exported output routines here.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvmsgbox.h"
#include "xforc.h"

#include <cstdio>
#include <string>

namespace xucommon::detail {

namespace {

constexpr char kBell = '\a';

std::FILE* g_in = nullptr;  // null: standard input
std::FILE* g_out = nullptr; // null: standard output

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

// The input has ended while a prompt waits: quit as the operator's quit
// does, so that a scripted run never loops on a question.
[[noreturn]] void QuitAtEndOfInput()
{
    Line("");
    Line(" *** End of input ***");
    xforc::CloseAll();
    Line("[Stop]");
    throw xforc::StopRequest(kEndOfInputExitCode);
}

} // namespace

void Write(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), Out());
}

void Line(std::string_view text, int bells)
{
    RingBell(bells);
    Write(text);
    std::fputc('\n', Out());
    std::fflush(Out());
}

void Flush()
{
    std::fflush(Out());
}

std::string ReadLine()
{
    Flush();
    std::string line;
    int c = 0;
    while ((c = std::fgetc(In())) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    if (c == EOF && line.empty())
        QuitAtEndOfInput();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

int InputDescriptor()
{
    return fileno(In());
}

} // namespace xucommon::detail

namespace xucommon {

void SetConsoleStreams(std::FILE* in, std::FILE* out)
{
    detail::g_in = in;
    detail::g_out = out;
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
