// CZVModuleFrame: the base of the ZV modules' MDI child frames.  Closing it
// sends 1142 to its parent frame (the host's main window); becoming the
// active MDI child sends 1143 with the window handles (KvWindowHandle) of
// the frame activated and of the module frame active before it (0 for
// none) as wParam and lParam; that frame is told first that it is no longer
// the active one.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QMenu>
#include <QPointer>

#include <functional>
#include <map>
#include <string>

class IZVHost;

class CZVModuleFrame : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int WM_ZV_FRAME_CLOSE = 0x0400 + 118;  // 1142
    static constexpr int WM_ZV_FRAME_ACTIVE = 0x0400 + 119; // 1143

    explicit CZVModuleFrame(QWidget* parent = nullptr);
    ~CZVModuleFrame() override;

    // The host's main window (the frame's parent frame).
    QWidget* GetParentFrame();

    // The host's own commands on a module's menus: the Window and Help
    // commands, Workspace, Set Workspace To Default and Create User Table
    // (36200 to 36211, 57664).
    static bool IsHostCommand(int id);
    // Makes the login the host holds the module's: the process login and
    // the database statics, held so that the module does not ask again.
    // False when the host has none.
    static bool S_TakeHostLogin(IZVHost* host);
    // Sends a host's command to the host's main window (WM_COMMAND); false
    // when it is none or the frame has no host.
    bool SendHostCommand(int id);

protected:
    // Builds the menu bar from rows of {popup, id, ...}: the popup's name
    // ("File", or "View|Move Light" for a sub-menu), id 0 a separator, else
    // the action `make(row)` gives.  Each menu calls `opening` before it
    // shows.
    template <class Rows, class Make>
    void BuildMenuBar(const Rows& rows, Make make, std::function<void()> opening)
    {
        std::map<std::string, QMenu*> menus;
        for (const auto& row : rows) {
            QMenu* menu = MenuOfPath(menus, row.popup, opening);
            if (row.id == 0)
                menu->addSeparator();
            else
                menu->addAction(make(row));
        }
    }
    // Called when the frame has become the active MDI child, after 1143.
    virtual void OnMDIActivate() {}
    // Called when another module frame has become the active MDI child,
    // before its 1143.
    virtual void OnMDIDeactivate() {}
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The menu of "name" or "parent|name", made when missing.
    QMenu* MenuOfPath(std::map<std::string, QMenu*>& menus, const std::string& path,
                      const std::function<void()>& opening);
    void WatchSubWindow();
    void Activated();

    QPointer<QWidget> m_pWatched; // the MDI sub-window whose activation is watched
    // Shown under the pointer, the frame shows no button's prompt until the
    // pointer moves: the button it lies over was not pointed at.
    QPoint m_ptShownAt;
    bool m_bPromptsHeld = false;
    static QPointer<CZVModuleFrame> s_pLastActive;
};
