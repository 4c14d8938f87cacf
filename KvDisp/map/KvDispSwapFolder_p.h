// The folder that holds the swap files of one display map: a folder of its
// own below the user's work folder and the map's display-file folder
// ("DispDefault" unless the map sets another), named after the host and the
// process, so that two maps (in one process or in two) never share a swap
// file of the same name.  It is removed with its files when the last of its
// users lets it go, unless the map keeps it as its spare: the map's next
// lists then write over its files in place, which costs the file system
// far less than making new files and removing the old ones at every build.
#pragma once

#include <memory>
#include <string>

namespace kvdisp {

// The swap folder a map's earlier lists let go, kept for its next lists;
// removed with its files when the last of its users lets it go.
class SpareFolder
{
public:
    SpareFolder() = default;
    ~SpareFolder();
    SpareFolder(const SpareFolder&) = delete;
    SpareFolder& operator=(const SpareFolder&) = delete;

    // Keeps the folder `path`; false when one is kept already.
    bool Keep(const std::string& path);
    // The folder kept, given up, when it is still there below `parent`;
    // else "" (a folder kept below another parent is removed).
    std::string Take(const std::string& parent);

private:
    std::string m_strPath;
};

class SwapFolder
{
public:
    // dispFilePath: the map's display-file folder name, below the work folder.
    // spare: where the folder goes when it is let go, and where a folder
    // made earlier is taken from.
    explicit SwapFolder(std::string dispFilePath, std::shared_ptr<SpareFolder> spare = nullptr);
    ~SwapFolder();
    SwapFolder(const SwapFolder&) = delete;
    SwapFolder& operator=(const SwapFolder&) = delete;

    // Native path of the folder, made on the first call.  When it cannot be
    // made, the path of the display-file folder itself, so that opening a
    // file below it fails with the list's own error; "" when there is no
    // folder for it at all (no work folder, no home).
    const std::string& Path();
    // The folder made once more when it was removed meanwhile (the work
    // folder deleted while the program runs); true when it was, and the
    // swap files it held are gone.
    bool Remake();
    // Why the folder could not be made (an errno: a full or read-only work
    // folder); 0 when it was.
    int Error() const { return m_nError; }
    // Removed with its files when let go, never kept as the spare: the
    // files of a build that failed take no room after it.
    void Drop() { m_pSpare.reset(); }

private:
    std::string m_strDispFilePath;
    std::shared_ptr<SpareFolder> m_pSpare;
    std::string m_strPath;   // empty until made
    bool m_bMade = false;    // this object made m_strPath and removes it
    int m_nError = 0;        // see Error
};

// Removes the swap folders that processes of this host which have ended
// left below the work folder's display-file folder.  Runs once per process.
void SweepStaleSwapFolders(const std::string& dispFilePath);

} // namespace kvdisp
