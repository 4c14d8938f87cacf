// Plain-text clipboard of the desktop (QClipboard).  The calls need a
// QGuiApplication; without one they fail.
#pragma once

#include <string>

namespace kvui {

// The steps of putting text on the clipboard, as the Windows clipboard has
// them: open it, empty it, set the data, close it.
enum class ClipboardStep { Done, Open, Empty, Set, Close };

// Puts UTF-8 text on the clipboard; the step that failed, or Done.  Open
// fails when there is no clipboard, Empty and Set when the clipboard does
// not hold what they left there.  Qt hands the data over as it is set, so
// closing fails only under a ClipboardFault.
ClipboardStep PutClipboardText(const std::string& text);
// The same as true for Done.
bool SetClipboardText(const std::string& text);
// The clipboard's text; false when there is no clipboard.
bool GetClipboardText(std::string& text);

// For tests: while one exists, the step it names fails (the steps before it
// are done, the ones after it are not).
class ClipboardFault
{
public:
    explicit ClipboardFault(ClipboardStep step);
    ~ClipboardFault();
    ClipboardFault(const ClipboardFault&) = delete;
    ClipboardFault& operator=(const ClipboardFault&) = delete;
};

} // namespace kvui
