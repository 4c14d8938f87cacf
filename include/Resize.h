// CResize: keeps the child controls of a resizable window in place.  Each
// registered control has four anchoring factors, one per edge: at every size
// change of the window an edge moves by the change of the window's width
// (left, right) or height (top, bottom) times its factor.  So (0, 0, 1, 1)
// stretches a control with the window, (1, 1, 1, 1) moves it with the
// bottom-right corner and (0.5, 0, 0.5, 0) keeps it centred.  Positions are
// held as floats and only the changes are applied, so fractional factors do
// not drift.  The engine also limits the window's size, shows a size grip in
// its bottom-right corner and saves and restores the window's geometry.
//
// Controls are found by the id their dialog gave them (kvui::ControlId).
// The window classes of ResizeWnd.h each hold one engine and call Init,
// Size and the limits from their own events.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>
#include <vector>

#include <QSizeGrip>

struct REALRECT
{
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

class CRealRect : public REALRECT
{
public:
    CRealRect() = default;
    CRealRect(float l, float t, float r, float b) : REALRECT{l, t, r, b} {}
    CRealRect(const REALRECT& r) : REALRECT(r) {}
    explicit CRealRect(const QRect& r)
        : REALRECT{float(r.left()), float(r.top()), float(r.left() + r.width()), float(r.top() + r.height())}
    {
    }
    bool operator==(const CRealRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct SIZING
{
    unsigned id = 0;
    REALRECT rect;
};

// The tracking limits the engine works out (Windows' MINMAXINFO, in pixels;
// 0 leaves a limit open).
struct MinMaxInfo
{
    QSize maxSize;      // maximized size
    QSize minTrackSize;
    QSize maxTrackSize;
};

class CResize
{
public:
    enum EFlags : unsigned {
        RESIZE_NO_GRIP = 0x01,
        RESIZE_KEEP_WIDTH = 0x02,
        RESIZE_KEEP_HEIGHT = 0x04,
        RESIZE_NO_MIN_SIZE = 0x08,
        RESIZE_NO_CLIP_CHILDREN = 0x10,
        RESIZE_NO_TRANSPARENT_GROUPS = 0x20
    };
    // Control id of the size grip.
    static constexpr int GRIP_ID = 32767;

    class CItem
    {
    public:
        QPointer<QWidget> window; // null: the control has no window (yet)
        CRealRect sizing;         // anchoring factors
        CRealRect position;       // client coordinates of the resizable window
        unsigned id = 0;          // control id; 0 for a window registered directly
        // The place is worked out from where the control stood when its
        // factors last changed and the size change since then, so that
        // rounding never adds up.
        CRealRect base;
        int dx = 0;
        int dy = 0;
    };

    CResize(QWidget* window, unsigned flags);
    ~CResize();
    CResize(const CResize&) = delete;
    CResize& operator=(const CResize&) = delete;

    void SetMinSize(const QSize& size);
    void SetMaxSize(const QSize& size);

    // Registers a child control by its id, or adds the factors to those of
    // the control already registered under it.  An id that names no child
    // gives an item that never moves.
    void SetResize(unsigned id, const REALRECT& factors);
    void SetResize(unsigned id, float left, float top, float right, float bottom);
    void SetResize(const SIZING entries[4]);

    // Window geometry in the application's profile (QSettings): the entry
    // "WindowPlacement" of the section.
    void LoadPlacement(const char* section);
    void SavePlacement(const char* section) const;

    // The size the window's controls were placed for (a dialog's resource
    // size); Init takes it as the starting size instead of the window's
    // size at that time, and the next Size lays the controls out for the
    // size the window then has.
    void SetLayoutSize(const QSize& size) { m_szLayout = size; }
    // Starts the engine once the window and its controls exist.
    void Init();
    // Lays out every item after a size change of the window.
    void Size();
    // The tracking limits of the window.
    void GetMinMaxInfo(MinMaxInfo* info) const;
    // Registers any window at `rect` (client coordinates of the resizable
    // window) without further checks.
    void SetResize(QWidget* window, const CRealRect& factors, const QRect& rect);
    bool HasFlag(EFlags flag) const { return (m_nFlags & flag) != 0; }

    const std::vector<std::unique_ptr<CItem>>& Items() const { return m_items; }
    QSize StoredSize() const { return m_rcWindow.size(); }
    QSizeGrip* Grip() const { return m_pGrip; }
    int MovesMade() const { return m_nMoves; }

private:
    CItem* Find(unsigned id) const;
    // Moves one item by the change; false when it cannot be placed.
    bool Defer(CItem& item, int dx, int dy);
    // A top-level window takes the limits as its minimum and maximum size
    // (child windows get none, as on Windows).
    void ApplyLimits();

    QPointer<QWidget> m_pWindow;
    unsigned m_nFlags;
    std::vector<std::unique_ptr<CItem>> m_items;
    QRect m_rcWindow; // empty until Init
    QSize m_szMin;
    QSize m_szMax;
    QSize m_szLayout; // invalid: the window's size at Init
    QPointer<QSizeGrip> m_pGrip;
    int m_nMoves = 0; // controls moved so far (for tests)
};
