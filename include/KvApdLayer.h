// CKvApdLayer: the layer of applications for permit to drill (layer 67,
// "APDs"): a symbol with a border per permit and the chosen texts of its
// post beside it.  It adds to the base its data set, the restyle of
// symbols, borders and chosen texts, and post-level change tests that look
// at the chosen texts' settings.
#pragma once

#include "KvLayer.h"

class CKvApdLayer : public CKvLayer
{
public:
    CKvApdLayer() = default;
    ~CKvApdLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool IsPostModifyChanged(std::string post) override;
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
