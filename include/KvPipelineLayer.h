// CKvPipelineLayer: the layer of pipelines (layer 15, "Pipelines"): segment
// lines with symbols and symbol texts along them, and the texts of the
// fields the user chose to post.  Beyond the base it restyles lines,
// symbols, symbol texts and chosen texts in place, raises a post's level
// when a chosen text's settings change, and gives the map frame one legend
// entry per user set.
#pragma once

#include "KvLayer.h"

class CKvPipelineLayer : public CKvLayer
{
public:
    CKvPipelineLayer() = default;
    ~CKvPipelineLayer() override = default;

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the colour and weight of each chosen text.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the offset, height and abbreviation of each chosen text.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;

    // The culture the pipelines draw a chosen field's texts in.
    static int GetTextCulture(const std::string& text);
};
