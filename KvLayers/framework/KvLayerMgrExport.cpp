// CKvLayerMgr: export through a converter (Convert, with the rebuild it may
// need first) and the layers' property sheets with their refresh.
#include "KvLayerMgr.h"

#include "CommonFrameWork.h"
#include "KvConverter.h"
#include "KvLayer.h"
#include "KvLayerInfo.h"
#include "KvManagerProgress_p.h"
#include "KvMisc.h"
#include "KvSettingsManager.h"
#include "kvmessagebox.h"

#include <filesystem>
#include <memory>
#include <vector>

using kvlayers::ManagerProgress;

bool CKvLayerMgr::Convert(CKvConverter* converter, E_Layer layer, bool updateView)
{
    ManagerProgress progress;
    m_strConvertError.clear();
    m_bConvertCancelled = false;
    if (!converter || !m_bActiveMap) {
        m_strConvertError = "no map is built to export";
        return false;
    }
    if (!Check_Convert(layer, updateView))
        return false;
    converter->SetSettingsMgr(m_pSettingsManager);
    converter->SetMapBoundPtr(m_pMapBounds);
    converter->SetMapMame(m_pSettingsManager ? m_pSettingsManager->GetExportFileName() : std::string());
    converter->SetProjInfo(m_pProjInfo);
    // The export wizard makes the export folder current: the files go there.
    if (converter->GetExportFolder().empty()) {
        std::error_code ignored;
        converter->SetExportFolder(std::filesystem::current_path(ignored).string());
    }

    std::vector<CKvLayer*> layers;
    if (layer == L_ALL_LAYERS) {
        for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
            if (object->GetOnOff() && object->HasData())
                layers.push_back(object);
        }
    } else if (CKvLayer* object = GetLayer(layer); object && object->GetOnOff() && object->HasData()) {
        layers.push_back(object);
    }
    int total = 0;
    for (CKvLayer* object : layers)
        total += 10 * object->GetExportCount();
    if (layer != L_ALL_LAYERS || total > 0) {
        if (!layers.empty())
            progress.Create(total);
        for (CKvLayer* object : layers) {
            object->SetProgressDlg(progress.Get());
            const bool exported = object->Convert(converter);
            object->SetProgressDlg(nullptr);
            if (!exported) {
                const std::string& cause = converter->GetWriteError();
                m_strConvertError = "the " + CKvLayerInfo::GetLayerTitle(object->GetLayerID()) + " layer " +
                                    (cause.empty() ? "could not be written into " + converter->GetExportFolder() +
                                                         " or its export was cancelled"
                                                   : "could not be written: " + cause);
                return false;
            }
        }
    }
    if (m_bUpdateView && updateView && CommonFrameWork::GetKvActiveDocumentPtr())
        CommonFrameWork::UpdateKvActiveDocumentViews();
    return true;
}

bool CKvLayerMgr::Check_Convert(E_Layer layer, bool interactive)
{
    if (layer == L_ALL_LAYERS) {
        bool needed = false;
        for (CKvLayer* object = GetFirstLayer(); object; object = GetNextLayer()) {
            if (object->GetOnOff() && !object->HasData()) {
                object->SetRefreshLevel(KV_REFRESH_REQUERY);
                needed = true;
            }
        }
        if (!needed)
            return true;
    } else {
        CKvLayer* object = GetLayer(layer);
        if (!object || !object->GetOnOff() || object->HasData())
            return true;
        object->SetRefreshLevel(KV_REFRESH_REQUERY);
    }
    const bool gis = CKvMisc::GetKVAppSpec() == "GIS";
    if (!gis && kvui::ShowMessage("The map needs to be rebuilt so it can be exported. \n Do you want to continue?", "",
                                  KV_MB_YESNO | KV_MB_ICONQUESTION) != KV_IDYES) {
        m_strConvertError = "the map was not rebuilt for it, as it needs to be";
        return false;
    }
    // An export runs only on a rebuild that went through.
    if (ExecuteQuery(layer, false, interactive && !gis, false) == kRefreshDone)
        return true;
    // the user's Cancel of the rebuild is said by the build's own log line
    if (m_strBuildFailure.empty()) {
        m_bConvertCancelled = true;
        m_strConvertError = "the rebuild of the map it needs was cancelled";
        return false;
    }
    // with what stopped it (the file and the cause where one refused)
    m_strConvertError = "the rebuild of the map it needs did not complete: " + m_strBuildFailure;
    return false;
}

bool CKvLayerMgr::ShowLayerDlg(E_Layer layer, CKvProjectInfo* info)
{
    CKvLayer* object = GetLayer(layer);
    if (!object)
        return false;
    object->SetProjInfo(m_pProjInfo);
    const bool ok = object->ShowPropertySheet(m_bActiveMap, m_pMapBounds, info);
    if (ok && m_bActiveMap)
        return m_bAutoRefresh ? Refresh(layer, true, false) == kRefreshDone : true;
    if (!m_bActiveMap)
        Reset(layer, LM_RESET_CLEAR);
    return ok;
}

bool CKvLayerMgr::ShowLayerDlgGIS(E_Layer layer)
{
    CKvLayer* object = GetLayer(layer);
    if (!object)
        return false;
    object->SetProjInfo(m_pProjInfo);
    m_bSilenceMode = true;
    const bool ok = object->ShowPropertySheetGIS(m_bActiveMap, m_pMapBounds);
    if (ok || !m_bActiveMap)
        Reset(layer, LM_RESET_CLEAR);
    return ok;
}
