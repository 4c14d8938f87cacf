// CKvTableOwner: the schema that owns the data tables, found once per
// logon as the owner of the marker table WORLD ("TAMBRIN" when it cannot
// be read) and then cached.
#pragma once

#include <string>

class CKvTableOwner
{
public:
    CKvTableOwner() = default;
    virtual ~CKvTableOwner() = default;

    std::string GetTableOwner();

private:
    static bool m_bIsFirst;
    static std::string m_statOwnerName;
};
