// The folder and file dialogs of the settings files a user saves and loads
// (post files, settings files, qualifier-set files).
#pragma once

#include <string>

class QWidget;

namespace kvgui {

// "<base>/SETTINGS/<layer title>", created when missing.  The base is the
// work folder; with chooseBase, when the work and home folders differ, the
// location chooser (CKvImportFromDlg) runs and its system-folder choice
// takes the home folder.  "" (nothing made) when the base is not set.
std::string SettingsFolder(QWidget* parent, const std::string& layerTitle, bool chooseBase);

// A file dialog of the suite (not the desktop's, so tests can drive it) with
// the read-only box hidden; an open dialog takes existing files only.  The
// chosen path, or empty on Cancel.  A save dialog asks before replacing a
// file unless confirmReplace is false.
std::string RunFileDialog(QWidget* owner, const char* title, const std::string& folder, const char* filter,
                          bool save, bool confirmReplace = true);

// The path with the extension added when the text occurs nowhere in it.
std::string WithExtension(std::string path, const std::string& extension);

} // namespace kvgui
