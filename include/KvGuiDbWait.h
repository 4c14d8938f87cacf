// CKvGuiDbWait: the Progress window of the waits for the database that come
// where no progress window is: a query that a window runs (the area and
// block boxes, a selection dialog, a report window's database thread, the
// lease-map window), a logon that attaches a file another program holds
// locked.  While it lives, a statement of the thread that made it that
// waits on such a lock (kvwait.h), or of a thread whose waits it takes
// (PollOfAnotherThread), shows the "Progress" window with Cancel at once,
// which says what it waits for; the windows are painted while it waits, and
// Cancel (or Escape) gives the wait up (the statement fails with
// ORA-01013).  The windows that were there when the wait began take no
// input meanwhile: what the user types or clicks in them is held and given
// to them, in its order, once the wait is over (no shortcut runs for a key
// held so); and what is typed into the Progress window, which comes in
// front, is for the window that had the keyboard.  The window goes once the
// waits stop.  A program makes one on its user-interface thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CKvGuiProgressDlg;
class QEvent;
class QEventLoop;
class QWindow;

class CKvGuiDbWait : public QObject
{
public:
    CKvGuiDbWait();
    ~CKvGuiDbWait() override;
    CKvGuiDbWait(const CKvGuiDbWait&) = delete;
    CKvGuiDbWait& operator=(const CKvGuiDbWait&) = delete;

    // The window while a wait shows it, else null.
    CKvGuiProgressDlg* GetWindow() const { return m_pWindow.get(); }

    // The lock-wait fallback (kvwait.h) of another thread that works for the
    // user-interface thread (a report window's database thread): its wait
    // shows the window, while the user-interface thread runs
    // RunWhileAnotherThreadWorks; true once Cancel was pressed.  Any thread;
    // false when no CKvGuiDbWait lives.
    static bool PollOfAnotherThread();
    // Runs `loop` on the user-interface thread until it quits while another
    // thread works for it: the windows are painted, the Progress window of
    // the other thread's waits comes and takes Cancel, and the input of the
    // windows there when it began is held as during a wait.  Without a
    // CKvGuiDbWait of the thread the loop takes no user input, which waits.
    static void RunWhileAnotherThreadWorks(QEventLoop& loop);
    // How many Progress windows of the process the user cancelled (Cancel,
    // Escape, the program's stop): the statements that one Cancel ended
    // share its number.  0 before the first.
    static unsigned long UserCancels();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One call of a statement of this thread that waits: the window shown,
    // the events taken in; true when Cancel was pressed.
    bool Poll();
    // Whether the window's Cancel (or the program's stop) ends the wait;
    // a window's first counts in UserCancels.
    bool Cancelled();
    // On this thread, for a call of another thread's waiting statement.
    void PolledByAnotherThread();
    // The window, made when there is none, saying `text` (what the wait
    // waits for, kvwait.h).
    void ShowWindow(const std::string& text);
    // The input of the windows there now is held, until as many EndHold.
    void BeginHold();
    void EndHold();
    // Whether `window` is the Progress window, or one over it.
    bool IsWaitWindow(QWindow* window) const;
    // Whether the input of `window` is held now.
    bool Holds(QWindow* window) const;
    // Gives the held input to its windows, as far as no wait holds it and
    // no modal window blocks them (later then).
    void Give();
    // A window of its own (a message box) is open over `window`.
    static bool HoldsOpenWindow(const CKvGuiProgressDlg& window);
    // Removes the window; unless `now`, later while it holds an open window
    // or a wait's call is under way (deleted then with deleteLater).
    void End(bool now);

    // Counts a call of a wait (Poll, PolledByAnotherThread) while it runs.
    struct InCall
    {
        explicit InCall(CKvGuiDbWait& wait) : m_wait(wait) { ++m_wait.m_nInCall; }
        ~InCall() { --m_wait.m_nInCall; }
        InCall(const InCall&) = delete;
        InCall& operator=(const InCall&) = delete;
        CKvGuiDbWait& m_wait;
    };

    struct Held
    {
        QPointer<QWindow> window;
        std::unique_ptr<QEvent> event;
    };

    std::unique_ptr<CKvGuiProgressDlg> m_pWindow;
    std::vector<std::unique_ptr<CKvGuiProgressDlg>> m_leaving; // hidden, a box still open over them
    QTimer m_idle; // the waits have stopped when it runs out
    QTimer m_give; // gives the held input
    std::function<bool()> m_previous;
    int m_nHolding = 0;                      // the waits (and other threads' work) going on
    int m_nInCall = 0;                       // the calls of waits under way
    std::vector<QPointer<QWindow>> m_holding; // the windows whose input they hold
    QPointer<QWindow> m_typedInto;            // the one that had the keyboard
    std::deque<Held> m_held;                  // their input, in its order
    bool m_bGiving = false;
    std::atomic<bool> m_bOtherCancel{false}; // Cancel, for another thread's wait
    bool m_bCancelCounted = false;           // the window's Cancel is in UserCancels
    std::atomic<bool> m_bOtherPolled{false}; // its call is on the way to this thread
    std::string m_strOtherText;               // what it waits for (under the instance's mutex)
};
