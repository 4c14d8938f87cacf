// CKvDbPlatformSet: the data set of the platform layer (layer 66, "PF"):
// the platform complexes (_PLAT_MAS) with a structure location (_PLAT_LOC)
// in the map window that pass the platform query builder, joined with
// their structures, operators and area names; one CKvDbPlatformItem per
// structure.  Whether a dataset's complex table has an areacode column is
// probed once per dataset and process.
#pragma once

#include "KvDb.h"

#include <map>
#include <string>

class CKvDbPlatformSet : public CKvDb
{
public:
    CKvDbPlatformSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                     CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbPlatformSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;

private:
    // True when the complex table answers for its areacode column.
    bool IsAreacodeInMasTable(const std::string& table);

    // The probe's answer by complex table, for the current logon.
    static std::map<std::string, bool> m_mapAreacodeInMas;
};
