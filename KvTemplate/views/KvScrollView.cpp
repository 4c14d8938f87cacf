// The scroll view: scroll units, the two bars' records and the translation
// of bar actions into map displacements.
#include "KvScrollView.h"

#include "KvLog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

CKvScrollView::CKvScrollView(QWidget* parent)
    : CView(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_pHorz = new QScrollBar(Qt::Horizontal, this);
    m_pVert = new QScrollBar(Qt::Vertical, this);
    grid->addWidget(m_pVert, 0, 1);
    grid->addWidget(m_pHorz, 1, 0);
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    for (int bar : {SB_HORZ, SB_VERT}) {
        QScrollBar* scrollBar = Bar(bar);
        scrollBar->setEnabled(false);
        connect(scrollBar, &QScrollBar::actionTriggered, this, [this, bar](int action) { OnBarAction(bar, action); });
        connect(scrollBar, &QScrollBar::sliderReleased, this, [this, bar]() {
            const unsigned pos = static_cast<unsigned>(Bar(bar)->sliderPosition());
            bar == SB_HORZ ? OnHScroll(SB_THUMBPOSITION, pos) : OnVScroll(SB_THUMBPOSITION, pos);
        });
    }
}

CKvScrollView::~CKvScrollView() = default;

void CKvScrollView::SetClientWidget(QWidget* client)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    if (m_pClient) {
        grid->removeWidget(m_pClient);
        delete m_pClient;
    }
    m_pClient = client;
    if (client) {
        client->setParent(this);
        grid->addWidget(client, 0, 0);
    }
}

CRect CKvScrollView::GetClientRect() const
{
    const QWidget* area = m_pClient ? m_pClient : this;
    return CRect(0, 0, area->width(), area->height());
}

bool CKvScrollView::V_DoScroll(double, double, double)
{
    return true;
}

void CKvScrollView::OnInitialUpdate()
{
    m_pHorz->show();
    m_pVert->show();
    m_pHorz->setEnabled(false);
    m_pVert->setEnabled(false);
    m_bInitialized = true;
    CView::OnInitialUpdate();
}

void CKvScrollView::ComputeDisplayRatio(QSize min, QSize max)
{
    m_dRatio = SCROLL_UNITS / static_cast<double>(max.width() - min.width());
}

int CKvScrollView::GetWinPos(int value, int axis) const
{
    const int origin = axis == SB_HORZ ? m_nOriginX : m_nOriginY;
    return static_cast<int>(std::trunc(value * m_dRatio)) - origin;
}

void CKvScrollView::SetScrollBarRange(QSize min, QSize max)
{
    // The range comes from the fitted full map; a map no whole unit wide
    // has no scroll units and leaves the bars as they are.
    if (max.width() - min.width() == 0)
        return;
    ComputeDisplayRatio(min, max);
    m_nOriginX = static_cast<int>(std::trunc(min.width() * m_dRatio));
    m_nOriginY = static_cast<int>(std::trunc(min.height() * m_dRatio));
    m_nTotalMinX = GetWinPos(min.width(), SB_HORZ);
    m_nTotalMinY = GetWinPos(min.height(), SB_VERT);
    m_nTotalMaxX = GetWinPos(max.width(), SB_HORZ);
    m_nTotalMaxY = GetWinPos(max.height(), SB_VERT);
    m_bRangeSet = true;
}

void CKvScrollView::SetViewRange(RECT view)
{
    if (!m_bRangeSet)
        return;
    m_nViewLeft = GetWinPos(view.left, SB_HORZ);
    m_nViewBottom = GetWinPos(view.bottom, SB_VERT);
    m_nViewRight = GetWinPos(view.right, SB_HORZ);
    m_nViewTop = GetWinPos(view.top, SB_VERT);
    if (m_nViewRight - m_nViewLeft <= 0) {
        CKvLog::Output("Viewport Width <= 0", KVLOG_DEBUG);
        return;
    }
    if (m_nViewTop - m_nViewBottom <= 0) {
        CKvLog::Output("Viewport Height <= 0", KVLOG_DEBUG);
        return;
    }
    m_siHorz.nMin = m_nTotalMinX;
    m_siHorz.nMax = m_nTotalMaxX;
    m_siHorz.nPage = static_cast<unsigned>(m_nViewRight - m_nViewLeft);
    m_siHorz.nPos = m_nViewLeft;
    m_nHorzPos = m_nViewLeft;
    m_siVert.nMin = m_nTotalMinY;
    m_siVert.nMax = m_nTotalMaxY;
    m_siVert.nPage = static_cast<unsigned>(m_nViewTop - m_nViewBottom);
    m_siVert.nPos = m_nTotalMaxY - m_nViewTop;
    m_nVertPos = m_siVert.nPos;
}

void CKvScrollView::UpdateScrollBars(RECT view)
{
    SetViewRange(view);
    if (!m_bRangeSet || m_nViewRight - m_nViewLeft <= 0 || m_nViewTop - m_nViewBottom <= 0)
        return;
    const bool horz = m_nViewRight - m_nViewLeft < m_nTotalMaxX - m_nTotalMinX && m_nViewLeft >= m_nTotalMinX &&
                      m_nViewRight <= m_nTotalMaxX;
    const bool vert = m_nViewTop - m_nViewBottom < m_nTotalMaxY - m_nTotalMinY && m_nViewBottom >= m_nTotalMinY &&
                      m_nViewTop <= m_nTotalMaxY;
    EnableScrollBarCtrl(SB_HORZ, horz);
    EnableScrollBarCtrl(SB_VERT, vert);
    if (horz)
        ConfigScrollBar(SB_HORZ);
    if (vert)
        ConfigScrollBar(SB_VERT);
}

void CKvScrollView::EnableScrollBarCtrl(int bar, bool enable)
{
    Bar(bar)->setEnabled(enable);
    if (!enable)
        return;
    m_pVert->setRange(m_nTotalMinY, m_nTotalMaxY);
    m_pHorz->setRange(m_nTotalMinX, m_nTotalMaxX);
}

void CKvScrollView::ConfigScrollBar(int bar)
{
    const KvScrollInfo& info = GetScrollInfo(bar);
    QScrollBar* scrollBar = Bar(bar);
    // Qt's range is that of the thumb's leading edge.
    const int page = static_cast<int>(info.nPage);
    scrollBar->setRange(info.nMin, std::max(info.nMin, info.nMax - page));
    scrollBar->setPageStep(std::max(1, page));
    scrollBar->setSingleStep(std::max(1, page / 10));
    scrollBar->setValue(bar == SB_HORZ ? m_nHorzPos : m_nVertPos);
}

void CKvScrollView::wheelEvent(QWheelEvent* event)
{
    // Up and down on the vertical bar, sideways on the horizontal one; the
    // bar turns the notches into line steps (OnBarAction).
    const QPoint angle = event->angleDelta();
    QScrollBar* bar = Bar(std::abs(angle.x()) > std::abs(angle.y()) ? SB_HORZ : SB_VERT);
    event->ignore();
    if (bar->isEnabled())
        QCoreApplication::sendEvent(bar, event);
}

bool CKvScrollView::IsScrollBarEnabled(int bar) const
{
    return Bar(bar)->isEnabled();
}

void CKvScrollView::OnBarAction(int bar, int action)
{
    unsigned code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
    case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
    case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
    case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
    case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
    default: break;
    }
    const unsigned pos = static_cast<unsigned>(Bar(bar)->sliderPosition());
    bar == SB_HORZ ? OnHScroll(code, pos) : OnVScroll(code, pos);
}

void CKvScrollView::OnHScroll(unsigned code, unsigned pos)
{
    const int page = static_cast<int>(m_siHorz.nPage);
    int d = 0;
    switch (code) {
    case SB_LINEUP: d = -(page / 10); break;
    case SB_LINEDOWN: d = page / 10; break;
    case SB_PAGEUP: d = -page; break;
    case SB_PAGEDOWN: d = page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: d = static_cast<int>(pos) - m_nViewLeft; break;
    case SB_TOP: d = m_nTotalMinX - m_nViewLeft; break;
    case SB_BOTTOM: d = m_nTotalMaxX - m_nViewRight; break;
    default: break;
    }
    Scroll(SB_HORZ, d);
}

void CKvScrollView::OnVScroll(unsigned code, unsigned pos)
{
    // The bar grows downwards while map Y grows upwards.
    const int page = static_cast<int>(m_siVert.nPage);
    int d = 0;
    switch (code) {
    case SB_LINEUP: d = page / 10; break;
    case SB_LINEDOWN: d = -(page / 10); break;
    case SB_PAGEUP: d = page; break;
    case SB_PAGEDOWN: d = -page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: d = m_nTotalMaxY - m_nViewTop - static_cast<int>(pos); break;
    case SB_TOP: d = m_nTotalMaxY - m_nViewTop; break;
    case SB_BOTTOM: d = m_nTotalMinY - m_nViewBottom; break;
    default: break;
    }
    Scroll(SB_VERT, d);
}

void CKvScrollView::Scroll(int bar, double d)
{
    const double map = d / m_dRatio;
    const bool moved = bar == SB_HORZ ? V_DoScroll(map, 0.0, 0.0) : V_DoScroll(0.0, map, 0.0);
    if (moved && GetDocument())
        GetDocument()->UpdateAllViews(nullptr, 0);
}
