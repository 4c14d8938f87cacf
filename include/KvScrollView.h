// CKvScrollView: the scrolling base of the map view.  The map is drawn into
// a window onto the map in map units; this view keeps a second system,
// scroll units, in which 800 units span the map's full horizontal extent,
// drives both scroll bars in them and turns each scroll-bar action into a
// displacement in map units handed to V_DoScroll.  The derived view feeds
// it the map's extent (SetScrollBarRange) and the visible window
// (UpdateScrollBars), both in whole map units.
//
// The client area is a widget of the derived view's choosing (the OpenGL
// window) placed beside the two bars.
#pragma once

#include "KvDocView.h"
#include "KvRect.h"

#include <QSize>

class QScrollBar;
class QWheelEvent;

// The scroll record of one bar (a Windows SCROLLINFO).
struct KvScrollInfo
{
    unsigned cbSize = 28;
    unsigned fMask = 0x17; // SIF_ALL
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

class CKvScrollView : public CView
{
    Q_OBJECT
public:
    static constexpr double SCROLL_UNITS = 800.0; // across the map's width
    // Scroll-bar action codes.
    enum { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4,
           SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8 };
    enum { SB_HORZ = 0, SB_VERT = 1 };

    explicit CKvScrollView(QWidget* parent = nullptr);
    ~CKvScrollView() override;

    // Moves the map by a displacement in map units; the base does nothing
    // and answers true.
    virtual bool V_DoScroll(double dx, double dy, double dz);

    // Shows both bars, disabled, then the framework's initial update.
    void OnInitialUpdate() override;

    // The total range from the map's corners (whole map units).
    void SetScrollBarRange(QSize min, QSize max);
    // The visible window (left = minimum X, top = maximum Y, right = maximum
    // X, bottom = minimum Y; whole map units) and both bars.
    void UpdateScrollBars(RECT view);

    // A scroll-bar action: code, thumb position for codes 4 and 5.
    void OnHScroll(unsigned code, unsigned pos);
    void OnVScroll(unsigned code, unsigned pos);

    // The client area (the drawing window): its rectangle in pixels from 0, 0.
    CRect GetClientRect() const;
    QWidget* GetClientWidget() const { return m_pClient; }

    // State, for inspection.
    double GetConvertionRatio() const { return m_dRatio; }
    bool IsRangeSet() const { return m_bRangeSet; }
    const KvScrollInfo& GetScrollInfo(int bar) const { return bar == SB_HORZ ? m_siHorz : m_siVert; }
    bool IsScrollBarEnabled(int bar) const;
    int GetTotalMinX() const { return m_nTotalMinX; }
    int GetTotalMaxX() const { return m_nTotalMaxX; }
    int GetTotalMinY() const { return m_nTotalMinY; }
    int GetTotalMaxY() const { return m_nTotalMaxY; }
    RECT GetViewRect() const { return RECT{m_nViewLeft, m_nViewTop, m_nViewRight, m_nViewBottom}; }

protected:
    // Puts the client widget beside the bars (the view takes it over).
    void SetClientWidget(QWidget* client);

    void ComputeDisplayRatio(QSize min, QSize max);
    int GetWinPos(int value, int axis) const;
    void SetViewRange(RECT view);
    void EnableScrollBarCtrl(int bar, bool enable);
    void ConfigScrollBar(int bar);
    // The wheel over the view moves it as the enabled bar's arrows do.
    void wheelEvent(QWheelEvent* event) override;

    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_nTotalMinX = 0;
    int m_nTotalMinY = 0;
    int m_nTotalMaxX = 0;
    int m_nTotalMaxY = 0;
    int m_nViewLeft = 0;
    int m_nViewBottom = 0;
    int m_nViewRight = 0;
    int m_nViewTop = 0;
    int m_nHorzPos = 0;
    int m_nVertPos = 0;
    bool m_bInitialized = false;
    KvScrollInfo m_siHorz;
    KvScrollInfo m_siVert;
    double m_dRatio = 0.08;  // scroll units per map unit
    bool m_bRangeSet = false;

private:
    void OnBarAction(int bar, int action);
    void Scroll(int bar, double d);
    QScrollBar* Bar(int bar) const { return bar == SB_HORZ ? m_pHorz : m_pVert; }

    QScrollBar* m_pHorz = nullptr;
    QScrollBar* m_pVert = nullptr;
    QWidget* m_pClient = nullptr;
    bool m_bApplying = false; // the bars are being set by code
};
