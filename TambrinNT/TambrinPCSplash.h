// CTambrinPCSplashWnd: the start-up picture over the main frame.  It goes
// after 2.5 seconds or at the first key or mouse press, which it takes.
#pragma once

#include <QWidget>

class QTimer;

class CTambrinPCSplashWnd : public QWidget
{
    Q_OBJECT
public:
    static void EnableSplashScreen(bool enable) { s_bEnabled = enable; }
    // Nothing when switched off or one is shown.
    static void ShowSplashScreen(QWidget* owner);
    // The splash shown now, or null.
    static CTambrinPCSplashWnd* Current() { return s_pCurrent; }
    void HideSplashScreen();

    static QPixmap Picture();

protected:
    explicit CTambrinPCSplashWnd(QWidget* owner);
    ~CTambrinPCSplashWnd() override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_picture;
    QWidget* m_pOwner;
    static bool s_bEnabled;
    static CTambrinPCSplashWnd* s_pCurrent;
};
