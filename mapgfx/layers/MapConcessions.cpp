// Concession outlines: one statement over the owner's concession index and
// vertex tables, records per area, lines and multi-line labels.
#include "MapConcessions.h"

#include "RapidBar.h"
#include "gdrv.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Log(const char* text)
{
    LogOutput(text, 101, 1);
}

} // namespace

CKvConcessionQuery::~CKvConcessionQuery()
{
    ConcFreeAll(m_pHead);
    m_pHead = nullptr;
}

void CKvConcessionQuery::SetBounds(const double bounds[4])
{
    m_dMinLat = bounds[0];
    m_dMaxLat = bounds[1];
    m_dMinLon = bounds[2];
    m_dMaxLon = bounds[3];
}

bool CKvConcessionQuery::V_Query()
{
    const std::string owner = grpGetOwner();
    grpDrawRecord().list = 280;
    if (!kvora::IsPlainIdentifier(owner))
        return true;
    // The map bounds are bound at full precision instead of being written
    // into the text with six significant digits.
    m_strSql = "SELECT i.areacode,script,ptnum,ptype,lat,lon FROM " + owner + ".GULF_MEXICO_COI i," + owner +
               ".GULF_MEXICO_COV v WHERE maxlon >= :c1 and minlon <= :c2 and maxlat >= :c3 and minlat <= :c4"
               " and i.areacode = v.areacode ORDER BY i.areacode,ptnum";
    m_binds = {m_dMinLon, m_dMaxLon, m_dMinLat, m_dMaxLat};
    Log("in V_GetData");
    CKvMapLayerQuery::V_Query();
    Log("in V_GetData before loop");
    CKvMapLayerConnection& c = S_Connection();
    ConcessionRecord* last = m_pHead;
    while (last && last->next)
        last = last->next;
    std::string previous;
    try {
        for (int r = 0; r < m_nRows; ++r) {
            const std::string area = c.GetItem(r, 0);
            if (r == 0 || area != previous) {
                Log("in for loop in if");
                auto* rec = static_cast<ConcessionRecord*>(std::calloc(1, sizeof(ConcessionRecord)));
                if (!rec)
                    break;
                grpPutField(rec->label, c.GetItem(r, 1));
                rec->outline = PolyLineNew();
                if (last)
                    last->next = rec;
                else
                    m_pHead = rec;
                last = rec;
                previous = area;
            }
            double x = 0, y = 0;
            lldrv(c.GetNumber(r, 4), c.GetNumber(r, 5), &x, &y, m_nZone);
            if (!last->outline)
                continue;
            PolyLineAddPoint(last->outline, x, y, 0);
            if (last->outline->tail)
                last->outline->tail->penDown = std::strcmp(c.GetItem(r, 3), "u") != 0 ? 1 : 0;
        }
    } catch (const CKvException& e) {
        ShowDbError(e);
    }
    c.FreeData();
    Log("exiting V_GetData");
    return true;
}

bool CKvConcessionQuery::V_Draw()
{
    ConcDrawAll(m_pHead);
    return true;
}

bool CKvConcessionQuery::V_Release()
{
    ConcFreeAll(m_pHead);
    m_pHead = nullptr;
    return true;
}

void ConcDrawAll(ConcessionRecord* first)
{
    GrpDrawRecord& d = grpDrawRecord();
    d.colour = mapgfx::GuiGetLayerColor(5, 0);
    d.lineWidth = 2;
    d.list = 280;
    d.horizontal = 'c';
    d.vertical = 'a';
    Log("In ConcDrawAll: before while");
    const float size = mapgfx::GuiGetMapSizeX() == 1 && mapgfx::GuiGetMapSizeY() == 1 ? 1000.0f : 2000.0f;
    for (ConcessionRecord* r = first; r; r = r->next) {
        if (!r->outline || !r->outline->head)
            continue;
        bool firstPoint = true;
        for (const PolyVertex_t* v = r->outline->head; v; v = v->next) {
            d.x1 = static_cast<float>(v->x);
            d.y1 = static_cast<float>(v->y);
            d.code = firstPoint || !v->penDown ? 13 : 14;
            grpAddDrawRecord();
            firstPoint = false;
        }
        d.code = 20;
        grpAddDrawRecord();
        float at[2];
        if (grpPolygonLabelPoint(r->outline, at)) {
            d.list = 280;
            grpPostMultiLineText(r->label, at[0], at[1], size);
        }
    }
    d.lineWidth = 1;
    Log("In ConcDrawAll: exiting function");
}

void ConcFreeAll(ConcessionRecord* first)
{
    Log("In ConcFreeAll: before while");
    while (first) {
        ConcessionRecord* next = first->next;
        grpFreePolyLine(first->outline);
        std::free(first);
        first = next;
    }
    Log("In ConcFreeAll: exiting function");
}
