// CKvNavKey: one database item named by its dataset and its id, the unit in
// which the screen reports and the map hand item lists to report builders.
#pragma once

#include <string>

class CKvNavKey
{
public:
    CKvNavKey() = default;
    CKvNavKey(const CKvNavKey&) = default;
    CKvNavKey& operator=(const CKvNavKey&) = default;
    virtual ~CKvNavKey() = default;

    void SetDataset(const std::string& dataset) { m_strDataset = dataset; }
    std::string GetDataset() const { return m_strDataset; }
    // The item's key value as text; SQL built from it must go in as a bind
    // or through the literal-quoting helper.
    void SetID(const std::string& id) { m_strID = id; }
    std::string GetID() const { return m_strID; }

private:
    std::string m_strDataset;  // dataset name of the item's tables
    std::string m_strID;       // key value of the item
};
