// A module for the host's tests: the type "ZVTest" (Run answers 1725 and
// counts its calls in the frame's property "runs") and the type "ZVTest2D"
// (answers 1724); each frame's "Run" button sends its type's message to the
// main window, as the modules' bars do.  The 2-D frame has a menu bar of
// its own (File, View, Help).
#include "KvWindowMessage.h"
#include "KvZVFrame.h"
#include "ZVModule.h"

#include <QMenuBar>
#include <QPushButton>

#include <cstring>

namespace {

class TestFrame : public CZVModuleFrame
{
public:
    explicit TestFrame(int message) : m_nMessage(message)
    {
        // the 2-D frame has menus of its own, as the map modules' frames
        if (message == ZV_MSG_MAP_RUN) {
            menuBar()->addMenu("&File")->addAction("Close Test");
            menuBar()->addMenu("&View")->addAction("Zoom Test");
            menuBar()->addMenu("&Help")->addAction("About Test");
        }
        auto* button = new QPushButton("Run", this);
        button->setObjectName("run");
        setCentralWidget(button);
        connect(button, &QPushButton::clicked, this, [this] { KvSendMessage(KvMainWindowOf(this), m_nMessage, 0, 0); });
        setProperty("runs", 0);
    }

private:
    int m_nMessage;
};

QMainWindow* MakeFrame3D(IZVHost*, QWidget*)
{
    return new TestFrame(ZV_MSG_MAP3D_RUN);
}

QMainWindow* MakeFrame2D(IZVHost*, QWidget*)
{
    return new TestFrame(ZV_MSG_MAP_RUN);
}

std::intptr_t Call(QMainWindow* frame, const char* member, std::uintptr_t wParam, std::intptr_t, bool* handled)
{
    *handled = std::strcmp(member, "Run") == 0 || std::strcmp(member, "Echo") == 0;
    if (std::strcmp(member, "Run") == 0)
        frame->setProperty("runs", frame->property("runs").toInt() + 1);
    return std::strcmp(member, "Echo") == 0 ? static_cast<std::intptr_t>(wParam) : 0;
}

const ZVDocTypeInfo kTypes[] = {
    {"ZVTest", "Test 3D", MakeFrame3D, ZV_MSG_MAP3D_RUN, "Run", Call},
    {"ZVTest2D", "Test 2D", MakeFrame2D, ZV_MSG_MAP_RUN, "Run", Call},
};
const ZVModuleInfo kModule = {ZV_MODULE_VERSION, "ZVTest", kTypes, 2};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kModule;
}
