// The 2-D map frame: a splitter with the layer tree on the left and the map
// view on the right, the toolbar with the Width and Height boxes (the map's
// size in blocks), the area/block bar and the edit toolbar.  The host calls
// its Run (on message 1724), its express build and the setting of the bar.
#pragma once

#include "KvZVFrame.h"

#include <QPointer>

#include <map>
#include <memory>
#include <string>

class CKvABEBar;
class CKvABESkinBar;
class CKvDispPoint;
class CKvToolBar;
class CZVMapDoc;
class CZVMapView;
class CZVTreeView;
class QAction;
class QComboBox;
class QLabel;
class QSplitter;
class QTimer;
class QToolBar;
class CView;

// On the host's common frame base, which also sends 1142 on close (the host
// only records it).
class CZVMapFrame : public CZVModuleFrame
{
    Q_OBJECT
public:
    enum { IDR_ZVMAP = 15526, ID_WIDTH_COMBO = 38000, ID_HEIGHT_COMBO = 38001, ID_WIDTH_LABEL = 38002,
           ID_HEIGHT_LABEL = 38003, ID_VIEW_ABE = 36520, ID_VIEW_MAP_VIEW = 36524, ID_EDIT_BAR = 36533,
           ID_APP_EXIT = 57665, ID_PRINT = 57607, ID_PRINT_PREVIEW = 57609, ID_PRINT_SETUP = 57606,
           ID_VIEW_STATUS_BAR = 59393 };

    explicit CZVMapFrame(QWidget* parent = nullptr);
    ~CZVMapFrame() override;
    bool IsCreated() const { return m_bCreated; }

    // Entry members of the host.
    std::intptr_t OnZVMapButtonRun(std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t OnZVMainBuildMap(std::uintptr_t wParam, std::intptr_t lParam);
    void OnSetAreaCombo(std::uintptr_t wParam, std::intptr_t lParam);

    CKvABEBar* GetABEDlg() const;
    CKvABESkinBar* GetSkinBar() const { return m_pBar; }
    int GetBlockWidth() const;
    int GetBlockHeight() const;
    void SetComboWidthHeight(int width, int height);
    void EnableWidthHeightCombo(bool enable);

    // A number box's text checked against 1 to 50: false, with the range
    // message and the focus back in the box, when it is outside.
    bool CheckBlockBox(QComboBox* box);
    // The splitter's column widths for a frame `width` pixels wide.
    static std::pair<int, int> S_ColumnWidths(int width);

    CZVMapDoc* GetDocument() const { return m_pDoc.get(); }
    CZVMapView* GetMapView() const { return m_pView; }
    CZVTreeView* GetTree() const { return m_pTree; }
    QComboBox* GetWidthCombo() const { return m_pWidthBox; }
    QComboBox* GetHeightCombo() const { return m_pHeightBox; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    CKvToolBar* GetEditBar() const { return m_pEditBar; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    CView* GetActiveView() const { return m_pActive; }
    void SetActiveView(CView* view, bool notify);

    // The pointer's map position in the status bar's X= and Y= panes.
    void ShowPointerPosition(const CKvDispPoint& position);

    QAction* FindAction(int id) const;
    // Runs a command as its menu entry or button would; false when nothing
    // here handles it.
    bool RunCommand(int id);
    // The command states, as at idle time.
    void UpdateCommandUI();
    // Shows the frame (-1: maximised), fits the map, updates the views
    // with hint 111 and gives the map view the focus.
    void ActivateFrame(int showCommand = -1);

protected:
    void OnMDIActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool OnCreate();
    void CreateStatusBar();
    bool OnCreateClient();
    int InitEditToolBar();
    void BuildMenus();
    QAction* MakeAction(int id, const char* text);
    void LayoutSplitter();
    void OnUpdateUsaTemplate();

    std::unique_ptr<CZVMapDoc> m_pDoc;
    QSplitter* m_pSplitter = nullptr;
    bool m_bSplitterReady = false;
    CZVTreeView* m_pTree = nullptr;
    CZVMapView* m_pView = nullptr;
    CView* m_pActive = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CKvToolBar* m_pEditBar = nullptr;
    CKvABESkinBar* m_pBar = nullptr;
    QLabel* m_pWidthLabel = nullptr;
    QLabel* m_pHeightLabel = nullptr;
    QComboBox* m_pWidthBox = nullptr;
    QComboBox* m_pHeightBox = nullptr;
    QLabel* m_pXPane = nullptr;
    QLabel* m_pYPane = nullptr;
    QTimer* m_pIdle = nullptr;
    std::map<int, QAction*> m_mapActions;
    bool m_bCreated = false;
    bool m_bShown = false;
    bool m_bChecking = false;
};
