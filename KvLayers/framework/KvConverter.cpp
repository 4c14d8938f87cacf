// CKvConverter: levels, item dispatch by layer, the clipped and posted
// directional well lists and the directional-survey files.  The file names
// are in KvConverterNames.cpp.
#include "KvConverter.h"

#include "KvDbLayerData.h"
#include "KvDbWellItem.h"
#include "KvExportTextFile.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvIdFile_p.h"

#include <algorithm>

namespace
{

// A text file's refusal as the export says it: the file and the cause.
std::string Refusal(const CKvExportTextFile& file)
{
    return file.Path() + ": " + file.Error();
}

} // namespace

CKvConverter::CKvConverter() = default;

CKvConverter::~CKvConverter()
{
    // Files still open at the end were never finished: none is left.
    CloseStreams(false);
}

bool CKvConverter::V_ExportProjectFiles()
{
    return true;
}

bool CKvConverter::CreateEmptyShpFile(E_Layer)
{
    return true;
}

void CKvConverter::V_AddHeaderInfo(std::ostream*) {}

// The base item operations accept and ignore their item.
#define KV_CONVERTER_ITEM_OPERATION(name)                                                                   \
    bool CKvConverter::name(CKvDataItem*)                                                                    \
    {                                                                                                        \
        return true;                                                                                         \
    }
KV_CONVERTER_ITEM_OPERATION(ConvertLCItem)
KV_CONVERTER_ITEM_OPERATION(ConvertSAItem)
KV_CONVERTER_ITEM_OPERATION(ConvertTSItem)
KV_CONVERTER_ITEM_OPERATION(ConvertPlanItem)
KV_CONVERTER_ITEM_OPERATION(ConvertAPDItem)
KV_CONVERTER_ITEM_OPERATION(ConvertWEItem)
KV_CONVERTER_ITEM_OPERATION(ConvertLEItem)
KV_CONVERTER_ITEM_OPERATION(ConvertARItem)
KV_CONVERTER_ITEM_OPERATION(ConvertSLItem)
KV_CONVERTER_ITEM_OPERATION(ConvertCNItem)
KV_CONVERTER_ITEM_OPERATION(ConvertHDItem)
KV_CONVERTER_ITEM_OPERATION(Convert3MItem)
KV_CONVERTER_ITEM_OPERATION(Convert8GItem)
KV_CONVERTER_ITEM_OPERATION(ConvertFBdrItem)
KV_CONVERTER_ITEM_OPERATION(ConvertLTItem)
KV_CONVERTER_ITEM_OPERATION(ConvertPFItem)
KV_CONVERTER_ITEM_OPERATION(ConvertPPItem)
KV_CONVERTER_ITEM_OPERATION(ConvertLBItem)
KV_CONVERTER_ITEM_OPERATION(ConvertFBItem)
KV_CONVERTER_ITEM_OPERATION(ConvertFFItem)
KV_CONVERTER_ITEM_OPERATION(ConvertFSItem)
KV_CONVERTER_ITEM_OPERATION(ConvertFRItem)
KV_CONVERTER_ITEM_OPERATION(Convert2DItem)
KV_CONVERTER_ITEM_OPERATION(Convert3DItem)
KV_CONVERTER_ITEM_OPERATION(ConvertSTItem)
KV_CONVERTER_ITEM_OPERATION(ConvertCLItem)
KV_CONVERTER_ITEM_OPERATION(ConvertPAItem)
KV_CONVERTER_ITEM_OPERATION(ConvertProsItem)
KV_CONVERTER_ITEM_OPERATION(ConvertUnitItem)
KV_CONVERTER_ITEM_OPERATION(ConvertTickItem)
#undef KV_CONVERTER_ITEM_OPERATION

bool CKvConverter::Open(int kind, int a, int b)
{
    if (kind == 4)
        m_eLayer = static_cast<E_Layer>(a);
    if (kind == 1 && m_eLayer == L_WELLS) {
        BuildClippedItemList();
        BuildPostedDirList();
    }
    return V_Open(kind, a, b);
}

bool CKvConverter::Close(int kind, int a, int b)
{
    return V_Close(kind, a, b);
}

bool CKvConverter::Convert(CKvDataItem* item)
{
    const int projection = m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;
    switch (m_eLayer) {
    // The final border reaches its writer too: the shapefile export has
    // sets for it (converters without a writer accept and ignore it).
    case L_FINAL_BORDER: ConvertFBdrItem(item); break;
    case L_LEASE_BLOCKS: ConvertLBItem(item); break;
    case L_3MILE_LINES: Convert3MItem(item); break;
    case L_8G_LINES: Convert8GItem(item); break;
    case L_SHORELINES: ConvertSLItem(item); break;
    case L_FAIRWAYS: ConvertARItem(item); break;
    case L_CONCESSIONS: ConvertCNItem(item); break;
    case L_WATER_DEPTH: ConvertHDItem(item); break;
    case L_LEASES: ConvertLEItem(item); break;
    case L_PIPELINES: ConvertPPItem(item); break;
    case L_2D_SHOTPOINTS: Convert2DItem(item); break;
    case L_COUNTY_LINES: ConvertCLItem(item); break;
    case L_STATE_LINES: ConvertSTItem(item); break;
    case L_TOWNSHIP_SECTION: ConvertTSItem(item); break;
    case L_SURVEY_ABSTRACT: ConvertSAItem(item); break;
    case L_LAND_CULTURE: ConvertLCItem(item); break;
    case L_WELLS:
        if (auto* well = dynamic_cast<CKvDbWellItem*>(item)) {
            if (CheckWithClippedItems(well->GetWellID()))
                break;
            well->PopulateData(projection);
        }
        ConvertWEItem(item);
        break;
    case L_3D_SHOTPOINTS: Convert3DItem(item); break;
    case L_FIELDS: ConvertFFItem(item); break;
    case L_TICK_MARKS: ConvertTickItem(item); break;
    case L_PROSPECTS: ConvertProsItem(item); break;
    case L_UNITS: ConvertUnitItem(item); break;
    case L_LEASE_TERM: ConvertLTItem(item); break;
    case L_PLANNING_AREA: ConvertPAItem(item); break;
    case L_PLATFORMS: ConvertPFItem(item); break;
    case L_APDS: ConvertAPDItem(item); break;
    case L_PLANS: ConvertPlanItem(item); break;
    case L_FIELD_BLOCKS: ConvertFBItem(item); break;
    case L_SANDS: ConvertFSItem(item); break;
    case L_RESERVOIRS: ConvertFRItem(item); break;
    default: break;
    }
    return true;
}

void CKvConverter::SetMapMame(std::string name)
{
    ValidateStringAsFileName(name);
    m_strMapName = std::move(name);
}

// --- id lists -------------------------------------------------------------

void CKvConverter::ReadIdList(E_Layer layer, const std::string& extension, std::vector<std::string>& ids)
{
    std::string folder, error;
    if (!CKvDbLayerData::S_DataFolder(m_pProjInfo, folder, error))
        return;
    const std::string path = folder + CKvLayerInfo::GetLayerAbbr(layer) + "Post#" + std::to_string(m_nPost) +
                             "USET#" + std::to_string(m_nUSet) + extension;
    std::vector<std::string> read;
    if (kvlayers::ReadIdFile(path, read, true))
        ids = std::move(read);
}

void CKvConverter::BuildClippedItemList()
{
    ReadIdList(m_eLayer, ".ctm", m_vecClippedIds);
}

void CKvConverter::BuildPostedDirList()
{
    ReadIdList(L_WELL_DIRECTIONALS, ".ptm", m_vecPostedDirIds);
}

bool CKvConverter::CheckWithClippedItems(std::string id)
{
    if (m_bExpressModule)
        return false;
    return std::find(m_vecClippedIds.begin(), m_vecClippedIds.end(), id) != m_vecClippedIds.end();
}

bool CKvConverter::CheckWithPostDirItems(std::string id)
{
    if (m_bExpressModule)
        return true;
    return std::find(m_vecPostedDirIds.begin(), m_vecPostedDirIds.end(), id) != m_vecPostedDirIds.end();
}

// --- directional files -----------------------------------------------------

std::string CKvConverter::ClaimFileName(const std::string& name)
{
    if (m_setClaimedNames.insert(name).second)
        return name;
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    std::string unique;
    for (int n = 2; !m_setClaimedNames.insert(unique = stem + "_" + std::to_string(n) + extension).second; ++n) {
    }
    CKvLog::Output("Export - " + name + " is already a file of this export; this one is written as " + unique + ".",
                   KVLOG_SYSTEM, false);
    return unique;
}

void CKvConverter::StorePosition(int kind, int count, int number)
{
    if (kind == 2) {
        m_nPostCount = count;
        m_nPost = number;
    } else if (kind == 3) {
        m_nUSetCount = count;
        m_nUSet = number;
    }
}

bool CKvConverter::CreateExportFile(CKvExportTextFile& file, const std::string& name, const std::string& failure)
{
    if (file.Create(ExportPath(name)))
        return true;
    CKvLog::Output(failure + name, KVLOG_SYSTEM, false);
    SetWriteError(Refusal(file));
    m_bExportFailed = true;
    return false;
}

bool CKvConverter::CommitExportFile(CKvExportTextFile& file, bool& open, const std::string& kind)
{
    if (!open)
        return true;
    open = false;
    if (m_bExportFailed) {
        file.Discard();
        return true;
    }
    if (file.Commit())
        return true;
    const std::string path = file.Path();
    const std::string name = path.substr(path.find_last_of('/') + 1);
    CKvLog::Output("Fail to write " + kind + " file - " + name + " (" + file.Error() + ")", KVLOG_SYSTEM, false);
    SetWriteError(Refusal(file));
    m_bExportFailed = true;
    return false;
}

std::ostream* CKvConverter::DirectionalStream(int key)
{
    const auto found = m_mapDirStreams.find(key);
    return found == m_mapDirStreams.end() ? nullptr : &found->second->Stream();
}

bool CKvConverter::OpenStream(int key, const std::string& name)
{
    auto* file = new CKvExportTextFile;
    if (!file->Create(ExportPath(name))) {
        SetWriteError(Refusal(*file));
        delete file;
        return false;
    }
    m_mapDirStreams[key] = file;
    V_AddHeaderInfo(&file->Stream());
    return true;
}

bool CKvConverter::CloseStreams(bool keep)
{
    bool ok = true;
    for (auto& [key, file] : m_mapDirStreams) {
        if (keep && !file->Commit()) {
            CKvLog::Output("Fail to write directional file - " + file->Path() + " (" + file->Error() + ")", KVLOG_SYSTEM,
                           false);
            SetWriteError(Refusal(*file));
            ok = false;
        }
        delete file;
    }
    m_mapDirStreams.clear();
    return ok;
}

bool CKvConverter::OpenDirectionalFile(std::string extension, E_Layer layer)
{
    CloseStreams(false);
    // The APDs' files are named "_ApdDir" in both modes.
    const std::string word = layer == L_APDS ? "_ApdDir" : "_wellDir";
    std::string straightLine;
    std::vector<std::string> files, datasets;
    if (layer == L_APDS) {
        straightLine = m_strMapName + word + PostPart() + "_StraightLine";
        ValidateStringAsFileName(straightLine);
    } else {
        BuildExportDirectionalFileMoniker(straightLine, files, datasets, false);
    }
    if (m_bOneFilePerLayer) {
        straightLine = m_strMapName + word + "_StraightLine";
        files.assign(1, m_strMapName + word);
    }
    // The straight-line file is checked like the others: an export that
    // cannot write it stops with a message in the log.
    std::vector<std::pair<int, std::string>> wanted{{-1, straightLine + extension}};
    for (size_t i = 0; i < files.size(); ++i)
        wanted.emplace_back(static_cast<int>(i), files[i] + extension);
    std::vector<std::string> claimed;
    for (const auto& [key, name] : wanted) {
        claimed.push_back(ClaimFileName(name));
        if (!OpenStream(key, claimed.back())) {
            CKvLog::Output("Fail to create directional file - " + claimed.back(), KVLOG_SYSTEM, false);
            CloseStreams(false);
            // Nothing of this attempt was written: its names are free again.
            for (const std::string& unique : claimed)
                m_setClaimedNames.erase(unique);
            m_bExportFailed = true;
            return false;
        }
    }
    m_bDirFilesOpen = true;
    return true;
}

bool CKvConverter::CloseDirectionalFile()
{
    if (!m_bDirFilesOpen)
        return true;
    const bool ok = CloseStreams(!m_bExportFailed);
    m_bDirFilesOpen = false;
    if (!ok)
        m_bExportFailed = true;
    return ok;
}
