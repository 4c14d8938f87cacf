// Map setting files (.mpi: every layer's settings and the bounds, without
// the drawing) and the user's default settings (the map "Default").
#include "TambrinPCDoc.h"

#include "CommonFrameWork.h"
#include "FilePickCtrl.h"
#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingsManager.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCIds.h"
#include "TambrinPCPaths.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>

using namespace tambrin;

namespace {

const char* const SETTINGS_FILTER = "Map Setting Files (*.mpi)|*.mpi|";

} // namespace

void CTambrinPCDoc::OnSaveSettings()
{
    // without a work folder the dialog starts in the program's folder
    const std::string work = UserWorkFolder();
    const std::string folder = work.empty() ? work : work + "\\SETTINGS\\";
    std::error_code error;
    if (!folder.empty() && !kvfs::MakeFolders(kvfs::NativePath(folder), error))
        CKvLog::Output(kvfs::FolderNotMade(kvfs::NativePath(folder), error), KVLOG_SYSTEM, true);
    if (m_nFilterIndex == 0)
        m_nFilterIndex = 1;
    CTambrinPCFileDlg dialog(false, "mpi", "",
                             CTambrinPCFileDlg::OFN_FILEMUSTEXIST | CTambrinPCFileDlg::OFN_HIDEREADONLY,
                             SETTINGS_FILTER, GetMainWindow());
    dialog.SetFilterIndex(m_nFilterIndex);
    dialog.SetInitialFolder(folder);
    dialog.SetTitle("Save TambrinPC Map");
    dialog.SetMapName(GetSettingsMgr()->GetMapName());
    if (dialog.DoModal() != kvui::IDOK)
        return;
    m_nFilterIndex = dialog.GetFilterIndex();
    if (m_nFilterIndex != 1)
        return;
    std::string target, file;
    SplitPath(dialog.GetPathName(), target, file);
    const size_t dot = file.rfind('.');
    const std::string name = dot == std::string::npos ? file : file.substr(0, dot);
    const std::string shown = "Saving map to - " + target + name + ".mpi";
    // the log says what the write did, and why it failed as its message did
    const unsigned long said = CKvSettingsManager::S_MessagesSaid();
    if (GetSettingsMgr()->SaveMapAs(target, name, true, false))
        CKvLog::Output(shown + " - is completed successfully.", KVLOG_SYSTEM, false);
    else if (CKvSettingsManager::S_MessagesSaid() != said)
        CKvLog::Output(shown + " - failed: " + CKvSettingsManager::S_LastMessage(), KVLOG_SYSTEM, false);
    else
        CKvLog::Output(shown + " - failed.", KVLOG_SYSTEM, false);
}

void CTambrinPCDoc::OnLoadSettings()
{
    std::string folder;
    CKvImportFromDlg where;
    if (CKvImportFromDlg::IsUserFolderSameAsSysFolder()) {
        folder = UserWorkFolder();
    } else {
        where.DoModal();
        folder = CKvImportFromDlg::IsUserFolder() ? UserWorkFolder() : HomeFolder();
    }
    CTambrinPCFileDlg dialog(true, "", "", CTambrinPCFileDlg::OFN_FILEMUSTEXIST | CTambrinPCFileDlg::OFN_HIDEREADONLY,
                             SETTINGS_FILTER, GetMainWindow());
    dialog.SetInitialFolder(folder.empty() ? folder : folder + "\\SETTINGS\\");
    dialog.SetTitle("Open TambrinPC File");
    if (dialog.DoModal() != kvui::IDOK)
        return;
    // The settings replace those of the map shown, which "Apply settings
    // now?" then clears and queries again: a changed map is offered for
    // saving first, as it is.
    if (GetLayerManager()->GetActiveMap() &&
        !AskToSave("Trying to load map settings", "Ensure that the current map is saved",
                   "Cancel loading the map settings", false, false))
        return;
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    {
        CommonFrameWork frame;
        std::string fileFolder, file;
        SplitPath(dialog.GetPathName(), fileFolder, file);
        std::string extension = dialog.GetFileExt();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        if (extension == "MPI")
            ApplyMapSettingFile(fileFolder, file.size() > 4 ? file.substr(0, file.size() - 4) : std::string(), false);
        UpdateAllViews(nullptr, HINT_REDRAW);
    }
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
}

void CTambrinPCDoc::ApplyMapSettingFile(const std::string& folder, const std::string& name, bool checkFirst)
{
    CKvSettingsManager* settings = GetSettingsMgr();
    CKvLayerMgr* layers = GetLayerManager();
    const std::string keptFolder = settings->GetPathName();
    const std::string keptName = settings->GetMapName();
    const CKvMapBounds keptBounds = settings->GetMapBounds();
    const bool wasActive = layers->GetActiveMap();

    layers->Reset(L_ALL_LAYERS, CKvLayerMgr::LM_RESET_KEEP);
    settings->SetPathName(folder);
    settings->SetMapName(name);
    settings->LoadMap(true);
    if (checkFirst)
        CheckVELDRA_INFO();
    settings->SetPathName(keptFolder);
    settings->SetMapName(keptName);
    settings->SetMapBounds(keptBounds);
    if (!checkFirst)
        CheckVELDRA_INFO();
    layers->SetBounds(GetMapBoundPtr());
    layers->SetRefreshLevel(KV_REFRESH_IGNORE);
    layers->SetActiveMap(false);
    ApplySettingsToTree();
    if (!wasActive)
        return;
    layers->SetActiveMap(true);
    if (kvui::ShowMessage("Apply settings now?", "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES) {
        // Applied settings change the map, as a rebuild does; applying that
        // fails leaves the drawing before it, the new settings waiting as
        // after No.
        MapKeeper kept(*this);
        // The layers are cleared for the rebuild but the user's drawing (the
        // custom layer) and the moved labels' offsets stay, as Map > Rebuild
        // keeps them, where a clear of the whole map with its offsets took
        // them off the screen.
        CKvDispMap* map = GetDispMap();
        for (int layer : map->GetLayerList())
            if (layer != L_CUSTOM)
                map->Clear(static_cast<E_Layer>(layer));
        const bool failed = layers->ExecuteQuery(L_ALL_LAYERS, false, true, false);
        if (failed)
            CKvLog::Output(layers->GetBuildEndText(), KVLOG_SYSTEM, true);
        kept.End(!failed);
        if (!failed)
            MapChanged(true);
    }
}

void CTambrinPCDoc::OnLoadUserDefaults()
{
    CKvSettingsManager* settings = GetSettingsMgr();
    const std::string keptFolder = settings->GetPathName();
    const std::string keptName = settings->GetMapName();
    settings->ResetPathName();
    settings->SetMapName("Default");
    // Defaults whose last save was refused (what it left is no whole set) or
    // that were never saved are said as such, not as a file that does not
    // open, and nothing is loaded.
    const std::string refused = settings->RefusedSave();
    bool loaded = false;
    if (!refused.empty())
        kvui::ShowMessage("No user defaults were saved: " + refused + ".");
    else if (!settings->GetPathName().empty() && !settings->OldFormSaved())
        kvui::ShowMessage("No user defaults have been saved yet: Settings > Save Settings as Defaults saves them.");
    else
        loaded = settings->LoadMap(false);
    CKvDbUtil::S_CalculateAngle(&settings->GetMapBounds(), CKvDbDatasetSet::S_GetGlobalDataset());
    settings->SetPathName(keptFolder);
    settings->SetMapName(keptName);
    UpdateTitleName();
    GetLayerManager()->SetActiveMap(false);
    if (loaded) {
        ApplySettingsToTree();
        kvui::ShowMessage("Default Settings Loaded.");
    }
}

void CTambrinPCDoc::OnSettingsSaveAsDefaults()
{
    V_SettingsSaveasdefault();
}

void CTambrinPCDoc::OnSettingsReset()
{
    V_SettingsReset();
}
