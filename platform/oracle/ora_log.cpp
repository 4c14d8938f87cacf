// Log lines of the stand-in (see ora_log.h).
#include "ora_log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace kvora {

namespace {

std::mutex g_logMutex;
LogHandler g_handler;

} // namespace

void SetLogHandler(LogHandler handler)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    g_handler = std::move(handler);
}

void LogLine(std::string_view line)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    if (g_handler) {
        g_handler(line);
        return;
    }
    std::fprintf(stderr, "kvora: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace kvora
