// CKvTableOwner: the owner of the marker table WORLD, read once per logon.
#include "KvTableOwner.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"

bool CKvTableOwner::m_bIsFirst = true;
std::string CKvTableOwner::m_statOwnerName;

namespace {

CKvLogonWatch g_ownerLogon;

} // namespace

std::string CKvTableOwner::GetTableOwner()
{
    if (g_ownerLogon.Changed())
        m_bIsFirst = true;
    if (m_bIsFirst) {
        std::string owner;
        CKvDbAbsDataMgr mgr(KV_CONNECT_ORACLE);
        try {
            mgr.Connect();
            mgr.Select("select owner from all_tables where table_name = 'WORLD'");
            owner = mgr.GetItem(0, 0);
        } catch (const CKvException& e) {
            CKvDbAbsDataMgr::CatchException(e.GetErrorMessage(true, true));
            owner = "TAMBRIN";
        }
        mgr.FreeData();
        mgr.Disconnect();
        m_statOwnerName = owner;
        m_bIsFirst = false;
    }
    return m_statOwnerName;
}
