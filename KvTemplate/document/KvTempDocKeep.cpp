// The map a build replaces, kept by the document until the build is over:
// a build that fails or is cancelled leaves the map before it on the screen
// and in memory, whole, and that is what a save then writes.
#include "KvTempDoc.h"

#include "KvDbDatasetSet.h"
#include "KvDispGL.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"

#include <map>

struct CKvTempDoc::MapKeeper::Kept
{
    std::map<CKvSettings*, CKvSettings> settings; // every layer's store (the well layers share one)
    std::string name, folder;
    CKvMapBounds bounds;
    bool xyBounded = false;
    int state = 0;
    bool changed = false, edited = false;
    bool active = false;
    std::string dataset, regionDataset;
};

CKvTempDoc::MapKeeper::MapKeeper(CKvTempDoc& doc, std::string step) : m_doc(doc), m_strStep(std::move(step))
{
    if (m_doc.m_nMapKeepers++ == 0) {
        m_doc.m_bMapKeepFailed = false;
        m_pKept = std::make_unique<Kept>();
        Kept& kept = *m_pKept;
        CKvSettingsManager* manager = doc.GetSettingsMgr();
        for (E_Layer layer = manager->GetFirstLayer(); layer != L_NO_LAYER; layer = manager->GetNextLayer())
            if (CKvSettings* store = manager->GetLayerSettings(layer))
                kept.settings.emplace(store, *store);
        kept.name = manager->GetMapName();
        kept.folder = manager->GetPathName();
        kept.bounds = manager->GetMapBounds();
        kept.xyBounded = manager->GetXYBounded();
        kept.state = doc.GetState();
        kept.changed = doc.IsMapChanged();
        kept.edited = doc.m_bMapEdited;
        kept.active = doc.GetLayerManager()->GetActiveMap();
        kept.dataset = CKvDbDatasetSet::S_GetGlobalDataset();
        kept.regionDataset = m_strCurrentTemplate;
    }
    doc.GetLayerManager()->BeginKeep();
}

CKvTempDoc::MapKeeper::~MapKeeper()
{
    if (!m_bEnded)
        End(false);
}

void CKvTempDoc::MapKeeper::End(bool built)
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_doc.m_bMapKeepFailed = m_doc.m_bMapKeepFailed || !built;
    const bool putBack = m_doc.m_bMapKeepFailed;
    if (--m_doc.m_nMapKeepers > 0) {
        m_doc.GetLayerManager()->EndKeep(built);
        return;
    }
    if (!putBack) {
        m_doc.GetLayerManager()->EndKeep(true);
        return;
    }
    PutBack();
}

void CKvTempDoc::MapKeeper::PutBack()
{
    const Kept& kept = *m_pKept;
    CKvSettingsManager* manager = m_doc.GetSettingsMgr();
    for (const auto& [store, copy] : kept.settings)
        *store = copy;
    manager->SetMapName(kept.name);
    manager->SetPathName(kept.folder);
    manager->SetMapBounds(kept.bounds);
    manager->SetXYBounded(kept.xyBounded);
    CKvDbDatasetSet::S_SetGlobalDataset(kept.dataset);
    m_strCurrentTemplate = kept.regionDataset;

    CKvDispMap* map = m_doc.GetDispMap();
    if (kept.state == STATE_MAP_BUILT) {
        if (kept.xyBounded)
            map->GetScissors()->CreateXYBounds(manager->GetMapBounds());
        else
            map->GetScissors()->CreateLLBounds(manager->GetMapBounds());
    }
    CKvLayerMgr* layers = m_doc.GetLayerManager();
    layers->SetBounds(m_doc.GetMapBoundPtr());
    layers->SetBoundsType(kept.xyBounded);
    layers->SetProjection(kept.bounds.GetPrimeProj());
    layers->SetActiveMap(kept.active);
    // the drawing comes back compiled for the map view's window
    CKvDispView* view = m_doc.V_GetMapView();
    if (view && view->IsGLCreated())
        map->SetContext(view->GetGLContext());
    layers->EndKeep(false);

    m_doc.SetState(kept.state);
    // the map put back is as changed, or as saved, as it was
    m_doc.MapChanged(kept.changed);
    m_doc.m_bMapEdited = kept.edited;
    m_doc.UpdateTitleName();
    if (view) {
        view->ResetZoom();
        view->FitMapIntoView();
    }
    m_doc.UpdateAllViews(nullptr);
    CKvLog::Output("The " + m_strStep + " did not complete: the map shown before it is back, as it was.",
                   KVLOG_SYSTEM, true);
}
