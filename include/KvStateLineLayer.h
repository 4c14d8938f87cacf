// CKvStateLineLayer: the layer of state boundary lines (layer 18, "State
// Lines"): the lines and the state-name texts.  Beyond the base it restyles
// the lines of a user set that plots its boundary, and the name texts.
#pragma once

#include "KvLayer.h"

class CKvStateLineLayer : public CKvLayer
{
public:
    CKvStateLineLayer() = default;
    ~CKvStateLineLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
