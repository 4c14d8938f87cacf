// CKvLmConverter: levels, the Landmark well file with its header, and the
// plugged-back depths of the user set's data set.  The well blocks are in
// KvLmRecords.cpp.
#include "KvLmConverter.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvException.h"
#include "KvGuiProjCtrl.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "ora_ident.h"

#include "KvConvText_p.h"
#include "KvExportCommon.h"
#include "KvShpFile_p.h"

#include <cstdlib>
#include <ctime>

using kvconv::Left;

CKvLmConverter::CKvLmConverter() = default;

CKvLmConverter::~CKvLmConverter() = default;

bool CKvLmConverter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    return kind == 1 ? OpenLm() : true;
}

bool CKvLmConverter::V_Close(int, int, int)
{
    // Success is reported once per file, and only when it was written.
    const bool open = m_bFileOpen && !m_bExportFailed;
    if (!CommitExportFile(m_file, m_bFileOpen, "LandMark Well"))
        return false;
    if (open)
        CKvLog::Output("Exporting Landmark Well file successfully", KVLOG_SYSTEM, false);
    return true;
}

bool CKvLmConverter::OpenLm()
{
    CKvLog::Output("Start exporting Landmark Well file", KVLOG_SYSTEM, false);
    m_bFileOpen = false;
    const std::string suffix = BuildExportFileMoniker();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (m_eLayer != L_WELLS)
        return true;
    BuildPlgBkTdMap();
    m_strFileName = ClaimFileName(m_strMapName + "_" + "wellData" + suffix + ".txt");
    if (!CreateExportFile(m_file, m_strFileName, "Fail to create LandMark Well file - "))
        return false;
    m_bFileOpen = true;
    const auto line = [this](const char* label, const std::string& value) {
        m_file.Line(Left(label, 20) + Left(":", 3) + value);
    };
    m_file.Line(std::string(12, ' ') + "Well Data Export");
    line("Project", "wellData");
    line("Cartographic System", CKvGuiProjCtrl::S_GetProjDesc(m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0));
    line("Depth Mode", "MD");
    line("Depth Unit", "Common feet");
    line("Distance Unit", "Survey feet");
    line("Format File", "/Kvi/lgcformat29.wlx");
    line("Date", kvconv::LandmarkDate(local));
    m_file.Line("");
    m_file.Line("");
    CKvLog::Output("Use Well Name for Common Well Name", KVLOG_SYSTEM, false);
    CKvLog::Output("Use MD for Total Depth", KVLOG_SYSTEM, false);
    return true;
}

void CKvLmConverter::BuildPlgBkTdMap()
{
    m_mapPlgBkTd.clear();
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    // The data set of the user set being exported, by its own post and
    // user-set numbers (not by positions in the lists).
    std::string dataset;
    if (!wells || !wells->GetString(kvexport::UsetKey(m_nPost, m_nUSet) + "\\DATASET", dataset)) {
        kvconv::Notice(m_bNoticed, "Internal Error. Please report to Korvane.",
                       "Can't get dataset in CKvLmConverter::BuildPlgBkTdMap.");
        return;
    }
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_WELL_HDR, dataset);
    const std::string table = dataset + "_weh_hdr";
    if (!kvora::IsPlainIdentifier(owner) || !kvora::IsPlainIdentifier(table)) {
        CKvLog::Output("Landmark Well file - no plugged-back depths: " + owner + "." + table +
                           " is not a plain table name.",
                       KVLOG_SYSTEM, false);
        return;
    }
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        const int rows = db.Select("select well_id, plgbk_td from " + owner + "." + table);
        for (int r = 0; r < rows; ++r) {
            const std::string depth = db.GetItem(r, 1);
            m_mapPlgBkTd.emplace(db.GetItem(r, 0), depth.empty() ? -1.0 : kvshp::LeadingNumber(depth));
        }
    } catch (const CKvException& error) {
        // The export goes on without the depths not read; the log says why.
        CKvLog::Output("Landmark Well file - plugged-back depths of " + owner + "." + table + " not read: " +
                           error.GetErrorMessage(false, false),
                       KVLOG_SYSTEM, false);
    }
    db.FreeData();
    db.Disconnect();
}
