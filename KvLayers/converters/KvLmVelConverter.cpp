// CKvLmVelConverter: levels, the velocity file and the block of each well
// with velocities.  Every field is right-justified.
#include "KvLmVelConverter.h"

#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvLog.h"

#include "KvConvText_p.h"

#include <algorithm>

using kvconv::First;
using kvconv::Fixed;
using kvconv::Right;

CKvLmVelConverter::CKvLmVelConverter() = default;

CKvLmVelConverter::~CKvLmVelConverter() = default;

bool CKvLmVelConverter::V_Open(int kind, int count, int number)
{
    StorePosition(kind, count, number);
    return kind == 1 ? OpenLmVel() : true;
}

bool CKvLmVelConverter::V_Close(int, int, int)
{
    // Success is reported once per file, and only when it was written.
    const bool open = m_bFileOpen && !m_bExportFailed;
    if (!CommitExportFile(m_file, m_bFileOpen, "LandMark Well Velocities"))
        return false;
    if (open)
        CKvLog::Output("Exporting Landmark Well Velocity file successfully", KVLOG_SYSTEM, false);
    return true;
}

bool CKvLmVelConverter::OpenLmVel()
{
    CKvLog::Output("Start exporting Landmark Well file", KVLOG_SYSTEM, false);
    m_bFileOpen = false;
    const std::string suffix = BuildExportFileMoniker();
    m_strFileName = ClaimFileName(m_strMapName + suffix + "_" + "ldmarkvel.txt");
    if (!CreateExportFile(m_file, m_strFileName, "Fail to create LandMark Well Velocities file - "))
        return false;
    m_bFileOpen = true;
    m_file.Line("Time Depth");
    return true;
}

bool CKvLmVelConverter::ConvertWEItem(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    m_strWellID = well->GetWellID();
    auto* velocity = dynamic_cast<CKvDbWVelocityItem*>(well->GetSubItem(L_WELL_VELOCITIES));
    if (!velocity)
        return true;
    const std::vector<double> depths = velocity->GetVecDepth(), times = velocity->GetVecTime();
    const double factor = velocity->GetTwoway() == 1 ? 2.0 : 1.0;
    const std::string name = well->GetNewWellName();
    m_file.Line(Right("Well Name               : ", 31) + Right(First(name, 20), name.size()) + " ");
    m_file.Line(Right("UWI/API #               : ", 31) + Right(m_strWellID, 12));
    m_file.Line(Right("Datum                   : ", 31) + Right(Fixed(velocity->GetDatum(), 4), 10));
    m_file.Line(Right("Depth        Time", 29));
    m_file.Line(Right("=====        ====", 29));
    // Depths and times run together: the pairs stop at the shorter list.
    for (size_t i = 0; i < std::min(depths.size(), times.size()); ++i)
        m_file.Line(std::string(5, ' ') + Right(Fixed(depths[i], 2), 12) + Right(Fixed(times[i] * factor, 2), 12));
    return true;
}
