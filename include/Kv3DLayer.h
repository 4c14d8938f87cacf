// CKv3DLayer: the layer of 3-D seismic surveys (layer 26, "3D Shotpoints"):
// each survey's fill and outline, in-lines and cross-lines, shot points,
// point numbers, survey text and line-number labels (groups: in-line symbol
// 1 and text 2, cross-line symbol 3 and text 4).
#pragma once

#include "KvLayer.h"

class CKv3DLayer : public CKvLayer
{
public:
    CKv3DLayer() = default;
    ~CKv3DLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
