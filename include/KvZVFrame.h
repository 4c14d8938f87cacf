// CZVModuleFrame: the base of the ZV modules' MDI child frames.  Closing it
// sends 1142 to its parent frame (the host's main window); becoming the
// active MDI child sends 1143 with the window handles (KvWindowHandle) of
// the frame activated and of the module frame active before it (0 for
// none) as wParam and lParam.
#pragma once

#include <QMainWindow>
#include <QPointer>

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

protected:
    // Called when the frame has become the active MDI child, after 1143.
    virtual void OnMDIActivate() {}
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void WatchSubWindow();
    void Activated();

    QPointer<QWidget> m_pWatched; // the MDI sub-window whose activation is watched
    static QPointer<CZVModuleFrame> s_pLastActive;
};
