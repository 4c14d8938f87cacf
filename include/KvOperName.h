// CKvOperName: the names kept for one operator by the operator lookups of
// the database engine and the screen reports.  The database engine fills
// the four texts as: the other key (the database name when the record is
// reached by operator code, the code when reached by database name), the
// short name, the map name, and the short name again.
#pragma once

#include <string>

class CKvOperName
{
public:
    CKvOperName() = default;
    CKvOperName(std::string otherKey, std::string shortName, std::string mapName, std::string shortName2)
        : m_strOtherKey(std::move(otherKey)), m_strShortName(std::move(shortName)),
          m_strMapName(std::move(mapName)), m_strShortName2(std::move(shortName2))
    {
    }

    std::string m_strOtherKey;
    std::string m_strShortName;
    std::string m_strMapName;
    std::string m_strShortName2;
};
