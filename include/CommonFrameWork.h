// CommonFrameWork: how code that does not know the map program's frame
// reaches the program's active document and its layer tree view.
//
// The document and view classes belong to the map-document library; here
// they are only named.  The map program's main window implements
// CKvMainFrameAccess and registers itself with S_SetMainFrame from the
// user-interface thread; lookups from any other thread, or before the frame
// is registered, give null.
//
// The static getters look the pair up at every call.  An object looks it up
// once per process, when the first object is made, and keeps that pair.
#pragma once

class CDocument;
class CTambrinPCDoc;
class CTambrinPCTreeView;

// Implemented by the map program's main window.
class CKvMainFrameAccess
{
public:
    virtual ~CKvMainFrameAccess() = default;
    // The active frame's active document, or null.
    virtual CDocument* GetActiveDocument() = 0;
    // The same document as the map program's document type, or null.
    virtual CTambrinPCDoc* GetActiveTambrinPCDoc() = 0;
    // The first view attached to the active document (the layer tree), or null.
    virtual CTambrinPCTreeView* GetFirstViewOfActiveDocument() = 0;
    // Updates every view of the active document (no sender, hint 0, no
    // object); nothing when there is none.
    virtual void UpdateAllViewsOfActiveDocument() {}
};

class CommonFrameWork
{
public:
    CommonFrameWork();
    CommonFrameWork(const CommonFrameWork&) = default;
    CommonFrameWork& operator=(const CommonFrameWork&) = default;
    virtual ~CommonFrameWork() = default;

    static CDocument* GetKvActiveDocumentPtr();
    static CTambrinPCDoc* GetKvActiveTambrinPCDocPtr();
    static CTambrinPCTreeView* GetKvTreeViewPtr();
    // Updates every view of the active document through the main window.
    static void UpdateKvActiveDocumentViews();

    // The main window registers itself (null when it goes away); the calling
    // thread becomes the one whose lookups see it.
    static void S_SetMainFrame(CKvMainFrameAccess* frame);

    CTambrinPCDoc* GetDocument() const { return m_pDoc; }
    CTambrinPCTreeView* GetTreeView() const { return m_pTreeView; }

private:
    CTambrinPCDoc* m_pDoc = nullptr;
    CTambrinPCTreeView* m_pTreeView = nullptr;
};
