// CKvLeaseTermLayer: the layer of the lease term lines (layer 56, "Lease Term Data"):
// one culture of lines, restyled from the post's COLOR, LINE_WIDTH and LINE_TYPE.
#pragma once

#include "KvLayer.h"

class CKvLeaseTermLayer : public CKvLayer
{
public:
    CKvLeaseTermLayer() = default;
    ~CKvLeaseTermLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Whether the post's colour, width or line type changed.
    bool Refresh(std::string post, std::string uset) override;
};
