// CKvRepDbOwnMgr: the base of kinds that run a second query per row of their
// main query.  The main statement comes from the caller's clause itself: the
// clause's text from its first "SUBSTR" on is the select list (with "dual"
// and "rownum!=0"), or, when it selects ids of the temporary id table
// ("MACHINE_ID"), a whole select split at its FROM and WHERE.  Each row's
// first two cells (a well id and a dataset item) go to V_OraSelectDetail,
// which queries on the base's second connection and adds the records.
#pragma once

#include "KvRepDb.h"

class CKvRepDbOwnMgr : public CKvRepDb
{
public:
    CKvRepDbOwnMgr();
    ~CKvRepDbOwnMgr() override;

    // Without a dataset check: the statement is the clause's.
    bool V_OraGetData() override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;
    // One row's detail query on m_pOwnMgrDb; its records go to AddRecord.
    virtual bool V_OraSelectDetail(std::string first, std::string second) = 0;

protected:
    bool m_bOwnConnected = false;
    CKvDbAbsDataMgr* m_pOwnMgrDb = nullptr; // owned
};
