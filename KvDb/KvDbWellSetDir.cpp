// CKvDbWellSet: the directional survey of a well, or its straight hole, and
// the bottom-hole location taken from the survey's last station.
#include "KvDbWellSet.h"

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbDirectionalItem.h"
#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvException.h"
#include "KvMapBounds.h"
#include "KvMath.h"
#include "KvSettings.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <cmath>
#include <cstdlib>

namespace
{

constexpr double kFeetPerMetre = 3.28083333;

// The projection of the area the well id names (its first five characters).
int WellProjection(const CKvDbWellItem* well)
{
    return CKvDbUtil::S_GetProjectionByArea(well->GetWellID().substr(0, 5), CKvDbDatasetSet::S_GetGlobalOwner() + "." +
                                                                                CKvDbDatasetSet::S_GetGlobalDataset());
}

} // namespace

void CKvDbWellSet::SubQueryError(const std::string& message, const std::string& plain, bool& notice, const char* what)
{
    if (notice)
        return;
    notice = true;
    ReportFailure(message, false);
    if (plain.compare(0, 9, "ORA-00942") == 0) {
        const std::string text =
            std::string("Please open wells dataset property page\nand set appropriate ") + what + " dataset";
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
    }
}

CKvDbDirectionalItem* CKvDbWellSet::QueryAndAddDirItems(int post, CKvDbWellItem* well, CKvSettings* settings,
                                                        CKvDbAbsDataMgr* db, int& count, std::string& dataset)
{
    count = 0;
    CKvDataPara para;
    para.SetMapBounds(GetMapBounds());
    CKvDispPoint bottom(0.0, 0.0, 0.0, true);
    auto* item = new CKvDbDirectionalItem(CKvDispPoint(0.0, 0.0, 0.0, true), CKvDispPoint(0.0, 0.0, 0.0, true));
    item->SetSurfacePointLL(well->GetSurfPointLL());
    item->SetAPINum(well->GetWellID());
    if (well->GetWellID() == ".")
        KvShowMessage("Error! Not a valid API", nullptr, KV_MB_OK);
    const std::string P = "Post#" + std::to_string(post);
    bool show = false;
    if (settings)
        settings->GetBoolean(P + "\\DIR_SHOW_DIR", show);
    item->SetIndex(-1);
    item->SetItemID(well->GetWellID());
    item->SetDE(well->GetDE());
    item->SetWellName(well->GetWellName());
    item->SetWellType(well->GetWellType());
    const std::string list = P + "\\MUL_WELLDIR";
    const int datasets = show ? item->GetDatasetCount(settings, list) : 0;
    for (int n = 0; n < datasets; ++n) {
        std::string ds = item->GetNthDataset(settings, list, DSI_WDIR_HDR, n);
        const std::size_t dot = ds.find('.');
        if (dot != std::string::npos && ds.substr(dot + 1) == "VELDRA_INFO")
            ds = ds.substr(0, dot) + ".UQI";
        if (!kvora::IsPlainIdentifier(ds + "_wdir_surv", true)) {
            SubQueryError("The directional dataset \"" + ds + "\" is not a name a query can use.", std::string(),
                          m_bDirNotice, "Directional");
            continue;
        }
        try {
            db->FreeData();
            const int rows = db->Select("select surv.refnum, xoffset, yoffset, mdepth, tvd, inc_ang, "
                                        "nvl(corr_azi, -1) from " +
                                        ds + "_wdir_surv surv where surv.refnum in " + "(Select hdr.refnum from " + ds +
                                        "_wdir_hdr hdr where well_id = " + kvora::QuoteLiteral(well->GetWellID()) +
                                        ") order by surv.refnum, mdepth");
            if (rows > 0) {
                item->SetIndex(n);
                count = 1;
                dataset = ds;
            }
            for (int r = 0; r < rows; ++r) {
                const double x = std::atof(db->GetItem(r, 1)), y = std::atof(db->GetItem(r, 2));
                const double tvd = std::atof(db->GetItem(r, 4));
                const double azimuth = std::atof(db->GetItem(r, 6));
                item->AddPoint(x, y, true);
                item->AddMD(std::atof(db->GetItem(r, 3)));
                item->AddTVD(tvd);
                item->AddSubSea(tvd - well->GetDE());
                item->AddIncAngle(std::atof(db->GetItem(r, 5)));
                item->AddAziQuadAngle(CKvMath::S_GetDriftDir(azimuth));
                item->AddDriftQuad(CKvMath::S_GetDriftQuad(azimuth));
                if (r + 1 == rows) {
                    const int projection = WellProjection(well);
                    double sx = 0.0, sy = 0.0;
                    CKvDataItem::ConvertLLDrv(&para, well->GetSurfPointLL().GetX(), well->GetSurfPointLL().GetY(), &sx,
                                              &sy, projection);
                    const double divisor = GetMapBounds() && GetMapBounds()->GetFeet() ? 1.0 : kFeetPerMetre;
                    const double bx = sx + std::floor(x + 0.5) / divisor, by = sy + std::floor(y + 0.5) / divisor;
                    double lat = 0.0, lon = 0.0;
                    CKvDataItem::ConvertXYDrv(&para, bx, by, &lat, &lon, projection);
                    bottom.SetX(lat);
                    bottom.SetY(lon);
                }
            }
            db->FreeData();
            if (rows > 0)
                break;
        } catch (const CKvException& e) {
            SubQueryError(e.GetErrorMessage(true, true), e.GetErrorMessage(false, false), m_bDirNotice, "Directional");
        }
    }

    const double md = well->GetMD(), tvd = well->GetTVD(), de = well->GetDE();
    if (item->GetIndex() == -1) {
        const int projection = WellProjection(well);
        double sx = 0.0, sy = 0.0, bx = 0.0, by = 0.0;
        CKvDataItem::ConvertLLDrv(&para, well->GetSurfPointLL().GetX(), well->GetSurfPointLL().GetY(), &sx, &sy,
                                  projection);
        CKvDataItem::ConvertLLDrv(&para, well->GetBottPointLL().GetX(), well->GetBottPointLL().GetY(), &bx, &by,
                                  projection);
        for (const double& value : {0.0, md})
            item->AddMD(value);
        for (const double& value : {0.0, tvd})
            item->AddTVD(value);
        for (const double& value : {-de, tvd - de})
            item->AddSubSea(value);
        for (int k = 0; k < 2; ++k) {
            item->AddIncAngle(0.0);
            item->AddDriftQuad("NE");
            item->AddAziQuadAngle(0.0);
        }
        item->AddPoint(0.0, 0.0, true);
        item->AddPoint(bx - sx, by - sy, true);
        item->SetBottomPointLL(well->GetBottPointLL());
    } else {
        int bhlFrom = 0;
        if (settings)
            settings->GetInteger(P + "\\DIR_BHL_FROM", bhlFrom);
        if (bhlFrom == 0) {
            item->AddPoint(-1.0, -1.0, true);
            item->AddMD(md);
            item->AddTVD(tvd);
            item->AddSubSea(tvd - de);
            item->SetBottomPointLL(well->GetBottPointLL());
        } else {
            well->SetMD(item->GetVecMD()->back());
            well->SetTVD(item->GetVecTVD()->back());
            well->SetBottPtLL(bottom);
            item->SetBottomPointLL(bottom);
        }
    }
    well->AddSubItem(item, L_WELL_DIRECTIONALS);
    return item;
}
