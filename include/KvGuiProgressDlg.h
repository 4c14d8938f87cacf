// CKvGuiProgressDlg: the modeless progress window of long operations
// (dialog 12001 "Progress"): a status line, a bar, a percent read-out and
// Cancel.  The operation creates it, hands it down, advances it after each
// unit of work and polls CheckCancelButton before the next; the progress
// calls handle the events waiting in the queue (at most every 25 ms), so the
// window repaints and Cancel works although the work never yields.  Create
// paints the window before it returns, and while the window exists a
// statement of its thread that waits for the database handles the events
// too; a Cancel pressed then cancels that statement (ORA-01013).  While it
// exists its owner window is disabled (when it was enabled).  Cancel (also
// Escape and the close box) hides it and marks this dialog cancelled; Cancel
// of one progress dialog is not seen by another.  While a statement waits
// for a database file another program holds locked, the status line says so
// and names the file (kvwait.h), until the operation's next call; a status
// too long for its line grows the window.
#pragma once

#include "kvdialog.h"

#include <QElapsedTimer>
#include <QPointer>

#include <memory>

class QProgressBar;
namespace kvora {
class WaitHandlerScope;
}

class CKvGuiProgressDlg : public kvui::KvDialog
{
public:
    enum { IDD = 12001, IDC_BAR = 1003, IDC_PERCENT = 1004, IDC_STATUS = 1005 };

    // `caption` is kept; it changes nothing shown.
    explicit CKvGuiProgressDlg(unsigned caption = 0);
    ~CKvGuiProgressDlg() override;

    static const kvui::DialogResource& Resource();

    // Shows and paints the window; its owner is the top-level window of
    // `parent`, or for null the application's main window (the map
    // program's frame, else the active window).  TRUE.
    bool Create(QWidget* parent);
    // Create without taking the thread's database waits (kvwait.h), over
    // `parent`'s own window, which it leaves enabled: for the window that a
    // wait handler itself shows over windows whose input it holds
    // (CKvGuiDbWait).
    bool CreateWithoutWaits(QWidget* parent);
    // Enables the owner again (when this dialog disabled it) and removes
    // the window; true.
    bool DestroyWindow();
    // Whether the window exists (between Create and DestroyWindow).
    bool IsWindow() const { return m_bWindow; }

    void SetStatus(const char* text);
    // The status line's text.
    std::string GetStatus() const;
    void SetRange(int lower, int upper);
    // Each returns the previous position (or step).
    int SetPos(int position);
    int SetStep(int step);
    int OffsetPos(int delta);
    int StepIt();
    // Nonzero once Cancel was pressed on this dialog, or the program stops
    // (kvui::RequestStop).
    int CheckCancelButton();

protected:
    // Shows and paints the window over its owner: the main window of
    // `parent`, which it disables, when `disableOwner`, else `parent`'s own
    // window.
    bool ShowOver(QWidget* parent, bool disableOwner);
    void ReEnableParent();
    // Takes in the pending events, at most once per kPumpIntervalMs.
    void PumpMessages();
    static constexpr qint64 kPumpIntervalMs = 25;
    void UpdatePercent(int position);
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    // The bar's position after moving to `position`: past the upper bound
    // it starts over from the lower one.
    int Wrap(int position) const;
    // CheckCancelButton without taking in events.
    int CheckCancelled() const;
    // Puts the position into the bar, to be painted at the next pump.
    void ShowPos();
    // The status line says `text`, the window grown to show it whole.
    void ShowStatus(const std::string& text);
    // What a statement's wait says (kvwait.h) in the status line, while it
    // waits; EndWaitText puts the operation's status back.
    void ShowWaitText(const std::string& text);
    void EndWaitText();

    QProgressBar* m_pBar = nullptr;
    [[maybe_unused]] unsigned m_nCaption;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 20;
    int m_nPos = 0;
    bool m_bParentDisabled = false;
    bool m_bWindow = false;
    int m_bCancel = 0; // per dialog: a Cancel of one dialog is not seen by another
    QPointer<QWidget> m_pOwner;
    QElapsedTimer m_pumped; // since the last pump of events
    bool m_bWaitShown = false;  // the status line says a wait
    std::string m_strStatus;    // the operation's status meanwhile
    std::unique_ptr<kvora::WaitHandlerScope> m_pWait; // while the window exists
};
