// The threads' wait handlers (see kvwait.h).
#include "kvwait.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace kvora {

namespace {

thread_local std::vector<WaitHandlerScope*> t_scopes;
thread_local bool t_inHandler = false;
thread_local std::function<bool()> t_lockFallback;
thread_local int t_fallbackDepth = 0;
thread_local std::string t_waitText;
thread_local unsigned long t_cancelled = 0;

// How many lock waits may call the fallback at once, each from inside the
// one before (an event it takes in runs a query that waits).
constexpr int kMostNestedFallbacks = 4;

// Calls `handler` as a handler: no scope's handler is called meanwhile.
bool CallAsHandler(const std::function<bool()>& handler)
{
    const bool outer = t_inHandler;
    t_inHandler = true;
    const bool cancel = handler();
    t_inHandler = outer;
    if (cancel)
        ++t_cancelled;
    return cancel;
}

} // namespace

WaitHandlerScope::WaitHandlerScope(std::function<bool()> handler, bool stops)
    : m_handler(std::move(handler)), m_stops(stops)
{
    t_scopes.push_back(this);
}

WaitHandlerScope::~WaitHandlerScope()
{
    // Scopes may end in any order: each takes out only itself.
    const auto it = std::find(t_scopes.rbegin(), t_scopes.rend(), this);
    if (it != t_scopes.rend())
        t_scopes.erase(std::next(it).base());
}

bool HasWaitHandler() noexcept
{
    return !t_inHandler && !t_scopes.empty() && t_scopes.back()->m_handler;
}

bool CallWaitHandler() noexcept
{
    if (!HasWaitHandler())
        return false;
    // A copy: the handler may end its own scope.
    const std::function<bool()> handler = t_scopes.back()->m_handler;
    return CallAsHandler(handler);
}

bool WaitHandlerStops() noexcept
{
    return HasWaitHandler() && t_scopes.back()->m_stops;
}

std::function<bool()> SetLockWaitFallback(std::function<bool()> handler)
{
    std::function<bool()> previous = std::move(t_lockFallback);
    t_lockFallback = std::move(handler);
    return previous;
}

bool CallLockWaitHandler(std::string_view waitingFor) noexcept
{
    // a wait inside a handler says its own text, then the outer one's again
    struct Said
    {
        std::string outer;
        explicit Said(std::string_view text) : outer(std::exchange(t_waitText, std::string(text))) {}
        ~Said() { t_waitText = std::move(outer); }
    };
    try {
        const Said said(waitingFor);
        if (HasWaitHandler())
            return CallWaitHandler();
        if (!t_lockFallback || t_fallbackDepth >= kMostNestedFallbacks)
            return false;
        const std::function<bool()> handler = t_lockFallback;
        ++t_fallbackDepth;
        const bool cancel = CallAsHandler(handler);
        --t_fallbackDepth;
        return cancel;
    } catch (const std::bad_alloc&) {
        return false; // the text could not be kept: the wait goes on
    }
}

unsigned long CancelledWaits() noexcept
{
    return t_cancelled;
}

const std::string& WaitText() noexcept
{
    return t_waitText;
}

std::string LockWaitText(const std::string& file)
{
    return "Waiting: another program holds the database" + (file.empty() ? std::string() : " " + file) + ".";
}

} // namespace kvora
