// The start-up splash window.
#include "TambrinPCSplash.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

bool CTambrinPCSplashWnd::s_bEnabled = false;
CTambrinPCSplashWnd* CTambrinPCSplashWnd::s_pCurrent = nullptr;

namespace {

const int SPLASH_MS = 2500;

} // namespace

QPixmap CTambrinPCSplashWnd::Picture()
{
    QPixmap picture(420, 220);
    QPainter painter(&picture);
    QLinearGradient sea(0, 0, 0, 220);
    sea.setColorAt(0, QColor(16, 60, 110));
    sea.setColorAt(1, QColor(70, 140, 190));
    painter.fillRect(picture.rect(), sea);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 50, 420, 60), Qt::AlignCenter, "TAMBRIN PC");
    font.setPixelSize(14);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRect(0, 120, 420, 30), Qt::AlignCenter, "Version 14.8.1");
    return picture;
}

CTambrinPCSplashWnd::CTambrinPCSplashWnd(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_picture(Picture())
    , m_pOwner(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(m_picture.size());
    setCursor(Qt::ArrowCursor);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    QTimer::singleShot(SPLASH_MS, this, [this] { HideSplashScreen(); });
    qApp->installEventFilter(this);
}

CTambrinPCSplashWnd::~CTambrinPCSplashWnd()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

void CTambrinPCSplashWnd::ShowSplashScreen(QWidget* owner)
{
    if (!s_bEnabled || s_pCurrent || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    s_pCurrent = new CTambrinPCSplashWnd(owner);
    // Qt runs the event loop while it shows a splash window before the
    // application's loop runs: the splash may have hidden itself already
    s_pCurrent->show();
    if (s_pCurrent)
        s_pCurrent->repaint();
}

void CTambrinPCSplashWnd::HideSplashScreen()
{
    qApp->removeEventFilter(this);
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
    close();
    if (m_pOwner)
        m_pOwner->repaint();
}

void CTambrinPCSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

bool CTambrinPCSplashWnd::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // The press ends the splash and goes no further, but for one of a
        // message box or dialog shown meanwhile (a start that says a full
        // work folder): its own loop never passed it on to the splash.
        HideSplashScreen();
        return QApplication::activeModalWidget() == nullptr;
    default:
        return false;
    }
}
