// CKvTickMarkLayer: the layer of the map's tick marks (layer 31, "Tick
// Marks"): ticks, labels, corner labels and the bounds box around the map,
// and in a 3-D project the walls and floor.  Beyond the base it restyles
// sixteen cultures of the tick-mark item from the settings kept under
// "Post#1", whichever post or user set is restyled.
#pragma once

#include "KvLayer.h"

class CKvTickMarkLayer : public CKvLayer
{
public:
    CKvTickMarkLayer() = default;
    ~CKvTickMarkLayer() override = default;

    // The tick-mark data set, which takes the display map before the bounds.
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
    // The tick marks of every post the display map shows laid out again
    // into `target` about `view`, the map's bounds cut to a view of it (kept
    // by the caller while `target` is drawn), whose frame they become;
    // false when the layer shows none.
    bool LayOutForView(CKvDispMap& target, CKvMapBounds* view);
};
