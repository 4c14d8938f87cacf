// Waiting for the database.  While a statement of a thread waits for the
// database (a PostgreSQL server's answer, or on the file back end a lock
// that another connection holds), the thread's wait handler is called about
// every kWaitPollMs; a window that must stay painted, or offer Cancel,
// handles its events there.  When the handler returns true the statement is
// cancelled (the server's cancel request; the lock wait given up) and fails
// with ORA-01013.  A thread's handler is the one of its newest living
// WaitHandlerScope; a wait that starts inside a handler calls no scope's
// handler (a lock wait there calls the lock-wait fallback below).  A
// handler's true cancels queries and rows; that of a handler of the
// program's stop (`stops`) also what the back end lets finish otherwise: a
// change of the catalog, a COMMIT that waits for a standby.  The handler
// must not throw.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kvora {

inline constexpr int kWaitPollMs = 50;

class WaitHandlerScope
{
public:
    explicit WaitHandlerScope(std::function<bool()> handler, bool stops = false);
    ~WaitHandlerScope();
    WaitHandlerScope(const WaitHandlerScope&) = delete;
    WaitHandlerScope& operator=(const WaitHandlerScope&) = delete;

private:
    friend bool HasWaitHandler() noexcept;
    friend bool CallWaitHandler() noexcept;
    friend bool WaitHandlerStops() noexcept;
    std::function<bool()> m_handler;
    bool m_stops = false;
};

// Whether the calling thread has a handler to call now.
bool HasWaitHandler() noexcept;
// Calls the calling thread's handler; true when it asks to cancel (false
// without a handler).
bool CallWaitHandler() noexcept;
// Whether that handler is one of the program's stop.
bool WaitHandlerStops() noexcept;

// The calling thread's handler of the waits for another connection's lock
// on the file back end that come while no WaitHandlerScope of the thread
// lives (a query of a dialog, a logon that attaches a locked file): an
// application shows its Progress window with Cancel there, so that no such
// wait freezes its window.  A lock wait that starts while a handler runs
// (an event it takes in runs a query) calls it too, four such waits deep at
// the most.  Empty: none.  Returns the one it replaced.
std::function<bool()> SetLockWaitFallback(std::function<bool()> handler);
// The thread's handler (CallWaitHandler), else its lock-wait fallback;
// true when it asks to cancel.  `waitingFor` says what the statement waits
// for (WaitText) while the handler runs.
bool CallLockWaitHandler(std::string_view waitingFor = {}) noexcept;

// How many times a handler of the calling thread asked to cancel its wait
// (the user's Cancel) so far: a step that compares the count before and
// after tells that one of its reads was cancelled where the code that read
// took it and went on.
unsigned long CancelledWaits() noexcept;

// What the calling thread's statement waits for while it calls a handler,
// for the window that shows the wait: on the file back end "Waiting:
// another program holds the database FILE."; "" for a wait said by no one
// (a server's answer).
const std::string& WaitText() noexcept;
// The text of a wait for a database file that another program holds
// locked ("" for a file not known: the database).
std::string LockWaitText(const std::string& file);

} // namespace kvora
