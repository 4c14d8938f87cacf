// CKvSurveyAbstractLayer: the layer of the onshore land grid of surveys and
// abstracts (layer 20, "Survey Abstract"): survey, abstract, survey-section
// and league polygons, each kind in a culture of its own, and the label
// texts the user chose.  Beyond the base it restyles polygons per user set
// and chosen texts per post, and raises a post's level when a chosen text's
// settings change.
#pragma once

#include "KvLayer.h"

class CKvSurveyAbstractLayer : public CKvLayer
{
public:
    CKvSurveyAbstractLayer() = default;
    ~CKvSurveyAbstractLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the weight and colour of each chosen text.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the placement, height and scaling of each chosen text.
    bool IsPostRebuildChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;

    // The culture of a chosen label; -1 for a name outside the table.
    static int GetTextCulture(const std::string& text);
};
