// A permit to drill turned into the well the well exports write
// (KvConvText_p.h).
#include "KvConvText_p.h"

#include "KvDataPara.h"
#include "KvDbAPDItem.h"
#include "KvDbDirectionalItem.h"
#include "KvDbWellItem.h"
#include "KvMapBounds.h"

namespace kvconv
{

void WellFromApd(CKvDbAPDItem& apd, CKvDbWellItem& well, bool lease, bool& apiNoticed)
{
    CKvDataPara* para = apd.GetDataPara();
    const int projection = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
    for (const CKvDispPoint& point : apd.GetPointsList()) {
        well.SetBottPtLL(point);
        well.SetSurfPtLL(point);
        double x = 0.0, y = 0.0;
        CKvDataItem::ConvertLLDrv(para, point.GetX(), point.GetY(), &x, &y, projection);
        well.SetSurfPointXY(CKvDispPoint(x, y, 0.0, true));
        well.SetBottPointXY(CKvDispPoint(x, y, 0.0, true));
    }
    well.SetSurfBlock(apd.GetSurfBlock());
    well.SetSurfBext(apd.GetSurfExt());
    well.SetBottBlock(apd.GetBottBlock());
    well.SetBottBext(apd.GetBottExt());
    well.SetWellType("APD");
    well.SetOpCode(apd.GetCompanyCode());
    well.SetWellID(apd.GetWellID());
    well.SetWellNum(apd.GetWellName());
    if (lease)
        well.SetOCSNum(apd.GetBottLease());
    well.SetDataPara(para);

    const CKvDispPoint origin(0.0, 0.0, 0.0, true);
    auto* survey = new CKvDbDirectionalItem(origin, origin);
    survey->SetSurfacePointLL(well.GetSurfPointLL());
    survey->SetAPINum(well.GetWellID());
    // Shown once: a batch export does not stop at every such permit.
    if (well.GetWellID() == ".")
        Notice(apiNoticed, "Error! Not a valid API");
    survey->SetIndex(-1);
    survey->SetWellName(well.GetWellName());
    survey->SetWellType(well.GetWellType());
    survey->AddMD(0.0);
    survey->AddMD(well.GetMD());
    survey->AddTVD(0.0);
    survey->AddTVD(well.GetTVD());
    survey->SetDE(well.GetDE());
    survey->AddSubSea(-well.GetDE());
    survey->AddSubSea(well.GetTVD() - well.GetDE());
    for (int station = 0; station < 2; ++station) {
        survey->AddIncAngle(0.0);
        survey->AddDriftQuad("NE");
        survey->AddAziQuadAngle(0.0);
    }
    survey->AddPoint(0.0, 0.0, true);
    survey->SetDataPara(para);
    const int area = survey->GetAreaProjection(); // by the well id, the survey's API number
    double sx = 0.0, sy = 0.0, bx = 0.0, by = 0.0;
    CKvDataItem::ConvertLLDrv(para, well.GetSurfPointLL().GetX(), well.GetSurfPointLL().GetY(), &sx, &sy, area);
    CKvDataItem::ConvertLLDrv(para, well.GetBottPointLL().GetX(), well.GetBottPointLL().GetY(), &bx, &by, area);
    survey->AddPoint(bx - sx, by - sy, true);
    survey->SetBottomPointLL(well.GetBottPointLL());
    // The survey's map points are the well's: its stations then lie at the
    // permit in any projection, with zero offsets.
    survey->SetSurfacePointXY(well.GetSurfPointXY());
    survey->SetBottomPointXY(well.GetBottPointXY());
    well.AddSubItem(survey, L_WELL_DIRECTIONALS);
}

} // namespace kvconv
