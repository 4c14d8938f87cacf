// The lease colour map document: construction, the two settings steps of
// the map view's first update, the views and the reload commands.
#include "ZVLeaseColorMapDoc.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvLayerMgr.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "KvUtilLLdrv.h"
#include "ZVLeaseColorMapViews.h"

CZVLeaseColorMapDoc::CZVLeaseColorMapDoc()
{
    CKvProjectInfo* info = GetProjInfo();
    info->SetIsZV(false);
    info->SetIsZVLeaseColorMap(true);
    info->SetProjFolder(S_ProjectFolder());
    if (!ZVReadGlobalSettings(true))
        V_InitializeGlobalSettings();
    MapChanged(false);
    GetLayerManager()->GetDispMap()->SetDispFilePath("Disp" + S_ProjectFolder());
    DocSetLayerColorToCultureColor(GetSettingsMgr());
    V_InitializeZVSettings();
}

CZVLeaseColorMapDoc::~CZVLeaseColorMapDoc() = default;

const std::string& CZVLeaseColorMapDoc::S_ProjectFolder()
{
    static const std::string folder = "Map";
    return folder;
}

std::string CZVLeaseColorMapDoc::S_TemplateFolder()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true) +
           "\\Template";
}

std::string CZVLeaseColorMapDoc::S_MapFile()
{
    return CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true) +
           "\\Template\\Gulf_Of_Mexico.map";
}

bool CZVLeaseColorMapDoc::OnNewDocument()
{
    // Only the framework's own new-document step, not the template document's.
    return CDocument::OnNewDocument();
}

bool CZVLeaseColorMapDoc::InitializeSettings_First()
{
    CKvDispMap* map = GetDispMap();
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    CKvMapBounds* bounds = map->GetMapBoundPtr();
    bounds->SetMinXY(lowerLeft);
    bounds->SetMaxXY(upperRight);
    SetState(kShownState);
    SetPrimeProj(kProjection);
    SetBounds(*bounds);
    CKvLayerMgr* layers = GetLayerManager();
    layers->SetBounds(bounds);
    layers->SetActiveMap(true);
    layers->SetBoundsType(true);
    layers->SetProjection(kProjection);
    return true;
}

bool CZVLeaseColorMapDoc::InitializeSettings_Second()
{
    CKvLayerMgr* layers = GetLayerManager();
    layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_CLEAR);
    CKvSettingsManager* settings = GetSettingsMgr();
    settings->SetPathName(S_TemplateFolder());
    settings->SetMapName(kMapName);
    settings->LoadMap(true);
    CKvMapBounds& bounds = settings->GetMapBounds();
    CKvUtilLLdrv::SetRectLat(bounds.GetRectifyingLat());
    CKvUtilLLdrv::SetRectLon(bounds.GetRectifyingLon());
    CKvDbUtil::S_CalculateAngle(&bounds, CKvDbDatasetSet::S_GetGlobalDataset());
    UpdateTitleName();
    CheckVELDRA_INFO();
    layers->SetBounds(settings->GetMapBoundsPtr());
    if (bounds.GetXYBounded())
        GetDispMap()->GetScissors()->CreateXYBounds(bounds);
    else
        GetDispMap()->GetScissors()->CreateLLBounds(bounds);
    layers->SetActiveMap(true);
    return true;
}

CZVLeaseColorMapView* CZVLeaseColorMapDoc::V_GetLocalMapView()
{
    return dynamic_cast<CZVLeaseColorMapView*>(GetView(1));
}

CKvDispView* CZVLeaseColorMapDoc::V_GetMapView()
{
    return dynamic_cast<CKvDispView*>(GetView(1));
}

CKvTempTreeView* CZVLeaseColorMapDoc::V_GetTreeView()
{
    return dynamic_cast<CKvTempTreeView*>(GetView(0));
}

void CZVLeaseColorMapDoc::OnGulfMexicoTemplate()
{
    if (CZVLeaseColorMapView* view = V_GetLocalMapView())
        view->ShowGOMLeaseColorMap();
}

void CZVLeaseColorMapDoc::OnFileNew()
{
    OnGulfMexicoTemplate();
    UpdateAllViews(nullptr, kUpdateHint);
}
