// CKvRecordingContext: a display context for tests that draws nothing and
// records, in order, what reaches it: the opening and closing of a draw,
// the view, every tag, and every primitive with its attributes.  Circles,
// arcs, symbols and groups are recorded as a marker entry and then reduced
// by the base (circle -> arc -> polygon, symbol -> members, group ->
// members), so the entries after a marker show what the base made of it.
// Positions are recorded as a file context outputs them: through GetXYPos,
// which maps symbol members to map units while a symbol is expanded.
#pragma once

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvDisplayContext.h"

#include <string>
#include <vector>

struct T_KV_RECORDED
{
    std::string kind;                  // open, close, view, tag, polyline, polygon, text, circle, arc, symbol, group
    std::vector<CKvDispPoint> points;  // vertices, anchor or centre (mapped), view corners
    int colour = 0;
    int width = 0;
    int type = 0;
    bool fill = false;
    bool inActive = false;
    std::string id;
    std::string label;                 // texts
    double degree = 0.0;
    double height = 0.0;
    char horzJust = 0;
    char vertJust = 0;
    int tag = 0;                       // tags: number and value
    int value = 0;
    int layer = 0, post = 0, userSet = 0, culture = 0; // the context's tags when recorded
    int symbol = 0;                    // symbols: number
};

class CKvRecordingContext : public CKvDisplayContext
{
public:
    explicit CKvRecordingContext(CTX_TYPE type = CTX_OTHER) { m_eType = type; }

    std::vector<T_KV_RECORDED> records;
    bool strokeText = false; // DrawText also draws the label with the stroke font

    // Only the entries of one kind.
    std::vector<T_KV_RECORDED> Of(const std::string& kind) const
    {
        std::vector<T_KV_RECORDED> out;
        for (const T_KV_RECORDED& r : records)
            if (r.kind == kind)
                out.push_back(r);
        return out;
    }
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> out;
        for (const T_KV_RECORDED& r : records)
            out.push_back(r.kind);
        return out;
    }

    // The protected parts of the base that tests look at.
    using CKvDisplayContext::BuildExportFileMoniker;
    using CKvDisplayContext::CopyTextItem;
    using CKvDisplayContext::GetTextPostion;
    using CKvDisplayContext::GetXYPos;
    using CKvDisplayContext::IsInsideFinalBorder;
    using CKvDisplayContext::ValidateStringAsFileName;
    void SetBorder(const std::vector<CKvDispPoint>& border) { m_vecBorder = border; }
    void SetClipToBorder(bool on) { m_bClipToBorder = on; }
    void SetStrokeFont(bool on) { m_bStrokeFont = on; }
    int GetPost() const { return m_nPost; }
    int GetUSet() const { return m_nUSet; }
    int GetCulture() const { return m_eCulture; }
    int GetRecordCode() const { return m_nRecordCode; }
    int GetScale() const { return m_nScale; }

    void V_Open() override { records.push_back(Entry("open")); }
    void V_Close() override { records.push_back(Entry("close")); }
    void SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) override
    {
        T_KV_RECORDED r = Entry("view");
        r.points = {lowerLeft, upperRight};
        records.push_back(r);
    }
    bool WriteTagInfo(int tag, const void* value) override
    {
        const bool result = CKvDisplayContext::WriteTagInfo(tag, value);
        T_KV_RECORDED r = Entry("tag");
        r.tag = tag;
        r.value = value ? *static_cast<const int*>(value) : 0;
        records.push_back(r);
        return result;
    }

    void DrawPolyLine(CKvDispPolyLine& line) override
    {
        m_nRecordCode = REC_POLYLINE;
        records.push_back(Shape("polyline", line, line.GetVertices()));
    }
    void DrawPolygon(CKvDispPolygon& polygon) override
    {
        m_nRecordCode = REC_POLYGON;
        records.push_back(Shape("polygon", polygon, polygon.GetVertices()));
    }
    void DrawText(CKvDispText& text) override
    {
        m_nRecordCode = REC_TEXT;
        T_KV_RECORDED r = Shape("text", text, {text.GetPoint()});
        r.label = text.GetLabel();
        r.degree = text.GetDegree();
        r.height = text.GetVertHeight();
        r.horzJust = text.GetHorzJustify();
        r.vertJust = text.GetVertJustify();
        records.push_back(r);
        if (strokeText)
            DrawStrokeFontText(text);
    }
    void DrawCircle(CKvDispCircle& circle) override
    {
        T_KV_RECORDED r = Shape("circle", circle, {circle.GetCenter()});
        r.height = circle.GetRadius();
        records.push_back(r);
        CKvDisplayContext::DrawCircle(circle);
    }
    void DrawArc(CKvDispArc& arc) override
    {
        T_KV_RECORDED r = Shape("arc", arc, {arc.GetCenter()});
        r.height = arc.GetRadius();
        records.push_back(r);
        CKvDisplayContext::DrawArc(arc);
    }
    void DrawSymbol(CKvDispSymbols& symbol) override
    {
        T_KV_RECORDED r = Shape("symbol", symbol, {symbol.GetCenter()});
        r.symbol = symbol.GetSymbolNum();
        r.degree = symbol.GetDegree();
        r.height = symbol.GetScale();
        records.push_back(r);
        CKvDisplayContext::DrawSymbol(symbol);
    }
    void DrawGroup(CKvDispGroup& group) override
    {
        records.push_back(Shape("group", group, {}));
        CKvDisplayContext::DrawGroup(group);
    }

private:
    T_KV_RECORDED Entry(const std::string& kind) const
    {
        T_KV_RECORDED r;
        r.kind = kind;
        r.layer = GetLayer();
        r.post = m_nPost;
        r.userSet = m_nUSet;
        r.culture = m_eCulture;
        return r;
    }
    T_KV_RECORDED Shape(const std::string& kind, const CKvDisplayItem& item, const std::vector<CKvDispPoint>& points)
    {
        T_KV_RECORDED r = Entry(kind);
        for (const CKvDispPoint& p : points) {
            double x = 0.0, y = 0.0;
            GetXYPos(p.GetX(), p.GetY(), &x, &y, false);
            r.points.emplace_back(x, y, p.GetZ(), p.GetDown());
        }
        r.colour = item.GetColor();
        r.width = item.GetLineWidth();
        r.type = item.GetLineType();
        r.fill = item.GetFill();
        r.inActive = item.GetInActive();
        r.id = item.GetID();
        return r;
    }
};
