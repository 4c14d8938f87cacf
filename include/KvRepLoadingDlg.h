// CKvRepLoadingDlg: the small window (dialog 129) that stands on the screen
// while a report fetches, showing the fetch's progress texts; it is the sink
// the report window gives its report.  Made and destroyed on the window's
// thread; the sink calls may come from the fetch's worker thread: progress
// texts are handed over (only the latest one is shown), a message is shown
// on the window's thread while the fetch waits for it.
#pragma once

#include "KvRepDb.h"
#include "KvRepDialog.h"

#include <mutex>
#include <string>

class CKvRepLoadingDlg : public CKvRepDialog, public CKvRepSink
{
public:
    enum { IDD = 129, IDC_TEXT = 1000 };

    // Shows itself at once, as a modeless window.
    explicit CKvRepLoadingDlg(QWidget* parent = nullptr);

    void FetchBegin() override;
    void FetchEnd() override;
    void Progress(const std::string& text) override;
    void Message(const std::string& text) override;

    // The text shown.
    std::string Text() const;

private:
    void ShowLatest();
    bool OnThread() const;

    std::mutex m_mutex;
    std::string m_strLatest;
    bool m_bPending = false; // an update is on its way to the window's thread
};
