// The 3-D map frame: a splitter with the layer tree on the left and the
// 3-D view on the right, the toolbar, the status bar with the angle and
// offset panes, and the area/block bar, whose Run button asks the host
// (message 1725) to run the active 3-D frame.  The host builds a block
// through OnZVMainBuildMap3D and answers 1725 through OnZVMap3DButtonRun.
#pragma once

#include "KvABEBar.h"
#include "KvZVFrame.h"
#include "KvZVViews.h"
#include "ZV3DDoc.h"

#include <QPointer>

#include <memory>
#include <string>

class CZV3DDoc;
class CZV3DView;
class QAction;
class QLabel;
class QSplitter;
class QStatusBar;
class QToolBar;

// The bar of the 3-D frame: no "ALL" block; Run sends 1725 to the main window.
class CZV3DABEBar : public CZVABEBar
{
    Q_OBJECT
public:
    enum { IDD = 15603 };
    static constexpr int WM_ZV_MAP3D_RUN = 0x0400 + 701; // 1725

    explicit CZV3DABEBar(QWidget* parent = nullptr);
    ~CZV3DABEBar() override;
    // The template 15603: Area and Blk/Ext shown, the layer list, Map and
    // Report hidden, Run.
    static const kvui::DialogResource& Resource3D();
    int Create3D(QWidget* parent);
    void OnRun();
};

class CZV3DTreeView : public CZVTempTreeView
{
    Q_OBJECT
public:
    explicit CZV3DTreeView(QWidget* parent = nullptr);
    ~CZV3DTreeView() override;
    void Set3DView(CZV3DView* view) { m_pView = view; }

protected:
    void V_RefreshTree() override;
    void V_InsertLayers(QTreeWidgetItem* group) override;
    void V_ApplySettingsToTree() override;
    void V_Fit3DCubeIntoView() override;

private:
    void FocusView();
    CZV3DView* m_pView = nullptr; // the frame's
    QObject* m_pKeys = nullptr;   // hands the tree's keys to the view
};

class CZVMap3DFrame : public CZVModuleFrame
{
    Q_OBJECT
public:
    enum { IDR_MAP3D = 15600, ID_PANE_ANGLE = 36630, ID_PANE_OFFSET = 36629, ID_VIEW_TOOLBAR = 59392,
           ID_VIEW_STATUS_BAR = 59393, ID_FILE_CLOSE = 57602, ID_APP_EXIT = 57665, ID_PRINT_SETUP = 57606 };

    // Makes the document and its views; `document` may be given (owned).
    explicit CZVMap3DFrame(QWidget* parent = nullptr, std::unique_ptr<CZV3DDoc> document = nullptr);
    ~CZVMap3DFrame() override;

    // Entry members of the host.
    std::intptr_t OnZVMainBuildMap3D(std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t OnZVMap3DButtonRun(std::uintptr_t wParam, std::intptr_t lParam);

    CKvABEBar* GetABEBar() const { return m_pBar; }
    QStatusBar* GetStatusBarPtr() const;
    CZV3DDoc* GetDocument() const { return m_pDoc.get(); }
    CZV3DView* GetView() const { return m_pView; }
    CZV3DTreeView* GetTree() const { return m_pTree; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    QLabel* GetAnglePane() const { return m_pAnglePane; }
    QLabel* GetOffsetPane() const { return m_pOffsetPane; }
    QSplitter* GetSplitter() const { return m_pSplitter; }
    // The action of a command (menu or toolbar); null for none.
    QAction* FindAction(int id) const;
    // Runs a command as the menu would.
    void RunCommand(int id);
    // The command states, as before a menu opens.
    void UpdateCommandUI();

protected:
    void OnMDIActivate() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnCreate();
    bool OnCreateClient();
    void BuildMenus();
    QAction* MakeAction(int id, const char* text, const char* prompt);
    // The tool bar's Exit: closes this window.
    QAction* ToolBarExit();
    void ActivateFrame();
    void LayoutSplitter();

    std::unique_ptr<CZV3DDoc> m_pDoc;
    CZV3DView* m_pView = nullptr;
    CZV3DTreeView* m_pTree = nullptr;
    QSplitter* m_pSplitter = nullptr;
    QToolBar* m_pToolBar = nullptr;
    CZV3DABEBar* m_pBar = nullptr;
    QLabel* m_pAnglePane = nullptr;
    QLabel* m_pOffsetPane = nullptr;
    bool m_bSplitterReady = false;
    bool m_bFirstActivation = true;
    std::map<int, QAction*> m_mapActions;
};
