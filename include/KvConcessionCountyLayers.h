// The concession layer (layer 8, "Concessions") and the county-line layer
// (17, "County Lines"): outlines with line settings per user set and labels
// with settings per post.  County lines restyle their outlines only where
// the user set plots its boundaries.
#pragma once

#include "KvLayer.h"

class CKvConcessionLayer : public CKvLayer
{
public:
    CKvConcessionLayer() = default;
    ~CKvConcessionLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};

class CKvCountyLineLayer : public CKvLayer
{
public:
    CKvCountyLineLayer() = default;
    ~CKvCountyLineLayer() override = default;

    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool Refresh(std::string post, std::string uset) override;
};
