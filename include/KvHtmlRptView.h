// CKvHtmlRptView: the browser view of the HTML/PDF report frame.  Links on
// a loaded report page that are meant for the program are caught here: a
// request page ("DUMMY.JSP") opens the comment editor, an image report or an
// image file; any other server page (".JSP") opens in the detail report
// window "oracle0"; summary pages ("_SUM.JSP") load in place.  Also the small
// modeless notice window of the report frames (CKvRepNoticeDlg).
//
// The report windows are opened through the entry point that the report
// window library registers (SetReportOpener); the comment editor and the
// image opener are found at run time in their libraries.
#pragma once

#include "KvHtmlRptLinks.h"
#include "kvdialog.h"

#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <functional>
#include <string>

class QWebEngineDownloadRequest;

namespace kvhtmlrpt {

using ReportOpener = std::function<void(const ReportCall&)>;
// The report windows' entry point; empty: none (a message says so).
void SetReportOpener(ReportOpener opener);
void OpenReport(const ReportCall& call);

// Opens `url` (as written) in the detail report window "oracle0".
bool OpenOracleDetailReport(const std::string& url, QWidget* parent = nullptr);

} // namespace kvhtmlrpt

class CKvHtmlRptView : public QWebEngineView
{
public:
    enum { ID_STOP = 35828 };

    explicit CKvHtmlRptView(QWidget* parent = nullptr);
    ~CKvHtmlRptView() override;

    void Navigate(const QUrl& url);
    // The browser is loading a page.
    bool IsBusy() const { return m_bBusy; }
    // The page in the view has finished loading.
    bool IsLoaded() const { return m_bLoaded; }
    // The Stop command is enabled exactly while the browser is busy.
    bool OnUpdateStop() const { return IsBusy(); }

    // Link handling of one navigation (`reload`: the page's own reload);
    // true lets the browser go on.
    bool OnBeforeNavigate(const QUrl& url, bool reload);
    void HandleReportRequest(const QUrl& url);

    // The frame's Close, run when a window that only served a download has
    // its download done.
    void SetCloseFrame(std::function<void()> close) { m_closeFrame = std::move(close); }
    bool DownloadStarted() const { return m_bDownloadStarted; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void OnDownload(QWebEngineDownloadRequest* download);
    // The page that says the server of url does not answer.
    void ShowNoAnswer(const QUrl& url);

    bool m_bDownloadStarted = false;
    bool m_bBusy = false;
    bool m_bLoaded = false;
    bool m_bShownPage = false; // a page has loaded since the window opened
    int m_nDownloadTimer = 0;
    QTimer m_answerWait; // the report server's answer, waited for
    QUrl m_answerAsked;  // the address it is waited for at

    QWebEngineDownloadRequest* m_pDownload = nullptr;
    std::function<void()> m_closeFrame;
};
