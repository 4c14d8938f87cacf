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

} // namespace kvgui
