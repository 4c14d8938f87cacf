// What the desktop opens files and addresses with: the default program its
// MIME settings name for the type (the look-up xdg-open makes), so that a
// command can say why nothing opens instead of handing over to nothing.
#pragma once

#include <QUrl>

#include <string>

namespace kvui {

// The type the desktop looks the default program up under: the MIME type
// of a local file ("text/html"), "x-scheme-handler/<scheme>" of an address
// ("mailto:...", "https://...").
std::string DesktopType(const std::string& target);
// The desktop entry of the program the desktop opens target with
// ("firefox-esr.desktop"), or a web browser it falls back to for pages and
// addresses; empty when it has none.
std::string DesktopProgram(const std::string& target);
// QDesktopServices::openUrl for a file or address the desktop has a
// program for: xdg-open counts as a success once it has started, also when
// it then finds no program, and the caller would say nothing.
bool OpenOnDesktop(const QUrl& url);

} // namespace kvui
