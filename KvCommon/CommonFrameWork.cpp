// Lookup of the active document and its first view through the registered
// main window of the user-interface thread.
#include "CommonFrameWork.h"

#include <thread>

namespace {

CKvMainFrameAccess* g_frame = nullptr; // the main window of g_frameThread
std::thread::id g_frameThread;

// The main window as the calling thread sees it.
CKvMainFrameAccess* MainFrame()
{
    return g_frame && std::this_thread::get_id() == g_frameThread ? g_frame : nullptr;
}

bool g_bLookedUp = false;           // the class-wide pair is filled
CTambrinPCDoc* g_pDoc = nullptr;    // the pair the first object found
CTambrinPCTreeView* g_pTreeView = nullptr;

} // namespace

void CommonFrameWork::S_SetMainFrame(CKvMainFrameAccess* frame)
{
    g_frame = frame;
    g_frameThread = std::this_thread::get_id();
}

CDocument* CommonFrameWork::GetKvActiveDocumentPtr()
{
    CKvMainFrameAccess* frame = MainFrame();
    return frame ? frame->GetActiveDocument() : nullptr;
}

CTambrinPCDoc* CommonFrameWork::GetKvActiveTambrinPCDocPtr()
{
    CKvMainFrameAccess* frame = MainFrame();
    return frame ? frame->GetActiveTambrinPCDoc() : nullptr;
}

CTambrinPCTreeView* CommonFrameWork::GetKvTreeViewPtr()
{
    CKvMainFrameAccess* frame = MainFrame();
    return frame ? frame->GetFirstViewOfActiveDocument() : nullptr;
}

void CommonFrameWork::UpdateKvActiveDocumentViews()
{
    if (CKvMainFrameAccess* frame = MainFrame())
        frame->UpdateAllViewsOfActiveDocument();
}

CommonFrameWork::CommonFrameWork()
{
    if (!g_bLookedUp) {
        g_pDoc = GetKvActiveTambrinPCDocPtr();
        g_pTreeView = GetKvTreeViewPtr();
    }
    m_pDoc = g_pDoc;
    m_pTreeView = g_pTreeView;
    g_bLookedUp = true;
}
