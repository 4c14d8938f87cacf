// Table names and SQL literals of the control library's statements: tables
// of the current dataset are named owner + "." + dataset + suffix, and are
// used only when that is a plain identifier; values go in as quoted
// literals.
#pragma once

#include <string>

namespace kvgui {

// owner.dataset of the current dataset, or "" (after a system log line)
// when it is no plain identifier.
std::string CurrentPrefix();
// CurrentPrefix() + suffix, or "".
std::string CurrentTable(const std::string& suffix);
// `text` as an SQL string literal, its quotes doubled.
std::string Literal(const std::string& text);
// Logs a caught database failure as a system line; a cancel once for the
// look-ups one Cancel of the Progress window ended.
void LogFailure(const std::string& message);

} // namespace kvgui
