// CKvLandCultureLayer: the layer of onshore land culture (layer 21, "Land
// Culture"): lines of six categories (political, railroad, transportation,
// water features, utilities, miscellaneous), colour fills of the political
// and miscellaneous areas, and name labels.  It restyles each category's
// lines, fill and visibility and the labels of the chosen label items.
#pragma once

#include "KvLayer.h"

class CKvLandCultureLayer : public CKvLayer
{
public:
    CKvLandCultureLayer() = default;
    ~CKvLandCultureLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool IsPostModifyChanged(std::string post) override;
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
