// CKvPlanLayer: the layer of exploration and development plans (layer 68,
// "Plans"): a boundary over each plan's blocks, optionally colour-filled,
// a symbol with a border at each site, and the texts the user chose for the
// plan's text block and for its symbols.  Beyond the base it restyles them
// in place (the boundary only while it is plotted, the fill only while it
// is on) and raises a post's level when a chosen text's settings change.
// It gives no legend entries.
#pragma once

#include "KvLayer.h"

class CKvPlanLayer : public CKvLayer
{
public:
    CKvPlanLayer() = default;
    ~CKvPlanLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the colour, weight and justification of each
    // chosen block text and the colour and weight of each symbol text.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the placement and abbreviation of each chosen
    // block text and the placement of each symbol text.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;

    // The culture the plans draw a chosen text in; -1 for a text they do
    // not draw.
    static int GetTextCulture(const std::string& text);
};
