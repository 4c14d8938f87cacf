// The lease colour map frame: the layer tree on the left, the map view over
// the log pane on the right, the menu and the toolbar of the module.
#pragma once

#include "KvZVFrame.h"

#include <map>
#include <memory>

class CView;
class CZVLeaseColorMapDoc;
class CZVLeaseColorMapLogView;
class CZVLeaseColorMapTreeView;
class CZVLeaseColorMapView;
class QAction;
class QSplitter;
class QTimer;
class QToolBar;

class CZVLeaseColorMapFrame : public CZVModuleFrame
{
    Q_OBJECT
public:
    enum { IDR_MENU = 4000, IDR_TOOLBAR = 4001, ID_GULF_OF_MEXICO = 32781, ID_FILE_NEW = 57600,
           ID_FILE_SAVE_AS = 57604, ID_FILE_PRINT_SETUP = 57606, ID_FILE_PRINT = 57607,
           ID_FILE_PRINT_PREVIEW = 57609, ID_APP_EXIT = 57665, ID_ZOOM_AREA = 15223, ID_ZOOM_PERCENT = 15224,
           ID_UNZOOM = 15225, ID_PAN = 15226 };
    static constexpr int SW_SHOWMAXIMIZED = 3;

    // The first sizes of the panes for a client area `clientWidth` wide on
    // a screen `screenHeight` high.
    struct PaneSizes
    {
        int treeWidth, treeHeight, mapWidth, mapHeight, logWidth, logHeight;
    };
    static PaneSizes S_PaneSizes(int clientWidth, int screenHeight);

    // Makes the document and its panes; the map view's first update loads
    // the settings and the map.
    explicit CZVLeaseColorMapFrame(QWidget* parent = nullptr);
    ~CZVLeaseColorMapFrame() override;

    bool IsCreated() const { return m_bCreated; }
    CZVLeaseColorMapDoc* GetDocument() const { return m_pDoc.get(); }
    CZVLeaseColorMapTreeView* GetTree() const { return m_pTree; }
    CZVLeaseColorMapView* GetMapView() const { return m_pView; }
    CZVLeaseColorMapLogView* GetLogView() const { return m_pLog; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    CView* GetActiveView() const { return m_pActive; }
    // Makes `view` the active view; with `notify` it gets the focus.
    void SetActiveView(CView* view, bool notify);
    // The first sizes asked of the panes.
    const PaneSizes& GetAskedSizes() const { return m_sizes; }

    // The action of a command; null for none.
    QAction* FindAction(int id) const;
    // Runs a command as its menu entry or button would; false when nothing
    // handles it.
    bool RunCommand(int id);
    // Shows the frame (-1: maximised), fits the map into the map view,
    // updates every view with hint 111 and gives the map view the focus.
    void ActivateFrame(int showCommand = -1);
    // Sets the enabled and checked states of the zoom and pan commands
    // from the map view (their update handlers).
    void UpdateCommandUI();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool OnCreate();
    bool OnCreateClient();
    QAction* MakeAction(int id, const char* text);

    std::unique_ptr<CZVLeaseColorMapDoc> m_pDoc;
    QSplitter* m_pOuter = nullptr;
    QSplitter* m_pInner = nullptr;
    CZVLeaseColorMapTreeView* m_pTree = nullptr;
    CZVLeaseColorMapView* m_pView = nullptr;
    CZVLeaseColorMapLogView* m_pLog = nullptr;
    CView* m_pActive = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QTimer* m_pIdle = nullptr;
    std::map<int, QAction*> m_mapActions;
    PaneSizes m_sizes{};
    bool m_bCreated = false;
    bool m_bShown = false;
};
