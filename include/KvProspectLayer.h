// CKvProspectLayer: the layer of prospects (layer 54, "Prospects"):
// outlines, optionally colour-filled, with the texts of the fields the user
// chose to post.  Beyond the base it restyles outlines, fills and chosen
// texts in place, raises a post's level when a chosen text's settings
// change, and gives the map frame one legend entry per user set.
#pragma once

#include "KvLayer.h"

class CKvProspectLayer : public CKvLayer
{
public:
    CKvProspectLayer() = default;
    ~CKvProspectLayer() override = default;

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the colour and weight of each chosen text.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the justification, offset and height of each chosen text.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
