// The map view's picking: the items under a window point, the identifier of
// a template pick, the pop-up of the items of a pick on a built map with
// labels from the database, and the reports of picked items, of an area and
// block, and of every item of a layer on the built map.
//
// The report builders are not part of this version: a report goes to the
// log as the identities of the items it covers.
#include "KvDispView.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbLayerData.h"
#include "KvDbUtil.h"
#include "KvDispDoc.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvException.h"
#include "KvGenericReportBuilder.h"
#include "KvLayerMgr.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvReportBuilderRegistry.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <QMenu>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const char* const kUndefined = "UNDEFINED";

std::string DatasetOf(CKvSettingsManager* settings, const CKvDispPickedItem& hit)
{
    std::string dataset;
    CKvSettings* layer = settings ? settings->GetLayerSettings(hit.GetLayer()) : nullptr;
    if (layer)
        layer->GetString("Post#" + std::to_string(hit.GetPost()) + "\\USET#" + std::to_string(hit.GetUSet()) + "\\" +
                             KVS_DATASET,
                         dataset);
    return dataset;
}

// owner.dataset + suffix, or empty when either name is not a plain
// identifier (it then cannot name a table).
std::string TableOf(E_DATASET_INDEX family, const std::string& dataset, const std::string& suffix)
{
    const std::string owner = CKvDbDatasetSet::GetDSOwner(family, dataset);
    const std::string table = owner + "." + dataset + suffix;
    return kvora::IsPlainIdentifier(table, true) ? table : std::string();
}

} // namespace

int CKvDispView::GetPickString(QPoint point, std::string& label)
{
    if (!m_pMap)
        return 0;
    if (m_bGLCreated)
        m_pGL->Start();
    const std::vector<CKvDispPickedItem*> hits = m_pMap->Pick(point.x(), point.y());
    ClearPicked();
    for (const CKvDispPickedItem* hit : hits) {
        const CKvDisplayItem* item = hit->GetPickedItem();
        if (hit->GetCulture() == C_CULT_TEMPLATE && item && item->GetID() == kUndefined)
            continue;
        auto* picked = new CKvDispPickedItem();
        picked->SetLayer(hit->GetLayer());
        picked->SetPost(hit->GetPost());
        picked->SetUSet(hit->GetUSet());
        picked->SetCulture(hit->GetCulture());
        picked->SetPickID(hit->GetPickID());
        picked->SetPickedDispItem(
            m_pMap->GetItem(hit->GetLayer(), hit->GetPost(), hit->GetUSet(), hit->GetCulture(), hit->GetPickID()));
        m_vPicked.push_back(picked);
    }
    if (m_vPicked.empty()) {
        CKvLog::Output("Pick Item not found", KVLOG_SYSTEM);
        return 0;
    }
    switch (m_pMap->GetPickMode()) {
    case PICK_TEMPLATE: {
        const CKvDisplayItem* item = m_vPicked.front()->GetPickedItem();
        label = item ? item->GetID() : std::string();
        ClearPicked();
        return 1;
    }
    case PICK_REPORT:
        BuildPickMenu(point);
        return 0;
    default:
        return 0;
    }
}

void CKvDispView::BuildPickMenu(QPoint point)
{
    // A Qt menu is always made; the "Create menu failed!" case of the
    // Windows menu cannot arise.
    QMenu menu(this);
    m_vPopupEntries.clear();
    CKvDispDoc* doc = GetDispDocument();
    CKvSettingsManager* settings = doc ? doc->GetSettingsMgr() : nullptr;
    bool marked = false;
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        for (size_t i = 0; i < m_vPicked.size(); ++i) {
            const CKvDispPickedItem& hit = *m_vPicked[i];
            const std::string dataset = DatasetOf(settings, hit);
            const std::string id = hit.GetPickedItem() ? hit.GetPickedItem()->GetID() : std::string();
            const std::string title = CKvLayerInfo::GetLayerTitle(hit.GetLayer());
            std::string text;
            std::string sql;
            std::string table;
            switch (hit.GetLayer()) {
            case L_WELLS:
                if (!(table = TableOf(DSI_WELL_HDR, dataset, "_well_hdr")).empty())
                    sql = "SELECT o.bott_area, o.bott_block || o.bott_bext || '-' || h.well_number FROM " + table +
                          " h, " + TableOf(DSI_WELL_HDR, dataset, "_well_offshore") +
                          " o WHERE h.refnum = o.refnum AND h.well_id = " + kvora::QuoteLiteral(id);
                break;
            case L_RESERVOIRS:
                if (!(table = TableOf(DSI_WELL_HDR, dataset, "_res_hdr")).empty())
                    sql = "SELECT res_name FROM " + table + " WHERE res_code = " + kvora::QuoteLiteral(id);
                break;
            case L_2D_SHOTPOINTS:
                if (!(table = TableOf(DSI_2D, dataset, "_hdr")).empty())
                    sql = "SELECT line_number FROM " + table + " WHERE refnum = " + kvora::QuoteLiteral(id);
                break;
            default:
                break;
            }
            if (!sql.empty() && db.Select(sql) > 0) {
                if (hit.GetLayer() == L_WELLS)
                    text = CKvDbUtil::S_GetAreaName(db.GetItem(0, 0), true) + db.GetItem(0, 1) +
                           " (Well Header)-" + dataset;
                else
                    text = std::string(db.GetItem(0, 0)) + " (" + title + ")-" + dataset;
            } else {
                // Without a row the item is named by its identifier.
                text = id + " (" + title + ")-" + dataset;
            }
            if (!sql.empty())
                db.FreeData();
            if (hit.GetLayer() == L_3MILE_LINES || hit.GetLayer() == L_SHORELINES || hit.GetLayer() == L_FAIRWAYS)
                marked = true;
            const bool known = std::any_of(m_vPopupEntries.begin(), m_vPopupEntries.end(),
                                           [&text](const auto& entry) { return entry.second == text; });
            if (!known) {
                const int command = PICK_MENU_FIRST + static_cast<int>(i);
                m_vPopupEntries.emplace_back(command, text);
                menu.addAction(QString::fromStdString(text))->setData(command);
            }
        }
    } catch (const CKvException& e) {
        // the user's Cancel of the wait ends the pick: nothing is reported
        if (e.IsCancel()) {
            m_vPopupEntries.clear();
            CKvLog::Output(kvui::CancelledLine("The pick: " + e.GetErrorMessage(false, false)),
                           KVLOG_SYSTEM, true);
        } else {
            KvShowMessage(e.GetErrorMessage(true, true).c_str(), "", KV_MB_OK);
        }
    }
    db.FreeData();
    db.Disconnect();
    if (!marked && m_vPopupEntries.size() == 1) {
        m_vReportItems.assign(1, m_vPicked.front());
        RunReport();
        return;
    }
    if (m_vPopupEntries.empty())
        return;
    const QWidget* window = GetGLWindow();
    const int command = TrackPickMenu(menu, window->mapToGlobal(point + QPoint(5, 5)));
    if (command != 0)
        OnCmdMsg(command, 0);
}

int CKvDispView::TrackPickMenu(QMenu& menu, QPoint global)
{
    const QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

bool CKvDispView::OnCmdMsg(int id, int code)
{
    if (id < PICK_MENU_FIRST || id > PICK_MENU_LAST || code != 0)
        return false;
    const size_t index = static_cast<size_t>(id - PICK_MENU_FIRST);
    if (index >= m_vPicked.size())
        return false;
    m_vReportItems.push_back(m_vPicked[index]);
    RunReport();
    return true;
}

CKvGenericReportBuilder* CKvDispView::GetReportBuilder(E_Layer layer)
{
    // the layers that have a report builder, and the layer each builder is
    // made for; the builders' classes are registered by the builder library
    static const std::map<int, E_Layer> codes = {
        {L_LEASE_BLOCKS, L_LEASES},   {L_LEASES, L_LEASES},       {L_PIPELINES, L_PIPELINES},
        {L_2D_SHOTPOINTS, L_2D_SHOTPOINTS}, {L_WELLS, L_WELLS},   {L_WELL_DIRECTIONALS, L_WELLS},
        {L_WELL_VELOCITIES, L_WELLS}, {L_WELL_TOPS, L_WELLS},     {L_WELL_LOGS, L_WELLS},
        {L_3D_SHOTPOINTS, L_3D_SHOTPOINTS}, {L_FIELDS, L_FIELDS}, {L_FIELD_BLOCKS, L_FIELDS},
        {L_BIDS, L_BIDS},             {L_PROSPECTS, L_PROSPECTS}, {L_UNITS, L_UNITS},
        {L_WELL_COMPLETIONS, L_WELL_COMPLETIONS}, {L_PLATFORMS, L_PLATFORMS}, {L_APDS, L_APDS},
        {L_PLANS, L_PLANS},           {L_SANDS, L_SANDS},         {L_RESERVOIRS, L_RESERVOIRS},
        {L_PLAYS, L_PLAYS},           {L_POOLS, L_POOLS},
    };
    const auto code = codes.find(static_cast<int>(layer));
    KvReportBuilderEntry entry;
    if (code == codes.end() || !KvFindReportBuilder(layer, entry))
        return nullptr;
    return entry.make(code->second);
}

void CKvDispView::PrepareReport(CKvGenericReportBuilder* builder, bool defaultFormat, bool bounds)
{
    CKvDispDoc* doc = GetDispDocument();
    if (bounds && doc && m_pMap && m_pMap->GetMapBoundPtr())
        doc->GetSettingsMgr()->SetMapBounds(*m_pMap->GetMapBoundPtr());
    if (!builder)
        return;
    CKvGenericReportBuilder::S_SetSettingsMgr(doc ? doc->GetSettingsMgr() : nullptr);
    if (defaultFormat && builder->V_GetSelectedFormat().empty())
        builder->V_SetSelectedFormat("List Report");
}

void CKvDispView::RunReport()
{
    if (m_vReportItems.empty())
        return;
    std::unique_ptr<CKvGenericReportBuilder> builder(GetReportBuilder(m_vReportItems.front()->GetLayer()));
    PrepareReport(builder.get(), true, true);
    if (builder)
        builder->V_RunReportForItem(m_vReportItems);
    m_vReportItems.clear();
}

void CKvDispView::RunReport(E_Layer layer, const std::string& area, const std::string& block)
{
    std::unique_ptr<CKvGenericReportBuilder> builder(GetReportBuilder(layer));
    if (!builder)
        return;
    PrepareReport(builder.get(), true, false);
    builder->V_RunReportForArea(area, block);
}

void CKvDispView::V_RunReportForMap(E_Layer layer, const std::string&, const std::string&, int, int)
{
    CKvDispDoc* doc = GetDispDocument();
    if (!doc)
        return;
    const std::string title = CKvLayerInfo::GetLayerTitle(layer);
    CKvSettings* settings = doc->GetSettingsMgr()->GetLayerSettings(layer);
    bool on = false;
    if (!settings || !settings->GetBoolean(KVS_ON_OFF, on) || !on) {
        KvShowMessage(("The " + title + " layer is not turned on!").c_str(), "", KV_MB_OK);
        return;
    }
    if (!doc->GetLayerManager()->CheckLayerData(layer, true))
        return;
    std::vector<std::string> ids;
    std::vector<std::string> posts;
    settings->GetVecString(KVS_POST_LIST, posts);
    for (const std::string& post : posts) {
        bool postOn = true;
        if (settings->GetBoolean(post + "\\" + KVS_ON_OFF, postOn) && !postOn)
            continue;
        std::vector<std::string> usets;
        settings->GetVecString(post + "\\" + KVS_USET_LIST, usets);
        for (const std::string& uset : usets) {
            const std::string path = GetNameForItemFile(layer, post, uset) + ".ptm";
            FILE* file = kvfs::OpenFile(kvfs::NativePath(path), "rb");
            if (!file) {
                // The report cannot be whole without this file: say so.
                KvShowMessage(("The " + title + " layer's item file " + kvfs::NativePath(path) +
                               " cannot be read; the report of the map is not run.")
                                  .c_str(),
                              "", KV_MB_OK);
                return;
            }
            while (true) {
                std::string id;
                CKvMisc::FileDataIn(id, file, nullptr);
                if (!id.empty())
                    ids.push_back(id);
                if (std::feof(file) || std::ferror(file))
                    break;
            }
            std::fclose(file);
        }
    }
    std::unique_ptr<CKvGenericReportBuilder> builder(GetReportBuilder(layer));
    PrepareReport(builder.get(), false, true);
    if (!builder)
        return;
    const std::string format = builder->V_GetSelectedFormat();
    builder->V_SetSelectedFormat("List Report");
    if (ids.empty())
        KvShowMessage(("The " + title + " layer has no data on this map!").c_str(), "", KV_MB_OK);
    else
        builder->V_RunReportForIDs(ids, "Post#-1USET#-1");
    if (!format.empty())
        builder->V_SetSelectedFormat(format);
}

std::string CKvDispView::GetNameForItemFile(E_Layer layer, const std::string& first, const std::string& second)
{
    CKvDispDoc* doc = GetDispDocument();
    std::string folder, error;
    if (!CKvDbLayerData::S_DataFolder(doc ? doc->GetProjInfo() : nullptr, folder, error)) {
        CKvLog::Output(error, KVLOG_SYSTEM);
        return std::string();
    }
    return folder + CKvLayerInfo::GetLayerAbbr(layer) + first + second;
}
