// One report window: its request, connection, worker, document and frame.
#include "KvRepThread.h"

#include "KvRepWindows.h"
#include "KvRepWorker.h"

#include "KvRepData.h"
#include "KvRepDoc.h"
#include "KvRepFrame.h"
#include "KvRepLoadingDlg.h"

#include "KvDbAbsDataMgr.h"
#include "KvWindowMessage.h"
#include "KvScrviewMgr.h"
#include "kvmsgbox.h"

#include <QThread>

#include <mutex>

namespace {

constexpr int kRefreshMessage = WM_USER + 1000;

CKvRepThread::HtmlFrameFactory& HtmlFactory()
{
    static CKvRepThread::HtmlFrameFactory factory;
    return factory;
}

} // namespace

CKvRepThread::CKvRepThread(KvReportInfo request, std::string reportId)
    : m_request(std::move(request))
    , m_strReportId(reportId.empty() ? CKvRepData::NewIdTableReportId() : std::move(reportId))
{
    static std::once_flag started;
    std::call_once(started, [] {
        InitScrviewMgrDll();
        kvscrview::ConnectParts();
    });
}

CKvRepThread::~CKvRepThread()
{
    ExitInstance();
}

bool CKvRepThread::IsHtmlKey(const std::string& key)
{
    return key == "oracle_rpt" || key == "oracle_rpt2" || key == "oracle_rpt3";
}

void CKvRepThread::SetHtmlFrameFactory(HtmlFrameFactory factory)
{
    HtmlFactory() = std::move(factory);
}

bool CKvRepThread::InitInstance()
{
    const bool built = IsHtmlKey(m_request.strKey) ? BuildHtmlWindow() : BuildDatabaseWindow();
    if (!built) {
        ExitInstance();
        emit finished();
        deleteLater();
    }
    return built;
}

bool CKvRepThread::BuildDatabaseWindow()
{
    // The connection logs on with this window's request on its worker
    // (CKvDbThreadLogon), never with the process-wide logon.
    m_pDb = std::make_unique<CKvDbAbsDataMgr>(1);
    m_pLoading = std::make_unique<CKvRepLoadingDlg>(nullptr);
    m_pLoading->hide();
    m_pDoc = std::make_unique<CKvRepDoc>(this);
    m_pDoc->LoadReport();
    CKvRepData* first = m_pDoc->GetReport(0);
    if (!first)
        return false;
    // The document is named by its title; no folder is made for it.
    m_pDoc->SetPathName(first->GetTitle());
    auto* frame = new CKvRepFrame(this, m_pDoc.get());
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_pFrame = frame;
    connect(frame, &QObject::destroyed, this, [this] { OnFrameDestroyed(); });
    frame->setWindowTitle(QString::fromStdString(first->GetCaption()));
    frame->CreateClient();
    const bool iconic = first->GetRegistryValue("Window Iconic") == "True";
    frame->ActivateFrame(iconic ? 2 : 5);
    kvscrview::RegisterWindow(this, frame, m_request.strWindowName);
    frame->StartUp();
    return true;
}

bool CKvRepThread::BuildHtmlWindow()
{
    if (!HtmlFactory()) {
        KvShowMessage("HTML and PDF reports cannot be opened: the report frame is not installed.", "", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    m_pDoc = std::make_unique<CKvRepDoc2>(this);
    m_pDoc->SetPathName(m_request.strTitle);
    CKvRepFrame* frame = HtmlFactory()(*this);
    if (!frame)
        return false;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_pFrame = frame;
    connect(frame, &QObject::destroyed, this, [this] { OnFrameDestroyed(); });
    frame->setWindowTitle(QString::fromStdString(m_request.strTitle));
    frame->show();
    // Registered by its window name, as callers look it up (not by the user field).
    kvscrview::RegisterWindow(this, frame, m_request.strWindowName);
    frame->StartUp();
    if (m_request.strClause.find("_sum.jsp") != std::string::npos)
        kvscrview::AddSummaryWindow(this);
    return true;
}

void CKvRepThread::OnFrameDestroyed()
{
    // The frame is on its way out (its views still use the document): the
    // rest ends once it is gone.
    m_pFrame.clear();
    kvscrview::UnregisterWindow(this);
    emit finished();
    deleteLater();
}

int CKvRepThread::ExitInstance()
{
    if (m_bExited)
        return 0;
    m_bExited = true;
    kvscrview::UnregisterWindow(this);
    if (m_pFrame) {
        CKvRepFrame* frame = m_pFrame.data();
        m_pFrame.clear();
        disconnect(frame, nullptr, this, nullptr);
        delete frame;
    }
    // The reports hold records and connections of the worker: freed there.
    if (m_pDoc || m_pDb) {
        std::unique_ptr<CKvRepDoc> doc = std::move(m_pDoc);
        std::unique_ptr<CKvDbAbsDataMgr> db = std::move(m_pDb);
        RunOnWorker([&] {
            doc.reset();
            if (db && db->IsConnected())
                db->Disconnect();
            db.reset();
        });
    }
    m_pWorker.reset();
    m_pLoading.reset();
    return 0;
}

CKvDbAbsDataMgr* CKvRepThread::GetDataMgr()
{
    return m_pDb.get();
}

CKvRepSink* CKvRepThread::GetSink() const
{
    return m_pLoading.get();
}

CKvRepWorker& CKvRepThread::Worker()
{
    if (!m_pWorker)
        m_pWorker = std::make_unique<CKvRepWorker>(m_request.strUser, m_request.strPassword, m_request.strDatabase);
    return *m_pWorker;
}

void CKvRepThread::RunOnWorker(const std::function<void()>& job)
{
    ++m_nBusy;
    Worker().Run(job);
    --m_nBusy;
}

void CKvRepThread::ShowStatus(const std::string& text)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, text] { ShowStatus(text); }, Qt::QueuedConnection);
        return;
    }
    if (m_pFrame)
        m_pFrame->ShowStatus(text);
}

void CKvRepThread::OnThreadMessage(int message, int wParam, int lParam)
{
    if (message == kRefreshMessage && wParam == 1 && lParam == 1 && m_pFrame && IsHtmlKey(m_request.strKey))
        m_pFrame->Refresh();
}
