// The threads' wait handlers (see kvwait.h).
#include "kvwait.h"

#include <algorithm>
#include <vector>

namespace kvora {

namespace {

thread_local std::vector<WaitHandlerScope*> t_scopes;
thread_local bool t_inHandler = false;

} // namespace

WaitHandlerScope::WaitHandlerScope(std::function<bool()> handler)
    : m_handler(std::move(handler))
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
    t_inHandler = true;
    const bool cancel = handler();
    t_inHandler = false;
    return cancel;
}

} // namespace kvora
