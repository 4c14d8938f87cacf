// The resize engine.
#include "Resize.h"

#include "kvdialog.h"

#include <QGroupBox>
#include <QSettings>
#include <QSizeGrip>

#include <cmath>

namespace {

const char* const kPlacementEntry = "WindowPlacement";

QWidget* FindChild(QWidget* window, unsigned id)
{
    if (!window)
        return nullptr;
    if (auto* dialog = qobject_cast<kvui::KvDialog*>(window))
        if (QWidget* w = dialog->GetDlgItem(int(id)))
            return w;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (kvui::ControlId(w) == int(id))
            return w;
    return nullptr;
}

// The control's rectangle in the client coordinates of `window`.
QRect ClientRect(QWidget* control, QWidget* window)
{
    QWidget* parent = control->parentWidget();
    if (!parent || parent == window)
        return control->geometry();
    return QRect(parent->mapTo(window, control->pos()), control->size());
}

} // namespace

CResize::CResize(QWidget* window, unsigned flags)
    : m_pWindow(window)
    , m_nFlags(flags)
{
}

CResize::~CResize()
{
    // the grip is a child of the window: Qt deletes it with the window
    if (m_pGrip && !m_pWindow)
        delete m_pGrip.data();
}

void CResize::SetMinSize(const QSize& size)
{
    m_szMin = size;
    ApplyLimits();
}

void CResize::SetMaxSize(const QSize& size)
{
    m_szMax = size;
    ApplyLimits();
}

CResize::CItem* CResize::Find(unsigned id) const
{
    for (const auto& item : m_items)
        if (item->id == id)
            return item.get();
    return nullptr;
}

void CResize::SetResize(unsigned id, const REALRECT& factors)
{
    if (CItem* item = Find(id)) {
        item->sizing.left += factors.left;
        item->sizing.top += factors.top;
        item->sizing.right += factors.right;
        item->sizing.bottom += factors.bottom;
        item->base = item->position;
        item->dx = item->dy = 0;
        return;
    }
    auto item = std::make_unique<CItem>();
    item->id = id;
    item->sizing = factors;
    QWidget* control = FindChild(m_pWindow, id);
    item->window = control;
    if (control) {
        item->position = item->base = CRealRect(ClientRect(control, m_pWindow));
        // Qt clips siblings by stacking order: a group box goes behind the
        // controls it frames, which is what the transparent style gave.
        if (!HasFlag(RESIZE_NO_TRANSPARENT_GROUPS) && qobject_cast<QGroupBox*>(control))
            control->lower();
    }
    m_items.push_back(std::move(item));
}

void CResize::SetResize(unsigned id, float left, float top, float right, float bottom)
{
    SetResize(id, REALRECT{left, top, right, bottom});
}

void CResize::SetResize(const SIZING entries[4])
{
    for (int i = 0; i < 4; ++i)
        SetResize(entries[i].id, entries[i].rect);
}

void CResize::SetResize(QWidget* window, const CRealRect& factors, const QRect& rect)
{
    auto item = std::make_unique<CItem>();
    item->window = window;
    item->sizing = factors;
    item->position = item->base = CRealRect(rect);
    m_items.push_back(std::move(item));
}

void CResize::Init()
{
    if (!m_pWindow)
        return;
    m_rcWindow = QRect(QPoint(0, 0), m_szLayout.isValid() ? m_szLayout : m_pWindow->size());
    if (!HasFlag(RESIZE_NO_MIN_SIZE))
        m_szMin = m_rcWindow.size();
    // RESIZE_NO_CLIP_CHILDREN: Qt always clips a window's children.
    if (!HasFlag(RESIZE_NO_GRIP)) {
        auto* grip = new QSizeGrip(m_pWindow);
        grip->setProperty("kvuiId", GRIP_ID);
        const QRect place(m_rcWindow.width() - 16, m_rcWindow.height() - 16, 16, 16);
        grip->setGeometry(place);
        grip->raise();
        grip->show();
        m_pGrip = grip;
        SetResize(grip, CRealRect(1, 1, 1, 1), place);
        m_items.back()->id = GRIP_ID;
    }
    ApplyLimits();
}

void CResize::Size()
{
    if (m_items.empty() || !m_pWindow || m_rcWindow.isNull())
        return;
    const QSize now = m_pWindow->size();
    const int dx = now.width() - m_rcWindow.width();
    const int dy = now.height() - m_rcWindow.height();
    // all new places are worked out before any control moves, so that a
    // failure leaves every control where it was
    for (auto& item : m_items)
        if (!Defer(*item, dx, dy))
            break;
    m_rcWindow.setSize(now);
}

bool CResize::Defer(CItem& item, int dx, int dy)
{
    item.dx += dx;
    item.dy += dy;
    auto along = [](int delta, float factor, float start) {
        return float(double(delta) * double(factor) + double(start));
    };
    const CRealRect moved(along(item.dx, item.sizing.left, item.base.left),
                          along(item.dy, item.sizing.top, item.base.top),
                          along(item.dx, item.sizing.right, item.base.right),
                          along(item.dy, item.sizing.bottom, item.base.bottom));
    if (moved == item.position)
        return true;
    item.position = moved;
    if (!item.window)
        return true;
    const int left = int(std::trunc(moved.left));
    const int top = int(std::trunc(moved.top));
    QPoint origin(left, top);
    QWidget* parent = item.window->parentWidget();
    if (parent && parent != m_pWindow)
        origin = parent->mapFrom(m_pWindow, origin);
    item.window->setGeometry(origin.x(), origin.y(), int(std::trunc(moved.right - moved.left)),
                             int(std::trunc(moved.bottom - moved.top)));
    ++m_nMoves;
    return true;
}

void CResize::GetMinMaxInfo(MinMaxInfo* info) const
{
    if (!info)
        return;
    if (!m_rcWindow.isNull()) {
        if (HasFlag(RESIZE_KEEP_WIDTH)) {
            info->maxSize.setWidth(m_rcWindow.width());
            info->maxTrackSize.setWidth(m_rcWindow.width());
        }
        if (HasFlag(RESIZE_KEEP_HEIGHT)) {
            info->maxSize.setHeight(m_rcWindow.height());
            info->maxTrackSize.setHeight(m_rcWindow.height());
        }
    }
    if (m_szMin.width() > 0)
        info->minTrackSize.setWidth(m_szMin.width());
    if (m_szMin.height() > 0)
        info->minTrackSize.setHeight(m_szMin.height());
    if (m_szMax.width() > 0)
        info->maxTrackSize.setWidth(m_szMax.width());
    if (m_szMax.height() > 0)
        info->maxTrackSize.setHeight(m_szMax.height());
}

void CResize::ApplyLimits()
{
    if (!m_pWindow || !m_pWindow->isWindow())
        return;
    MinMaxInfo info{QSize(0, 0), QSize(0, 0), QSize(0, 0)};
    GetMinMaxInfo(&info);
    m_pWindow->setMinimumSize(info.minTrackSize.width(), info.minTrackSize.height());
    m_pWindow->setMaximumSize(info.maxTrackSize.width() > 0 ? info.maxTrackSize.width() : QWIDGETSIZE_MAX,
                              info.maxTrackSize.height() > 0 ? info.maxTrackSize.height() : QWIDGETSIZE_MAX);
}

void CResize::LoadPlacement(const char* section)
{
    if (!m_pWindow || !section)
        return;
    QSettings profile;
    const QVariant entry = profile.value(QString::fromUtf8(section) + '/' + kPlacementEntry);
    // restoreGeometry checks the entry's layout as the 44-byte length check
    // did and refuses anything else
    if (entry.typeId() == QMetaType::QByteArray)
        m_pWindow->restoreGeometry(entry.toByteArray());
}

void CResize::SavePlacement(const char* section) const
{
    if (!m_pWindow || !section)
        return;
    QSettings profile;
    profile.setValue(QString::fromUtf8(section) + '/' + kPlacementEntry, m_pWindow->saveGeometry());
}
