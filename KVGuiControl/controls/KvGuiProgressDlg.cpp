// The progress window: owner disabling, the bar and its percent read-out,
// event pumping (also while a statement waits for the database) and the
// cancel flag.
#include "KvGuiProgressDlg.h"

#include "CommonFrameWork.h"
#include "KvWindowMessage.h"
#include "kvmessagebox.h"
#include "kvwait.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using namespace kvui;

CKvGuiProgressDlg::CKvGuiProgressDlg(unsigned caption)
    : KvDialog(Resource(), nullptr)
    , m_nCaption(caption)
{
    m_pBar = Item<QProgressBar>(IDC_BAR);
}

CKvGuiProgressDlg::~CKvGuiProgressDlg()
{
    if (m_bWindow)
        DestroyWindow();
}

namespace {

// How long Create waits for the window system to show the window.
constexpr int kExposeWaitMs = 1000;

// Quits `loop` when the window is exposed.
class ExposeWatch : public QObject
{
public:
    explicit ExposeWatch(QEventLoop& loop) : m_loop(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            m_loop.quit();
        return false;
    }

private:
    QEventLoop& m_loop;
};

// The application's main window: the map program's frame when there is
// one, else the active window.
QWidget* ApplicationMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<CKvMainFrameAccess*>(widget) && widget->isVisible())
            return widget;
    return QApplication::activeWindow();
}

} // namespace

const DialogResource& CKvGuiProgressDlg::Resource()
{
    static const DialogResource r{
        IDD, "Progress", "MS Sans Serif", 8, 186, 79, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATUS, Kind::Static, "", 13, 7, 158, 8, 0},
            {IDC_PERCENT, Kind::Static, " 0 %", 85, 23, 18, 8, 0},
            {IDC_BAR, Kind::Progress, "Progress1", 15, 34, 154, 13, 0},
            {IDCANCEL, Kind::Button, "Cancel", 67, 58, 50, 14, st::Default},
        }};
    return r;
}

bool CKvGuiProgressDlg::Create(QWidget* parent)
{
    ShowOver(parent, true);
    m_pWait = std::make_unique<kvora::WaitHandlerScope>([this] {
        ShowWaitText(kvora::WaitText());
        QCoreApplication::processEvents();
        m_pumped.start();
        return CheckCancelled() != 0;
    });
    return true;
}

bool CKvGuiProgressDlg::CreateWithoutWaits(QWidget* parent)
{
    return ShowOver(parent, false);
}

bool CKvGuiProgressDlg::ShowOver(QWidget* parent, bool disableOwner)
{
    // With no parent the owner is the main window also when no window is
    // active (a dialog just closed): it takes no input while the work runs.
    // One the window leaves enabled is the parent's own window, which may be
    // a modal dialog: under any other the window would be blocked.
    QWidget* owner = !disableOwner && parent ? parent->window()
                                             : KvMainWindowOf(parent ? parent : ApplicationMainWindow());
    m_pOwner = owner;
    if (disableOwner && owner && owner->isEnabled()) {
        owner->setEnabled(false);
        m_bParentDisabled = true;
    }
    m_bWindow = true;
    // not a child of the owner, which would disable it with the owner; kept
    // above it as its transient window instead, once shown (a native window
    // made before it is shown meets a flood of close events the waits hold)
    show();
    if (owner && owner->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    // The work may wait for the database at once: the window is painted
    // first, as soon as the window system shows it.
    if (QWindow* window = windowHandle(); window && !window->isExposed()) {
        QEventLoop loop;
        ExposeWatch watch(loop);
        window->installEventFilter(&watch);
        QTimer::singleShot(kExposeWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        window->removeEventFilter(&watch);
    }
    repaint();
    QCoreApplication::processEvents();
    m_pumped.start();
    return true;
}

bool CKvGuiProgressDlg::DestroyWindow()
{
    m_pWait.reset();
    ReEnableParent();
    hide();
    m_bWindow = false;
    return true;
}

void CKvGuiProgressDlg::ReEnableParent()
{
    if (m_bParentDisabled && m_pOwner)
        m_pOwner->setEnabled(true);
    m_bParentDisabled = false;
}

bool CKvGuiProgressDlg::OnInitDialog()
{
    m_pBar->setRange(m_nLower, m_nUpper);
    m_nPos = m_nLower;
    m_pBar->setValue(m_nLower);
    setWindowTitle("Progress");
    return true;
}

void CKvGuiProgressDlg::OnOK()
{
}

void CKvGuiProgressDlg::OnCancel()
{
    m_bCancel = 1;
    hide();
}

void CKvGuiProgressDlg::PumpMessages()
{
    // the operation goes on: its statement waits no more
    EndWaitText();
    // A build steps and polls thousands of times a second: the events (the
    // window's paints, a Cancel) are taken in at most every kPumpIntervalMs.
    if (m_pumped.isValid() && !m_pumped.hasExpired(kPumpIntervalMs))
        return;
    QCoreApplication::processEvents();
    m_pumped.start();
}

void CKvGuiProgressDlg::SetStatus(const char* text)
{
    m_bWaitShown = false;
    ShowStatus(text ? text : "");
}

std::string CKvGuiProgressDlg::GetStatus() const
{
    return GetDlgItemText(IDC_STATUS);
}

void CKvGuiProgressDlg::ShowWaitText(const std::string& text)
{
    if (text.empty())
        return;
    if (!m_bWaitShown)
        m_strStatus = GetStatus();
    m_bWaitShown = true;
    if (GetStatus() != text)
        ShowStatus(text);
}

void CKvGuiProgressDlg::EndWaitText()
{
    if (!m_bWaitShown)
        return;
    m_bWaitShown = false;
    ShowStatus(m_strStatus);
}

void CKvGuiProgressDlg::ShowStatus(const std::string& text)
{
    auto* label = Item<QLabel>(IDC_STATUS);
    // the same line again: shown and sized already
    if (label && GetDlgItemText(IDC_STATUS) == text)
        return;
    SetDlgItemText(IDC_STATUS, text);
    if (!label)
        return;
    // As wide as the longest word (a file's path) needs, within the screen;
    // as high as the lines then need.  The controls keep their places
    // beside it, and move down below it.
    const QFontMetrics metrics = label->fontMetrics();
    int word = 0;
    static const QRegularExpression spaces("\\s+");
    for (const QString& part : label->text().split(spaces, Qt::SkipEmptyParts))
        word = std::max(word, metrics.horizontalAdvance(part));
    const QScreen* screen = windowHandle() && windowHandle()->screen() ? windowHandle()->screen()
                                                                        : QGuiApplication::primaryScreen();
    const int frame = width() - label->width();
    const int most = screen ? screen->availableGeometry().width() - frame : word;
    const int widen = std::max(0, std::min(word, most) - label->width());
    const int grow = std::max(0, label->heightForWidth(label->width() + widen) - label->height());
    if (widen == 0 && grow == 0)
        return;
    const QRect status = label->geometry();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child == label)
            continue;
        const QRect place = child->geometry();
        child->move(place.x() + widen / 2, place.y() + (place.top() >= status.bottom() ? grow : 0));
    }
    label->resize(status.width() + widen, status.height() + grow);
    setFixedSize(width() + widen, height() + grow);
}

void CKvGuiProgressDlg::SetRange(int lower, int upper)
{
    m_nLower = lower;
    m_nUpper = upper;
    m_pBar->setRange(lower, std::max(lower, upper));
    m_nPos = std::clamp(m_nPos, lower, std::max(lower, upper));
    ShowPos();
}

void CKvGuiProgressDlg::ShowPos()
{
    // The bar would repaint at once, a round trip to the display at every
    // step that moves it: it is painted with the next pump's updates instead.
    m_pBar->setUpdatesEnabled(false);
    m_pBar->setValue(m_nPos);
    m_pBar->setUpdatesEnabled(true);
}

int CKvGuiProgressDlg::Wrap(int position) const
{
    const int span = m_nUpper - m_nLower;
    if (position <= m_nUpper || span <= 0)
        return std::clamp(position, m_nLower, std::max(m_nLower, m_nUpper));
    return m_nLower + (position - m_nLower) % span;
}

int CKvGuiProgressDlg::SetPos(int position)
{
    PumpMessages();
    const int previous = m_nPos;
    m_nPos = std::clamp(position, m_nLower, std::max(m_nLower, m_nUpper));
    ShowPos();
    UpdatePercent(position);
    return previous;
}

int CKvGuiProgressDlg::SetStep(int step)
{
    const int previous = m_bWindow ? m_nStep : 0;
    m_nStep = step;
    return previous;
}

int CKvGuiProgressDlg::OffsetPos(int delta)
{
    PumpMessages();
    const int previous = m_nPos;
    m_nPos = std::clamp(previous + delta, m_nLower, std::max(m_nLower, m_nUpper));
    ShowPos();
    UpdatePercent(previous + delta);
    return previous;
}

int CKvGuiProgressDlg::StepIt()
{
    PumpMessages();
    const int previous = m_nPos;
    m_nPos = Wrap(previous + m_nStep);
    ShowPos();
    UpdatePercent(previous + m_nStep);
    return previous;
}

int CKvGuiProgressDlg::CheckCancelButton()
{
    PumpMessages();
    return CheckCancelled();
}

int CKvGuiProgressDlg::CheckCancelled() const
{
    // a program that stops cancels what it does
    return m_bCancel != 0 || kvui::StopRequested() ? 1 : 0;
}

void CKvGuiProgressDlg::UpdatePercent(int position)
{
    const int span = m_nUpper - m_nLower;
    // an empty range shows 0%
    int percent = span == 0 ? 0 : static_cast<int>(static_cast<long long>(position - m_nLower) * 100 / span);
    if (percent != 100)
        percent %= 100;
    const std::string text = std::to_string(percent) + "%";
    if (GetDlgItemText(IDC_PERCENT) != text)
        SetDlgItemText(IDC_PERCENT, text);
}
