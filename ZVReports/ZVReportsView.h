// CZVReportsView: the report viewer's browser.  It opens the report
// server's start page and watches every navigation (acceptNavigationRequest
// stands for the browser's before-navigate event): a link to one of the
// twenty report pages outside the frame "detail" is cancelled, the report's
// parameter form is shown and, on OK, the page is requested again in
// "detail" with the form's parameters; four detail pages open in a
// screen-report window instead.  The name of the frame a link targets comes
// from a script in every frame, over a web channel; "detail" is navigated
// by script.
//
// The requests carry the login: the view browses off the record (no
// history, cache or cookies on disk) and writes no address to any log.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>

#include <string>

#include "kvdialog.h"

#include <map>

class CZVReportsDoc;
class CKvSettings;
class QWebEngineProfile;

class CZVReportsView : public QWebEngineView
{
    Q_OBJECT
public:
    enum {
        ID_TOOLS_OPTIONS = 36700,
        ID_REFRESH = 36701,
        ID_PDF = 36702,
        ID_STOP = 36703,
        ID_SERVER = 36707,
        ID_HTML = 36709,
        TIMER_PROGRESS = 112,
        IDD_PROGRESS = 15704,
        IDC_PROGRESS_TEXT = 40002
    };

    CZVReportsView(CZVReportsDoc* document, QWidget* parent = nullptr);
    ~CZVReportsView() override;

    CZVReportsDoc* GetDocument() const { return m_pDocument; }
    CKvSettings* GetLayerSettings(int layer) const;

    // Opens the start page and names the document.
    void OnInitialUpdate();
    // The decision on one navigation; false cancels it (the form or the
    // report window follows from the event loop).
    bool OnBeforeNavigate2(const QUrl& url, const std::string& targetFrame);
    void RefreshHtmlView();
    void PrepareBeforeNavigate(std::string& url);

    void OnToolsOptions();
    void OnSettingsServer();
    // The toolbar's Refresh: the last report again; before any report the
    // page as its own reload asks for it, and while no page of the server
    // is shown (it did not answer, or was not set) its start page.
    void OnButtonPgrefresh();
    // A page of the server is shown (not the viewer's own text).
    bool IsServerPageShown() const { return m_bServerPage; }
    void OnButtonPdf();
    void OnButtonHtml();
    void OnZvrptViewStop();
    bool OnUpdateButtonPdf() const { return m_bPdf; }
    bool OnUpdateButtonHtml() const { return !m_bPdf; }
    bool OnUpdateZvrptViewStop() const { return IsBusy(); }

    bool IsBusy() const;
    // Without a report server: says so and where to name one; true then.
    bool SayIfNoServer() const;
    bool IsPdfMode() const { return m_bPdf; }
    const std::string& GetLastReportUrl() const { return m_strLastReportUrl; }
    kvui::KvDialog* GetProgressBox() const { return m_pProgress; }
    bool IsProgressTimerRunning() const { return m_timer.isActive(); }
    QWebEngineProfile* Profile() const { return m_pProfile; }

    // Loads `url` in the frame "detail".
    void NavigateDetail(const std::string& url);

    // Loads `url` in the frame named `frame`.
    void NavigateFrame(const std::string& url, const std::string& frame);

    // From the frames' script: a report link held back, a frame loaded.
    void OnLinkClicked(const QString& url, const QString& target);
    void OnFrameLoaded(const QString& name);

private:
    friend class CZVReportsPage;
    bool AcceptNavigation(const QUrl& url, int type, bool isMainFrame);
    std::string TargetOf(const QUrl& url, bool isMainFrame);
    void RunForm(int row, std::string base);
    void StartProgressDialog();
    void EndProgressDialog();
    void OnTimer();
    void NavigateStart();
    // The viewer's own page in place of one the server did not answer for.
    void ShowNoAnswer(const QString& why);

    CZVReportsDoc* m_pDocument; // not owned
    QWebEngineProfile* m_pProfile = nullptr; // a child, off the record
    std::string m_strLastReportUrl;
    bool m_bPdf = false;
    QPointer<kvui::KvDialog> m_pProgress;
    QTimer m_timer;
    bool m_bMainLoading = false;
    bool m_bDetailLoading = false;
    bool m_bServerPage = false; // the last main-frame load came from the server
    QUrl m_startAsked;          // the start page, asked for once the page saying so is up
    QTimer m_answerWait;        // while the start page is waited for
    std::map<std::string, std::string> m_clickedTargets; // address -> frame this view sent it to
};
