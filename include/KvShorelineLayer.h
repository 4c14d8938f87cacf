// CKvShorelineLayer: the layer of the shorelines (layer 6, "Shorelines"):
// one culture of lines, restyled from the post's COLOR, LINE_WIDTH and LINE_TYPE.
#pragma once

#include "KvLayer.h"

class CKvShorelineLayer : public CKvLayer
{
public:
    CKvShorelineLayer() = default;
    ~CKvShorelineLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Whether the post's colour, width or line type changed.
    bool Refresh(std::string post, std::string uset) override;
};
