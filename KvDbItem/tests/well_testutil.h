// Wells for the drawing tests: made from latitude/longitude locations in
// the Eugene Island area (zone 3 of the test map), and built the way the
// well layer builds one user set.
#pragma once

#include "dbitem_env.h"

#include "KvDbWellItem.h"
#include "KvMisc.h"

#include <memory>
#include <string>
#include <vector>

namespace welltest {

struct WellData
{
    std::string id;          // API number; its first five characters are its area
    CKvDispPoint surface;    // latitude, longitude
    CKvDispPoint bottom;
    std::string type = "OIL";
    std::string ocs = "G01000";
    std::string opCode = "100";
    std::string spud = "01/02/1999";
};

inline std::unique_ptr<CKvDbWellItem> MakeWell(const WellData& s, bool threeD = false)
{
    std::unique_ptr<CKvDbWellItem> well(threeD ? new CKvDb3DWellItem : new CKvDbWellItem);
    well->SetItemID(s.id);
    well->SetWellID(s.id);
    well->SetSurfPtLL(s.surface);
    well->SetBottPtLL(s.bottom);
    well->SetWellType(s.type);
    well->SetOCSNum(s.ocs);
    well->SetOpCode(s.opCode);
    well->SetSpudDate(s.spud);
    well->SetSurfAreacode(s.id.substr(0, 5));
    well->SetBottAreacode(s.id.substr(0, 5));
    well->SetSurfBlock("100");
    well->SetBottBlock("100");
    well->SetWellNum("A" + s.id.substr(s.id.size() - 3));
    well->SetMD(11000);
    well->SetTVD(10000);
    well->SetDE(85);
    return well;
}

// One user set as the well layer draws it: the store emptied, every well
// built and then deleted (the groups keep copies), the groups of the last
// area drawn by the last well, the store and the area emptied again.
inline void DrawUserSet(itemtest::TestMap& m, std::vector<std::unique_ptr<CKvDbWellItem>> wells)
{
    CKvDbWellItem::S_ClearVecSurface();
    for (size_t i = 0; i < wells.size(); ++i) {
        wells[i]->BuildItem(&m.para);
        if (i + 1 < wells.size())
            wells[i].reset();
    }
    if (!wells.empty())
        wells.back()->AddWellSurfBott(&m.para);
    CKvDbWellItem::S_ClearVecSurface();
    CKvDbWellItem::S_ClearStatStrAreacode();
}

// The map X/Y of a latitude/longitude in the test map.
inline CKvDispPoint Grid(itemtest::TestMap& m, const CKvDispPoint& geographic)
{
    double x = 0, y = 0;
    CKvDataItem::ConvertLLDrv(&m.para, geographic.GetX(), geographic.GetY(), &x, &y, m.bounds.GetPrimeProj());
    return CKvDispPoint(x, y, 0, true);
}

// The ids in an id file: each a 4-byte length and its characters.
inline std::vector<std::string> Ids(const std::string& bytes)
{
    std::vector<std::string> ids;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const size_t n = static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
        ids.push_back(bytes.substr(at + 4, n));
        at += 4 + n;
    }
    return ids;
}

} // namespace welltest
