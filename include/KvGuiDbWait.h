// CKvGuiDbWait: the Progress window of the waits for the database that come
// where no progress window is (a query of a dialog, a logon that attaches a
// file another program holds locked).  While it lives, a statement of the
// thread that made it that waits on such a lock (kvwait.h) shows the
// "Progress" window with Cancel at once, which says what it waits for,
// takes the window's events in while it waits, and gives the wait up on
// Cancel (the statement fails with ORA-01013).  The window goes once the
// waits stop.  A program makes one on its user-interface thread.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class CKvGuiProgressDlg;

class CKvGuiDbWait
{
public:
    CKvGuiDbWait();
    ~CKvGuiDbWait();
    CKvGuiDbWait(const CKvGuiDbWait&) = delete;
    CKvGuiDbWait& operator=(const CKvGuiDbWait&) = delete;

    // The window while a wait shows it, else null.
    CKvGuiProgressDlg* GetWindow() const { return m_pWindow.get(); }

private:
    // One call of the waiting statement: the window shown, its events
    // taken in; true when Cancel was pressed.
    bool Poll();
    // A window of its own (a message box) is open over `window`.
    static bool HoldsOpenWindow(const CKvGuiProgressDlg& window);
    // Removes the window; unless `now`, later while it holds an open window.
    void End(bool now);

    std::unique_ptr<CKvGuiProgressDlg> m_pWindow;
    std::vector<std::unique_ptr<CKvGuiProgressDlg>> m_leaving; // hidden, a box still open over them
    QTimer m_idle; // the waits have stopped when it runs out
    std::function<bool()> m_previous;
};
