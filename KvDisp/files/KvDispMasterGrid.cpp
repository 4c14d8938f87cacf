// Master-grid outlines of Landmark project files: each grid becomes a
// filled outline (a group of a polyline and a polygon) and a name text in
// the Landmark layer.
#include "KvDispCustomExt.h"

#include "KvDispGroup.h"
#include "KvDispMap.h"
#include "KvDispMasterGrid_p.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvUtilGeo.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <cstdio>

namespace {

// Culture of the grid names (the Landmark layer's texts).
constexpr KVCulture kGridNameCulture = static_cast<KVCulture>(851);

} // namespace

bool CKvDispCustomExt::AddSpecialPolygon(const std::string& fileName)
{
    std::FILE* file = kvfs::OpenFile(kvfs::NativePath(fileName), "rb");
    if (!file)
        return true;
    bool anyGrid = false;
    std::string error;
    const bool result = kvdispedit::ScanMasterGrids(
        file,
        [this](const kvdispedit::MasterGrid& grid) {
            const CKvDispPoint* c = grid.corners;
            m_vecVertices = {c[0], c[1], c[3], c[2], c[0]};
            m_Update.m_cCode = 'f';

            auto* group = new CKvDispGroup;
            group->SetOrigin(c[0]);
            group->SetID("");
            auto* polygon = new CKvDispPolygon(m_vecVertices);
            polygon->SetColor(m_eFillColor, 0);
            polygon->SetLineType(m_eLineType, 0);
            polygon->SetLineWidth(m_eLineWidth, 0);
            polygon->SetSmooth(false);
            polygon->SetFill(true);
            polygon->SetDegree(CKvUtilGeo::FindAngle(ConvertXYtoMap(StartPixel()), ConvertXYtoMap(EndPixel())));
            auto* outline = new CKvDispPolyLine(m_vecVertices);
            outline->SetColor(m_eLineColor, 0);
            outline->SetLineType(m_eLineType, 0);
            outline->SetLineWidth(m_eLineWidth, 0);
            outline->SetSmooth(false);
            outline->SetDegree(CKvUtilGeo::FindAngle(m_vecVertices.front(), m_vecVertices.back()));
            group->AddPrimitive(1, outline);
            group->AddPrimitive(2, polygon);

            auto* text = new CKvDispText;
            text->SetPoint(CKvUtilGeo::S_FindPolylineCenter(m_vecVertices));
            text->SetLabel(grid.name);
            text->SetColor(8, 0);
            text->SetVertHeight(GetFontHeight(0.2));
            text->SetDegree(0.0);
            text->SetLineWidth(1, 0);
            text->SetVertJustify('b');
            text->SetHorzJustify('r');

            if (!m_pMap) {
                delete group;
                delete text;
                return;
            }
            // the map frees an item it clips away: only items it kept are drawn
            const bool textAdded = m_pMap->AddItem(text, L_LANDMARK, 0, 0, kGridNameCulture, true);
            const bool groupAdded = m_pMap->AddItem(group, L_LANDMARK, 0, 0, C_CULT_EX_LM_COLORFILL, true);
            m_pMap->CloseFiles(L_LANDMARK, 0, 0);
            if (textAdded) {
                UpdateItem(text);
                text->Update(&m_Update);
            }
            if (groupAdded) {
                UpdateItem(group);
                group->Update(&m_Update);
            }
            V_OnPaint(false);
            m_vecVertices.clear();
        },
        anyGrid, error);
    if (!result)
        KvShowMessage(error.c_str(), "", KV_MB_OK);
    std::fclose(file);
    if (!anyGrid)
        KvShowMessage((fileName + " is not a LM project file").c_str(), "", KV_MB_OK);
    return result;
}
