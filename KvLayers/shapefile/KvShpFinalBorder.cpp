// The final border's sets: the trim and border lines, and the texts, lines
// and filled shapes of its projection and scale texts, scale bar, north
// arrow, title block, legend and graphic files, as the map drew them.
#include "KvShpConverter.h"

#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvDispArc.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDisplayContext.h"
#include "KvLayerInfo.h"
#include "KvMapBounds.h"
#include "KvShpKinds_p.h"
#include "KvUtilLLdrv.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

enum class Prim { Text, Line, Polygon, Symbol };

// One primitive of a drawn item, in map coordinates.
struct Drawn
{
    Prim kind;
    bool inSymbol; // a member of a symbol the item draws
    std::vector<CKvDispPoint> points;
    std::string label; // a text's label, a symbol's number
};

// Draws an item into primitives instead of onto a surface; symbols are
// taken both as their place and as their members.
class FrameCollector final : public CKvDisplayContext
{
public:
    std::vector<Drawn> drawn;

    void DrawPolyLine(CKvDispPolyLine& line) override { Add(Prim::Line, line.GetVertices()); }
    void DrawPolygon(CKvDispPolygon& polygon) override
    {
        std::vector<CKvDispPoint> points = polygon.GetVertices();
        // an open arc is a line; any other outline closes
        if (!polygon.GetFill() && !m_bOpenArc && !points.empty())
            points.push_back(points.front());
        Add(polygon.GetFill() ? Prim::Polygon : Prim::Line, points);
    }
    void DrawText(CKvDispText& text) override
    {
        if (text.GetLabel().empty())
            return;
        drawn.push_back({Prim::Text, m_nDepth > 0, {Map(text.GetPoint())}, text.GetLabel()});
    }
    void DrawCircle(CKvDispCircle& circle) override { CKvDisplayContext::DrawCircle(circle); }
    void DrawArc(CKvDispArc& arc) override
    {
        m_bOpenArc = arc.GetEndAngle() - arc.GetStartAngle() < 360.0f;
        CKvDisplayContext::DrawArc(arc);
        m_bOpenArc = false;
    }
    void DrawSymbol(CKvDispSymbols& symbol) override
    {
        drawn.push_back({Prim::Symbol, m_nDepth > 0, {Map(symbol.GetCenter())}, std::to_string(symbol.GetSymbolNum())});
        ++m_nDepth;
        CKvDisplayContext::DrawSymbol(symbol);
        --m_nDepth;
    }

private:
    CKvDispPoint Map(const CKvDispPoint& p)
    {
        double x = 0.0, y = 0.0;
        GetXYPos(p.GetX(), p.GetY(), &x, &y, false);
        return CKvDispPoint(x, y, 0.0, p.GetDown());
    }
    void Add(Prim kind, const std::vector<CKvDispPoint>& vertices)
    {
        Drawn d{kind, m_nDepth > 0, {}, {}};
        d.points.reserve(vertices.size());
        for (const CKvDispPoint& v : vertices) {
            d.points.push_back(Map(v));
            // a symbol file keeps no pen flags: its members' vertices read
            // with the pen up, and each member is one run
            if (d.inSymbol)
                d.points.back().SetDown(true);
        }
        if (d.points.size() >= 2)
            drawn.push_back(std::move(d));
    }

    int m_nDepth = 0;
    bool m_bOpenArc = false;
};

// Which set each primitive of a part of the border goes to (-1: none).
struct Route
{
    KVCulture culture;
    int text, line, polygon, symbolPlace; // drawn by the part itself
    int memberText, memberLine, memberPolygon; // members of its symbols
};

// The legend's symbols are kept as their places; the other parts' symbols
// (scale bar, north arrow, title-block symbols, graphic files) as their
// members.  Filled shapes of the title block other than its symbols' are
// kept as their outlines.
const Route kRoutes[] = {
    {C_CULT_FB_PROJ_TEXT, 2, -1, -1, -1, 2, -1, -1},
    {C_CULT_FB_SCALE_TEXT, 3, 4, 5, -1, 3, 4, 5},
    {C_CULT_FB_NORTHARW_TEXT, -1, 6, 7, -1, -1, 6, 7},
    {C_CULT_FB_TITLEBLK_TEXT, 8, 9, 9, -1, 8, 10, 18},
    {C_CULT_FB_LEGEND_TEXT, 11, 13, 14, 12, -1, -1, -1},
    {C_CULT_FB_GRAFILE_TEXT, 17, 15, 16, -1, 17, 15, 16},
};

int SetOf(const Route& r, const Drawn& d)
{
    switch (d.kind) {
    case Prim::Text: return d.inSymbol ? r.memberText : r.text;
    case Prim::Line: return d.inSymbol ? r.memberLine : r.line;
    case Prim::Polygon: return d.inSymbol ? r.memberPolygon : r.polygon;
    case Prim::Symbol: return d.inSymbol ? -1 : r.symbolPlace;
    }
    return -1;
}

} // namespace

bool CKvShpConverter::ConvertFBdrItem(CKvDataItem* item)
{
    m_bWritten = true;
    CKvDataPara* para = item->GetDataPara();
    CKvDispMap* map = para ? para->GetDispMap() : nullptr;
    if (!map || !m_pMapBounds)
        return false;
    const std::string title = CKvLayerInfo::GetLayerTitle(m_eLayer);
    auto record = [&](const std::string& name) -> Record {
        return {item->V_GetItemId(), name, UsetDataset(), kvshp::DataType(m_eLayer)};
    };
    auto toLatLon = [this](const CKvDispPoint& p) {
        double lat = 0.0, lon = 0.0;
        CKvUtilLLdrv::XYdrv(p.GetX(), p.GetY(), &lat, &lon, m_pMapBounds->GetPrimeProj(),
                            m_pMapBounds->GetFeet() ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
        return CKvDispPoint(lat, lon, 0.0, p.GetDown());
    };
    // The display items the map drew under one culture: the layer's one
    // item draws them all, under ids of their parts (title block, graphic
    // files ...) as well as its own.
    auto drawnItems = [&](KVCulture culture) {
        std::vector<std::unique_ptr<CKvDisplayItem>> items;
        for (const std::string& key : map->GetApiSndIdxVec(L_FINAL_BORDER, m_nPost, m_nUSet, culture)) {
            std::vector<unsigned int>* ids = nullptr;
            if (!map->LookUpItem(L_FINAL_BORDER, m_nPost, m_nUSet, culture, key, ids) || !ids)
                continue;
            for (unsigned int id : *ids)
                if (CKvDisplayItem* drawn = map->GetItem(L_FINAL_BORDER, m_nPost, m_nUSet, culture, id))
                    items.emplace_back(drawn);
        }
        return items;
    };

    bool any = false;
    // The trim line and the border line.
    const KVCulture lines[] = {C_CULT_FB_TRIMLINE_TEXT, C_CULT_FB_BDRLINE_TEXT};
    for (int k = 0; k < 2; ++k) {
        const auto items = drawnItems(lines[k]);
        auto* line = items.empty() ? nullptr : dynamic_cast<CKvDispPolyLine*>(items.front().get());
        if (!line)
            continue;
        const std::vector<CKvDispPoint>& outline = line->GetVertices();
        if (lines[k] == C_CULT_FB_BDRLINE_TEXT)
            WriteFBbounds(outline);
        m_vecPoints.clear();
        for (const CKvDispPoint& p : outline)
            m_vecPoints.push_back(toLatLon(p));
        any = AppendPolyline(m_sets[k], record(title)) || any;
    }
    // The texts, lines and shapes of the other parts.
    for (const Route& route : kRoutes) {
        for (const auto& drawnItem : drawnItems(route.culture)) {
            FrameCollector collector;
            collector.DrawDispItem(drawnItem.get());
            for (const Drawn& d : collector.drawn) {
                const int set = SetOf(route, d);
                if (set < 0)
                    continue;
                CKvShpFileSet& target = m_sets[set];
                if (d.kind == Prim::Text || d.kind == Prim::Symbol) {
                    const CKvDispPoint place = toLatLon(d.points.front());
                    AppendPoint(target, record(d.label), place.GetY(), place.GetX());
                    any = true;
                    continue;
                }
                m_vecPoints.clear();
                for (const CKvDispPoint& p : d.points)
                    m_vecPoints.push_back(toLatLon(p));
                any = (d.kind == Prim::Polygon ? AppendPolygon(target, record(title))
                                               : AppendPolyline(target, record(title))) ||
                      any;
            }
        }
    }
    m_vecPoints.clear();
    return any;
}
