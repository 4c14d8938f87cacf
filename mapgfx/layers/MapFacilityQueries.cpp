// The pipeline wrapper and the platform query of the map-layer family.
#include "MapFacilityQueries.h"

#include "gdrv.h"
#include "kvmsgbox.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// ---- pipelines -----------------------------------------------------------------

CKvPipelineQuery::~CKvPipelineQuery()
{
    grpFreePipelines();
}

bool CKvPipelineQuery::V_Query()
{
    if (m_bQueried)
        return false;
    grpShowStatus();
    grpSetStatus("Getting Pipe Lines ...");
    grpLoadPipelines();
    grpCloseStatus();
    m_bQueried = true;
    return true;
}

bool CKvPipelineQuery::V_Draw()
{
    if (m_bDrawn && mapgfx::GuiComparePipelineSettings(21) == 4)
        return true;
    for (int list = 151; list <= 155; ++list)
        grpClearDisplayList(list);
    grpDrawPipelines();
    m_bDrawn = true;
    return true;
}

bool CKvPipelineQuery::V_Release()
{
    grpFreePipelines();
    m_bDrawn = false;
    return true;
}

// ---- platforms -----------------------------------------------------------------

CKvPlatformQuery::CKvPlatformQuery()
{
    m_strName = "Platform Outlines";
}

void CKvPlatformQuery::SetBounds(const double bounds[4])
{
    m_southWest.latitude = bounds[0];
    m_northEast.latitude = bounds[1];
    m_southWest.longitude = bounds[2];
    m_northEast.longitude = bounds[3];
}

bool CKvPlatformQuery::BuildSql()
{
    const std::string dataset = grpLayerDataset(15, 0);
    if (dataset.empty())
        return false;
    m_strSql = " select nvl(lon, -1) LON, nvl(lat, -1) LAT, nvl(m.COM_ID_NUM, -1),"
               " nvl(to_char(s.REMOVAL_DATE, 'mm/dd/yyyy'), ' '), nvl(upper(m.ABANDON_FL), ' '), "
               "nvl(ltrim(s.STRUC_NAME), ' ') from " +
               dataset + "_PLAT_MAS m, " + dataset + "_PLAT_LOC l, " + dataset +
               "_PLAT_STR s where (lat between :c1 and :c2) and (lon between :c3 and :c4)"
               " and l.COM_ID_NUM = s.COM_ID_NUM and l.STRUC_NUM = s.STRUC_NUM"
               " and m.COM_ID_NUM = s.COM_ID_NUM ";
    // The map bounds are bound at full precision instead of being written
    // into the text with 12 significant digits.
    m_binds = {m_southWest.latitude, m_northEast.latitude, m_southWest.longitude, m_northEast.longitude};
    return true;
}

bool CKvPlatformQuery::V_Query()
{
    if (!S_IsConnected())
        return false;
    if (m_bQueried)
        return true;
    m_platforms.clear();
    if (!BuildSql())
        return false;
    CKvMapLayerQuery::V_Query();
    if (m_nRows <= 0)
        return false;
    CKvMapLayerConnection& c = S_Connection();
    try {
        for (int r = 0; r < m_nRows; ++r) {
            CKvPlatformRec p;
            p.latitude = c.GetNumber(r, 1);
            p.longitude = c.GetNumber(r, 0);
            p.complexId = static_cast<int>(c.GetNumber(r, 2));
            p.removalDate = c.GetItem(r, 3);
            p.abandoned = c.GetItem(r, 4);
            p.structureName = c.GetItem(r, 5);
            m_platforms.push_back(std::move(p));
            if (r != 0 && r % 100 == 0) {
                char text[64];
                std::snprintf(text, sizeof text, "Getting platforms ... [received:%d]", r);
                grpSetStatus(text);
            }
        }
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(true, true).c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
    }
    c.FreeData();
    return true;
}

bool CKvPlatformQuery::V_Draw()
{
    if (!m_bQueried)
        return false;
    GrpDrawRecord& d = grpDrawRecord();
    d.list = 101;
    grpClearDisplayList(101);
    long k = 0;
    for (const CKvPlatformRec& p : m_platforms) {
        if (p.latitude == -1.0 || p.longitude == -1.0 || p.complexId == -1)
            continue;
        double x = 0.0, y = 0.0;
        lldrv(p.latitude, p.longitude, &x, &y, m_nZone);
        d.colour = mapgfx::GuiGetLayerColor(27, 0);
        // Ids stop at the end of the platforms' range.
        const int id = grpPickId(kPickPlatform, k++);
        d.pickId = id;
        if (id) {
            const std::string label = std::to_string(p.complexId) + "-" + p.structureName;
            grpSetPickLabelKey(id, label.c_str(), 0);
        }
        d.fillMode = p.removalDate == " " ? 1 : 0;
        d.dashed = p.abandoned == "Y" ? 1 : 0;
        const float fx = static_cast<float>(x), fy = static_cast<float>(y);
        const float corners[5][2] = {
            {fx - 300, fy - 300}, {fx + 300, fy - 300}, {fx + 300, fy + 300}, {fx - 300, fy + 300}, {fx - 300, fy - 300}};
        for (int i = 0; i < 5; ++i) {
            d.x1 = corners[i][0];
            d.y1 = corners[i][1];
            d.code = i == 0 ? 7 : 8;
            grpAddDrawRecord();
        }
    }
    // The last polygon is ended by the next record of another code.
    d.code = 20;
    grpAddDrawRecord();
    d.dashed = 0;
    d.fillMode = 0;
    return true;
}
