// CZVGuiPropertySheet: the sheet of every layer in the ZV, 3-D and
// lease-colour-map projects, made by S_CreateZVPropSheet.  A first page
// that chooses the layer's dataset (or its colour only: the dataset flag,
// set by the factory), the layer's ZV text page, and for wells the
// directionals and tops and the report format; post "Post#1".  The ZV text
// pages of pipelines, platforms and plans and the lease colour map's
// lease-block and concession qualifier pages come with those layers' own
// sheets; until then their sheets go without them.
#pragma once

#include "KvGuiPropertySheet.h"
#include "KvLayerInfo.h"

#include <vector>

class CKvGuiPropertyPage;
class CKvProjectInfo;

class CZVGuiPropertySheet : public CKvGuiPropertySheet
{
public:
    // `info` decides the pages (a lease colour map, a 3-D project).
    CZVGuiPropertySheet(E_Layer layer, CKvProjectInfo* info);
    ~CZVGuiPropertySheet() override;

    E_Layer GetLayer() const { return m_eLayer; }
    // Whether the first page offers the layer's dataset; true until set.
    void SetDatasetFlag(bool flag) { m_bDatasetFlag = flag; }
    bool GetDatasetFlag() const { return m_bDatasetFlag; }

private:
    void Add(CKvGuiPropertyPage* page);
    void AddOrdinaryPages(CKvProjectInfo* info);
    void AddLeaseColorMapPages();

    E_Layer m_eLayer;
    bool m_bDatasetFlag = true;
    std::vector<CKvGuiPropertyPage*> m_pages; // owned
};
