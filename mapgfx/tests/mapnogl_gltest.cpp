// The lease-map window where the display offers no OpenGL: the entry
// reports it in a box and returns null, and the host goes on and can call
// again.  The window runs in a child process started afresh, so that its
// application is made on the X display with Qt's OpenGL integration turned off.
#include "mapdemo_support.h"
#include "MapWindow_p.h"

#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "mapgfx_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>

namespace {

using mapdemo::Backend;
using NoGlMapgfxExport = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);

// Sets a variable for the life of the object, then puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// The child ends without destructors (no display to tear down), its demo
// database removed first.
[[noreturn]] void Leave(int code)
{
    mapdemo::CleanUp();
    std::_Exit(code);
}

// In the child: two entries in a row, each refused with the box, the
// window gone after each; exit 0 when all held, else the step that failed.
[[noreturn]] void RunWithoutOpenGL()
{
    if (QCoreApplication::instance()) {
        std::fprintf(stderr, "the application was made before the display was set\n");
        Leave(10);
    }
    kvui::TestApplication();
    kvui::MessageCapture boxes;
    const auto run = reinterpret_cast<NoGlMapgfxExport>(dlsym(RTLD_DEFAULT, "mapgfx"));
    if (!run)
        Leave(11);
    const std::string password = mapdemo::PasswordOf("TAMBRIN");
    for (int call = 0; call < 2; ++call) {
        if (run("TAMBRIN", password.c_str(), "DEMO", kMapModeQuick, "20260101", "TAMBRIN") != nullptr)
            Leave(20 + call);
        if (grpWindow() != nullptr || grpMainWindow() != nullptr)
            Leave(30 + call);
    }
    const auto messages = boxes.Messages();
    if (messages.size() != 2)
        Leave(40 + static_cast<int>(messages.size() > 9 ? 9 : messages.size()));
    for (const kvui::MessageRecord& m : messages) {
        std::fprintf(stderr, "box: %s: %s\n", m.caption.c_str(), m.text.c_str());
        if (m.caption != "Create OpenGL Rendering Context" || m.text.find("OpenGL") == std::string::npos)
            Leave(50);
    }
    Leave(0);
}

class MapNoOpenGL : public mapdemo::BackendTest
{
};

TEST_P(MapNoOpenGL, TheEntryReportsItAndReturnsNullTwice)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, not a fork of this one
    const ScopedEnv noGlx("QT_XCB_GL_INTEGRATION", "none");
    
    const ScopedEnv platform("QT_QPA_PLATFORM", "xcb");
    EXPECT_EXIT(RunWithoutOpenGL(), ::testing::ExitedWithCode(0), "box: Create OpenGL Rendering Context: ");
}

INSTANTIATE_TEST_SUITE_P(Demo, MapNoOpenGL, ::testing::Values(Backend::File),
                         [](const auto& info) { return mapdemo::BackendName(info.param); });

} // namespace
