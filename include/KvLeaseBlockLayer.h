// CKvLeaseBlockLayer: the layer of lease blocks (layer 3, "Lease Blocks"):
// block outlines, colour fills and block texts.  Its settings also go to
// the lease layer's data set.
#pragma once

#include "KvLayer.h"

class CKvLeaseBlockLayer : public CKvLayer
{
public:
    CKvLeaseBlockLayer() = default;
    ~CKvLeaseBlockLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
