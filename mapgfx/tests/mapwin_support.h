// Driving the lease-map window from inside its own message loop in the
// tests: waiting for its map area, mouse events, and the pixels where a
// pick finds a template label.
#pragma once

#include "MapWindow_p.h"
#include "mapgfx_multipost.h"

#include "KvDispGLWidget.h"
#include "mapgfx_draw.h"
#include "kvtestwait.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <string>

inline void WinSpin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs `script` once the window's map area has its OpenGL context.
inline void WinWhenShown(std::function<void()> script)
{
    QTimer::singleShot(0, [script] {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < kvui::kTestPatienceMs &&
               !(grpGLWidget() && grpGLWidget()->context() && grpGLWidget()->isVisible()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // and once its size has settled: a late resize changes the scale
        // the scripts' pixels are worked out with
        QSize size = grpGLWidget() ? grpGLWidget()->size() : QSize();
        QElapsedTimer still;
        still.start();
        while (t.elapsed() < kvui::kTestPatienceMs && still.elapsed() < 300) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const QSize now = grpGLWidget() ? grpGLWidget()->size() : QSize();
            if (now != size) {
                size = now;
                still.restart();
            }
        }
        script();
        // A script stopped by a failed assertion still ends the run.
        if (CMapWindow* w = grpWindow())
            w->close();
    });
}

// Runs `script` from the report map's loop once its first post is made and
// no post is running (checked again every 20 ms, never inside a post).
inline void WinWhenPosted(std::function<void()> script)
{
    QTimer::singleShot(20, [script] {
        if (!(grpGLWidget() && grpGLWidget()->isVisible()) || mapgfx::grpPostRunning() || mapgfx::grpPostCount() == 0) {
            WinWhenPosted(script);
            return;
        }
        script();
    });
}

inline void WinMouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    CKvGLWidget* gl = grpGLWidget();
    ASSERT_NE(gl, nullptr);
    const Qt::MouseButtons buttons = type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(at), gl->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(gl, &e);
}

inline void WinClick(QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    WinMouse(QEvent::MouseButtonPress, button, at);
}

// The pixel of a world point on the map area.
inline QPoint WinPixel(double x, double y)
{
    const MapExtent e = grpCurrentExtent();
    const CKvGLWidget* gl = grpGLWidget();
    return QPoint(static_cast<int>((x - e.xmin) / (e.xmax - e.xmin) * gl->width()),
                  gl->height() - static_cast<int>((y - e.ymin) / (e.ymax - e.ymin) * gl->height()));
}

// A pixel where a pick finds `id`: searched around the text of that id in
// `list` (its glyphs start at the anchor moved by the alignment).
inline QPoint WinFindPick(int list, int id)
{
    for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next) {
        if (p->pickId != id || p->type != kPrimText)
            continue;
        const GrpTextGeom* t = grpTextOf(p);
        const QPoint anchor = WinPixel(t->x, t->y);
        for (int r = 0; r <= 40; r += 2)
            for (int dx = -r; dx <= r; dx += 2)
                for (int dy : {-r, r})
                    for (const QPoint& c : {anchor + QPoint(dx, dy), anchor + QPoint(dy, dx)})
                        if (grpPickAt(c.x(), c.y()) == id)
                            return c;
    }
    return QPoint(-1, -1);
}

// The pick id of a label in the overview (the area names).
inline int WinLabelId(const char* label)
{
    for (int id = 1; id < 400; ++id)
        if (std::string(grpGetPickLabel(id)) == label)
            return id;
    return 0;
}
