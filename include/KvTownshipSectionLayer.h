// CKvTownshipSectionLayer: the layer of the public land survey grid
// (layer 19, "Township Section"): township and section polygons, each kind
// in a culture of its own, and their area-name labels.  Beyond the base it
// restyles polygons per user set and chosen labels per post, and raises a
// post's level when a chosen label's settings change.
#pragma once

#include "KvLayer.h"

class CKvTownshipSectionLayer : public CKvLayer
{
public:
    CKvTownshipSectionLayer() = default;
    ~CKvTownshipSectionLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the weight and colour of each chosen label.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the placement, height, frequency and scaling of each chosen label.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // What IsPostModifyChanged answers for the post.
    bool Refresh(std::string post, std::string uset) override;

    // The culture of a chosen label; -1 for a name outside the table.
    static int GetTextCulture(const std::string& text);
};
