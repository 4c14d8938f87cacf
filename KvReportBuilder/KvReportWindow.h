// What the builders hand to the screen-report windows along with a request.
#pragma once

#include <string>
#include <vector>

namespace kvrptwin {

// A writable, terminated copy (the windows cut their markers from titles).
std::vector<char> Buffer(const std::string& text);
// The handle of the application's main window; 0 without one.
int MainWindowHandle();

} // namespace kvrptwin
