// The text-file dialogs of the library: Qt's own file dialog (which leaves
// the process's current folder alone) started in the import folder.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace kvgui {

// Runs a file dialog over `owner` in `folder` with `filter`; false when it
// is cancelled.  `initial` preselects a file name.
bool ChooseFile(QWidget* owner, const char* title, const std::string& folder, bool save, const std::string& initial,
                const char* filter, QString& chosen);

// The folder of a chosen file, with a separator at its end.
std::string FolderOf(const QString& file);

// The folder last used for importing or exporting text files; the user's
// work folder's "Report" folder until one was used.
std::string ImportFolder();

} // namespace kvgui
