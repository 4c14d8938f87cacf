// What the exports of the editor libraries share: the QApplication their
// dialogs run on, and texts copied into the caller's buffers.
#pragma once

#include <string>

namespace kvblock {

// Dialogs run on the host's QApplication; a host without one gets one made
// here, named `name`, that lives as long as the process.
void EnsureApplication(const char* name);

// `text` into a caller's buffer of `room` bytes (cut, zero kept); nothing
// for a null buffer.
void CopyOut(char* buffer, const std::string& text, std::size_t room);

inline std::string Text(const char* p)
{
    return p ? p : "";
}

} // namespace kvblock
