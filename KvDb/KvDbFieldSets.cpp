// The four data sets of the field family: tables, columns, builders and
// the row-to-item steps of fields, field blocks, reservoirs and sands.
#include "KvDbZizuzUrevSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbFieldItem.h"
#include "KvFieldQueryBuilder.h"
#include "KvReservoirQueryBuilder.h"
#include "KvSandQueryBuilder.h"

#include <cstdio>
#include <cstdlib>

namespace
{

// The three field tables joined for one boundary type, up to the id.
std::string FieldTables(const std::string& ds, char type)
{
    return " FROM " + ds + "_field_hdr hdr, " + ds + "_field_bnd_pts pts, " + ds + "_field_bnd_hdr bnd " +
           "WHERE hdr.field_name = bnd.field_name and bnd.refnum = pts.refnum and " + "upper(bnd.boundry_type) = '" +
           type + "' " + "and hdr.field_name = ";
}

// The window filter up to its closing ")", restricted to a boundary type.
std::string OfBoundaryType(const std::string& filter, char type)
{
    return filter.substr(0, filter.rfind(')')) + " and upper(boundry_type) ='" + type + "') ";
}

std::string IdListOf(CKvQueryBuilder* builder, const std::string& column)
{
    return "select " + column + " from " + builder->GetStrTable() + " where rownum != 0 " + builder->GetStrWhere();
}

} // namespace

// --- fields -----------------------------------------------------------------

CKvDbZizuzUrevItem* CKvDbFieldSet::V_CreateItem()
{
    return new CKvDbFieldItem;
}

void CKvDbFieldSet::V_SetFields(CKvDbZizuzUrevItem* item, int row)
{
    CKvDbZizuzUrevSet::V_SetFields(item, row);
    auto* field = static_cast<CKvDbFieldItem*>(item);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%d", m_nCurRefNum);
    field->SetItemID(m_pDb->GetItem(row, 0) + std::string(suffix));
    field->SetStatus(m_pDb->GetItem(row, 18));
    field->SetPrimTrapType(m_pDb->GetItem(row, 19));
    field->SetFirstProdDate(m_pDb->GetItem(row, 20));
    field->SetLastProdDate(m_pDb->GetItem(row, 21));
    field->SetDiscoveryDate(m_pDb->GetItem(row, 22));
    const double depth = std::atof(m_pDb->GetItem(row, 23));
    field->SetAvgDepth(depth);
    field->SetFieldNickName(m_pDb->GetItem(row, 25));
    if (depth > m_dMaxDepth)
        m_dMaxDepth = depth;
}

std::string CKvDbFieldSet::V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain)
{
    return plain ? IdListOf(builder, "field_name") : TempIdList(owner);
}

std::string CKvDbFieldSet::V_GetSubSQL(const std::string& owner, const std::string& dataset)
{
    return std::string("SELECT hdr.field_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, "
                       "nvl(hydrocarbon_type, 0),") +
           "water_depth, discovered_oil, discovered_gas, proved_rem_oil, proved_rem_gas, nvl(total_oil_prod, 0), " +
           "nvl(total_gas_prod, 0), total_water_prod, avg_daily_oil_prod, avg_daily_gas_prod, avg_daily_water_prod, " +
           "status, primary_trap_type, to_char(first_prod_date, 'MM/DD/YYYY'), " +
           "to_char(last_prod_date, 'MM/DD/YYYY'), to_char(discovery_date, 'MM/DD/YYYY'), SSDEPTH, bnd.refnum, " +
           "field_nickname " + FieldTables(owner + "." + dataset, 'O');
}

std::unique_ptr<CKvQueryBuilder> CKvDbFieldSet::V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                                  const std::string& dataset, const std::string& owner)
{
    return std::make_unique<CKvFieldQueryBuilder>(m_pSettings, key, GetComputerID(), V_GetReportId(),
                                                  owner + "." + dataset + "_field_hdr ", "field_name", owner,
                                                  OfBoundaryType(filter, 'O'));
}

std::string CKvDbFieldSet::V_GetFilter(const std::string& owner, const std::string& dataset)
{
    return " AND field_name in (select field_name from " + owner + "." + dataset + "_field_bnd_hdr where rownum !=0 ";
}

void CKvDbFieldSet::V_AddZizuzUrevItems(int post, int uset)
{
    const int rows = m_pDb->NumberOfRows();
    CKvDbZizuzUrevItem* item = nullptr;
    for (int r = 0; r < rows; ++r) {
        const int refnum = std::atoi(m_pDb->GetItem(r, 24));
        if (r == 0 || refnum != m_nCurRefNum) {
            m_nCurRefNum = refnum;
            if (item)
                FileItem(post, uset, item);
            item = V_CreateItem();
            V_SetFields(item, r);
        }
        item->AddPoint(std::atof(m_pDb->GetItem(r, 1)), std::atof(m_pDb->GetItem(r, 2)),
                       PenDown(m_pDb->GetItem(r, 3), PenRule::U));
    }
    if (item)
        FileItem(post, uset, item);
}

// --- field blocks -------------------------------------------------------------

CKvDbZizuzUrevItem* CKvDbFieldBlkSet::V_CreateItem()
{
    return new CKvDbFieldBlkItem;
}

void CKvDbFieldBlkSet::V_SetFields(CKvDbZizuzUrevItem* item, int row)
{
    CKvDbZizuzUrevSet::V_SetFields(item, row);
    item->SetFieldNickName(m_pDb->GetItem(row, 23));
}

std::string CKvDbFieldBlkSet::V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain)
{
    return plain ? IdListOf(builder, "field_name") : TempIdList(owner);
}

std::string CKvDbFieldBlkSet::V_GetSubSQL(const std::string& owner, const std::string& dataset)
{
    return std::string("SELECT hdr.field_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, "
                       "hydrocarbon_type,") +
           "water_depth, discovered_oil, discovered_gas, proved_rem_oil, proved_rem_gas, total_oil_prod, " +
           "total_gas_prod, total_water_prod, avg_daily_oil_prod, avg_daily_gas_prod, avg_daily_water_prod, " +
           "status, primary_trap_type, to_char(first_prod_date, 'MM/DD/YYYY'), " +
           "to_char(last_prod_date, 'MM/DD/YYYY'), to_char(discovery_date, 'MM/DD/YYYY'), field_nickname " +
           FieldTables(owner + "." + dataset, 'B');
}

std::unique_ptr<CKvQueryBuilder> CKvDbFieldBlkSet::V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                                     const std::string& dataset,
                                                                     const std::string& owner)
{
    return std::make_unique<CKvFieldQueryBuilder>(m_pSettings, key, GetComputerID(), V_GetReportId(),
                                                  owner + "." + dataset + "_field_hdr ", "field_name", owner,
                                                  OfBoundaryType(filter, 'B'));
}

std::string CKvDbFieldBlkSet::V_GetFilter(const std::string& owner, const std::string& dataset)
{
    return " AND field_name in (select field_name from " + owner + "." + dataset + "_field_bnd_hdr where rownum !=0 ";
}

// --- reservoirs ---------------------------------------------------------------

CKvDbZizuzUrevItem* CKvDbReservoirSet::V_CreateItem()
{
    return new CKvDbReservoirItem;
}

void CKvDbReservoirSet::V_SetFields(CKvDbZizuzUrevItem* item, int row)
{
    CKvDbZizuzUrevSet::V_SetFields(item, row);
    auto* reservoir = static_cast<CKvDbReservoirItem*>(item);
    reservoir->SetGeolAge(m_pDb->GetItem(row, 18));
    reservoir->SetDriveMech(m_pDb->GetItem(row, 19));
    reservoir->SetDeposMode(m_pDb->GetItem(row, 20));
    const double depth = std::atof(m_pDb->GetItem(row, 21));
    reservoir->SetAvgDepth(depth);
    reservoir->SetDiscoveryYear(m_pDb->GetItem(row, 22));
    reservoir->SetResName(m_pDb->GetItem(row, 0));
    reservoir->SetItemID(m_pDb->GetItem(row, 23));
    if (depth > m_dMaxDepth)
        m_dMaxDepth = depth;
}

std::string CKvDbReservoirSet::V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain)
{
    return plain ? IdListOf(builder, "res_code") : TempIdList(owner);
}

std::string CKvDbReservoirSet::V_GetSubSQL(const std::string& owner, const std::string& dataset)
{
    const std::string ds = owner + "." + dataset;
    return std::string("SELECT hdr.res_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, ") +
           "hydrocarbon_type, water_depth, ORIG_OIL_RESERVES, ORIG_GAS_RESERVES, REM_OIL_RESERVES, " +
           "REM_GAS_RESERVES, TOTAL_OIL_PROD, TOTAL_GAS_PROD, TOTAL_WATER_PROD, AVG_DAILY_OIL_PROD, " +
           "AVG_DAILY_GAS_PROD, AVG_DAILY_WATER_PROD, GEOLOGICAL_AGE, DRIVE_MECH, DEPOSITIONAL_MODE, " +
           "RES_DEPTH, DISCOVERY_YEAR, hdr.res_code FROM " + ds + "_res_bnd_pts pts, " + ds + "_res_bnd_hdr bnd, " +
           ds + "_res_hdr hdr " +
           "WHERE hdr.res_name = bnd.res_name and bnd.refnum = pts.refnum and hdr.field_name = bnd.field_name " +
           "and hdr.res_code = ";
}

std::unique_ptr<CKvQueryBuilder> CKvDbReservoirSet::V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                                      const std::string& dataset,
                                                                      const std::string& owner)
{
    return std::make_unique<CKvReservoirQueryBuilder>(m_pSettings, key, GetComputerID(), V_GetReportId(),
                                                      owner + "." + dataset + "_res_hdr ", "res_code", owner, filter);
}

std::string CKvDbReservoirSet::V_GetFilter(const std::string& owner, const std::string& dataset)
{
    return " AND (res_name||'~'||field_name) in (select res_name||'~'||field_name from " + owner + "." + dataset +
           "_res_bnd_hdr where rownum !=0 ";
}

// --- sands --------------------------------------------------------------------

CKvDbZizuzUrevItem* CKvDbSandSet::V_CreateItem()
{
    return new CKvDbSandItem;
}

void CKvDbSandSet::V_SetFields(CKvDbZizuzUrevItem* item, int row)
{
    CKvDbZizuzUrevSet::V_SetFields(item, row);
    auto* sand = static_cast<CKvDbSandItem*>(item);
    sand->SetGeolAge(m_pDb->GetItem(row, 18));
    sand->SetResDriveMech(m_pDb->GetItem(row, 19));
    const double depth = std::atof(m_pDb->GetItem(row, 20));
    sand->SetAvgDepth(depth);
    if (depth > m_dMaxDepth)
        m_dMaxDepth = depth;
}

std::string CKvDbSandSet::V_GetMainSQL(CKvQueryBuilder* builder, const std::string& owner, bool plain)
{
    return plain ? IdListOf(builder, "sand_name") : TempIdList(owner);
}

std::string CKvDbSandSet::V_GetSubSQL(const std::string& owner, const std::string& dataset)
{
    const std::string ds = owner + "." + dataset;
    return std::string("SELECT hdr.sand_name, lat, lon, upper(ptype), (maxlat+minlat)/2, (maxlong+minlong)/2, ") +
           "HYDROCARBON_TYPE, WATER_DEPTH, DISCOVERED_OIL, DISCOVERED_GAS, PROVED_REM_OIL, " +
           "PROVED_REM_GAS, TOTAL_OIL_PROD, TOTAL_GAS_PROD, TOTAL_WATER_PROD, AVG_DAILY_OIL_PROD, " +
           "AVG_DAILY_GAS_PROD, AVG_DAILY_WATER_PROD, GEOLOGICAL_AGE, DOMINANT_RES_DRIVE, " + "SSDEPTH FROM " + ds +
           "_sands_bnd_pts pts, " + ds + "_sands_bnd_hdr bnd, " + ds + "_sands_hdr hdr " +
           "WHERE hdr.sand_name = bnd.sand_name and bnd.refnum = pts.refnum and hdr.field_name = bnd.field_name and " +
           "hdr.sand_name = ";
}

std::unique_ptr<CKvQueryBuilder> CKvDbSandSet::V_GetQueryBuilder(const std::string& key, const std::string& filter,
                                                                 const std::string& dataset, const std::string& owner)
{
    return std::make_unique<CKvSandQueryBuilder>(m_pSettings, key, GetComputerID(), V_GetReportId(),
                                                 owner + "." + dataset + "_sands_hdr ", "sand_name", owner, filter);
}

std::string CKvDbSandSet::V_GetFilter(const std::string& owner, const std::string& dataset)
{
    return " AND sand_name in (select sand_name from " + owner + "." + dataset + "_sands_bnd_hdr where rownum !=0 ";
}
