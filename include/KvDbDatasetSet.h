// CKvDbDatasetSet: which datasets exist for each table family.  A family is
// a set of tables and views named dataset + suffix (GetDatasetSuffix of
// KvDatasetIndex.h); the same dataset may exist under several owners.  A
// family is discovered from the dictionary on its first request and cached
// until the logon changes; the current (global) dataset and the host's product name
// live here too.  All state is static and used from the user-interface
// thread.
#pragma once

#include "KvDatasetIndex.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Argument type of GetDatasets, kept for its callers.
enum E_DATASET_LAYERS : int { DSL_ALL = 0 };

class CKvDbDatasetSet
{
public:
    CKvDbDatasetSet() = default;
    virtual ~CKvDbDatasetSet() = default;

    // The dataset names of the family, in discovery order (a dataset under
    // two owners appears twice).  The reference is to one list that every
    // call rebuilds.
    static std::vector<std::string>& GetDataListVec(E_DATASET_INDEX family);
    // The owner of the first (owner, dataset) pair of the family whose
    // dataset equals `dataset`; "TAMBRIN" when the product is "GIS", else
    // "NO_OWNER", when none does.
    static std::string GetDSOwner(E_DATASET_INDEX family, std::string dataset);

    // The current dataset, "GULF_MEXICO" until one is set.
    static std::string S_GetGlobalDataset();
    static void S_SetGlobalDataset(std::string dataset);
    // The product's schema, "TAMBRIN".
    static std::string S_GetGlobalOwner();
    static void S_SetProductName(std::string name);
    // false forgets the family's list, so the next request discovers it again.
    static void S_SetQueryDatasetFlag(E_DATASET_INDEX family, bool discovered);
    // Forgets every family.
    static void Clear();

    // Does nothing; kept for its callers.
    void GetDatasets(E_DATASET_LAYERS layers);

protected:
    // Discovers families 24 (2-D) and 25 (3-D) on one connection.
    static bool Get2d3dDatasets();
    // Cuts `name` at the first occurrence of `suffix`.
    static void S_TrimSuffix(std::string& name, const std::string& suffix);

private:
    using OwnerDataset = std::pair<std::string, std::string>;

    // Discovers one family; false when the database could not be read.
    static bool S_QueryDataset(E_DATASET_INDEX family);
    static E_DATASET_INDEX EnsureDiscovered(E_DATASET_INDEX family);
    // Forgets every family when the logon changed since they were found.
    static void ForgetOtherLogon();
    static std::vector<OwnerDataset>& ListOf(E_DATASET_INDEX family);

    static std::map<std::string, std::vector<OwnerDataset>> m_datAvailDatasets; // by suffix
    static std::map<int, bool> m_mapDatasetQuery; // discovered families
    static std::string m_strGlobalDS;
    static std::string m_strProdName;
    static std::vector<std::string> m_vecTempVector;
};
