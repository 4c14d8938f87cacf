// The loading window of a fetch.
#include "KvRepLoadingDlg.h"

#include "KvRepDialog_p.h"

#include "kvmessagebox.h"

#include <QThread>

namespace {

const kvui::DialogResource kLoading = {
    CKvRepLoadingDlg::IDD,
    "",
    "MS Sans Serif",
    10,
    163,
    22,
    kvui::st::ModalFrame, // no system menu
    {
        {CKvRepLoadingDlg::IDC_TEXT, kvui::Kind::Static, "Loading List Report Data...", 12, 6, 136, 8, 0},
    },
};
KV_REP_DIALOG_RESOURCE(kLoading);

} // namespace

CKvRepLoadingDlg::CKvRepLoadingDlg(QWidget* parent)
    : CKvRepDialog(IDD, parent)
{
    setModal(false);
    // it stands while a fetch runs and takes no keys from the report window
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
}

bool CKvRepLoadingDlg::OnThread() const
{
    return QThread::currentThread() == thread();
}

void CKvRepLoadingDlg::FetchBegin()
{
    if (OnThread())
        show();
    else
        QMetaObject::invokeMethod(this, [this] { show(); }, Qt::QueuedConnection);
}

void CKvRepLoadingDlg::FetchEnd()
{
    if (OnThread())
        hide();
    else
        QMetaObject::invokeMethod(this, [this] { hide(); }, Qt::QueuedConnection);
}

void CKvRepLoadingDlg::Progress(const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strLatest = text;
        if (!OnThread()) {
            // One update on its way is enough: it shows the latest text.
            if (m_bPending)
                return;
            m_bPending = true;
        }
    }
    if (OnThread())
        ShowLatest();
    else
        QMetaObject::invokeMethod(this, [this] { ShowLatest(); }, Qt::QueuedConnection);
}

void CKvRepLoadingDlg::ShowLatest()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        text = m_strLatest;
        m_bPending = false;
    }
    SetDlgItemText(IDC_TEXT, text);
    if (QWidget* label = GetDlgItem(IDC_TEXT))
        label->repaint();
}

void CKvRepLoadingDlg::Message(const std::string& text)
{
    if (OnThread())
        kvui::ShowMessage(text);
    else
        QMetaObject::invokeMethod(this, [text] { kvui::ShowMessage(text); }, Qt::BlockingQueuedConnection);
}

std::string CKvRepLoadingDlg::Text() const
{
    return GetDlgItemText(IDC_TEXT);
}
