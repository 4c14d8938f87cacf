// Outline queries: header and point tables of the owner's outline layers,
// the 3-D survey boundaries and outlines of the 3-D datasets; clipped label
// placement and the drawing of filled and plain outlines.
#include "MapOutlineQueries.h"

#include "KvClipWindow.h"
#include "KvUtilGeo.h"
#include "gdrv.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"
#include "mapgfx_window.h"
#include "ora_ident.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr double kDegree = 0.017453333333333335;

bool ToMap(double lat, double lon, int zone, double* x, double* y)
{
    lldrv(lat, lon, x, y, zone);
    return !std::isnan(*x) && !std::isnan(*y);
}

} // namespace

// ---- outline queries ----------------------------------------------------------

CKvOutlineQuery::CKvOutlineQuery() = default;

CKvOutlineQuery::CKvOutlineQuery(std::string labelColumn, std::string headerTable, std::string pointsTable, int list,
                                 int layerCode, std::string name, int firstPickId, float labelHeight)
    : m_fLabelHeight(labelHeight), m_strLabelColumn(std::move(labelColumn)), m_strHeaderTable(std::move(headerTable)),
      m_strPointsTable(std::move(pointsTable))
{
    m_nList = list;
    m_nLayerCode = layerCode;
    m_strName = std::move(name);
    m_nFirstPickId = firstPickId;
}

void CKvOutlineQuery::SetBounds(const double bounds[4])
{
    m_dMinLat = bounds[0];
    m_dMaxLat = bounds[1];
    m_dMinLon = bounds[2];
    m_dMaxLon = bounds[3];
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    lldrv(m_dMinLat, m_dMinLon, &x1, &y1, m_nZone);
    lldrv(m_dMaxLat, m_dMaxLon, &x2, &y2, m_nZone);
    m_clip[0] = static_cast<int>(x1);
    m_clip[1] = static_cast<int>(y2);
    m_clip[2] = static_cast<int>(x2);
    m_clip[3] = static_cast<int>(y1);
}

void CKvOutlineQuery::FreeItems()
{
    m_items.clear();
    m_bQueried = false;
}

int CKvOutlineQuery::RunStatement(const std::string& sql, const MapBinds& binds)
{
    m_strSql = sql;
    m_binds = binds;
    WriteSqlFile(sql);
    return V_Select(sql, binds);
}

bool CKvOutlineQuery::V_Query()
{
    const bool changed = RefreshDatasets();
    if (m_bQueried && !changed)
        return true;
    FreeItems();
    V_FetchOutlines();
    if (m_nHeaderRows > 0)
        V_FetchPoints();
    m_bQueried = true;
    return true;
}

int CKvOutlineQuery::V_QueryHeaders()
{
    // The map bounds are bound at full precision instead of being written
    // into the text with six significant digits.
    std::string sql = "select " + m_strLabelColumn + ",REFNUM\r\n from " + m_strOwner + "." + m_strHeaderTable +
                      "\r\n where MAXLAT >= :c1 and MINLAT <= :c2\r\n and MAXLONG >= :c3 and MINLONG <= :c4\r\n";
    if (m_nLayerCode == 28)
        sql += " and upper(BOUNDRY_TYPE) = 'O' \r\n";
    else if (m_nLayerCode == 33)
        sql += " and upper(BOUNDRY_TYPE) = 'B' \r\n";
    m_nLabelColumn = 0;
    m_nRefnumColumn = 1;
    if (!kvora::IsPlainIdentifier(m_strOwner))
        return 0;
    return RunStatement(sql, {m_dMinLat, m_dMaxLat, m_dMinLon, m_dMaxLon});
}

int CKvOutlineQuery::V_QueryPoints(const std::string& refnum)
{
    m_nFirstCoordColumn = 3;
    m_nSecondCoordColumn = 2;
    if (!kvora::IsPlainIdentifier(m_strOwner))
        return 0;
    return RunStatement(" select PTNUM,PTYPE,LON,LAT from " + m_strOwner + "." + m_strPointsTable +
                            " where refnum = :c1 order by PTNUM",
                        {refnum});
}

void CKvOutlineQuery::V_FetchOutlines()
{
    m_nHeaderRows = V_QueryHeaders();
    CKvMapLayerConnection& c = S_Connection();
    if (m_nHeaderRows <= 0) {
        c.FreeData();
        return;
    }
    try {
        std::string previous = c.GetItem(0, m_nRefnumColumn);
        for (int i = 0; i < m_nHeaderRows; ++i) {
            const std::string refnum = c.GetItem(i, m_nRefnumColumn);
            const std::string label = c.GetItem(i, m_nLabelColumn);
            if (refnum == previous && i != m_nHeaderRows - 1 && i != 0)
                continue;
            auto item = std::make_unique<CKvOutlineItem>();
            item->label = label;
            item->pickName = label;
            item->refnum = refnum;
            item->datasetIndex = m_nCurrentDataset;
            if (m_nLayerCode == 30)
                item->pickName = kvora::QuoteLiteral(label) + "," + kvora::QuoteLiteral(c.GetItem(i, m_nLabelColumn + 1));
            m_items.push_back(std::move(item));
            previous = refnum;
        }
    } catch (const CKvException& e) {
        ShowDbError(e);
    }
    c.FreeData();
}

void CKvOutlineQuery::V_FetchPoints()
{
    grpShowStatus();
    const std::string prefix = "Getting " + m_strName + "... [received:";
    CKvMapLayerConnection& c = S_Connection();
    int n = 0;
    for (auto& item : m_items) {
        if (item->datasetIndex == m_nCurrentDataset) {
            const int rows = V_QueryPoints(item->refnum);
            item->points.clear();
            double firstA = 0, firstB = 0, lastA = 0, lastB = 0;
            for (int r = 0; r < rows; ++r) {
                const double a = c.GetNumber(r, m_nFirstCoordColumn);
                const double b = c.GetNumber(r, m_nSecondCoordColumn);
                if (r == 0) {
                    firstA = a;
                    firstB = b;
                }
                lastA = a;
                lastB = b;
                double x = 0, y = 0;
                if (!ToMap(a, b, m_nZone, &x, &y)) {
                    ShowMessage(("data fall outside range\r\nDatatype= " + m_strName + "\r\nRecord Name= " + item->label +
                                 "\r\nRefnum= " + item->refnum + "\r\npt_num= " + std::to_string(r))
                                    .c_str());
                    continue;
                }
                item->points.emplace_back(x, y);
            }
            if (rows > 0 && (std::fabs(lastA - firstA) > 1e-6 || std::fabs(lastB - firstB) > 1e-6)) {
                double x = 0, y = 0;
                if (ToMap(firstA, firstB, m_nZone, &x, &y))
                    item->points.emplace_back(x, y);
            }
            if (rows > 0) {
                double at[2] = {0, 0};
                PlaceLabel(item->points, at);
                item->labelX = at[0];
                item->labelY = at[1];
                item->labelHeight = m_fLabelHeight;
                item->pointCount = static_cast<int>(item->points.size());
            }
        }
        c.FreeData();
        if (++n % 100 == 0)
            grpSetStatus((prefix + std::to_string(n) + "]").c_str());
    }
    grpSetStatus((prefix + std::to_string(n) + "]").c_str());
    grpCloseStatus();
}

OutlinePoints grpClipOutline(const OutlinePoints& points, const int rect[4])
{
    OutlinePoints out;
    const ClipWindow w{rect[0], rect[1], rect[2], rect[3]};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const ClipSegment e{static_cast<int>(points[i].first), static_cast<int>(points[i].second),
                            static_cast<int>(points[i + 1].first), static_cast<int>(points[i + 1].second)};
        ClipSegment s{};
        const int code = ClipPolygonEdgeToWindow(e, w, s);
        if (code == 0 || code == 1 || code == 2 || code == 4) {
            out.emplace_back(s.x1, s.y1);
            out.emplace_back(s.x2, s.y2);
        }
    }
    return out;
}

bool CKvOutlineQuery::PlaceLabel(const OutlinePoints& points, double out[2])
{
    const OutlinePoints visible = grpClipOutline(points, m_clip);
    if (visible.empty()) {
        // Nothing of the outline is on the map: its label goes to the first
        // point, at no height.
        out[0] = points.empty() ? 0.0 : points[0].first;
        out[1] = points.empty() ? 0.0 : points[0].second;
        m_fLabelHeight = 0.0f;
        return false;
    }
    std::vector<double> xs, ys;
    for (const auto& p : visible) {
        xs.push_back(p.first);
        ys.push_back(p.second);
    }
    FindPolygonCenterPoint(xs.data(), ys.data(), static_cast<int>(xs.size()), &out[0], &out[1]);
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    const double wx = *xmax - *xmin, wy = *ymax - *ymin;
    m_fLabelHeight = static_cast<float>(
        400.0 * std::min(0.9090909 * wx / (16.0 * 400.0), 0.9090909 * wy / (10.0 * 600.0)));
    return true;
}

void CKvOutlineQuery::DrawOutline(const CKvOutlineItem& item, bool fill, short colour, int list)
{
    GrpDrawRecord& d = grpDrawRecord();
    d.colour = colour;
    d.list = list;
    d.fillMode = fill ? 1 : 0;
    bool first = true;
    for (const auto& p : item.points) {
        d.x1 = static_cast<float>(p.first);
        d.y1 = static_cast<float>(p.second);
        d.code = fill ? (first ? 7 : 8) : (first ? 13 : 14);
        grpAddDrawRecord();
        first = false;
    }
    d.code = 19;
    grpAddDrawRecord();
    d.fillMode = 0;
}

void grpPostOutlineLabel(float x, float y, float height, const char* text, bool fill)
{
    GrpDrawRecord& d = grpDrawRecord();
    if (fill)
        d.colour = 1;
    d.x1 = x;
    d.y1 = y;
    d.textHeight = height;
    d.horizontal = 'c';
    d.vertical = 'a';
    grpSetRecordText(text);
    d.code = 22;
    grpAddDrawRecord();
}

bool CKvOutlineQuery::V_Draw()
{
    if (m_items.empty())
        return false;
    if (m_bClearList) {
        grpClearDisplayList(m_nList);
        if (m_nList == 105)
            grpClearDisplayList(500);
    }
    GrpDrawRecord& d = grpDrawRecord();
    int pick = m_nFirstPickId;
    for (auto& item : m_items) {
        if (item->points.empty())
            continue;
        const int colour = m_nLayerCode == 26 ? mapgfx::GuiGetLayerColor(26, item->datasetIndex)
                                              : mapgfx::GuiGetLayerColor(m_nLayerCode, 0);
        const int fill = mapgfx::GuiGetOutlineFill(m_nLayerCode, item->datasetIndex) == 1 ? 1 : 0;
        item->fill = fill;
        item->coloured = colour != 0;
        // Ids beyond the slots of the pick-label table are not given.
        d.pickId = pick >= 1 && pick <= kMapPickSlots ? pick : 0;
        if (d.pickId)
            grpSetPickLabelKey(pick, item->pickName.c_str(), item->datasetIndex);
        ++pick;
        short outline = static_cast<short>(colour);
        if (fill) {
            DrawOutline(*item, true, static_cast<short>(colour), m_nList);
            outline = static_cast<short>((colour + 1) % 8);
        }
        DrawOutline(*item, false, outline, m_nList == 105 ? 500 : m_nList);
        d.colour = static_cast<short>(colour);
        d.list = m_nList;
        grpPostOutlineLabel(static_cast<float>(item->labelX), static_cast<float>(item->labelY), item->labelHeight,
                            item->label.c_str(), fill != 0);
    }
    return true;
}

// ---- reservoirs -------------------------------------------------------------------

CKvReservoirOutlineQuery::CKvReservoirOutlineQuery(std::string labelColumn, std::string secondLabelColumn,
                                                   std::string headerTable, std::string pointsTable, int list,
                                                   int layerCode, std::string name, int firstPickId,
                                                   float labelHeight)
    : CKvOutlineQuery(labelColumn, std::move(headerTable), std::move(pointsTable), list, layerCode, std::move(name),
                      firstPickId, labelHeight),
      m_strResLabelColumn(std::move(labelColumn)), m_strSecondLabelColumn(std::move(secondLabelColumn))
{
}

int CKvReservoirOutlineQuery::V_QueryHeaders()
{
    m_nLabelColumn = 0;
    m_nRefnumColumn = 2;
    if (!kvora::IsPlainIdentifier(m_strOwner))
        return 0;
    return RunStatement("select RES_NAME,FIELD_NAME,REFNUM  from " + m_strOwner + "." + m_strHeaderTable +
                            "\r\n where MAXLAT >= :c1 and MINLAT <= :c2\r\n and MAXLONG >= :c3 and MINLONG <= :c4\r\n",
                        {m_dMinLat, m_dMaxLat, m_dMinLon, m_dMaxLon});
}

// ---- 3-D survey outlines ---------------------------------------------------------------

CKv3DOutlineQuery::CKv3DOutlineQuery(std::string name, int list, int layerCode, int firstPickId, float labelHeight)
{
    m_strName = std::move(name);
    m_nList = list;
    m_nLayerCode = layerCode;
    m_nFirstPickId = firstPickId;
    m_fLabelHeight = labelHeight;
    m_bClearList = false;
}

bool CKv3DOutlineQuery::V_Query()
{
    const bool changed = RefreshDatasets();
    if (!changed && m_bQueried)
        return true;
    FreeItems();
    for (int d = 0; d < static_cast<int>(m_datasetNames.size()); ++d) {
        m_nCurrentDataset = d;
        V_FetchOutlines();
        if (m_nHeaderRows > 0) {
            V_FetchPoints();
            m_bQueried = true;
        }
    }
    return true;
}

int CKv3DOutlineQuery::V_QueryHeaders()
{
    m_nRefnumColumn = 0;
    m_nLabelColumn = 1;
    const std::string& ds = m_datasetNames[static_cast<std::size_t>(m_nCurrentDataset)];
    if (!kvora::IsPlainIdentifier(ds, true))
        return 0;
    return RunStatement("select h.refnum, nvl(h.surv_name, 'xYz')\r\n from " + ds +
                            "_3d_hdr h\r\n where ( (h.MAX_LONG >= :c1 and h.MIN_LONG <= :c2)\r\n and "
                            "(h.MAX_LAT >= :c3 and h.MIN_LAT <= :c4)\r\n) \r\n",
                        {m_dMinLon * 3600.0, m_dMaxLon * 3600.0, m_dMinLat * 3600.0, m_dMaxLat * 3600.0});
}

int CKv3DOutlineQuery::V_QueryPoints(const std::string& refnum)
{
    m_nFirstCoordColumn = 1;
    m_nSecondCoordColumn = 2;
    const std::string& ds = m_datasetNames[static_cast<std::size_t>(m_nCurrentDataset)];
    if (!kvora::IsPlainIdentifier(ds, true))
        return 0;
    return RunStatement("select pt_num\r\n, lat / 3600.0\r\n, lon / 3600.0\r\n, in_line\r\n, x_line\r\n from " + ds +
                            "_3d_bnd \r\n where \r\n refnum = :c1 order by pt_num",
                        {refnum});
}

CKv3DBoundaryQuery::CKv3DBoundaryQuery(std::string name, int list, int layerCode, int firstPickId, float labelHeight)
{
    m_strName = std::move(name);
    m_nList = list;
    m_nLayerCode = layerCode;
    m_nFirstPickId = firstPickId;
    m_fLabelHeight = labelHeight;
}

bool CKv3DBoundaryQuery::V_BuildJoinedSql()
{
    const std::string& ds = m_datasetNames[static_cast<std::size_t>(m_nCurrentDataset)];
    if (!kvora::IsPlainIdentifier(ds, true))
        return false;
    m_strSql = "select nvl(SURV_NAME, 'xYz')    , LAT_ORIG    , LONG_ORIG    , IN_LINE_AT_ORIG    , X_LINE_AT_ORIG    , "
               "IN_LINE_DIST    , X_LINE_DIST    , START_IN_LINE    , START_X_LINE    , END_IN_LINE    , "
               "END_X_LINE    , IN_LINE_INC    , X_LINE_INC    , ZONE_SHOT    , IN_LINE_DIR  from " +
               ds + "_3d_hdr h  where h.refnum not in (select refnum from \r\n" + ds +
               "_3d_bnd)  and ( (h.MAX_LONG >= :c1 and h.MIN_LONG <= :c2)\r\n and "
               "(h.MAX_LAT >= :c3 and h.MIN_LAT <= :c4)\r\n) ";
    m_binds = {m_dMinLon * 3600.0, m_dMaxLon * 3600.0, m_dMinLat * 3600.0, m_dMaxLat * 3600.0};
    WriteSqlFile(m_strSql);
    return true;
}

double CKv3DBoundaryQuery::ZoneAngleDifference(int surveyZone) const
{
    const double lat = (m_dMinLat + m_dMaxLat) / 2.0;
    auto bearing = [&](int zone) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        lldrv(lat, m_dMaxLon, &x1, &y1, zone);
        lldrv(lat, m_dMinLon, &x2, &y2, zone);
        return std::atan((x2 - x1) / (y2 - y1));
    };
    return bearing(m_nZone) - bearing(surveyZone);
}

void CKv3DBoundaryQuery::ComputeCorners(const std::vector<double>& c)
{
    double azimuth = c[14];
    m_nSurveyZone = static_cast<int>(c[13]);
    if (m_nSurveyZone != m_nZone)
        azimuth -= ZoneAngleDifference(m_nSurveyZone) / kDegree;
    m_dOriginLat = c[1] * 0.0002777777777777778;
    m_dOriginLon = c[2] * 0.0002777777777777778;
    double x0 = 0, y0 = 0;
    lldrv(m_dOriginLat, m_dOriginLon, &x0, &y0, m_nZone);
    auto normal = [](double a) {
        if (a < 0)
            a += 360.0;
        if (a > 360.0)
            a -= 360.0;
        return a * kDegree;
    };
    const double m = normal(90.0 - azimuth), o = normal(-azimuth);
    constexpr double F = 3.28083333;
    const double corners[5][2] = {{c[7], c[8]}, {c[7], c[10]}, {c[9], c[10]}, {c[9], c[8]}, {c[7], c[8]}};
    for (int k = 0; k < 5; ++k) {
        const double di = corners[k][0] - c[3], dj = corners[k][1] - c[4];
        m_corners[k][0] = x0 + c[6] * dj * std::cos(m) * F + c[5] * di * std::cos(o) * F;
        m_corners[k][1] = y0 + c[6] * dj * std::sin(m) * F + c[5] * di * std::sin(o) * F;
    }
}

bool CKv3DBoundaryQuery::V_Query()
{
    const bool changed = RefreshDatasets();
    if (m_bQueried && !changed)
        return false;
    grpSetStatus(("Getting " + m_strName + " Data ...").c_str());
    FreeItems();
    bool found = false;
    CKvMapLayerConnection& c = S_Connection();
    for (int d = 0; d < static_cast<int>(m_datasetNames.size()); ++d) {
        m_nCurrentDataset = d;
        if (!V_BuildJoinedSql())
            continue;
        m_bQueried = false;
        CKvMapLayerQuery::V_Query();
        found = m_nRows >= 1;
        try {
            for (int r = 0; r < m_nRows; ++r) {
                std::vector<double> row(15);
                for (int k = 1; k < 15; ++k)
                    row[static_cast<std::size_t>(k)] = c.GetNumber(r, k);
                ComputeCorners(row);
                auto item = std::make_unique<CKvOutlineItem>();
                for (const auto& corner : m_corners)
                    item->points.emplace_back(corner[0], corner[1]);
                double at[2] = {0, 0};
                PlaceLabel(item->points, at);
                item->label = item->pickName = c.GetItem(r, 0);
                item->labelX = at[0];
                item->labelY = at[1];
                item->labelHeight = m_fLabelHeight;
                item->pointCount = 5;
                item->datasetIndex = d;
                item->fill = mapgfx::GuiGetOutlineFill(26, d) == 1 ? 1 : 0;
                m_items.push_back(std::move(item));
            }
        } catch (const CKvException& e) {
            ShowDbError(e);
        }
        c.FreeData();
    }
    m_bQueried = true;
    return found;
}
