// CKvDbUnitItem: one unit of the Units layer (55): its outline with the
// unit name and number.  Drawn as an outline and a filled or banded
// polygon, with the name at the centre of the drawn polygon and the number
// one and a half text heights above it, each shown by its own setting; with
// "UNIT_SCALE_TEXT" the height shrinks until the longer text fits the
// polygon's width.
//
// Record: item id, unit name, unit number, vertex record.
// Source: KvDbUnitItem.cpp.
#pragma once

#include "KvDbLineDataItem.h"

#include <string>

class CKvDbUnitItem : public CKvDbLineDataItem
{
public:
    CKvDbUnitItem();
    CKvDbUnitItem(const CKvDbUnitItem&) = default;
    CKvDbUnitItem& operator=(const CKvDbUnitItem&) = default;
    ~CKvDbUnitItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddToMap(CKvDataPara* para) override;

    void SetUnitName(std::string name) { m_strUnitName = std::move(name); }
    void SetUnitNumber(std::string number) { m_strUnitNumber = std::move(number); }
    std::string GetUnitName() const { return m_strUnitName; }
    std::string GetUnitNumber() const { return m_strUnitNumber; }

private:
    std::string m_strUnitName = "NO";
    std::string m_strUnitNumber = "NO";
};
