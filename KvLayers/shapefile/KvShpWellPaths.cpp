// CKvShpConverter: the well paths and labels.  Each post of the wells layer
// has one straight-line set per user set and one directional set per
// directional user set; a well's path goes to the set its survey's index
// names.  Labels are taken from the drawn map, at the positions the map
// shows them (user offsets included), into "wellTexts".
#include "KvShpConverter.h"

#include "KvDataPara.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvUtilLLdrv.h"

#include "KvExportCommon.h"
#include "KvShpFile_p.h"
#include "KvShpKinds_p.h"

#include <memory>

namespace
{

constexpr int kPathCode = 7;

} // namespace

// --- path sets -------------------------------------------------------------------

bool CKvShpConverter::OpenShpDirection()
{
    CloseShpDirection();
    std::vector<std::string> files, datasets, names;
    std::vector<int> usets;
    BuildExportStraightlineFileMoniker(files, datasets, usets, true);
    auto open = [this](CKvShpFileSet& set, const std::string& file) {
        const std::string stem = UniqueStem(file);
        set.m_eFileLayer = kPathCode;
        set.m_nShapeType = SHPT_ARCZ;
        set.m_nRecord = 0;
        set.m_strShpName = stem + ".shp";
        set.m_strDbfName = stem + ".dbf";
        set.m_strShxName = stem + ".shx";
        return CreateSet(set) && kvshp::AddColumns(set.m_hDbf, kvshp::PathColumns());
    };
    bool ok = true;
    for (size_t i = 0; ok && i < files.size(); ++i) {
        m_mapStraightDatasets[usets[i]] = datasets[i];
        ok = open(m_mapStraightSets[usets[i]], files[i]);
    }
    std::string straightLine;
    files.clear();
    datasets.clear();
    if (ok && BuildExportDirectionalFileMoniker(straightLine, files, datasets, true)) {
        std::vector<std::string> entries;
        if (CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr)
            wells->GetVecString(PostKey() + "\\MUL_WELLDIR\\USET_LIST", entries);
        for (size_t i = 0; ok && i < files.size(); ++i) {
            const int index = static_cast<int>(i);
            m_mapDirDatasets[index] = datasets[i];
            m_mapDirSetNames[index] = i < entries.size() ? entries[i] : std::string();
            ok = open(m_mapDirSets[index], files[i]);
        }
    }
    if (!ok) {
        // Nothing of a post that cannot be opened stays.
        for (auto* sets : {&m_mapStraightSets, &m_mapDirSets}) {
            for (auto& [key, set] : *sets) {
                set.m_nRecord = 0;
                bool kept = false;
                CloseSet(set, &kept);
            }
            sets->clear();
        }
    }
    return ok;
}

bool CKvShpConverter::CloseShpDirection()
{
    bool ok = true;
    m_vecKeptPathSets.clear();
    auto close = [&](std::map<int, CKvShpFileSet>& sets, const std::map<int, std::string>& datasets, bool dir) {
        for (auto& [key, set] : sets) {
            const bool empty = set.m_nRecord == 0;
            bool kept = false;
            ok = CloseSet(set, &kept) && ok;
            if (kept) {
                m_vecKeptPathSets.push_back({dir, key, set});
            } else if (empty) {
                const auto found = datasets.find(key);
                CKvLog::Output("There is no directional data from dataset -  " +
                                   (found == datasets.end() ? std::string() : found->second) +
                                   ". No SHP file created for this dataset.",
                               KVLOG_SYSTEM, false);
            }
        }
        sets.clear();
    };
    close(m_mapStraightSets, m_mapStraightDatasets, false);
    close(m_mapDirSets, m_mapDirDatasets, true);
    m_mapStraightDatasets.clear();
    return ok;
}

// --- a well's path and labels ------------------------------------------------------------

void CKvShpConverter::WriteWellPath(CKvDbWellItem* well, const std::string& postUset, const std::string& dataset)
{
    auto* survey = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS));
    if (!survey)
        return;
    const int index = survey->GetIndex();
    std::map<int, CKvShpFileSet>& sets = index == -1 ? m_mapStraightSets : m_mapDirSets;
    const auto found = sets.find(index == -1 ? m_nUSet : index);
    if (found == sets.end())
        return;
    std::vector<CKvDispPoint> path;
    survey->GetActualLLPoints(&path);
    if (path.empty() || !ShpClipPolyline(path))
        return;
    m_vecPoints = std::move(path);
    AppendPolyline(found->second, {well->GetWellID(), postUset, dataset, std::string("WE")});
    m_vecPoints.clear();
}

void CKvShpConverter::WriteWellLabels(CKvDbWellItem* well, const std::string& opName)
{
    CKvDataPara* para = well->GetDataPara();
    CKvDispMap* map = para ? para->GetDispMap() : nullptr;
    CKvShpFileSet& texts = m_sets[2];
    if (!map || !m_pMapBounds || !texts.m_hShp)
        return;
    const kvexport::WellTextRules rules = kvexport::ReadWellTextRules(LayerSettings(), m_nPost);
    for (int culture : m_vecWellLabelCultures) {
        std::vector<unsigned int>* ids = nullptr;
        if (!map->LookUpItem(L_WELLS, m_nPost, m_nUSet, static_cast<KVCulture>(culture), well->GetItemID(), ids) ||
            !ids || ids->empty())
            continue;
        std::unique_ptr<CKvDisplayItem> item(
            map->GetItem(L_WELLS, m_nPost, m_nUSet, static_cast<KVCulture>(culture), ids->front()));
        auto* label = dynamic_cast<CKvDispText*>(item.get());
        if (!label)
            continue;
        std::string text;
        switch (culture) {
        case C_CULT_WELLNUM_TEXT: text = kvexport::WellNumberText(*well, rules); break;
        case C_CULT_WELLNAME_TEXT: text = well->GetWellName(); break;
        case C_CULT_WELL_MD_TEXT: text = kvexport::MeasuredDepthText(*well, rules); break;
        case C_CULT_WELL_TVD_TEXT: text = kvexport::TrueVerticalDepthText(*well, rules); break;
        case C_CULT_WELL_APINUM_TEXT: text = well->GetWellID(); break;
        case C_CULT_WELL_OCSNUM_TEXT: text = well->GetOCSNum(); break;
        case C_CULT_WELL_OPNAME_TEXT: text = opName; break;
        case C_CULT_WELL_LAST_MW_TEXT: text = kvshp::Format("%.1lf", well->GetLastMW()) + " MW"; break;
        case C_CULT_WELL_PROP_MD_TEXT: text = kvshp::Format("%.0lf", well->GetPropMD()) + " PMD"; break;
        case C_CULT_WELL_PROP_TVD_TEXT: text = kvshp::Format("%.0lf", well->GetPropTVD()) + " PTVD"; break;
        case C_CULT_WELL_NAMES_TEXT: text = well->GetProspectName(); break;
        default: continue; // the last drilling record has no text of its own
        }
        CKvDispPoint at = label->GetPoint();
        const std::string offsetId = label->GetOffsetID();
        if (offsetId.size() >= 2 && map->IsOffsetAllow(label->GetLayerID(), label->GetCultureID(), label->GetDispType())) {
            CKvDispPoint offset = label->GetOffsetPoint();
            CKvDispPoint stored;
            if (map->GetOffsetPoint(offsetId, stored))
                offset = offset + stored;
            at = at + offset;
        }
        double lat = 0.0, lon = 0.0;
        CKvUtilLLdrv::XYdrv(at.GetX(), at.GetY(), &lat, &lon, m_pMapBounds->GetPrimeProj(),
                            m_pMapBounds->GetFeet() ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
        AppendPoint(texts, {text}, lon, lat);
    }
}
