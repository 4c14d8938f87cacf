// The map window's widget and the routines its files share.
#pragma once

#include "MapWindowState_p.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QScrollBar;
class QToolBar;
class QToolButton;

class CMapWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMapWindow(int mode);
    ~CMapWindow() override;

    CKvGLWidget* GL() const { return m_gl; }
    QScrollBar* HScroll() const { return m_hScroll; }
    QScrollBar* VScroll() const { return m_vScroll; }
    QToolBar* Toolbar() const { return m_toolbar; }
    QWidget* Overlay() const { return m_overlay; }
    QWidget* MapArea() const { return m_mapArea; }

    // Menu and toolbar items by command / button id.
    QAction* Command(int id) const;
    QAction* Button(int buttonId) const;
    void EnableCommand(int id, bool enable);
    void CheckCommand(int id, bool check);
    void EnableButton(int buttonId, bool enable);
    // The map-size entries 10000 + i of the Map menu.
    void RebuildMapSizeMenu(bool checkCurrent);

    // Sizes the map area to the map size (4:3), the window around it.
    void SizeToMap(int width, int height);
    // Runs the layouts, so that the map area has its size in the window.
    void LayOut();
    void SetQuickBar(QWidget* bar);
    void SetHistoryBar(QWidget* bar);
    QWidget* QuickBar() const;
    QWidget* HistoryBar() const;

    bool event(QEvent* e) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void UpdateCommandStates();
    // Runs a command of a menu or a button, then updates the states.
    void RunCommand(int id);
    QAction* AddCommand(QMenu* menu, int id, const char* text, bool checkable = false);

    int m_mode;
    CKvGLWidget* m_gl = nullptr;
    QWidget* m_mapArea = nullptr;
    QWidget* m_overlay = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_mapMenu = nullptr;
    QAction* m_defineSize = nullptr;
    QPointer<QWidget> m_quickBar;
    QPointer<QWidget> m_historyBar;
    std::map<int, QAction*> m_commands;
    std::map<int, QAction*> m_buttons;
    std::map<int, QAction*> m_sizeEntries;
    bool m_bandPressed = false; // the press being held started a band
    bool m_framed = false;      // placed with the window manager's frame
};

CMapWindow* grpWindow();
// How many times the map was drawn into the window (paints and refreshes).
long grpWindowDrawCount();
// While suspended, refreshes neither draw nor present (paints still do);
// for timing the loads alone.
void grpSuspendWindowDrawing(bool suspend);

// The command table (every WM_COMMAND).
void grpOnCommand(int id);
// Size handling of the map area (width, height in pixels).
void grpOnMapSize(int width, int height);
// Menu and toolbar states after a view set-up.
void grpUpdateMenuStatus();
// The GL part of the view set-up: viewport and projection of the current
// level on the current context.
void grpApplyGLView();
// Makes the window's context current: false when there is none.
bool grpMakeCurrent();

// Mouse and scroll messages.
void grpOnLButtonDown(int x, int y);
void grpOnRButtonDown(int x, int y);
void grpOnMouseMove(int x, int y);
// Whether a band tool (zoom, pan, distance, pick by window) has its first
// point and follows the mouse.
bool grpBandStarted();
// The left button released after a drag that started a band: the band ends
// there as a second click ends it.
void grpOnLButtonUp(int x, int y);
void grpZoomOut();
int grpZoomClick(int x, int y);
void grpPanClick(int x, int y);
int grpPickAt(int x, int y);
int grpGLSelect(int x, int y, int width, int height);
int grpPickDetails(int x, int y);
void grpPickWindow(int x, int y);
void grpOnHScroll(int code, int position);
void grpOnVScroll(int code, int position);
void grpSetScrollBars();

// Region and templates.
void grpLoadRegion(int region);
void grpLoadAreaTemplates();
void grpShowQuickArea(const char* areaCode, const char* block);
void grpTemplateExtent();
void grpReadTemplate(const char* path);
void grpFinishSelection();

// Window update messages.
void grpOnLayerUpdate();
// The recolouring of the layer update by the settings' refresh flags.
void grpRecolourLayers();
void grpOnDetailUpdate();
void grpOnReloadRequest();

// The status dialog while it is shown, else null.
QWidget* grpStatusDialog();

// Map size, menus and bars.
void grpMapSizeCommand();
bool grpMapSizeDefault(int id);
void grpUpdateMenuEnabling();
void grpMapPopupMenu(int x, int y);
void grpPickedItemsMenu(int x, int y, int count);
void grpReportPickedItem(int index);
void grpSaveSettingsAsDefault();
void grpAbout();
void grpCheckCoordinateCommand();
void grpCheckDistanceCommand();

// The run of the window behind mapgfx and leaseBlk.
const char* grpRunWindow(const char* user, const char* password, const char* database, int mode,
                         const char* stamp, const char* owner, int entryKind);
// The report time stamp of the run.
const char* grpReportStamp();

// Messages of the window: task-modal "Warning" boxes.
void grpInfo(const std::string& text);
