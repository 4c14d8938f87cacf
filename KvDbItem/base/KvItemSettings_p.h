// How the items read their layer settings: keys made of the para's key
// prefix (and user-set key) and a path, typed reads with the item's own
// default for a missing key, reads that write their default back, the move
// of an older key to its newer name, and the justification letters of the
// label settings.  Every reader answers its default when the para has no
// settings.  Values worked out of the settings may be kept while the
// para's settings stamp holds.
#pragma once

#include "KvDataPara.h"
#include "KvSettings.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kvitem {

// prefix\path
inline std::string PostKey(const CKvDataPara* para, const std::string& path)
{
    const std::string& post = para->GetStrPost();
    std::string key;
    key.reserve(post.size() + 1 + path.size());
    key += post;
    key += '\\';
    key += path;
    return key;
}

// prefix\user set\path
inline std::string USetKey(const CKvDataPara* para, const std::string& path)
{
    const std::string& post = para->GetStrPost();
    const std::string& uset = para->GetStrUSet();
    std::string key;
    key.reserve(post.size() + uset.size() + 2 + path.size());
    key += post;
    key += '\\';
    key += uset;
    key += '\\';
    key += path;
    return key;
}

inline bool ReadBool(const CKvDataPara* para, const std::string& key, bool value)
{
    if (para && para->GetSettings())
        para->GetSettings()->GetBoolean(key, value);
    return value;
}

inline int ReadInt(const CKvDataPara* para, const std::string& key, int value)
{
    if (para && para->GetSettings())
        para->GetSettings()->GetInteger(key, value);
    return value;
}

inline double ReadDouble(const CKvDataPara* para, const std::string& key, double value)
{
    if (para && para->GetSettings())
        para->GetSettings()->GetDouble(key, value);
    return value;
}

inline std::string ReadString(const CKvDataPara* para, const std::string& key, std::string value)
{
    if (para && para->GetSettings())
        para->GetSettings()->GetString(key, value);
    return value;
}

inline std::vector<std::string> ReadList(const CKvDataPara* para, const std::string& key)
{
    std::vector<std::string> value;
    if (para && para->GetSettings())
        para->GetSettings()->GetVecString(key, value);
    return value;
}

// The value the key holds, or nothing when it is missing or holds another
// type: what a typed read would have found.
template <typename T>
std::optional<T> Stored(const CKvDataPara* para, const std::string& key)
{
    T value{};
    const CKvSettings* settings = para ? para->GetSettings() : nullptr;
    bool found = false;
    if constexpr (std::is_same_v<T, bool>)
        found = settings && settings->GetBoolean(key, value);
    else if constexpr (std::is_same_v<T, int>)
        found = settings && settings->GetInteger(key, value);
    else if constexpr (std::is_same_v<T, double>)
        found = settings && settings->GetDouble(key, value);
    else
        found = settings && settings->GetString(key, value);
    return found ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Whether the key holds a bool.
inline bool HasBool(const CKvDataPara* para, const std::string& key)
{
    bool ignored = false;
    return para && para->GetSettings() && para->GetSettings()->GetBoolean(key, ignored);
}

// The value, or the default written under the key when it is missing.
inline bool ReadBoolOrWrite(const CKvDataPara* para, const std::string& key, bool value)
{
    CKvSettings* settings = para ? para->GetSettings() : nullptr;
    if (settings && !settings->GetBoolean(key, value))
        settings->SetBoolean(key, value);
    return value;
}

inline int ReadIntOrWrite(const CKvDataPara* para, const std::string& key, int value)
{
    CKvSettings* settings = para ? para->GetSettings() : nullptr;
    if (settings && !settings->GetInteger(key, value))
        settings->SetInteger(key, value);
    return value;
}

// The bool under `key`.  When it is missing: the older key's value (and the
// older key is deleted), else `value`; the result is then stored under `key`.
inline bool ReadMovedBool(const CKvDataPara* para, const std::string& key, const std::string& olderKey, bool value)
{
    CKvSettings* settings = para ? para->GetSettings() : nullptr;
    if (!settings || settings->GetBoolean(key, value))
        return value;
    if (settings->GetBoolean(olderKey, value))
        settings->Delete(olderKey);
    settings->SetBoolean(key, value);
    return value;
}

// What a value read from a para's settings depends on: the store, its
// revision (CKvSettings::GetRevision), the post and the user set.  Taken
// after the reads, so that a read that writes its default back is kept with
// the store as it left it.
class SettingsStamp
{
public:
    bool Holds(const CKvDataPara* para) const
    {
        const CKvSettings* settings = para->GetSettings();
        return m_taken && settings == m_settings && (settings ? settings->GetRevision() : 0) == m_revision &&
               para->GetStrPost() == m_post && para->GetStrUSet() == m_uset;
    }

    void Take(const CKvDataPara* para)
    {
        m_settings = para->GetSettings();
        m_revision = m_settings ? m_settings->GetRevision() : 0;
        m_post = para->GetStrPost();
        m_uset = para->GetStrUSet();
        m_taken = true;
    }

private:
    bool m_taken = false;
    const CKvSettings* m_settings = nullptr;
    std::uint64_t m_revision = 0;
    std::string m_post, m_uset;
};

// A look worked out of a para's settings by `read()`, kept for the paras of
// the same stamp.  The reference stays valid; a new read overwrites it.
// Get is kept out of line: a thread_local look is then found once per call
// rather than at each of its uses.
#if defined(__clang__)
#define KV_OUT_OF_LINE [[gnu::noinline]]
#else
#define KV_OUT_OF_LINE [[gnu::noipa]]
#endif
template <typename Look>
class KeptLook
{
public:
    template <typename Read>
    KV_OUT_OF_LINE const Look& Get(const CKvDataPara* para, Read&& read)
    {
        if (!m_stamp.Holds(para)) {
            m_look = read();
            m_stamp.Take(para);
        }
        return m_look;
    }

private:
    SettingsStamp m_stamp;
    Look m_look{};
};

// Looks of names (label lines, label items) worked out of a para's settings,
// each by `read()` when first asked for, kept while the stamp holds.  The
// references stay valid; a new read of a name overwrites its look.  Get is
// out of line as KeptLook's.
template <typename Look>
class KeptLooks
{
public:
    template <typename Read>
    KV_OUT_OF_LINE const Look& Get(const CKvDataPara* para, const std::string& name, Read&& read)
    {
        if (!m_stamp.Holds(para)) {
            ++m_generation;
            m_stamp.Take(para);
        }
        Entry* found = nullptr;
        for (Entry& entry : m_entries)
            if (entry.name == name) {
                if (entry.generation == m_generation)
                    return entry.look;
                found = &entry;
                break;
            }
        if (!found)
            found = &m_entries.emplace_back(Entry{name, 0, Look{}});
        found->look = read();
        found->generation = m_generation;
        if (!m_stamp.Holds(para)) { // the read changed the store: the others are read again
            ++m_generation;
            found->generation = m_generation;
            m_stamp.Take(para);
        }
        return found->look;
    }

private:
    struct Entry
    {
        std::string name;
        std::uint64_t generation;
        Look look;
    };
    SettingsStamp m_stamp;
    std::uint64_t m_generation = 1;
    std::deque<Entry> m_entries;
};

inline bool Contains(const std::vector<std::string>& list, const std::string& entry)
{
    for (const std::string& e : list)
        if (e == entry)
            return true;
    return false;
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// "LEFT" 'l', "CENTER" 'c', anything else 'r'; compared in capitals when asked.
inline char HorzJust(const std::string& text, bool inCapitals)
{
    const std::string t = inCapitals ? Upper(text) : text;
    return t == "LEFT" ? 'l' : t == "CENTER" ? 'c' : 'r';
}

// "ABOVE" 'a', "ON" 'o', anything else 'b'.
inline char VertJust(const std::string& text, bool inCapitals)
{
    const std::string t = inCapitals ? Upper(text) : text;
    return t == "ABOVE" ? 'a' : t == "ON" ? 'o' : 'b';
}

// printf-style formatting of one number.
std::string Format(const char* format, double value);
std::string Format(const char* format, int value);

// A double used as a whole number, cut toward zero into `out`.  A value
// beyond the range of int is held at its end and NaN gives 0; false then.
bool TruncToInt(double value, int& out);
// The same without telling.
int TruncToInt(double value);
// ReadDouble of a setting used as a whole number: a value beyond the range
// of int (or NaN) is logged ("<key> <value> is out of range; <held> is
// used.") and comes back held within it.
double ReadWholeDouble(const CKvDataPara* para, const std::string& key, double value);

} // namespace kvitem
