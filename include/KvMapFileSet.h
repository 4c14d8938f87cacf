// A saved map's files as one set: the drawing "NAME.map", its settings
// "NAME.mpi" and its label offsets "NAME.off" are saved together through a
// journal beside them (kvfs::FileSet, CKvDispFileIO::SetFiles), so that a
// save stopped at any moment leaves the old set or the new one; the next
// save or open of the map finishes or clears what a stopped save left.
// While another window or program holds the map's folder, a window says
// whom it waits for and for how long, and Cancel gives the wait up.  A
// damaged label offset or settings file the map was opened with is kept
// beside the map as "<file>.damaged" when a save replaces it, and said.
//
// Sources: KvTemplate/document/KvMapFileSet.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

class CKvDispMap;
class CKvSettingsManager;

namespace kvfs {
class FileSet;
}

class CKvMapFileSet
{
public:
    // The set of the map file `mapPath`: its drawing and label offsets with
    // a display map, its settings with a settings manager.  While the
    // object lives, their writers hand their files to it.  Without offsets
    // the map's label offset file is left out of the set, as it is.
    CKvMapFileSet(const std::string& mapPath, CKvDispMap* map, CKvSettingsManager* settings,
                  bool withOffsets = true);
    ~CKvMapFileSet();
    CKvMapFileSet(const CKvMapFileSet&) = delete;
    CKvMapFileSet& operator=(const CKvMapFileSet&) = delete;

    // Finishes what a stopped save left (kvfs::FileSet).
    bool Open();
    // Replaces the files written into the set; a file of the set that
    // nobody wrote is removed.  The damaged files it kept, and a journal
    // that could not be removed, are said.
    bool Commit();
    // Commit failed after the save was made: the next open finishes it.
    bool Partly() const;
    const std::string& Error() const;

    // The set of the map file made whole (a stopped save finished, the
    // leftovers of killed saves removed); false, with `error`, when a
    // stopped save cannot be finished.  What was finished goes to the log.
    static bool S_Recover(const std::string& mapPath, std::string* error);
    // Before a map file is opened: the set made whole, then the map file
    // checked whole.  False when it cannot be opened: the message names the
    // file and what could not be read (or which of its files are of which
    // save), and goes to the log too.  With `defaults`, its settings are
    // checked too: settings that cannot be read are said and the user asked
    // whether to open the map with default settings (`defaults` then true);
    // No opens nothing.
    static bool S_CheckToOpen(const std::string& mapPath, bool* defaults = nullptr);

    // What became of the saves under way when the program stopped
    // (kvui::RequestStop): a line each, "The save of FILE ... was finished."
    // or "... was given up: ...", once it ended; taken.
    static std::vector<std::string> S_TakeStoppedSaves();
    // The saves under way give up where they stand, their files written so
    // far removed (a process that ends from inside its loop), and are said
    // as above.
    static void S_GiveUpAll();

private:
    struct Waiting;
    void Stopped(bool finished);

    std::unique_ptr<kvfs::FileSet> m_pSet;
    std::shared_ptr<Waiting> m_pWaiting;
    CKvDispMap* m_pMap;
    CKvSettingsManager* m_pSettings;
    std::string m_strMapFile;
    bool m_bCommitted = false;
    bool m_bSaid = false; // its end under a stop is said
};
