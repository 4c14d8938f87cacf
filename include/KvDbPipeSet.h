// CKvDbPipeSet: the data set of the pipeline layer (layer 15, "PP"): the
// segments (_PLI) whose box meets the map window and that pass the
// pipeline query builder, one CKvDbPipelineItem per segment with vertices
// (_PLV).  Not cancellable.
#pragma once

#include "KvDb.h"

class CKvDbPipeSet : public CKvDb
{
public:
    CKvDbPipeSet(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
                 CKvSettings* settings)
        : CKvDb(store, progress, bounds, map, settings)
    {
    }
    ~CKvDbPipeSet() override = default;

    unsigned V_QueryUSet(std::string key, int post, int uset) override;
};
