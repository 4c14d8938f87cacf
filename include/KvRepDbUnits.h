// The unit report kinds, with their records (the byte layouts the report
// windows and the linking read; each starts with the unit's reference
// number):
//   "unit" CKvRepDbUnit            units, from the schema's own unit header
//                                  table whatever the dataset
//   "unit_cmt" CKvRepDbUnitCmt     their comments
//   "unit_file" CKvRepDbUnitFile   their filed documents
//   "unit_lease" CKvRepDbUnitLease their leases
// Each derives from CKvRepDb through CKvRepDbTable, which lays it out from
// its table.
#pragma once

#include "KvRepDbTable.h"

#include <string>

struct KvRepUnitRecord
{
    int referenceNumber;
    char unitNumber[11];
    char unitName[15];
    char entryDate[11];
    char revisionDate[11];
    char lastRevisedBy[11];
    char dataset[100];
};

struct KvRepUnitCommentRecord
{
    int referenceNumber;
    char comments[21];
};

struct KvRepUnitFileRecord
{
    int referenceNumber;
    char fileId[11];
    int numberOfPages;
    int fullSize;
    char reservoirName[21];
    char importedDate[11];
    char comments[81];
    char unitNumber[11];
};

struct KvRepUnitLeaseRecord
{
    int referenceNumber;
    char leaseNumber[11];
    char comments[81];
};

class CKvRepDbUnit : public CKvRepDbTable
{
public:
    CKvRepDbUnit();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

protected:
    void FinishRecord(void* record, int row) override;
};

class CKvRepDbUnitCmt : public CKvRepDbTable
{
public:
    CKvRepDbUnitCmt();
};

class CKvRepDbUnitFile : public CKvRepDbTable
{
public:
    CKvRepDbUnitFile();
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
};

class CKvRepDbUnitLease : public CKvRepDbTable
{
public:
    CKvRepDbUnitLease();
};
