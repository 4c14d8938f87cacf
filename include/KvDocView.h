// The document/view frame of the map windows.  A document (CDocument) is a
// plain object that holds a map and knows its views; a view (CView) is a
// widget that shows the document and is told when it changed
// (UpdateAllViews -> OnUpdate with a hint).  The map document library
// derives its documents and views from these two; the map program makes one
// document with its views per frame.
//
// The application's recent-file list is the program's: it registers a hook
// with S_SetRecentFileHook, which SetPathName and AddToRecentFileList call.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CView;

class CDocument
{
public:
    CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    // Detaches the views that still show it (they stay, without document).
    virtual ~CDocument();

    // A new, empty document: not modified, no path.  True.
    virtual bool OnNewDocument();
    // Opening a file of the framework's own: true when the file exists.
    virtual bool OnOpenDocument(const std::string& path);
    virtual void Serialize() {}

    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }
    // `addToRecent`: the path also goes to the application's recent files.
    void SetPathName(const std::string& path, bool addToRecent = true);
    const std::string& GetPathName() const { return m_strPathName; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

    // Views in the order they were added; GetView(0) is the first.
    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_vViews; }
    CView* GetView(int index) const;
    // Every view but `sender` gets OnUpdate(sender, hint, object).
    void UpdateAllViews(CView* sender, std::intptr_t hint = 0, void* object = nullptr);

    // The application's main window: that of the first view, else the
    // application's active window; null without either.
    QWidget* GetMainWindow() const;
    // Sends a user message to the main window; its result, 0 without one.
    std::intptr_t SendToMainWindow(int message, std::uintptr_t wParam, std::intptr_t lParam) const;

    using RecentFileHook = std::function<void(const std::string&)>;
    static void S_SetRecentFileHook(RecentFileHook hook);
    static void S_AddToRecentFileList(const std::string& path);

private:
    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    std::vector<CView*> m_vViews; // not owned
};

class CView : public QWidget
{
    Q_OBJECT
public:
    explicit CView(QWidget* parent = nullptr);
    // Leaves its document's view list.
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    // Joins the document's view list (leaving the previous document's).
    void SetDocument(CDocument* document);

    // First display after the document was attached: OnUpdate(null, 0, null).
    virtual void OnInitialUpdate();
    // The base repaints.
    virtual void OnUpdate(CView* sender, std::intptr_t hint, void* object);

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr; // not owned
};
