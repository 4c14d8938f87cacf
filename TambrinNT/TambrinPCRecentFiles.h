// The map program's list of recently used maps: four entries, newest first,
// kept in the profile (section "Recent File List", entries File1 to File4)
// and shown on the File menu as commands 57616 and on.
#pragma once

#include <string>
#include <vector>

class CTambrinPCRecentFiles
{
public:
    static constexpr int MAX_ENTRIES = 4;

    // The program's list.
    static CTambrinPCRecentFiles& Instance();

    // To the top; an entry of the same path moves there.
    void Add(const std::string& path);
    // The path of entry `index`; "" outside the list.
    std::string Get(int index) const;
    void Remove(int index);
    int Count() const { return static_cast<int>(m_vecPaths.size()); }
    const std::vector<std::string>& Paths() const { return m_vecPaths; }
    void Clear();
    // Removes every entry whose file is gone (an empty entry counts as gone),
    // written when one went.
    void RemoveMissing();
    // The same without the write: true when an entry went.
    bool DropMissing();
    // Every change above is written to the profile at once, all entries in
    // one write, and Add and Remove read it first: the windows of the
    // program share one list.  A profile that cannot be read (the registry
    // says so) is not written: the list it holds is not lost.  A write that
    // fails is said with the file and the cause, once while the same
    // refusal lasts.

    // The profile of the product key; false when it cannot be read.
    bool Load();
    bool Save() const;

private:
    std::vector<std::string> m_vecPaths;
    mutable std::string m_strRefused; // the refusal of the last write, said
};
