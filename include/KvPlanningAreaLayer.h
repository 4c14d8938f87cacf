// CKvPlanningAreaLayer: the layer of the planning-area lines (layer 57, "Planning Area"):
// one culture of lines, restyled from the post's COLOR, LINE_WIDTH and LINE_TYPE.
#pragma once

#include "KvLayer.h"

class CKvPlanningAreaLayer : public CKvLayer
{
public:
    CKvPlanningAreaLayer() = default;
    ~CKvPlanningAreaLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Whether the post's colour, width or line type changed.
    bool Refresh(std::string post, std::string uset) override;
};
