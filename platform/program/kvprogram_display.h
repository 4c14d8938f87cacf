// The display of a window program, around the making of its application
// object:
//
//   if (!kvprogram::DisplayOpening("TambrinNT"))
//       return 1;
//   CKvGuiApplication qt(argc, argv);
//   kvprogram::DisplayOpened();
//
// Without a display named in the environment, DisplayOpening says that the
// program needs one and returns false; a display named that the window
// system cannot open is said so too, and the process ends with exit 1
// where Qt would abort.  What the window system said while it opened the
// display is passed on once it is open.
#pragma once

#include "kvprogram.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace kvprogram {

namespace display_detail {

inline std::string g_program;
inline bool g_opening = false;
inline QtMessageHandler g_previous = nullptr;
// the window system's messages while the display opens: type, category, text
inline std::vector<std::tuple<QtMsgType, std::string, QString>> g_held;

inline void Pass(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_previous)
        g_previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

inline void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (g_opening && type == QtFatalMsg) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        const std::string named = display && *display ? std::string("DISPLAY ") + display
                                                      : std::string("WAYLAND_DISPLAY ") + (wayland ? wayland : "");
        std::fprintf(stderr, "%s: the program needs a display, and the display of %s could not be opened.\n",
                     g_program.c_str(), named.c_str());
        std::fflush(stderr);
        ::_exit(1);
    }
    if (g_opening && context.category && std::string(context.category).rfind("qt.qpa", 0) == 0) {
        g_held.emplace_back(type, context.category, text);
        return;
    }
    Pass(type, context, text);
}

} // namespace display_detail

inline bool DisplayOpening(const std::string& program)
{
    const std::string none = NoDisplayText(program);
    if (!none.empty()) {
        std::fprintf(stderr, "%s\n", none.c_str());
        return false;
    }
    display_detail::g_program = program;
    display_detail::g_opening = true;
    if (!display_detail::g_previous)
        display_detail::g_previous = qInstallMessageHandler(display_detail::OnMessage);
    return true;
}

inline void DisplayOpened()
{
    display_detail::g_opening = false;
    for (const auto& [type, category, text] : display_detail::g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, category.c_str());
        display_detail::Pass(type, context, text);
    }
    display_detail::g_held.clear();
}

} // namespace kvprogram
