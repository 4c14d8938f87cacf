// CZVHostWindow: the least host of the ZV product modules.  A main window
// with an MDI area; it loads module libraries, lists their document types
// in its Window menu, opens frames of them in MDI sub-windows (a type that
// is open is brought to the front instead), hands the modules the login it
// started with, answers 1724/1725 by calling the Run member of the active
// frame of the type that answers the message, and records 1142/1143.  Its
// title names the active module window: "ZV - [EI25]".
#pragma once

#include "ZVModule.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

class QLibrary;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class CZVHostWindow : public QMainWindow, public IZVHost
{
    Q_OBJECT
public:
    struct Message
    {
        int message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };

    explicit CZVHostWindow(QWidget* parent = nullptr);
    ~CZVHostWindow() override;

    // Loads a module library; false, with the reason in `error`, when it
    // cannot be loaded or has no valid entry.  A loaded library stays
    // loaded for the rest of the process.
    bool LoadModule(const std::string& path, std::string& error);
    // The libraries of the known modules found in `folder`; the reasons of
    // those that failed in `errors`.  The number loaded.
    int LoadModulesFrom(const std::string& folder, std::vector<std::string>& errors);
    // The document types of the loaded modules.
    const std::vector<const ZVDocTypeInfo*>& DocTypes() const { return m_vTypes; }
    const ZVDocTypeInfo* FindDocType(const std::string& name) const;
    // Opens a new document of the type in a maximised sub-window; null when
    // the type is unknown, its frame could not be made, or the user
    // cancelled a wait for the database of its opening.
    QMainWindow* OpenDocument(const std::string& type);
    // The frame of the type activated last, brought to the front, else a
    // new one; null as OpenDocument.
    QMainWindow* ShowDocument(const std::string& type);
    // An entry member of a frame, by name; `handled` false without one.
    std::intptr_t CallFrame(QMainWindow* frame, const std::string& member, std::uintptr_t wParam,
                            std::intptr_t lParam, bool* handled = nullptr);
    // The type of an open frame; null for others.
    const ZVDocTypeInfo* TypeOf(QMainWindow* frame) const;

    // The login the modules get.
    void SetLogin(const std::string& user, const std::string& password, const std::string& service);

    // The 1142/1143 messages received, oldest first.
    const std::vector<Message>& FrameMessages() const { return m_vMessages; }
    QMdiArea* MdiArea() const { return m_pMdi; }

    // IZVHost.
    QWidget* MainWindow() override { return this; }
    bool Login(std::string& user, std::string& password, std::string& service) const override;
    std::vector<QMainWindow*> Frames() const override;
    QMainWindow* ActiveFrame() const override;

    // A command of a module's Window menu (36200 Map, 36201 3D Map, 36202
    // GOM Reports, 36203/36206 the selections, 36204 Color Lease Map): the
    // frame of its type activated last, else a new one; false when no
    // loaded module has the type.
    bool OnWindowCommand(int id);
    // "ZV", and the active module window's title in brackets.
    QString HostTitle() const;

    // The document types as "name (title)", for a message.
    QString DocTypeList() const;

    // The names of the module libraries the host looks for.
    static const std::vector<std::string>& KnownModules();

    // The close box while a dialog is open over the windows (which keeps
    // the close from the host): the dialogs close as their close boxes
    // close them, from the top, and then the host; a dialog that stays
    // open is named in a message, and the host stays.
    void CloseOverModalWindows();
    // Lets the host's close box reach CloseOverModalWindows on an X
    // display, where the desktop's close request for a window that a
    // modal dialog blocks would be dropped.
    void TakeCloseRequestsOverModalWindows();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Closes the module windows and every other window of the process,
    // then ends it; ignored when a window refuses to close.
    void closeEvent(QCloseEvent* event) override;

private:
    // Answers a run message: the Run member of the active frame when its
    // type answers the message, else of the frame of such a type activated
    // last.
    std::intptr_t OnRunMessage(int message);
    void AddTypeToMenu(const ZVDocTypeInfo* type);
    // Checks the Window menu's types that have a window open.
    void MarkOpenTypes();
    void UpdateTitle();
    // The menu bar of the active module window is the host's, as an MDI
    // child's menu replaces its frame's: its menus, with the host's Window
    // menu for its own (or before its Help); the host's File and Window
    // while no module window is active or it has no menus.
    void ShowMenusOf(QMdiSubWindow* active);
    // The focus back into the active module window when the host's window
    // becomes active again with its focus lost or elsewhere.
    void KeepFocusInActiveFrame();

    struct Frame
    {
        QMainWindow* frame;
        QMdiSubWindow* window;
        const ZVDocTypeInfo* type;
    };
    QMdiArea* m_pMdi = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pWindowMenu = nullptr;
    std::vector<std::unique_ptr<QLibrary>> m_vLibraries;
    std::vector<const ZVDocTypeInfo*> m_vTypes;
    std::vector<Frame> m_vFrames;      // in the order of activation, latest last
    std::vector<QMainWindow*> m_vOpened; // in the order opened
    std::vector<Message> m_vMessages;
    std::string m_strUser, m_strPassword, m_strService;
};
