// CKvDbPlanAreaItem: one offshore planning area of the Planning Area layer
// (57): its outline, drawn as an open line, identified by its reference
// number (which is also its item id).
//
// Record: the reference number twice (as the item id, then as itself),
// then the vertex record.  Source: KvDbPlanAreaItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbPlanAreaItem : public CKvDbLineDataItem
{
public:
    CKvDbPlanAreaItem();
    CKvDbPlanAreaItem(const CKvDbPlanAreaItem&) = default;
    CKvDbPlanAreaItem& operator=(const CKvDbPlanAreaItem&) = default;
    ~CKvDbPlanAreaItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    // The reference number.
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    // Stores the reference number and makes it the item id.
    void SetRefNum(std::string refnum);

private:
    std::string m_strRefNum;
};
