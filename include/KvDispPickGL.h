// Picking: which drawn items lie under a window point.  CKvDispPickGL is an
// OpenGL context that opens a selection pass (OpenGL's selection mode with
// an 8 by 8 pixel pick region around the point), lets the display map replay
// the items' display lists under their pick ids as selection names, and
// turns the hit records into one CKvDispPickedItem per item.  A pick mode
// decides which items take part, by culture sets.
//
// The pick context makes no rendering context of its own: it works in the
// one current when the display map picks (the map view's), with the
// viewport and model-view matrix of the view's last refresh.  The display
// map makes its pick context through the factory this library installs
// (CKvDispMap::S_SetPickContextFactory).  The records and pick modes are
// those of KvDispPickedItem.h.
#pragma once

#include "KvDispGL.h"
#include "KvDispListContext.h"
#include "KvDispPickedItem.h"
#include "KvLayerInfo.h"

#include <map>
#include <vector>

class CKvDisplayItem;
class CKvGLExtentTable;

class CKvDispPickGL : public CKvDispGL, public CKvDispPickContext
{
public:
    static constexpr int PICK_BUFFER_SIZE = 200;
    static constexpr int PICK_REGION = 8; // pixels a side
    static constexpr int MAX_HITS = PICK_BUFFER_SIZE / 4;

    // Context kind 7, pick mode 0; fills the culture sets once a process.
    CKvDispPickGL();
    // Frees the picked records and their items.
    ~CKvDispPickGL() override;

    // Ends the selection pass and builds the picked list.
    void V_Close() override;
    // Starts the selection pass around the point set by SetXpos, SetYpos.
    void V_Open() override;

    // The window point of the next pass, y counted from the top.
    void SetXpos(int x) override { m_nPickX = x; }
    void SetYpos(int y) override { m_nPickY = y; }
    void SetPickMode(EPickMode mode) override { m_ePickMode = mode; }
    EPickMode GetPickMode() const override { return m_ePickMode; }

    // The records of the last pass, last hit first; the display map edits
    // this vector in place.  The context owns the records and their items.
    std::vector<CKvDispPickedItem*>& GetPickedItemList() override { return m_vecPicked; }

    // Whether an item of the layer and culture takes part in a pick of the
    // mode.
    static bool S_PassesMode(EPickMode mode, E_Layer layer, KVCulture culture);

    typedef std::map<KVCulture, bool> CultureSet;
    static const CultureSet& S_GetTemplateSet() { return m_statMapTemplPickCulture; }
    static const CultureSet& S_GetReportSet() { return m_statMapRepCulture; }
    static const CultureSet& S_GetEditSet() { return m_statMapEditCulture; }

    // Item by item: each shared run names its items in the selection pass.
    void RedrawItems(const std::vector<unsigned>& lists) override { RedrawEach(lists); }

protected:
    // The pick-mode filter around the list replay.
    bool V_Redraw(unsigned list) override;
    bool V_RedrawShared(const T_KV_GL_BATCH& batch, CKvGLArrayPass& pass) override;

private:
    void ClearBuffer();
    void FreePickedList();
    static void PopulateMaps();
    // Prepares the skipping of lists whose box cannot reach the pick region
    // (when the view maps map units to pixels without turning).
    void PrepareCulling(const int viewport[4]);
    bool CanReach(const T_KV_GL_EXTENT* box) const;
    // Whether the current layer and culture are picked in the mode.
    bool Passes();

    EPickMode m_ePickMode = PICK_TEMPLATE;
    int m_nPickY = 0;
    int m_nPickX = 0;
    unsigned m_auSelectBuffer[PICK_BUFFER_SIZE] = {};
    std::vector<CKvDispPickedItem*> m_vecPicked; // owned, with their items

    // Lists that cannot be hit are not replayed: the extents of the
    // current rendering context and the pick region in map units.
    const CKvGLExtentTable* m_pExtents = nullptr;
    double m_dRegion[4] = {0.0, 0.0, 0.0, 0.0}; // min x, min y, max x, max y
    double m_dUnitsX = 0.0;                     // map units a pixel
    double m_dUnitsY = 0.0;
    // The mode's answer for the last layer and culture asked about.
    int m_nLastLayer = -1;
    int m_nLastCulture = -1;
    bool m_bLastPasses = false;

    static CultureSet m_statMapTemplPickCulture;
    static CultureSet m_statMapRepCulture;
    static CultureSet m_statMapEditCulture;
    static bool m_bFirstPick; // the sets still wait to be filled
};
