// File dialogs of the control library's list files: Qt's own dialog (not
// the desktop's), the folder of a chosen file and the shared import folder.
// Qt's file dialogs leave the process's current folder alone.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace kvgui {

// Runs a file dialog over `owner`; false when it is cancelled.  A file to
// save may be a new one; with `confirmOverwrite` false the dialog does not
// ask about an existing one (the caller does).
bool ChooseFile(QWidget* owner, const char* title, const std::string& folder, const char* filter, bool save,
                const std::string& initial, QString& chosen, bool confirmOverwrite = true);
// The folder of a chosen file, with a separator at its end.
std::string FolderOf(const QString& file);
// The shared import folder, set to the work folder's Report folder when
// it is empty.
std::string ImportFolder();
// Makes a dialog's start folder when it is missing; false, with the
// sentence to show in `problem`, when it cannot be made.  An empty folder
// (the dialog's own start) is no failure.
bool MakeStartFolder(const std::string& folder, std::string& problem);

} // namespace kvgui
