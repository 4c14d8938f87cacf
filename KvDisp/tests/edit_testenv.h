// Helpers of the map editor's tests: a map view of 200 x 200 pixels (one
// map unit a pixel, map y = 200 - window y) with its display map, map
// bounds and an extended editor, fed with synthetic Qt mouse and key events
// that an event filter turns into the editor's calls as the map view does;
// scripted answers for the modal dialogs the editor opens; and readers of
// what the map holds.
#pragma once

#include "KvDispCircle.h"
#include "KvDispCult.h"
#include "KvDispCustomExt.h"
#include "KvDispGroup.h"
#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispPost.h"
#include "KvDispText.h"
#include "KvDispUSet.h"
#include "KvMapBounds.h"
#include "gl_testenv.h"
#include "kvdialog.h"
#include "kvkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace edittest {

using gltest::P;

constexpr int kSize = 200;
constexpr E_Layer kAll = static_cast<E_Layer>(99);
constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

inline KVCulture Cult(int culture)
{
    return static_cast<KVCulture>(culture);
}

// The map point of a window pixel.
inline CKvDispPoint MapOf(int x, int y)
{
    return P(x, kSize - y);
}

// Whether something is drawn within two pixels of the window pixel (x, y).
inline bool DrawnNear(const QImage& image, int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() &&
                QColor(image.pixel(px, py)) != QColor(0, 0, 0))
                return true;
        }
    return false;
}

// Whether something is drawn inside a rectangle of window pixels.
inline bool DrawnIn(const QImage& image, QRect rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.rect().contains(x, y) && QColor(image.pixel(x, y)) != QColor(0, 0, 0))
                return true;
    return false;
}

// The cursor files of the shipped home folder, copied into the test's
// installation once.
inline void InstallCursors()
{
    static bool done = false;
    if (done)
        return;
    for (const char* name : {"cursorEdit.cur", "cursormove.cur", "cursorrotate.cur", "cursorcross.cur",
                             "cursorText.cur", "3DGARRO.CUR", "pan.cur"})
        gltest::GLEnvironment::Install().CopyFromSourceHome(std::string("App/") + name);
    done = true;
}

// Runs `act` on the next modal dialog that opens (with resource id
// `resource` when one is given); the script stops with its object.
class DialogScript
{
public:
    explicit DialogScript(std::function<void(kvui::KvDialog&)> act, int resource = 0)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, act, resource] {
            auto* dlg = qobject_cast<kvui::KvDialog*>(QApplication::activeModalWidget());
            if (!dlg || !dlg->isVisible() || (resource && dlg->ResourceId() != resource))
                return;
            m_timer.stop();
            ++m_runs;
            m_resource = dlg->ResourceId();
            act(*dlg);
        });
        m_timer.start();
    }
    int Runs() const { return m_runs; }
    int Resource() const { return m_resource; }

    static void Press(kvui::KvDialog& dlg, int id) { dlg.Item<QPushButton>(id)->click(); }

private:
    QTimer m_timer;
    int m_runs = 0;
    int m_resource = 0;
};

// A map view: the window, its display map (with or without an OpenGL
// context on an off-screen bitmap) and the editor that edits it.
class EditView : public QObject
{
public:
    explicit EditView(bool openGL = true, int scale = 2000)
    {
        kvui::TestApplication();
        InstallCursors();
        bounds.SetScale(scale);
        bounds.SetFeet(true);
        bounds.SetPrimeProj(4002);
        map.SetDispFilePath("EditTest");
        map.SetMapBoundPtr(&bounds);
        map.SetViewPort(P(0, 0), P(kSize, kSize));
        map.SetUseWaitCursor(false);
        map.SetPickMode(PICK_EDIT);
        if (openGL) {
            canvas = std::make_unique<gltest::GLCanvas<>>(kSize, kSize);
            EXPECT_TRUE(canvas->Ok());
            map.SetContext(&canvas->Gl());
        }
        window.resize(kSize, kSize);
        window.setMouseTracking(true); // moves without a button reach the view too
        editor = std::make_unique<CKvDispCustomExt>();
        editor->SetParent(&window);
        editor->SetMapRef(&map);
        window.installEventFilter(this);
    }
    ~EditView() override
    {
        window.removeEventFilter(this);
        editor.reset();
    }

    // Compiles every item into the view and shows it (the view's refresh).
    void Refresh()
    {
        map.Draw(kAll, 99, 99, kAllCultures, false);
        map.Redraw(kAll, 99, 99, kAllCultures);
    }

    // Adds an item and returns its pick id.
    unsigned Add(CKvDisplayItem* item, E_Layer layer, int culture, const std::string& id = "", int post = 0)
    {
        if (!id.empty())
            item->SetID(id);
        map.AddItem(item, layer, post, 0, Cult(culture), false);
        return item->GetPickID();
    }

    // Synthetic events, as the window system would send them.
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(x, y);
        QMouseEvent event(type, at, window.mapToGlobal(at), button, held, modifiers);
        QCoreApplication::sendEvent(&window, &event);
    }
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, x, y, button, button);
    }
    void Release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
    }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(x, y, button);
        Release(x, y, button);
    }
    void Move(int x, int y, Qt::MouseButtons held = Qt::NoButton)
    {
        Mouse(QEvent::MouseMove, x, y, Qt::NoButton, held);
    }
    void Key(int qtKey, bool press = true)
    {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    bool Command(int code) { return editor->V_OnCustomButtonClick(code); }

    // The items of one culture list, read back from the map.
    std::vector<std::unique_ptr<CKvDisplayItem>> Items(E_Layer layer, int culture, int post = 0, int uset = 0)
    {
        std::vector<std::unique_ptr<CKvDisplayItem>> items;
        CKvDispLayer* container = map.GetDispLayer(layer);
        CKvDispPost* p = container ? container->GetPost(post) : nullptr;
        CKvDispUSet* u = p ? p->GetUSet(uset) : nullptr;
        CKvDispCult* c = u ? u->GetCulture(culture) : nullptr;
        if (c)
            for (CKvDisplayItem* item : *c->GetDispList())
                items.emplace_back(item);
        return items;
    }
    std::unique_ptr<CKvDisplayItem> Item(E_Layer layer, int culture, unsigned pickId, int post = 0)
    {
        return std::unique_ptr<CKvDisplayItem>(map.GetItem(layer, post, 0, Cult(culture), pickId));
    }
    std::vector<unsigned> SelectedIds() const
    {
        std::vector<unsigned> ids;
        for (const CKvDisplayItem* item : editor->GetPickedItemList())
            ids.push_back(item->GetPickID());
        return ids;
    }
    QImage Image() { return canvas ? canvas->Image() : QImage(); }

    QWidget window;
    CKvMapBounds bounds;
    CKvDispMap map{nullptr};
    std::unique_ptr<gltest::GLCanvas<>> canvas;
    std::unique_ptr<CKvDispCustomExt> editor;

protected:
    // The map view's message handling: mouse and key messages to the editor.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window)
            return false;
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const int vk = kvui::VirtualKeyFromEvent(static_cast<QKeyEvent*>(event));
            if (event->type() == QEvent::KeyPress)
                editor->V_OnKeyDown(static_cast<unsigned>(vk), 1, 0);
            else
                editor->V_OnKeyUp(static_cast<unsigned>(vk), 1, 0);
            return true;
        }
        const kvui::MouseMessage m = kvui::MouseMessageFromEvent(event);
        const QPoint at(m.x, m.y);
        switch (m.message) {
        case WM_LBUTTONDOWN:
            editor->V_OnItemClick(at);
            return true;
        case WM_LBUTTONUP:
            editor->V_OnLButtonUp(at);
            return true;
        case WM_RBUTTONDOWN:
            editor->V_OnRButtonDown(m.flags, at);
            return true;
        case WM_RBUTTONUP:
            editor->V_OnRButtonUp(m.flags, at);
            return true;
        case WM_MBUTTONDOWN:
            editor->V_OnMButtonDown(m.flags, at);
            return true;
        case WM_MBUTTONUP:
            editor->V_OnMButtonUp(m.flags, at);
            return true;
        case WM_MOUSEMOVE:
            editor->V_OnMouseMove(m.flags, at);
            return true;
        default:
            return false;
        }
    }
};

} // namespace edittest
