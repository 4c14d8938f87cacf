// CKvRepThread: one screen-report window.  Widgets live only on the
// application's thread, so the window (document, frame, views) is built and
// shown there; what uses the database runs on the window's own worker
// thread, which owns the window's connection and logs on with the window's
// request (user, password, service), never with another window's.  While a
// job runs the caller keeps handling events other than user input, so the
// job's message boxes, which the worker hands to the application's thread,
// are shown and answered.
//
// The window table of the exported functions (scrview.h) holds one of these
// per open window; the object ends itself when its frame is destroyed.
#pragma once

#include "KvRepDbFactory.h"
#include "KvRepFrame.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class CKvDbAbsDataMgr;
class CKvRepDoc;
class CKvRepFrame;
class CKvRepLoadingDlg;
class CKvRepWorker;
class CKvRepSink;

class CKvRepThread : public QObject
{
    Q_OBJECT
public:
    // The window's request (its own copy).  `reportId`: the window's id in
    // the temporary id table ("" gives one of its own).
    explicit CKvRepThread(KvReportInfo request, std::string reportId = "");
    ~CKvRepThread() override;
    CKvRepThread(const CKvRepThread&) = delete;
    CKvRepThread& operator=(const CKvRepThread&) = delete;

    // Builds and shows the window: a database report (document, frame,
    // views, first fetch) or, for the keys "oracle_rpt", "oracle_rpt2" and
    // "oracle_rpt3", the HTML frame that SetHtmlFrameFactory gave.  False
    // when no window could be made; the object then ends itself.
    bool InitInstance();
    // Unregisters the window, frees its reports and its connection on the
    // worker and stops the worker; 0.  Runs once, from the frame's end or
    // the destructor.
    int ExitInstance();

    const KvReportInfo& GetRequest() const { return m_request; }
    const std::string& GetReportId() const { return m_strReportId; }
    // The window's connection: use it only inside RunOnWorker.
    CKvDbAbsDataMgr* GetDataMgr();
    CKvRepDoc* GetDocument() const { return m_pDoc.get(); }
    CKvRepFrame* GetFrame() const { return m_pFrame.data(); }
    // Where the reports of the window show their fetch (the loading window);
    // null before the window is built.
    CKvRepSink* GetSink() const;

    // Runs `job` on the worker and returns when it is done (at once, on the
    // calling thread, when called from the worker itself).  Exceptions the
    // job lets escape end the job only and are logged.
    void RunOnWorker(const std::function<void()>& job);
    // A job is running (commands that need one wait for it to end).
    bool IsBusy() const { return m_nBusy > 0; }

    // Pane 0 of the frame's status bar, repainted at once; any thread.
    void ShowStatus(const std::string& text);

    // The thread message WM_USER+1000: the HTML frame reloads its page;
    // a database window ignores it.
    void OnThreadMessage(int message, int wParam, int lParam);

    // The HTML report frame of the library's HTML part, installed when the
    // library starts; without one an HTML report is refused with a message.
    using HtmlFrameFactory = std::function<CKvRepFrame*(CKvRepThread& thread)>;
    static void SetHtmlFrameFactory(HtmlFrameFactory factory);
    static bool IsHtmlKey(const std::string& key);

signals:
    // The window closed and its work is done; the object is deleted later.
    void finished();

private:
    bool BuildDatabaseWindow();
    bool BuildHtmlWindow();
    void OnFrameDestroyed();
    CKvRepWorker& Worker();

    KvReportInfo m_request;
    std::string m_strReportId;
    std::unique_ptr<CKvDbAbsDataMgr> m_pDb;
    std::unique_ptr<CKvRepWorker> m_pWorker;
    std::unique_ptr<CKvRepDoc> m_pDoc;
    std::unique_ptr<CKvRepLoadingDlg> m_pLoading;
    QPointer<CKvRepFrame> m_pFrame;
    int m_nBusy = 0;
    bool m_bExited = false;
};
