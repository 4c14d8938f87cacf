// The document/view frame: view lists, update hints, titles, paths and the
// main window of a document.
#include "KvDocView.h"

#include "KvWindowMessage.h"

#include <QApplication>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "kvfs.h"

namespace {

CDocument::RecentFileHook& RecentHook()
{
    static CDocument::RecentFileHook hook;
    return hook;
}

} // namespace

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    for (CView* view : m_vViews)
        view->m_pDocument = nullptr;
}

bool CDocument::OnNewDocument()
{
    m_bModified = false;
    m_strPathName.clear();
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    struct stat st;
    return kvfs::StatOf(kvfs::NativePath(path), st) == 0;
}

void CDocument::SetPathName(const std::string& path, bool addToRecent)
{
    m_strPathName = path;
    if (addToRecent)
        S_AddToRecentFileList(path);
}

void CDocument::AddView(CView* view)
{
    if (!view || std::find(m_vViews.begin(), m_vViews.end(), view) != m_vViews.end())
        return;
    if (view->m_pDocument && view->m_pDocument != this)
        view->m_pDocument->RemoveView(view);
    m_vViews.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    auto it = std::find(m_vViews.begin(), m_vViews.end(), view);
    if (it == m_vViews.end())
        return;
    m_vViews.erase(it);
    view->m_pDocument = nullptr;
}

CView* CDocument::GetView(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_vViews.size()))
        return nullptr;
    return m_vViews[static_cast<size_t>(index)];
}

void CDocument::UpdateAllViews(CView* sender, std::intptr_t hint, void* object)
{
    // A view may close while it updates: walk a copy.
    const std::vector<CView*> views = m_vViews;
    for (CView* view : views) {
        if (view != sender && std::find(m_vViews.begin(), m_vViews.end(), view) != m_vViews.end())
            view->OnUpdate(sender, hint, object);
    }
}

QWidget* CDocument::GetMainWindow() const
{
    if (!m_vViews.empty())
        return KvMainWindowOf(m_vViews.front());
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeWindow() : nullptr;
}

std::intptr_t CDocument::SendToMainWindow(int message, std::uintptr_t wParam, std::intptr_t lParam) const
{
    return KvSendMessage(GetMainWindow(), message, wParam, lParam);
}

void CDocument::S_SetRecentFileHook(RecentFileHook hook)
{
    RecentHook() = std::move(hook);
}

void CDocument::S_AddToRecentFileList(const std::string& path)
{
    if (RecentHook())
        RecentHook()(path);
}

CView::CView(QWidget* parent)
    : QWidget(parent)
{
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* document)
{
    if (document == m_pDocument)
        return;
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    if (document)
        document->AddView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, std::intptr_t, void*)
{
    update();
}
