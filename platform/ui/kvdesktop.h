// Opening files and addresses in the desktop's own programs.
#pragma once

#include <QUrl>

namespace kvui {

// Whether the desktop names a program for the address: a local file by its
// type, another address by its scheme (a web address also by a browser on
// the PATH, as xdg-open falls back to one).  True when the desktop cannot
// be asked (no xdg-mime).
bool DesktopHandles(const QUrl& url);

// QDesktopServices::openUrl for an address the desktop handles.  xdg-open
// counts as a success once it has started, also when it then finds no
// program, so the caller would say nothing; it is asked first.
bool OpenOnDesktop(const QUrl& url);

} // namespace kvui
