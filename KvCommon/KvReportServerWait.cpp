#include "KvReportServerWait.h"

namespace kvrptwait {
namespace {

int g_answerWait = 30000;

} // namespace

int AnswerWait()
{
    return g_answerWait;
}

void SetAnswerWait(int milliseconds)
{
    g_answerWait = milliseconds;
}

int AnswerWaitSeconds()
{
    return (g_answerWait + 999) / 1000;
}

std::string NoAnswerText(const std::string& server)
{
    return "The report server " + server + " does not answer.";
}

std::string NoAnswerCause()
{
    return "It gave no answer in " + std::to_string(AnswerWaitSeconds()) + " seconds.";
}

} // namespace kvrptwait
