// What the map editor needs of the desktop besides its window: the popup
// menu of a multiple selection, the attention beep, cursor files (Windows
// ".cur" images with their hot spots) and the application profile.  The
// popup menu has a seam so that tests choose an entry instead of a user.
#pragma once

#include <QPoint>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QCursor;
class QWidget;

namespace kvdispedit {

// One menu entry: its text and its command number.
typedef std::vector<std::pair<std::string, int>> MenuEntries;

// Whether a popup menu can be made: only in a widget application (or with a
// test's chooser); otherwise shows "Create menu failed!" and answers false.
bool CreatePopupMenu();
// Shows a popup menu at `point` (window pixels of `parent`) and waits for
// the choice: the chosen entry's command, 0 when none was chosen.
int TrackPopupMenu(QWidget* parent, QPoint point, const MenuEntries& entries);
// Replaces the menu by `chooser` (tests); an empty function restores it.
void SetPopupMenuHook(std::function<int(const MenuEntries&)> chooser);

// The attention sound.
void Beep();

// A cursor from a ".cur" file: its first image and hot spot.  Null when
// the file cannot be read or is no cursor file, or without a GUI
// application.  Files larger than MAX_CURSOR_FILE are refused.
constexpr long MAX_CURSOR_FILE = 1L << 20;
std::unique_ptr<QCursor> LoadCursorFile(const std::string& path);

// The hot spot of a ".cur" file's first image; false for anything else.
bool ReadCursorHotSpot(const std::string& bytes, int& x, int& y);

// The application profile (per-user settings of the map program) in the
// registry stand-in: value `entry` of key `<profile key>\<section>`, the
// profile key being "Software\Korvane\TAMBRIN PC" unless set.
void SetProfileKey(const std::string& key);
std::string GetProfileKey();
std::string GetProfileString(const std::string& section, const std::string& entry, const std::string& fallback);
bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

} // namespace kvdispedit
