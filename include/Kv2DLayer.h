// CKv2DLayer: the layer of 2-D seismic lines (layer 16, "2D Shotpoints"):
// the lines, their shot-point symbols and annotation, and the line-number
// labels (groups whose member 5 is the text and 6 the symbol).  Texts and
// symbols may take the line's colour (the "same colour" switches).
#pragma once

#include "KvLayer.h"

class CKv2DLayer : public CKvLayer
{
public:
    CKv2DLayer() = default;
    ~CKv2DLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
