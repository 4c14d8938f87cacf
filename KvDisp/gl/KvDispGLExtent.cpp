// The display-list extents of a rendering context and the boxes of items:
// vertices for lines and outlines, centre and radius for circles, arcs and
// (generously) texts, the definition's members turned and scaled for
// symbols, the members for groups.
#include "KvDispGLExtent_p.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispGroup.h"
#include "KvDispPolyLine.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"

#include <QOpenGLContext>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

std::map<const QOpenGLContext*, CKvGLExtentTable>& Tables()
{
    static std::map<const QOpenGLContext*, CKvGLExtentTable> tables;
    return tables;
}

// A text's drawing stays within this many heights of its anchor: its
// characters (the outline font's em is at most 12 x 96 / 72 x 0.1 = 1.6
// heights at 96 dots an inch, far more on finer screens, so the em is taken
// as up to 4 heights), the justification offsets and the vertical offsets.
double TextReach(const CKvDispText& text)
{
    const double n = static_cast<double>(text.GetLabel().size());
    const double h = std::fabs(text.GetVertHeight());
    return (2.0 * n + 2.0) * 4.0 * h + 5.0;
}

} // namespace

void T_KV_GL_EXTENT::Add(double x, double y)
{
    if (!m_bValid) {
        m_dMinX = m_dMaxX = x;
        m_dMinY = m_dMaxY = y;
        m_bValid = true;
        return;
    }
    m_dMinX = std::min(m_dMinX, x);
    m_dMaxX = std::max(m_dMaxX, x);
    m_dMinY = std::min(m_dMinY, y);
    m_dMaxY = std::max(m_dMaxY, y);
}

void T_KV_GL_EXTENT::Add(const T_KV_GL_EXTENT& other)
{
    if (!other.m_bValid)
        return;
    Add(other.m_dMinX, other.m_dMinY);
    Add(other.m_dMaxX, other.m_dMaxY);
}

void T_KV_GL_EXTENT::Grow(double margin)
{
    m_dMinX -= margin;
    m_dMinY -= margin;
    m_dMaxX += margin;
    m_dMaxY += margin;
}

void CKvGLExtentTable::Set(unsigned list, const T_KV_GL_EXTENT& extent)
{
    if (list >= FIRST && list - FIRST < (1u << 26)) {
        const size_t at = list - FIRST;
        if (m_vecDense.size() <= at)
            m_vecDense.resize(std::max<size_t>(at + 1, m_vecDense.size() * 2));
        m_vecDense[at] = extent;
        return;
    }
    m_mapOther[list] = extent;
}

void CKvGLExtentTable::Remove(unsigned list)
{
    if (list >= FIRST && list - FIRST < m_vecDense.size())
        m_vecDense[list - FIRST].m_bValid = false;
    else
        m_mapOther.erase(list);
}

const T_KV_GL_EXTENT* CKvGLExtentTable::Find(unsigned list) const
{
    if (list >= FIRST && list - FIRST < m_vecDense.size()) {
        const T_KV_GL_EXTENT& extent = m_vecDense[list - FIRST];
        return extent.m_bValid ? &extent : nullptr;
    }
    const auto found = m_mapOther.find(list);
    return found != m_mapOther.end() && found->second.m_bValid ? &found->second : nullptr;
}

CKvGLExtentTable* CKvGLExtentTable::S_Of(const QOpenGLContext* context, bool create)
{
    if (!context)
        return nullptr;
    auto& tables = Tables();
    const auto found = tables.find(context);
    if (found != tables.end())
        return &found->second;
    if (!create)
        return nullptr;
    // the boxes go with the context's lists
    QObject::connect(const_cast<QOpenGLContext*>(context), &QOpenGLContext::aboutToBeDestroyed,
                     [context] { S_Drop(context); });
    return &tables[context];
}

void CKvGLExtentTable::S_Drop(const QOpenGLContext* context)
{
    Tables().erase(context);
}

bool CKvGLExtentTable::S_ItemExtent(const CKvDisplayItem& item, T_KV_GL_EXTENT& extent)
{
    // a line of width w (drawn w + 1 pixels wide) reaches half of it out
    extent.m_nPixels = std::max(extent.m_nPixels, item.GetLineWidth() / 2 + 2);
    switch (item.GetDispType()) {
    case KV_DISP_POLYLINE:
    case KV_DISP_POLYGON:
        for (const CKvDispPoint& p : static_cast<const CKvDispPolyLine&>(item).GetVertices())
            extent.Add(p.GetX(), p.GetY());
        return true;
    case KV_DISP_CIRCLE: {
        const auto& circle = static_cast<const CKvDispCircle&>(item);
        const double r = std::fabs(circle.GetRadius());
        extent.Add(circle.GetCenter().GetX() - r, circle.GetCenter().GetY() - r);
        extent.Add(circle.GetCenter().GetX() + r, circle.GetCenter().GetY() + r);
        return true;
    }
    case KV_DISP_ARC: {
        const auto& arc = static_cast<const CKvDispArc&>(item);
        const double r = std::fabs(arc.GetRadius());
        extent.Add(arc.GetCenter().GetX() - r, arc.GetCenter().GetY() - r);
        extent.Add(arc.GetCenter().GetX() + r, arc.GetCenter().GetY() + r);
        return true;
    }
    case KV_DISP_TEXT: {
        const auto& text = static_cast<const CKvDispText&>(item);
        const double reach = TextReach(text);
        extent.Add(text.GetPoint().GetX() - reach, text.GetPoint().GetY() - reach);
        extent.Add(text.GetPoint().GetX() + reach, text.GetPoint().GetY() + reach);
        return true;
    }
    case KV_DISP_SYMBOL: {
        const auto& symbol = static_cast<const CKvDispSymbols&>(item);
        KvDispItemList* members = CKvDispSymbols::S_GetItemList(symbol.GetSymbolNum());
        if (!members)
            return true; // draws nothing
        T_KV_GL_EXTENT definition;
        for (const CKvDisplayItem* member : *members)
            if (member && !S_ItemExtent(*member, definition))
                return false;
        // the symbol's width is added to its members' while it is drawn
        extent.m_nPixels = std::max(extent.m_nPixels, definition.m_nPixels + symbol.GetLineWidth() / 2 + 1);
        if (!definition.m_bValid)
            return true;
        // any turn keeps the definition within its farthest corner's reach
        const double reach = std::max({std::hypot(definition.m_dMinX, definition.m_dMinY),
                                       std::hypot(definition.m_dMinX, definition.m_dMaxY),
                                       std::hypot(definition.m_dMaxX, definition.m_dMinY),
                                       std::hypot(definition.m_dMaxX, definition.m_dMaxY)}) *
                             std::fabs(symbol.GetScale());
        extent.Add(symbol.GetCenter().GetX() - reach, symbol.GetCenter().GetY() - reach);
        extent.Add(symbol.GetCenter().GetX() + reach, symbol.GetCenter().GetY() + reach);
        return true;
    }
    case KV_DISP_GROUP:
        for (const CKvDisplayItem* member : const_cast<CKvDispGroup&>(static_cast<const CKvDispGroup&>(item)).GetGroupList())
            if (member && !S_ItemExtent(*member, extent))
                return false;
        return true;
    default:
        return false;
    }
}
