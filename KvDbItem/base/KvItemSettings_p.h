// How the items read their layer settings: keys made of the para's key
// prefix (and user-set key) and a path, typed reads with the item's own
// default for a missing key, reads that write their default back, the move
// of an older key to its newer name, and the justification letters of the
// label settings.  Every reader answers its default when the para has no
// settings.
#pragma once

#include "KvDataPara.h"
#include "KvSettings.h"

#include <string>
#include <vector>

namespace kvitem {

// prefix\path
inline std::string PostKey(const CKvDataPara* para, const std::string& path)
{
    return para->GetStrPost() + "\\" + path;
}

// prefix\user set\path
inline std::string USetKey(const CKvDataPara* para, const std::string& path)
{
    return para->GetStrPost() + "\\" + para->GetStrUSet() + "\\" + path;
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
