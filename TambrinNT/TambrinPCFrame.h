// CTambrinPC3SplitterFrame: the map program's main window.  Its client area
// is split into the layer tree on the left and, on the right, the map view
// above the log view; it carries the menus, five tool bars (Standard, Map,
// Pick, Edit, Option), the area/block bar and a status bar whose panes can
// be added at run time.  It keeps its placement and bar layout in the
// profile, routes commands (map view, document, frame), asks to save a
// changed map before it closes, and turns Run on the area/block bar into a
// map build, a block report or a map report.
//
// Sources: TambrinPCFrame.cpp (client area, creation, routing, closing),
// TambrinPCFrameBars.cpp (tool bars, bar state, area/block bar and status
// bar), TambrinPCMenus.cpp (menus and command texts).
#pragma once

#include "CommonFrameWork.h"
#include "KvABEBar.h"

#include <QMainWindow>
#include <QStatusBar>

#include <map>
#include <string>
#include <vector>

class CKvToolBar;
class CTambrinPCDoc;
class CTambrinPCLogView;
class CTambrinPCMapView;
class CTambrinPCTreeView;
class CView;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;

// The status bar: panes of an id, a style, a width and a text; the first
// pane (id 0) is the message pane.
class CTambrinPCStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit CTambrinPCStatusBar(QWidget* parent = nullptr);
    ~CTambrinPCStatusBar() override;

    // The panes of the ids, each with its string as text.
    bool SetIndicators(const std::vector<int>& ids);
    // Inserts a pane; false for a bad index or an id already shown.
    bool AddPane(int id, int index);
    bool GetPaneInfoEx(int index, int& id, unsigned& style, int& width, std::string& text) const;
    bool SetPaneInfoEx(int index, int id, unsigned style, int width, const std::string& text);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int CommandToIndex(int id) const;
    std::string GetPaneText(int index) const;
    bool SetPaneText(int index, const std::string& text);
    int GetPaneWidth(int index) const;
    // The text a pane of this id starts with.
    static std::string PaneString(int id);

private:
    struct Pane
    {
        int id = 0;
        unsigned style = 0;
        int width = 0;
        std::string text;
    };
    void Rebuild();

    std::vector<Pane> m_panes;
    std::vector<QLabel*> m_labels;
};

// The area/block bar of dialog 303: the base bar with "Block Report" and
// "Map Report" in place of its "Report".
class CTambrinPCABEBar : public CKvABEBar
{
    Q_OBJECT
public:
    enum { IDD = 303, IDC_MAP_REPORT = 1379 };
    explicit CTambrinPCABEBar(QWidget* parent = nullptr);
    ~CTambrinPCABEBar() override;
    static const kvui::DialogResource& Resource();
    int CreateBar(QWidget* parent);
    // 0 "Map", 1 "Block Report", 2 "Map Report".
    int GetMode() const;
    // The rules of "Map Report", "Run" and the layer list by document state.
    void UpdateStateRules(int state);

private:
    int m_nState = 0;
};

class CTambrinPC3SplitterFrame : public QMainWindow, public CKvMainFrameAccess
{
    Q_OBJECT
public:
    // The bar-visibility record, in this order.
    enum { BAR_STANDARD, BAR_MAP, BAR_PICK, BAR_EDIT, BAR_ABE, BAR_LABELS, BAR_OPTION, BAR_COUNT };

    // `commandLine`: the program's arguments, joined by blanks.
    CTambrinPC3SplitterFrame(CTambrinPCDoc* doc, const std::string& commandLine);
    ~CTambrinPC3SplitterFrame() override;

    // The client area and the creation steps; false when the views, the
    // area/block bar or the status bar could not be made.
    bool Create();

    CTambrinPCDoc* GetDocument() const { return m_pDoc; }
    CTambrinPCMapView* GetMapView() const { return m_pMapView; }
    CTambrinPCLogView* GetLogView() const { return m_pLogView; }
    CTambrinPCTreeView* GetTreeView() const { return m_pTreeView; }
    CTambrinPCStatusBar* GetStatusBar() const { return m_pStatusBar; }
    CTambrinPCABEBar* GetABEBar() const { return m_pABEBar; }
    CKvToolBar* GetToolBar(int barId) const;
    QSplitter* GetOuterSplitter() const { return m_pOuter; }
    QSplitter* GetInnerSplitter() const { return m_pInner; }
    void SetActiveView(CView* view) { m_pActiveView = view; }
    CView* GetActiveView() const { return m_pActiveView; }
    const std::vector<int>& GetBarRecord() const { return m_barRecord; }

    // Routes a command: map view, document, frame.  False when none had it.
    bool OnCommand(int id);
    // The menu's or tool bar's action of a command (the menu's first).
    QAction* Action(int id) const;
    // Every action's enabled and checked state (menus and tool bars); the
    // tool bars' and the area/block bar's alone, as at idle time.
    void UpdateCommandUI();
    void UpdateBars();

    // Run on the area/block bar; a block picked on a template.
    void OnABERun();
    // Whether the database answers; one that does not is said in a box.
    bool DatabaseAnswers();
    // "TAMBRIN PC - USER@SERVICE", the user and service of the logon.
    static std::string S_Title();
    void UpdateTitle();
    void OnAreaBlock(const std::string& areaBlock);

    // CKvMainFrameAccess
    CDocument* GetActiveDocument() override;
    CTambrinPCDoc* GetActiveTambrinPCDoc() override;
    CTambrinPCTreeView* GetFirstViewOfActiveDocument() override;
    void UpdateAllViewsOfActiveDocument() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool OnCreateClient();
    void CreateMenus();
    void CreateToolBars();
    bool CreateABEBarAndStatus();
    void DockBars();
    void RestoreBarState();
    void SaveBarState();
    void ApplyBar(int record, QToolBar* bar);
    void ApplyLabels();
    void LoadWindowPlacement();
    void SaveWindowPlacement();
    bool OnFrameCommand(int id);
    bool OnFrameUpdate(int id, QAction* action);
    void UpdateActions(const std::vector<QAction*>& actions);
    void OnFileNew();
    void UpdateRecentFileMenu();
    void AddAction(QMenu* menu, int id, const char* text);

    CTambrinPCDoc* m_pDoc; // the application's
    std::string m_strCommandLine;
    QSplitter* m_pOuter = nullptr;
    QSplitter* m_pInner = nullptr;
    CTambrinPCTreeView* m_pTreeView = nullptr;
    CTambrinPCMapView* m_pMapView = nullptr;
    CTambrinPCLogView* m_pLogView = nullptr;
    CKvToolBar* m_pStandardBar = nullptr;
    CKvToolBar* m_pMapBar = nullptr;
    CKvToolBar* m_pEditBar = nullptr;
    CKvToolBar* m_pPickBar = nullptr;
    CTambrinPCABEBar* m_pABEBar = nullptr;
    CKvToolBar* m_pOptionBar = nullptr;
    CTambrinPCStatusBar* m_pStatusBar = nullptr;
    std::vector<int> m_barRecord;
    CView* m_pActiveView = nullptr;
    std::multimap<int, QAction*> m_actions; // menu actions by command
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentSeparator = nullptr;
    std::vector<QAction*> m_recentActions;
    QTimer* m_pIdle = nullptr;
};
