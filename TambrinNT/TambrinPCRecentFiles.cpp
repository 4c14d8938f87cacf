// The recent-file list and its profile entries.
#include "TambrinPCRecentFiles.h"

#include "TambrinPCProfile.h"
#include "kvfs.h"

#include <algorithm>
#include <filesystem>

CTambrinPCRecentFiles& CTambrinPCRecentFiles::Instance()
{
    static CTambrinPCRecentFiles list;
    return list;
}

void CTambrinPCRecentFiles::Add(const std::string& path)
{
    if (path.empty())
        return;
    // One list for every window of the program: the profile's as it is
    // now (another window may have changed it), written back at once.
    Load();
    m_vecPaths.erase(std::remove(m_vecPaths.begin(), m_vecPaths.end(), path), m_vecPaths.end());
    m_vecPaths.insert(m_vecPaths.begin(), path);
    if (Count() > MAX_ENTRIES)
        m_vecPaths.resize(MAX_ENTRIES);
    Save();
}

std::string CTambrinPCRecentFiles::Get(int index) const
{
    return index >= 0 && index < Count() ? m_vecPaths[index] : std::string();
}

void CTambrinPCRecentFiles::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    // the entry shown at `index`, wherever the profile holds it now
    const std::string path = m_vecPaths[static_cast<std::size_t>(index)];
    Load();
    m_vecPaths.erase(std::remove(m_vecPaths.begin(), m_vecPaths.end(), path), m_vecPaths.end());
    Save();
}

void CTambrinPCRecentFiles::RemoveMissing()
{
    // each entry is looked at once; the one moving up is looked at next
    for (int i = 0; i < Count();) {
        std::error_code error;
        if (m_vecPaths[i].empty() || !std::filesystem::exists(kvfs::NativePath(m_vecPaths[i]), error))
            m_vecPaths.erase(m_vecPaths.begin() + i);
        else
            ++i;
    }
    Save();
}

void CTambrinPCRecentFiles::Clear()
{
    m_vecPaths.clear();
    Save();
}

void CTambrinPCRecentFiles::Load()
{
    m_vecPaths.clear();
    for (int i = 1; i <= MAX_ENTRIES; ++i) {
        const std::string path = tambrin::GetProfileString("Recent File List", "File" + std::to_string(i), "");
        if (!path.empty())
            m_vecPaths.push_back(path);
    }
}

void CTambrinPCRecentFiles::Save() const
{
    for (int i = 1; i <= MAX_ENTRIES; ++i)
        tambrin::WriteProfileString("Recent File List", "File" + std::to_string(i), Get(i - 1));
}
