// CKvLeaseLayer: the layer of leases (layer 13, "Leases").  Besides its data
// set (which also reads the lease-block layer's settings) it restyles the
// lease bounds, colour fills, colour bands and chosen texts; it tells a
// change of the chosen texts that needs a new query (lessee texts come from
// another query) from one that needs only a rebuild; it makes the legend
// entries of its user sets, reports chosen lease numbers that were not
// posted, and logs how many leases it drew.
#pragma once

#include "KvLayer.h"

#include <map>
#include <set>
#include <string>
#include <utility>

class CKvLeaseLayer : public CKvLayer
{
public:
    CKvLeaseLayer() = default;
    ~CKvLeaseLayer() override = default;

    // The lease-block layer's settings, handed to the data set.
    void SetLeaseBlockSettings(CKvSettings* settings) { m_pLeaseBlockSettings = settings; }

    void AddLegendEntries(std::vector<CKvLegend*>& entries) override;
    CKvDb* CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds) override;
    bool IsPostModifyChanged(std::string post) override;
    bool IsPostRebuildChanged(std::string post) override;
    bool IsPostRequeryChanged(std::string post) override;
    bool Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds) override;
    // The base build, then the record count; true whatever the base said.
    // The lease numbers and operator codes the well labels leave out
    // (CKvDataPara::LeOCSNameSet, LeOpCodeSet) become those the labels of
    // the layer's shown user sets carry after this build.
    bool Build(CKvMapBounds* bounds, int post, int uset) override;
    bool CheckPostedIds(std::string post, std::string uset) override;
    bool Refresh(std::string post, std::string uset) override;
    // "<n> Records of Leases Displayed" for the user set being refreshed.
    virtual void LogRecordCount();

    // Whether the data set was made while a post showed lessee texts.
    bool GetLesseeItems() const { return m_bLesseeItems; }

private:
    struct Labelled
    {
        std::set<std::string> leaseNumbers;
        std::set<int> operatorCodes;
    };
    // Sets the registers to what the user sets of the posts that are on
    // labelled when they were last built.
    void ShowLabelled();

    CKvSettings* m_pLeaseBlockSettings = nullptr; // not owned
    std::map<std::pair<int, int>, Labelled> m_mapLabelled; // by post and user set
    bool m_bLesseeItems = false;
};
