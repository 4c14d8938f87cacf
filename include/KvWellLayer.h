// CKvWellLayer: the layer of wells (layer 25, "Wells"): surface and bottom
// symbols, the texts chosen to post beside each well, and below every post
// four sub-layers of well data (directional surveys, logs, tops and
// velocities), each with user sets of its own.
//
// Beyond the base it restyles wells, texts, directional lines, tops and the
// sub-layers in place; widens the change tests with the chosen texts, the
// depth postings and the sub-layers; builds a user set itself (the surface
// and bottom pass after the last well, three primitive files of posted,
// clipped and posted-directional ids, record counts in the log); checks the
// chosen well ids after a requery; and gives the map frame one legend entry
// per distinct well symbol drawn.
//
// Sources: KvWellLayer.cpp (restyle and change tests), KvWellLayerBuild.cpp
// (building, record counts, chosen ids, legend).
#pragma once

#include "KvDatasetIndex.h"
#include "KvLayer.h"

class CKvWellLayer : public CKvLayer
{
public:
    CKvWellLayer() = default;
    ~CKvWellLayer() override = default;

    // One entry per distinct visible symbol of the shown posts, all in the
    // colour of the first user set of the first post.
    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    // The base, then true in a 3-D project.
    bool SetOnOff(bool on) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base operations after the wells' shared surface list is emptied.
    bool RebuildPosts(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool RequeryUsets(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base test, then the sub-layers' colours (for every user set of the post).
    bool IsUsetRebuildChanged(std::string key) override;
    // The base test, then the chosen texts' weights and the sub-layers' line styles.
    bool IsPostModifyChanged(std::string post) override;
    // The base test, then the chosen texts' placement.
    bool IsPostRebuildChanged(std::string post) override;
    // Data the last query did not fetch (tops, letters, mud weight, proposed
    // depths, drilling depths) newly asked for; then the base test.
    bool IsPostRequeryChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // Builds the wells of one user set with the primitive files; false (and
    // reported) when a primitive file cannot be made.
    bool Build(CKvMapBounds* bounds, int post, int uset) override;
    // The chosen WELL_ID values that did not reach the map.
    bool CheckPostedIds(std::string post, std::string uset) override;
    // Always false: the change tests decide.
    bool Refresh(std::string post, std::string uset) override;
    // The record counts of the current post and user set, to the log.
    virtual void LogRecordCounts();

    // The culture of a chosen text; -1 for a text without one of its own.
    static int GetTextCulture(const std::string& text);
    // owner.dataset of the n-th user set of a sub-layer group (path: post
    // key, a backslash and the group); a retired VELDRA_INFO becomes UQI.
    std::string GetNthDataset(CKvSettings* settings, const std::string& path, E_DATASET_INDEX kind, int n);
};
