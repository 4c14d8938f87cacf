// CKvDbWVelocityItem: the velocity survey of one well (sub-item kind 63):
// the depth and time of each survey point, the survey's datum and its
// two-way flag.  On the map it posts only the letter "V" beside the
// bottom-hole location (culture 234 + 100 x index).
//
// Record: the item id, the depths, the times, the datum, the two-way flag,
// then the sub-item part.
#pragma once

#include "KvDbWellSubItem.h"

#include <string>
#include <vector>

class CKvDbWVelocityItem : public CKvDbWellSubItem
{
public:
    CKvDbWVelocityItem(CKvDispPoint surface = CKvDispPoint(0.0, 0.0, 0.0, true),
                       CKvDispPoint bottom = CKvDispPoint(0.0, 0.0, 0.0, true));
    CKvDbWVelocityItem(const CKvDbWVelocityItem&) = default;
    CKvDbWVelocityItem& operator=(const CKvDbWVelocityItem&) = default;
    ~CKvDbWVelocityItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    void V_AddAlpha(CKvDataPara* para) override;
    void V_AddToMap(CKvDataPara* para) override;

    void AddDepth(double depth) { m_vecDepth.push_back(depth); }
    void AddTime(double time) { m_vecTime.push_back(time); }
    std::vector<double>& GetVecDepth() { return m_vecDepth; }
    std::vector<double>& GetVecTime() { return m_vecTime; }
    void SetDatum(int datum) { m_nDatum = datum; }
    int GetDatum() const { return m_nDatum; }
    void SetTwoway(int twoWay) { m_nTwoway = twoWay; }
    int GetTwoway() const { return m_nTwoway; }

private:
    std::vector<double> m_vecDepth; // per survey point, depth units
    std::vector<double> m_vecTime;  // per survey point, as stored
    int m_nDatum = 0;
    int m_nTwoway = 0;              // the times are two-way times
};
