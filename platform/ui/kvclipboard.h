// Plain-text clipboard of the desktop (QClipboard).  Both calls need a
// QGuiApplication; without one they fail.
#pragma once

#include <string>

namespace kvui {

// Puts UTF-8 text on the clipboard; false when there is no clipboard.
bool SetClipboardText(const std::string& text);
// The clipboard's text; false when there is no clipboard.
bool GetClipboardText(std::string& text);

} // namespace kvui
