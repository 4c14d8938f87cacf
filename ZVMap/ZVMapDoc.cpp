// The 2-D map document: construction, the block and onshore builds, Save As,
// the saved map settings, the well-text defaults and the commands.
#include "ZVMapDoc.h"

#include "ZVMapBar.h"
#include "ZVMapFrame.h"
#include "ZVMapViews.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempTreeView.h"
#include "KvUtRegistry.h"
#include "ZVGuiServerNameDlg.h"
#include "ZVGuiSettingsSheet.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <QApplication>
#include <QFileDialog>

#include <sys/stat.h>

#include <cctype>
#include <memory>

namespace {

const char* const kZVMapSaveFilter = "CGM Files (*.cgm);;Windows Meta Files (*.emf);;AutoCAD DXF File (*.dxf)";
const char* const kZVMapExtensions[] = {"cgm", "emf", "dxf"};

int g_nZVMapLastFilter = 1; // the Save As filter chosen last

bool ZVMapRunSaveDialog(const QString& folder, const QString& name, QString& path, int& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), "Save ZV Map", folder, kZVMapSaveFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // New names are fine; the document asks before it overwrites a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    const QStringList filters = dialog.nameFilters();
    if (filter >= 1 && filter <= filters.size())
        dialog.selectNameFilter(filters[filter - 1]);
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = dialog.selectedFiles().front();
    filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

CZVMapDoc::SaveDialog& ZVMapSaveDialog()
{
    static CZVMapDoc::SaveDialog dialog = ZVMapRunSaveDialog;
    return dialog;
}

struct ZVMapWellText
{
    const char* item;
    double offset;
};

const ZVMapWellText kZVMapWellText[] = {
    {"OCS_NUMBER", 2},          {"WELL_NUMBER", 1},     {"LETTER_'V'_FOR_VEL.", 0},
    {"LETTER_'L'_FOR_LOG", 0},  {"MEASURED_DEPTH", -1}, {"TRUE_VERT_DEPTH", -2},
    {"OPERATOR_NAME", 3},       {"WELL_NAME", 1},       {"API_NUMBER", -3},
};

void ZVMapLog(const std::string& text)
{
    CKvLog::Output(text, KVLOG_SYSTEM, true);
}

} // namespace

CZVMapDoc::CZVMapDoc()
{
    CKvProjectInfo* info = GetProjInfo();
    info->SetIsZV(true);
    info->SetProjFolder(S_ProjectFolder());
    // Save As DXF: the frame cuts the labels as it cuts the lines.
    m_bDxfCutsLabels = true;
    if (!ZVReadGlobalSettings(true))
        V_InitializeGlobalSettings();
    MapChanged(false);
    GetLayerManager()->GetDispMap()->SetDispFilePath("Disp" + S_ProjectFolder());
    DocSetLayerColorToCultureColor(GetSettingsMgr());
    V_InitializeZVSettings();
}

CZVMapDoc::~CZVMapDoc() = default;

const std::string& CZVMapDoc::S_ProjectFolder()
{
    static const std::string folder = "Map";
    return folder;
}

void CZVMapDoc::S_SetSaveDialog(SaveDialog dialog)
{
    ZVMapSaveDialog() = dialog ? std::move(dialog) : SaveDialog(ZVMapRunSaveDialog);
}

int CZVMapDoc::S_GetLastFilterIndex()
{
    return g_nZVMapLastFilter;
}

bool CZVMapDoc::OnNewDocument()
{
    return CZVDocument::OnNewDocument();
}

CKvDispView* CZVMapDoc::V_GetMapView()
{
    return dynamic_cast<CKvDispView*>(GetView(1));
}

CZVMapView* CZVMapDoc::GetZVMapView()
{
    return dynamic_cast<CZVMapView*>(GetView(1));
}

CKvTempTreeView* CZVMapDoc::V_GetTreeView()
{
    return dynamic_cast<CKvTempTreeView*>(GetView(0));
}

void CZVMapDoc::V_OnSettingsConnection()
{
    if (CKvTempTreeView* tree = V_GetTreeView())
        tree->ApplySettingsToTree();
}

CZVABEBar* CZVMapDoc::GetBar() const
{
    return m_pFrame ? m_pFrame->GetSkinBar() : nullptr;
}

bool CZVMapDoc::FullMapMode() const
{
    bool full = false;
    if (CKvSettings* global = GetGlobalSettings())
        global->GetBoolean(KVS_FULL_MAP_DISP_MODE, full);
    return full;
}

// --- the build ---------------------------------------------------------------

void CZVMapDoc::S_WidenBlockBox(CMinMax2Dd_t& box, int width, int height, bool fullMap, bool express,
                                int clientWidth, int clientHeight)
{
    const double dx = box.m_dMaxX - box.m_dMinX;
    const double dy = box.m_dMaxY - box.m_dMinY;
    if (fullMap) {
        const double t = (height * 1.1 - 1.0) * 0.5 * dy;
        box.m_dMinY -= t;
        box.m_dMaxY += t;
        // A view without height has no aspect ratio: the width stays the
        // block's instead of dividing by zero.
        if (clientHeight > 0 && clientWidth > 0) {
            const double newWidth = (box.m_dMaxY - box.m_dMinY) / clientHeight * clientWidth;
            const double centre = (box.m_dMinX + box.m_dMaxX) * 0.5;
            box.m_dMinX = centre - newWidth * 0.5;
            box.m_dMaxX = centre + newWidth * 0.5;
        }
    } else {
        const double w = width - 1, h = height - 1;
        box.m_dMinX -= w * 0.5 * dx;
        box.m_dMaxX += w * 0.5 * dx;
        box.m_dMinY -= h * 0.5 * dy;
        box.m_dMaxY += h * 0.5 * dy;
    }
    if (express) {
        box.m_dMinX -= 0.1 * dx;
        box.m_dMaxX += 0.1 * dx;
        box.m_dMinY -= 0.1 * dy;
        box.m_dMaxY += 0.1 * dy;
    }
}

void CZVMapDoc::GetAndSetABE()
{
    CZVABEBar* bar = GetBar();
    if (!bar)
        return;
    bar->ReadAreaBlock(m_strAreaCode, m_strBlockNum, m_strExt);
    CKvMapBounds* bounds = GetSettingsMgr()->GetMapBoundsPtr();
    bounds->ResetABEVec();
    bounds->SetPickArea(m_strAreaCode);
    bounds->SetPickBlock(m_strBlockNum);
    bounds->SetPickExt(m_strExt);
}

bool CZVMapDoc::GetMapBoundsFromABE(CMinMax2Dd_t& box, int& projection)
{
    GetAndSetABE();
    int clientWidth = 0, clientHeight = 0;
    if (CKvDispView* view = V_GetMapView()) {
        clientWidth = view->width();
        clientHeight = view->height();
    }
    box = CMinMax2Dd_t();
    std::string label = CKvDbUtil::S_GetAreaName(m_strAreaCode, true);
    if (label.empty())
        label = CKvDbUtil::S_GetAreaName(m_strAreaCode, false);
    const std::string title = label + m_strBlockNum + m_strExt;
    const std::string prefix = CKvDbDatasetSet::S_GetGlobalOwner() + "." + CKvDbDatasetSet::S_GetGlobalDataset();
    projection = CKvDbUtil::S_GetProjectionByArea(m_strAreaCode, prefix);
    m_nProjection = projection;
    if (!CKvDbUtil::S_GetXYBounds(m_strAreaCode, m_strBlockNum, m_strExt, box, projection, prefix, 0))
        return false;
    // The title changes only once the block is known: a block without
    // bounds leaves the shown map's title as it was.
    m_strTitle = title;
    SetTitle(m_strTitle);
    if (m_pFrame)
        m_pFrame->setWindowTitle(QString::fromStdString(m_strTitle));
    const int width = m_pFrame ? m_pFrame->GetBlockWidth() : 1;
    const int height = m_pFrame ? m_pFrame->GetBlockHeight() : 1;
    S_WidenBlockBox(box, width, height, FullMapMode(), m_bBuildExpressMap, clientWidth, clientHeight);
    m_bBuildExpressMap = false;
    return true;
}

bool CZVMapDoc::GetMapBoundsForOnshore(std::vector<std::string>& picks, CMinMax2Dd_t&, int& projection)
{
    std::string dataset;
    if (CKvSettings* blocks = GetSettingsMgr()->GetLayerSettings(L_LEASE_BLOCKS)) {
        std::vector<std::string> posts, usets;
        blocks->GetVecString(KVS_POST_LIST, posts);
        if (!posts.empty()) {
            blocks->GetVecString(posts.front() + "\\" + KVS_USET_LIST, usets);
            if (!usets.empty())
                blocks->GetString(posts.front() + "\\" + usets.front() + "\\" + "DATASET", dataset);
        }
    }
    const std::string prefix = CKvDbDatasetSet::GetDSOwner(DSI_LBI, dataset) + "." + dataset;
    auto dialog = std::make_unique<CKvGuiQuickOffBldDlg>(nullptr);
    dialog->SetIDs(picks);
    dialog->SetTemplateType(GetDispMap()->GetMapBoundPtr()->GetTemplateType());
    dialog->GetOwnerDataset(prefix);
    dialog->SetMode(IsPickOne(), IsPickMult(), IsPickWin());
    dialog->SetXYBounded(GetSettingsMgr()->GetXYBounded());
    dialog->PopulatePojection();
    CKvMapBounds bounds;
    dialog->ComputeBounds(bounds);
    dialog->PopulateMapName();
    SetBounds(bounds);
    projection = dialog->GetProjection();
    m_nProjection = projection;
    return true;
}

bool CZVMapDoc::Inspect(std::vector<std::string>& picks)
{
    // a build keeps its layers' items in the work folder: refused before
    // any dialog without one
    if (!CKvUtRegistry::S_CommandHasWorkFolder())
        return false;
    CMinMax2Dd_t box;
    int projection = 0;
    if (GetDispMap()->GetMapBoundPtr()->GetTemplateType() == 0) {
        GetMapBoundsForOnshore(picks, box, projection);
    } else {
        if (!GetMapBoundsFromABE(box, projection))
            return false;
        CKvMapBounds* bounds = GetMapBoundPtr();
        bounds->SetXMin(box.m_dMinX);
        bounds->SetYMin(box.m_dMinY);
        bounds->SetZMin(0.0);
        bounds->SetXMax(box.m_dMaxX);
        bounds->SetYMax(box.m_dMaxY);
        bounds->SetZMax(0.0);
        bounds->SetXYBounded(true);
    }
    ZVMapLog("Beginning Map Build");
    CKvMapBounds* bounds = GetMapBoundPtr();
    bounds->SetPrimeProj(projection);
    CKvDispMap* map = GetDispMap();
    map->Clear(true);
    SetState(STATE_MAP_BUILT);

    CKvSettingsManager* settings = GetSettingsMgr();
    settings->SetXYBounded(true);
    settings->SetMapName(m_strTitle);
    map->GetScissors()->CreateXYBounds(*bounds);

    CKvLayerMgr* layers = GetLayerManager();
    layers->SetBounds(bounds);
    layers->SetBoundsType(true);
    layers->SetProjection(projection);

    CKvGuiSizingDlg sizing(nullptr);
    CMinMax2Dd_t extent;
    extent.m_dMinX = bounds->GetXMin();
    extent.m_dMaxX = bounds->GetXMax();
    extent.m_dMinY = bounds->GetYMin();
    extent.m_dMaxY = bounds->GetYMax();
    sizing.SetBounds(extent);
    sizing.SetUnit(bounds->GetFeet() ? 0 : 1);
    bounds->SetScale(sizing.CalculateScaleClosed());
    SetPrimeProj(projection);

    const double margin = FullMapMode() ? 0.0 : 0.1;
    ExpandMapBound(map, margin);
    CKvDispView* view = V_GetMapView();
    if (view)
        view->SetViewPortPercent(margin);

    layers->SetActiveMap(true);
    if (view) {
        view->ResetZoom();
        view->FitMapIntoView();
    }
    layers->Synchronize();
    // A failed or cancelled refresh is no built map.
    const bool failed = layers->ExecuteQuery(L_ALL_LAYERS, false, true, false) == CKvLayerMgr::kRefreshFailed;
    if (view)
        view->FitMapIntoView();
    UpdateAllViews(nullptr, HINT_MAP_BUILT_ZV);
    ZVMapLog(failed ? layers->GetBuildEndText() : "Ending Map Build");
    return !failed;
}

// --- Save As -------------------------------------------------------------------

CZVMapDoc::SaveTarget CZVMapDoc::S_SaveAsTarget(const std::string& fullPath, int filterIndex)
{
    SaveTarget target;
    if (filterIndex < 1 || filterIndex > 3)
        filterIndex = 1;
    const size_t slash = fullPath.find_last_of("\\/");
    target.folder = slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
    const size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? name : name.substr(dot + 1);
    // A typed cgm, emf or dxf (any case) chooses the format over the filter,
    // so that the file written is the one named.
    std::string typed = dot == std::string::npos ? std::string() : extension;
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 3; ++i)
        if (typed == kZVMapExtensions[i])
            filterIndex = i + 1;
    target.filter = filterIndex;
    target.extension = kZVMapExtensions[filterIndex - 1];
    if (extension != target.extension)
        name = (dot == std::string::npos ? name : name.substr(0, dot)) + "." + target.extension;
    if (filterIndex == 3 && name.find(' ') != std::string::npos) {
        target.blanksReplaced = true;
        for (char& c : name)
            if (c == ' ')
                c = '_';
    }
    target.name = name;
    return target;
}

void CZVMapDoc::OnFileSaveAs()
{
    std::string mapName = GetSettingsMgr()->GetMapName();
    if (mapName.size() > 255) {
        KvShowMessage("The length of map name exceeds the maximum length allowed by file dialog", "", KV_MB_OK);
        mapName.clear();
    }
    QString path;
    int filter = g_nZVMapLastFilter;
    const QString folder = QString::fromStdString(kvfs::NativePath(GetSettingsMgr()->GetPathName()));
    if (!ZVMapSaveDialog()(folder, QString::fromStdString(mapName), path, filter))
        return;
    const SaveTarget target = S_SaveAsTarget(path.toStdString(), filter);
    // The format written is remembered, so that the next dialog offers it.
    filter = target.filter;
    g_nZVMapLastFilter = filter;
    // The file written: EMF pictures are written as SVG beside the name.
    std::string written = target.folder + target.name;
    if (filter == 2)
        written = written.substr(0, written.rfind('.')) + ".svg";
    struct stat st;
    if (kvfs::StatOf(kvfs::NativePath(written), st) == 0 &&
        KvShowMessage((written + " already exists.\nDo you want to replace it?").c_str(), "Save ZV Map",
                      KV_MB_YESNO | KV_MB_ICONWARNING) != KV_IDYES)
        return;
    CKvDispView* view = V_GetMapView();
    switch (filter) {
    case 3:
        if (target.blanksReplaced)
            CKvLog::Output("The original DXF file name has blank spaces", KVLOG_SYSTEM, false);
        BuildDXF(target.folder + target.name, false, false, std::string(), nullptr);
        break;
    case 1:
        if (view)
            view->BuildCGM(GetState(), path.toStdString(), target.name);
        break;
    default:
        if (view)
            view->BuildEMF(target.folder + target.name);
        break;
    }
}

// --- settings ----------------------------------------------------------------

bool CZVMapDoc::SaveMapSettingsManager()
{
    GetAndSetABE();
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        KvShowMessage(CKvUtRegistry::S_WorkFolderNotSet().c_str(), "", KV_MB_OK);
        return false;
    }
    const std::string folder = work + "\\settings";
    // a folder that cannot be made is said by the save, which names the cause
    std::error_code error;
    kvfs::MakeFolders(kvfs::NativePath(folder), error);
    return GetSettingsMgr()->SaveMapAs(folder + "\\", "temp", true, false);
}

void CZVMapDoc::V_InitZVWellText()
{
    CKvSettings* wells = GetSettingsMgr()->GetLayerSettings(L_WELLS);
    if (!wells)
        return;
    for (const ZVMapWellText& text : kZVMapWellText)
        wells->SetDouble(std::string("Post#1\\") + text.item + "\\TEX_TEXTHT", 0.05);
    for (const ZVMapWellText& text : kZVMapWellText)
        wells->SetDouble(std::string("Post#1\\") + text.item + "\\TEX_VOFFSET", text.offset);
}

void CZVMapDoc::OnZvmapSettingsDataset()
{
    CZVGuiSettingsSheet sheet("Datasets", nullptr, 1, true, true);
    sheet.SetSettingsManager(GetSettingsMgr());
    if (sheet.DoModal() == KV_IDOK)
        sheet.SaveSettings();
}

// --- templates and commands --------------------------------------------------

void CZVMapDoc::OnWestCentralTemplate_External()
{
    OnWestCentralTemplate();
    TurnOffMapAutoData();
    MapChanged(false);
}

void CZVMapDoc::OnEastTemplate_External()
{
    OnEastTemplate();
    TurnOffMapAutoData();
    MapChanged(false);
}

void CZVMapDoc::OnTemplate(int id)
{
    if (id == ID_USA) {
        OnUsaTemplate();
        if (m_pFrame)
            m_pFrame->SetComboWidthHeight(1, 1);
    } else {
        if (m_pFrame)
            m_pFrame->SetComboWidthHeight(3, 3);
        if (id == ID_WEST_CENTRAL)
            OnWestCentralTemplate();
        else if (id == ID_EAST)
            OnEastTemplate();
        else
            OnGulfMexicoTemplate();
    }
    TurnOffMapAutoData();
    MapChanged(false);
}

bool CZVMapDoc::OnCommand(int id)
{
    switch (id) {
    case ID_WEST_CENTRAL:
    case ID_EAST:
    case ID_GULF_MEXICO:
    case ID_USA:
        OnTemplate(id);
        return true;
    case ID_PICK_ONE:
        OnPickOne();
        return true;
    case ID_PICK_MULT:
        OnPickMultiple();
        return true;
    case ID_PICK_WIN:
        OnPickByWindow();
        return true;
    case ID_PICK_STOP:
        OnPickFinished();
        return true;
    case ID_FILE_SAVE_AS:
        OnFileSaveAs();
        return true;
    case ID_EXPORT: {
        auto settings = std::make_unique<CKvSettings>();
        Export(false, false, std::string(), settings.get());
        MapChanged(false);
        return true;
    }
    case ID_SAVE_DEFAULTS:
        V_SettingsSaveasdefault();
        return true;
    case ID_RESET_SETTINGS:
        V_SettingsReset();
        return true;
    case ID_START_MAP:
        if (S_GetStartModule() != ZV_MAP)
            S_SetStartModule(ZV_MAP);
        return true;
    case ID_START_EXPRESS:
        if (S_GetStartModule() != ZV_EXPRESS)
            S_SetStartModule(ZV_EXPRESS);
        return true;
    case ID_SERVER: {
        CZVGuiServerNameDlg dialog(nullptr);
        dialog.DoModal();
        return true;
    }
    case ID_DATASET:
        OnZvmapSettingsDataset();
        return true;
    case ID_CONNECTION:
        SaveSettingsConnection();
        return true;
    case ID_MAP_PROPERTIES:
        OnUpdateMapProperties(false);
        return true;
    case ID_UNIX_PICK:
        OnSettingsUnixstylePick();
        return true;
    case ID_FULL_MAP:
        OnSettingsFullmapdisplaymode();
        return true;
    default:
        return false;
    }
}

bool CZVMapDoc::OnUpdateCommand(int id, bool& enabled, bool& checked)
{
    const int state = GetState();
    const bool templates = state == STATE_REGION_TEMPLATE || state == STATE_AREA_TEMPLATES;
    enabled = true;
    checked = false;
    switch (id) {
    case ID_WEST_CENTRAL:
    case ID_EAST:
    case ID_GULF_MEXICO:
    case ID_USA:
    case ID_FILE_SAVE_AS:
    case ID_SAVE_DEFAULTS:
    case ID_SERVER:
    case ID_DATASET:
    case ID_CONNECTION:
        return true;
    case ID_PICK_ONE:
        enabled = templates;
        checked = IsPickOne();
        return true;
    case ID_PICK_MULT:
        enabled = templates;
        checked = IsPickMult();
        return true;
    case ID_PICK_WIN:
        checked = IsPickWin();
        return true;
    case ID_PICK_STOP:
        enabled = IsPickMult() && !m_vecPickList.empty();
        return true;
    case ID_EXPORT:
    case ID_MAP_PROPERTIES:
        enabled = !templates;
        return true;
    case ID_RESET_SETTINGS:
        enabled = templates;
        return true;
    case ID_START_MAP:
        checked = S_GetStartModule() == ZV_MAP;
        return true;
    case ID_START_EXPRESS:
        checked = S_GetStartModule() == ZV_EXPRESS;
        return true;
    case ID_UNIX_PICK: {
        CKvDispView* view = const_cast<CZVMapDoc*>(this)->V_GetMapView();
        checked = view && view->GetUnixStylePick();
        return true;
    }
    case ID_FULL_MAP:
        checked = FullMapMode();
        return true;
    default:
        return false;
    }
}
