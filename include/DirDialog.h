// CDirDialog: the folder picker ("Choose Folder") of the export wizard, the
// folder settings and the report windows, built on Qt's file dialog showing
// folders only.  The typed or browsed folder is checked when "Open" is
// pressed: a missing folder is created with its parents, a file is refused,
// and for an export the user confirms a folder that already holds files.
// Refusals are shown and leave the dialog open.  Enter in the folder edit
// browses to the typed folder (created when missing) and ends nothing.
// A typed "~" or "~user" at the start stands for the home folder; other
// relative names are taken from the folder shown.  Completion of typed
// names is Qt's own.  GetPath gives the chosen folder
// with a separator at its end; after Cancel it holds the last folder
// browsed to.
#pragma once

#include <QFileDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;

#include <string>

class CDirDialog : public QFileDialog
{
    Q_OBJECT
public:
    // `extraFilter`: "description|pattern|..." entries shown after "Show
    // Folders Only" (else "All Files (*.*)"); null or "" for none.
    CDirDialog(const char* initialFolder, const char* extraFilter, QWidget* parent, bool exportFolder);
    ~CDirDialog() override;

    // IDOK (1) when a folder was chosen, else IDCANCEL (2).
    int DoModal();
    std::string GetPath() const { return m_strPath; }
    bool GetOpenExportDir() const { return m_bExportDir; }
    // The filter entries offered, "Show Folders Only (.)" first.
    QStringList GetFilters() const { return nameFilters(); }

    // Puts `path` into the folder edit and checks it as "Open" does; true
    // when it was accepted (the dialog then ends with IDOK).
    bool ValidatePath(const std::string& path);

    void accept() override;

    // The export question for a folder that holds files (`named` as the
    // user knows it, `path` the folder): true when it holds none or the
    // user answers Yes.
    static bool S_ConfirmExportFolder(const std::string& named, const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter in the folder edit: browses to the typed folder, creating it
    // with its parents when it is missing; the dialog stays open.
    void GoToTyped();
    // The typed text as an absolute clean path (the current folder for none,
    // "~" expanded).
    QString Resolve(const QString& text) const;
    QLineEdit* FolderEdit() const;
    // The Open check of the typed text; true when the folder is accepted.
    bool CheckFolder(const QString& typed);
    QString FolderText() const;

    std::string m_strPath;
    bool m_bExportDir;
    QPushButton* m_pOpen = nullptr; // the dialog's own Open, kept enabled
};
