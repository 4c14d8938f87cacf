// CKvDbWLogItem: the log curves of one well from one dataset (sub-item kind
// 65): name, number and start depth of each curve, in query order.  On the
// map it posts only the letter "L" beside the bottom-hole location
// (culture 235 + 100 x index).
//
// Record: the item id, the curve names, numbers and start depths, then the
// sub-item part.
#pragma once

#include "KvDbWellSubItem.h"

#include <string>
#include <vector>

class CKvDbWLogItem : public CKvDbWellSubItem
{
public:
    CKvDbWLogItem(CKvDispPoint surface = CKvDispPoint(0.0, 0.0, 0.0, true),
                  CKvDispPoint bottom = CKvDispPoint(0.0, 0.0, 0.0, true));
    CKvDbWLogItem(const CKvDbWLogItem&) = default;
    CKvDbWLogItem& operator=(const CKvDbWLogItem&) = default;
    ~CKvDbWLogItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddAlpha(CKvDataPara* para) override;
    void V_AddToMap(CKvDataPara* para) override;

    void AddCurName(const std::string& name) { m_vecCurName.push_back(name); }
    void AddCurNum(double number) { m_vecCurNum.push_back(number); }
    void AddCurDepthST(double depth) { m_vecCurDepthST.push_back(depth); }
    std::vector<std::string>& GetVecCurName() { return m_vecCurName; }
    std::vector<double>& GetVecCurNum() { return m_vecCurNum; }
    std::vector<double>& GetVecCurDepthST() { return m_vecCurDepthST; }

private:
    std::vector<std::string> m_vecCurName;
    std::vector<double> m_vecCurNum;
    std::vector<double> m_vecCurDepthST;
};
