// A saved map's files as one set: the drawing "NAME.map", its settings
// "NAME.mpi" and its label offsets "NAME.off" are saved together through a
// journal "NAME.set" beside them (kvfs::FileSet), so that a save stopped at
// any moment leaves the old set or the new one; the next save or open of
// the map finishes or clears what a stopped save left.
//
// Sources: KvTemplate/document/KvMapFileSet.cpp.
#pragma once

#include <memory>
#include <string>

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

    // Locks the set and finishes what a stopped save left (kvfs::FileSet).
    bool Open();
    // Replaces the files written into the set; a file of the set that
    // nobody wrote is removed.
    bool Commit();
    // Commit failed after the save was made: the next open finishes it.
    bool Partly() const;
    const std::string& Error() const;

    // Before a map file is opened: the set made whole (a stopped save
    // finished, the leftovers of killed saves removed), then the map file
    // checked whole.  False when it cannot be opened: the message names the
    // file and what could not be read (or which of its files are of which
    // save), and goes to the log too.
    static bool S_CheckToOpen(const std::string& mapPath);

private:
    std::unique_ptr<kvfs::FileSet> m_pSet;
    CKvDispMap* m_pMap;
    CKvSettingsManager* m_pSettings;
};
