// CKvCustomLayer: the layer of the user's own drawing (layer 90, "Custom"),
// made with the map editor.  It has no data set; a restyle only draws the
// user set again.
#pragma once

#include "KvLayer.h"

class CKvCustomLayer : public CKvLayer
{
public:
    CKvCustomLayer() = default;
    ~CKvCustomLayer() override = default;

    // Always null: the custom drawing is not queried.
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Nothing to query: the user set's requery succeeds and leaves the
    // drawing as it is.
    bool RequeryUsets(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Changes nothing and asks for the user set to be drawn again.
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Always true.
    bool Refresh(std::string post, std::string uset) override;
};
