// A connection of a data set's own, beside the two shared ones: connected
// when made, its result freed and logged off on every way out.
#pragma once

#include "KvDbAbsDataMgr.h"

#include <memory>

class CKvDbOwnConnection
{
public:
    CKvDbOwnConnection() : m_db(std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE)) { m_db->Connect(); }
    ~CKvDbOwnConnection()
    {
        m_db->FreeData();
        if (m_db->IsConnected())
            m_db->Disconnect();
    }
    CKvDbOwnConnection(const CKvDbOwnConnection&) = delete;
    CKvDbOwnConnection& operator=(const CKvDbOwnConnection&) = delete;
    CKvDbAbsDataMgr* get() { return m_db.get(); }
    CKvDbAbsDataMgr* operator->() { return m_db.get(); }

private:
    std::unique_ptr<CKvDbAbsDataMgr> m_db;
};
