// The recent-file list and its profile entries.
#include "TambrinPCRecentFiles.h"

#include "TambrinPCProfile.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <filesystem>

namespace {

const char* const kSection = "Recent File List";

} // namespace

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
    if (!Load())
        return;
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
    if (!Load())
        return;
    m_vecPaths.erase(std::remove(m_vecPaths.begin(), m_vecPaths.end(), path), m_vecPaths.end());
    Save();
}

void CTambrinPCRecentFiles::RemoveMissing()
{
    if (DropMissing())
        Save();
}

bool CTambrinPCRecentFiles::DropMissing()
{
    // each entry is looked at once; the one moving up is looked at next
    bool dropped = false;
    for (int i = 0; i < Count();) {
        struct stat st;
        if (m_vecPaths[i].empty() || kvfs::StatOf(kvfs::NativePath(m_vecPaths[i]), st) != 0) {
            m_vecPaths.erase(m_vecPaths.begin() + i);
            dropped = true;
        } else {
            ++i;
        }
    }
    return dropped;
}

void CTambrinPCRecentFiles::Clear()
{
    m_vecPaths.clear();
    Save();
}

bool CTambrinPCRecentFiles::Load()
{
    std::map<std::string, std::string> entries;
    if (!tambrin::ReadProfileSection(kSection, entries))
        return false;
    m_vecPaths.clear();
    for (int i = 1; i <= MAX_ENTRIES; ++i) {
        const auto entry = entries.find("File" + std::to_string(i));
        if (entry != entries.end() && !entry->second.empty())
            m_vecPaths.push_back(entry->second);
    }
    return true;
}

bool CTambrinPCRecentFiles::Save() const
{
    std::map<std::string, std::string> entries;
    for (int i = 1; i <= MAX_ENTRIES; ++i)
        entries["File" + std::to_string(i)] = Get(i - 1);
    std::string error;
    if (tambrin::WriteProfileEntries(kSection, entries, &error)) {
        m_strRefused.clear();
        return true;
    }
    // said once while the same refusal lasts: each change of the list meets it again
    if (error != m_strRefused)
        kvui::ShowMessage("The list of recent maps could not be kept: " + error + ".", "", KV_MB_OK | KV_MB_ICONWARNING);
    m_strRefused = error;
    return false;
}
