// A saved map's files as one set (KvMapFileSet.h).
#include "KvMapFileSet.h"

#include "KvDispFileIO.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvSettingsManager.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

kvfs::FileSet::Names NamesOf(const CKvDispFileIO::SetFiles& files, bool settings, bool drawing, bool offsets)
{
    kvfs::FileSet::Names names;
    names.journal = files.journal;
    names.earlierJournal = files.earlierJournal;
    names.folders = {files.oldForm};
    (settings ? names.members : names.others).push_back(files.mpi);
    (drawing ? names.members : names.others).push_back(files.map);
    (drawing && offsets ? names.members : names.others).push_back(files.off);
    return names;
}

// The sets of the saves under way (the user-interface thread's), and what
// became of those a stop met.
std::vector<CKvMapFileSet*>& LiveSets()
{
    static std::vector<CKvMapFileSet*> sets;
    return sets;
}

std::vector<std::string>& StoppedSaves()
{
    static std::vector<std::string> said;
    return said;
}

} // namespace

// The window of a wait for the map's folder: shown at the first busy look
// (a window of its own: the whole text is seen, however long the folder's
// path), said in the log once, gone when the wait ends.
struct CKvMapFileSet::Waiting
{
    std::unique_ptr<QProgressDialog> dialog;
    bool said = false;

    bool Wait(const kvfs::FileSet::Wait& wait)
    {
        const std::string holder = wait.holder.empty() ? std::string("another program") : wait.holder;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.0f", wait.seconds);
        const std::string text = "The folder " + wait.folder + " is in use by " + holder +
                                 ", which saves or opens a map there.\nThis window waits for it: " + seconds + " s.";
        if (!said) {
            CKvLog::Output("Waiting for " + holder + ", which uses the folder " + wait.folder + ".", KVLOG_SYSTEM,
                           false);
            said = true;
        }
        // a program that stops waits no more
        if (kvui::StopRequested())
            return false;
        // without a window (a program without a desktop) the wait goes on
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return true;
        if (!dialog) {
            // made with its text, so that it is placed at its whole width
            dialog = std::make_unique<QProgressDialog>(QString::fromStdString(text), "Cancel", 0, 0,
                                                       QApplication::activeWindow());
            dialog->setWindowTitle("Waiting for the map's folder");
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setMinimumDuration(0);
            dialog->setAutoReset(false);
            dialog->show();
        }
        dialog->setLabelText(QString::fromStdString(text));
        QCoreApplication::processEvents();
        if (!dialog->wasCanceled())
            return true;
        CKvLog::Output("The wait for " + holder + " was cancelled.", KVLOG_SYSTEM, false);
        End();
        return false;
    }
    void End()
    {
        dialog.reset();
        said = false;
    }
};

CKvMapFileSet::CKvMapFileSet(const std::string& mapPath, CKvDispMap* map, CKvSettingsManager* settings,
                             bool withOffsets)
    : m_pWaiting(std::make_shared<Waiting>())
    , m_pMap(map)
    , m_pSettings(settings)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapPath);
    m_strMapFile = files.map;
    LiveSets().push_back(this);
    m_pSet = std::make_unique<kvfs::FileSet>(NamesOf(files, settings != nullptr, map != nullptr, withOffsets));
    m_pSet->SetWaitHandler([waiting = m_pWaiting](const kvfs::FileSet::Wait& wait) { return waiting->Wait(wait); });
    if (m_pMap) {
        m_pMap->SetFileSet(m_pSet.get());
        // label offsets the map was opened with that could not be read
        if (withOffsets && !m_pMap->GetOffsetFileError().empty())
            m_pSet->KeepDamaged(kvfs::NativePath(m_pMap->GetOffsetFileName()), m_pMap->GetOffsetFileStamp());
    }
    if (m_pSettings)
        m_pSettings->SetFileSet(m_pSet.get());
}

CKvMapFileSet::~CKvMapFileSet()
{
    std::erase(LiveSets(), this);
    if (kvui::StopRequested())
        Stopped(m_bCommitted);
    if (m_pMap)
        m_pMap->SetFileSet(nullptr);
    if (m_pSettings)
        m_pSettings->SetFileSet(nullptr);
}

bool CKvMapFileSet::Open()
{
    const bool opened = m_pSet->Open();
    m_pWaiting->End();
    return opened;
}

bool CKvMapFileSet::Commit()
{
    const bool committed = m_pSet->Commit();
    m_bCommitted = committed;
    m_pWaiting->End();
    std::vector<std::string> said;
    for (const auto& [file, kept] : m_pSet->KeptDamaged())
        said.push_back(kvfs::DamagedKeptText(file, kept));
    if (committed && !m_pSet->JournalLeft().empty())
        said.push_back("The map " + m_strMapFile + " is saved, but " + m_pSet->JournalLeft() + ".");
    for (const std::string& text : said) {
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONINFORMATION);
    }
    return committed;
}

void CKvMapFileSet::Stopped(bool finished)
{
    if (m_bSaid)
        return;
    m_bSaid = true;
    StoppedSaves().push_back(
        "The save of " + m_strMapFile + " that was under way " +
        (finished ? std::string("was finished.")
         : m_pSet->Partly()
             ? "stopped half way: the map's next open or save finishes it."
             : "was given up: the files saved before are as they were, and what it wrote was removed."));
}

std::vector<std::string> CKvMapFileSet::S_TakeStoppedSaves()
{
    return std::exchange(StoppedSaves(), {});
}

void CKvMapFileSet::S_GiveUpAll()
{
    for (CKvMapFileSet* set : LiveSets()) {
        if (!set->m_bCommitted && !set->m_pSet->Partly())
            set->m_pSet->Abandon();
        set->Stopped(set->m_bCommitted);
    }
}

bool CKvMapFileSet::Partly() const
{
    return m_pSet->Partly();
}

const std::string& CKvMapFileSet::Error() const
{
    return m_pSet->Error();
}

bool CKvMapFileSet::S_Recover(const std::string& mapPath, std::string* error)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapPath);
    kvfs::FileSet set(NamesOf(files, true, true, true));
    Waiting waiting;
    set.SetWaitHandler([&waiting](const kvfs::FileSet::Wait& wait) { return waiting.Wait(wait); });
    std::string finished, failed;
    const bool whole = set.Recover(&failed, &finished);
    waiting.End();
    if (!finished.empty())
        CKvLog::Output("The map " + files.map + ": " + finished + ".", KVLOG_SYSTEM, false);
    if (error)
        *error = failed.empty() ? set.Error() : failed;
    return whole;
}

bool CKvMapFileSet::S_CheckToOpen(const std::string& mapPath, bool* defaults)
{
    const CKvDispFileIO::SetFiles files = CKvDispFileIO::S_SetFiles(mapPath);
    std::string error;
    int version = 0;
    if (defaults)
        *defaults = false;
    if (!S_Recover(mapPath, &error) || !CKvDispFileIO::S_CheckFile(mapPath, version, error)) {
        const std::string text = "The map " + files.map + " could not be opened: " + error +
                                 ".\nThe map shown and the file are left as they are.";
        CKvLog::Output(text, KVLOG_SYSTEM, true);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
        return false;
    }
    if (!defaults || CKvSettingsManager::S_CheckMapFile(files.mpi, error))
        return true;
    // The map would replace the one shown with settings it does not all
    // have: asked first, and No keeps the map shown.
    const std::string question = "The settings of the map " + files.map + " cannot be read:\n" + error +
                                 "\nDo you want to open the map with default settings for the lines that do not "
                                 "read? (No keeps the map shown as it is.)";
    CKvLog::Output(question, KVLOG_SYSTEM, true);
    if (KvShowMessage(question.c_str(), "", KV_MB_YESNO | KV_MB_ICONWARNING | KV_MB_DEFBUTTON2) != KV_IDYES) {
        CKvLog::Output("Cancel opening the map", KVLOG_SYSTEM, false);
        return false;
    }
    *defaults = true;
    return true;
}
