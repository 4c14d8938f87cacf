// The settings manager's state: the layer table of stores, the layer walk,
// per-layer file operations, the map name and the folders.  Paths are kept
// as the manager composes them (Windows style, with "\") and turned into
// native paths where the file system is touched.
#include "KvSettingsManager.h"
#include "KvSettingsManager_p.h"

#include "KvSettings.h"
#include "KvUtRegistry.h"

#include "kvfs.h"

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char* const CKvSettingsManager::SM_INIT_POST_VECT = "SM_INIT_POST_VECT";

namespace {

// The 41 layers that have stores after PopulateMap, with their files in the
// older map form.
struct LayerFile
{
    int layer;
    const char* file;
};

const LayerFile kLayerFiles[] = {
    {2, "FinalBorder.tsf"},      {3, "LeaseBlocks.tsf"},     {4, "ThreeMileLines.tsf"},
    {5, "EightMileLines.tsf"},   {6, "ShoreLines.tsf"},      {7, "Fairways.tsf"},
    {8, "Concessions.tsf"},      {10, "WaterDepths.tsf"},    {13, "Leases.tsf"},
    {15, "Pipelines.tsf"},       {16, "ShotPoints2D.tsf"},   {17, "Countyline.tsf"},
    {18, "Stateline.tsf"},       {19, "TwnSec.tsf"},         {20, "SrvAbs.tsf"},
    {21, "LandCulture.tsf"},     {22, "OnshoreLeases.tsf"},  {23, "Ownership.tsf"},
    {25, "Wells.tsf"},           {26, "ShotPoints3D.tsf"},   {28, "Field.tsf"},
    {31, "TickMarks.tsf"},       {53, "Bid.tsf"},            {54, "Prospect.tsf"},
    {55, "Unit.tsf"},            {56, "LeaseTerm.tsf"},      {57, "PlanArea.tsf"},
    {66, "Platforms.tsf"},       {67, "Apd.tsf"},            {68, "Plans.tsf"},
    {69, "Scout.tsf"},           {70, "FieldBlk.tsf"},       {71, "Sand.tsf"},
    {72, "Reservoir.tsf"},       {73, "Play.tsf"},           {74, "Pool.tsf"},
    {90, "Custom.tsf"},          {91, "ExternalData.tsf"},   {92, "ExternalShp.tsf"},
    {93, "ExternalDXF.tsf"},     {94, "ExternalLM.tsf"},
};

const int kNoLayer = 100;

// Creates one folder level when the folder does not exist; a folder that
// the system refuses is said (one whose own folder is missing is left to
// the saves into it, which say it).  No look first: a folder that is there
// answers the making with EEXIST, also where a look would be refused.
void CreateFolder(const std::string& folder)
{
    std::string path = kvfs::NativePath(folder);
    if (!path.empty() && kvfs::MakeFolder(path) != 0 && errno != EEXIST && errno != ENOENT)
        KvSetShowMessage("The folder " + path + " could not be made: " + std::strerror(errno) + ".");
}

// Clears read-only attributes: the owner may write.
void MakeWritable(const std::string& path)
{
    struct stat st;
    if (kvfs::StatOf(path, st) == 0)
        kvfs::SetMode(path, (st.st_mode & 07777) | S_IWUSR);
}

} // namespace

const char* KvSetLayerFileName(int layer)
{
    for (const LayerFile& entry : kLayerFiles)
        if (entry.layer == layer)
            return entry.file;
    return nullptr;
}

std::string KvSetMapFolder(const std::string& folder)
{
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    return work.empty() ? work : work + (folder.empty() ? std::string("\\Savefiles") : folder) + "\\";
}

CKvSettingsManager::CKvSettingsManager(bool populate, CKvProjectInfo* info, std::string folder)
    : m_pProjectInfo(info)
{
    m_itLayer = m_mapLayers.end();
    SetMapName("Map1");
    m_bXYBounded = true;
    SetPathName(KvSetMapFolder(folder));
    m_strInstallKind =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetInstallKey(), true);
    if (populate)
        PopulateMap();
    m_itLayer = m_mapLayers.end();
}

CKvSettingsManager::CKvSettingsManager(Scratch)
{
    m_itLayer = m_mapLayers.end();
}

CKvSettingsManager::~CKvSettingsManager() = default;

void CKvSettingsManager::PopulateMap()
{
    for (const LayerFile& entry : kLayerFiles) {
        auto store = std::make_unique<CKvSettings>();
        store->SetLayerID(static_cast<E_Layer>(entry.layer));
        m_mapLayers[entry.layer] = std::move(store);
    }
    ChangeMapName("Default");
    for (auto& [layer, store] : m_mapLayers) {
        if (!store)
            continue;
        ResetDefaults(static_cast<E_Layer>(layer));
        store->ReadSettings(true);
    }
}

CKvSettings* CKvSettingsManager::GetLayerSettings(E_Layer layer)
{
    int number = static_cast<int>(layer);
    if (number >= 59 && number <= 65)
        number = 25;
    auto it = m_mapLayers.find(number);
    return it == m_mapLayers.end() ? nullptr : it->second.get();
}

E_Layer CKvSettingsManager::GetFirstLayer()
{
    m_itLayer = m_mapLayers.begin();
    return static_cast<E_Layer>(m_itLayer == m_mapLayers.end() ? kNoLayer : m_itLayer->first);
}

E_Layer CKvSettingsManager::GetNextLayer()
{
    if (m_itLayer != m_mapLayers.end())
        ++m_itLayer;
    return static_cast<E_Layer>(m_itLayer == m_mapLayers.end() ? kNoLayer : m_itLayer->first);
}

void CKvSettingsManager::LoadLayer(E_Layer layer, const std::string& file)
{
    auto store = std::make_unique<CKvSettings>();
    store->SetLayerID(layer);
    CKvSettings* fresh = store.get();
    // The walk may stand on the entry being replaced; the entry itself stays.
    m_mapLayers[static_cast<int>(layer)] = std::move(store);
    ResetDefaults(layer);
    fresh->ReadSettingsFile(file, "##BLANK##");
}

bool CKvSettingsManager::SaveLayer(E_Layer layer)
{
    CKvSettings* store = GetLayerSettings(layer);
    return store && store->WriteSettings();
}

bool CKvSettingsManager::ExportSubset(E_Layer layer, const std::string& prefix, const std::string& file)
{
    CKvSettings* store = GetLayerSettings(layer);
    return store && store->ExportSubset(prefix, file);
}

void CKvSettingsManager::ImportSubset(E_Layer layer, const std::string& prefix, const std::string& file)
{
    if (CKvSettings* store = GetLayerSettings(layer))
        store->ImportSubset(file, prefix, false);
}

void CKvSettingsManager::ResetChanged()
{
    for (auto& entry : m_mapLayers)
        if (entry.second)
            entry.second->ResetChanged();
}

std::uint64_t CKvSettingsManager::GetLayersRevision() const
{
    // Revisions are never handed out twice: a store that changes, or one
    // put in place of another, takes a number above every one before it.
    std::uint64_t latest = 0;
    for (const auto& entry : m_mapLayers)
        if (entry.second)
            latest = std::max(latest, entry.second->GetRevision());
    return latest;
}

void CKvSettingsManager::SetMapName(const std::string& name)
{
    m_mapBounds.SetMapName(name);
}

std::string CKvSettingsManager::GetMapName()
{
    return m_mapBounds.GetMapName();
}

bool CKvSettingsManager::IsValidMapName(const std::string& name)
{
    return !name.empty() && name.find_first_of("\\/") == std::string::npos && name.find("..") == std::string::npos
        && name.find('\0') == std::string::npos && name.size() <= MAX_MAP_NAME_BYTES;
}

std::string CKvSettingsManager::SavedMapName(std::string name)
{
    const size_t slash = name.find('/');
    if (slash != std::string::npos)
        name[slash] = '-';
    return name;
}

std::string CKvSettingsManager::InvalidMapNameText(const std::string& name)
{
    // a name too long for a file name is said by its length, not shown whole
    if (name.size() > MAX_MAP_NAME_BYTES && name.find_first_of("\\/") == std::string::npos &&
        name.find("..") == std::string::npos && name.find('\0') == std::string::npos) {
        const auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
        size_t cut = 40, characters = 0;
        while (cut > 0 && !isLead(name[cut]))
            --cut;
        for (char c : name)
            characters += isLead(c);
        return "The map name \"" + name.substr(0, cut) + "...\" can't be used: it is " +
               std::to_string(characters) + " characters long, and a map name takes at most " +
               std::to_string(MAX_MAP_NAME_BYTES) + " (fewer with accented letters): the names of its files hold it.";
    }
    return "The map name \"" + name +
           "\" can't be used: a map name must not be empty and must not contain \\, / or \"..\".";
}

void CKvSettingsManager::ChangeMapName(const std::string& name)
{
    SetMapName(name);
    // A name that is no single folder name gives the stores no file: their
    // files would land outside the map folder; so does a manager without a
    // map folder (no work folder), whose files would land in the current one.
    const bool valid = !m_strPathName.empty() && CheckMapName();
    const std::string folder = valid ? OldFormFolder() + "/" : std::string();
    for (auto& [layer, store] : m_mapLayers) {
        const char* file = KvSetLayerFileName(layer);
        if (store && file)
            store->SetFilename(valid ? folder + file : std::string());
    }
}

// The folders are kept as native paths: they are shown in the prompts and
// passed on whole.
void CKvSettingsManager::SetPathName(const std::string& folder)
{
    CreateFolder(folder);
    m_strPathName = kvfs::NativePath(folder);
}

std::string& CKvSettingsManager::GetPathName()
{
    return m_strPathName;
}

void CKvSettingsManager::ResetPathName()
{
    SetPathName(KvSetMapFolder(std::string()));
}

void CKvSettingsManager::SetCGMPathName(const std::string& folder)
{
    CreateFolder(folder);
    m_strCGMPathName = kvfs::NativePath(folder);
}

std::string& CKvSettingsManager::GetCGMPathName()
{
    return m_strCGMPathName;
}

void CKvSettingsManager::SetExportFileName(std::string name)
{
    m_strExportFileName = std::move(name);
}

std::string CKvSettingsManager::GetExportFileName()
{
    return m_strExportFileName.empty() ? GetMapName() : m_strExportFileName;
}

void CKvSettingsManager::SetMapBounds(const CKvMapBounds& bounds)
{
    m_mapBounds = bounds;
}

CKvMapBounds& CKvSettingsManager::GetMapBounds()
{
    return m_mapBounds;
}

CKvMapBounds* CKvSettingsManager::GetMapBoundsPtr()
{
    return &m_mapBounds;
}

bool CKvSettingsManager::GetXYBounded()
{
    return m_bXYBounded;
}

void CKvSettingsManager::SetXYBounded(bool on)
{
    m_bXYBounded = on;
}

void CKvSettingsManager::SetProjectInfo(CKvProjectInfo* info)
{
    m_pProjectInfo = info;
}

void CKvSettingsManager::SetIGIS(bool on)
{
    m_bIGIS = on;
}

void CKvSettingsManager::RemoveSettingFiles(std::string path, E_Layer layer)
{
    MakeWritable(kvfs::NativePath(path));
    auto remove = [](CKvSettings* store) {
        if (!store || store->GetFilename().empty())
            return;
        const std::string file = kvfs::NativePath(store->GetFilename());
        MakeWritable(file);
        kvfs::Remove(file);
    };
    if (static_cast<int>(layer) == 99) {
        for (auto& entry : m_mapLayers)
            remove(entry.second.get());
    } else {
        remove(GetLayerSettings(layer));
    }
}
