// CKvRepFrame2: the report window of the formatted reports of the report
// server (report-kind keys "oracle_rpt", "oracle_rpt2", "oracle_rpt3"): one
// browser view showing the request's address as HTML or PDF, the toolbar
// and menu of resource 14812, "Generating Report..." while a page loads,
// the window placement under HKEY_CURRENT_USER "Software\Korvane\ZVMain\"
// + the report-kind key, and message WM_USER+201 to the calling window when
// the user closes it (WM_USER+202 closes it without that message).
#pragma once

#include "KvRepDbFactory.h"
#include "KvRepFrame.h"
#include "KvRepNoticeDlg.h"

#include <QMainWindow>
#include <QPointer>

#include <map>

#include <string>

class CKvHtmlRptView;
class QAction;

class CKvRepFrame2 : public CKvRepFrame
{
public:
    enum {
        IDR_FRAME = 14812,
        IDD_NOTICE = 14800,
        ID_CLOSE = 35824,
        ID_REFRESH_MENU = 35825,
        ID_PDF_MENU = 35826,
        ID_STOP = 35828,
        ID_REFRESH = 35821,
        ID_HTML = 35845,
        ID_PDF = 35822,
        ID_EXIT = 35823,
        WM_CLOSED = 0x0400 + 201,  // to the caller: wParam = the window name's text
        WM_DESTROY_REPORT = 0x0400 + 202,
        VIEW_ID = 4
    };

    // `caller`: the window told of the close (none: nobody is told).
    explicit CKvRepFrame2(const KvReportInfo& request, QWidget* caller = nullptr, QWidget* parent = nullptr);
    // The window of a report thread: its request, its document, the request's
    // parent window as the caller.
    explicit CKvRepFrame2(CKvRepThread& thread);
    ~CKvRepFrame2() override;

    // The placement kept in the registry, then the window shown restored.
    void ActivateFrame(int show = -1) override;
    // The first load, as Refresh.
    void InitialLoad();
    // The thread's first start and its reload message (WM_USER+1000).
    bool StartUp() override;
    void Refresh() override;
    // Runs a command of the menu or toolbar.
    void OnCommand(int id);
    // Whether a command is enabled and checked now.
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    QAction* Action(int id) const;

    void ShowGenerating();
    // The notice shown as the frame's transient window (again, after the
    // frame's window was made anew).
    void KeepGeneratingAbove();
    void Reload();
    // The address Reload navigates to.
    QUrl ReloadAddress() const;

    CKvHtmlRptView* GetBrowserView() const { return m_pView; }
    CKvRepNoticeDlg* GeneratingWindow() const { return m_pGeneratingWnd; }
    bool IsPdfFormat() const { return m_bPdfFormat; }
    const std::string& RegistryKey() const { return m_strRegKey; }
    const std::string& WindowName() const { return m_request.strWindowName; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Build();
    void BuildView();
    void UpdateCommands();
    void SavePlacement() override;
    bool FormatsEnabled() const { return m_request.strKey != "oracle_rpt3"; }

    KvReportInfo m_request; // the frame's own copy
    QPointer<QWidget> m_caller;
    bool m_bKeyOpen = false;  // the placement key could be made
    bool m_bNotify = true;    // tell the caller of the close
    bool m_bSaved = false;
    CKvHtmlRptView* m_pView = nullptr;
    QPointer<CKvRepNoticeDlg> m_pGeneratingWnd;
    int m_nGeneratingTimer = 0;
    std::string m_strRegKey;
    std::map<int, QAction*> m_actions;
};
