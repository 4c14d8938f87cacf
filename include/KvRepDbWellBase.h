// The well-report bases: a fetch that runs once per dataset of a list.
//
// CKvRepDbWellDsList splits the report's dataset string into a main list
// (before the first ";") and a detail list (after it), runs the query once
// per main item and remembers the wells taken so far, so that a well found
// in several main datasets is reported once, from the first.
//
// CKvRepDbWellBase fixes that query as the list of wells (id and key) of
// each main dataset, restricted by the request's clause, and for every well
// asks the kind for its detail rows, trying the detail items in turn on a
// second connection until one of them has rows.
//
// CKvRepDbMultiDs runs the report's query once per item of the dataset
// string, without well logic.
//
// Every item a statement is built from is checked with
// CKvRepDb::IsDatasetUsable first; an item that is not usable sends no SQL.
#pragma once

#include "KvRepDb.h"

#include <set>
#include <string>

class CKvRepDbWellDsList : public CKvRepDb
{
public:
    CKvRepDbWellDsList() = default;
    ~CKvRepDbWellDsList() override = default;

    bool V_OraGetData() override;

    // Discards the working rows of the previous fetch (configurable kinds);
    // true.
    virtual bool V_ResetData();
    // Runs the query built for main item number datasetIndex and turns its
    // rows into records; false (the fetch then calls OraDoQuery).
    virtual bool V_OraSelectDs(std::string sql, int datasetIndex);
    // Splits the dataset string into the two lists (each trimmed) and
    // throws "No dataset. Can't create report." when the main list is not
    // usable.
    virtual void V_SetDatasetLists(std::string datasetString);

    bool AddWellId(std::string wellId);
    bool IsWellIdFound(std::string wellId) const;

    const std::string& GetMainList() const { return m_strDatasetList; }
    const std::string& GetDetailList() const { return m_strDetailDatasetList; }

protected:
    // Throws the no-dataset exception when the detail list is empty or not
    // usable (kinds that need one call it after the base split).
    void RequireDetailList();

    std::string m_strDatasetList;
    std::string m_strDetailDatasetList;
    std::set<std::string> m_setWellIds;
};

class CKvRepDbWellBase : public CKvRepDbWellDsList
{
public:
    CKvRepDbWellBase();
    ~CKvRepDbWellBase() override;

    // The well list of one main dataset: id and key of every well that the
    // request's clause selects.
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    // Every well of the list: its details (wells of a later dataset that an
    // earlier one had are skipped).
    bool V_OraSelectDs(std::string sql, int datasetIndex) override;
    // The rows of one well from one detail item, as records; true when
    // there was at least one.
    virtual bool V_GetDetailData(std::string wellId, std::string dataset) = 0;

    // Tries the detail items in turn until one has rows for the well.
    bool GetDetailData(std::string wellId);
    void SetWellKey(const std::string& key) { m_strWellKey = key; }
    std::string GetWellKey() const { return m_strWellKey; }

protected:
    // The detail connection, connected on first use.
    CKvDbAbsDataMgr* DetailDb();

    std::string m_strWellKey;
    bool m_bDetailConnected = false;
    CKvDbAbsDataMgr* m_pDetailDataMgr = nullptr; // owned
    // The main item being queried (m_strDataset is already the base's dataset string).
    std::string m_strQueryDataset;
};

class CKvRepDbMultiDs : public CKvRepDb
{
public:
    CKvRepDbMultiDs() = default;
    ~CKvRepDbMultiDs() override = default;

    bool V_OraGetData() override;
    // Runs the query of item number datasetIndex; false (then OraDoQuery).
    virtual bool V_OraSelectDs(std::string sql, int datasetIndex);
};
