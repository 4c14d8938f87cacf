// CKvDispClipper: polyline clipping.  The vertices are walked with the
// previous one; each segment adds the crossings it makes with the bounds,
// and the stretches outside the bounds become pen-up.
#include "KvDispClipper.h"

#include "KvDispPolyLine.h"
#include "KvLog.h"

#include <cmath>
#include <map>

namespace {

constexpr double kDegreesPerRadian = 57.29578;

CKvDispPoint Midpoint(const CKvDispPoint& a, const CKvDispPoint& b)
{
    return CKvDispPoint((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0, (a.GetZ() + b.GetZ()) / 2.0, true);
}

} // namespace

bool CKvDispClipper::ClipPolyline(CKvDispPolyLine* line)
{
    return line && XClipPolyline(line);
}

bool CKvDispClipper::XClipPolyline(CKvDispPolyLine* line)
{
    SetOutToInPaddedFlg(false);
    SetInToOutPaddedFlg(false);
    const std::vector<CKvDispPoint> vertices = line->GetVertices();
    std::vector<CKvDispPoint> list;
    bool previousInside = false;
    for (size_t k = 0; k < vertices.size(); ++k) {
        const CKvDispPoint& current = vertices[k];
        const bool inside = IsInArea(current);
        if (k > 0) {
            const CKvDispPoint& previous = vertices[k - 1];
            if (inside && !previousInside)
                XClipOutsideToInside(list, current, previous);
            else if (inside && m_b3D)
                XClipInsideToInside(list, current, previous);
            else if (!inside && previousInside)
                XClipInsideToOutside(list, current, previous);
            else if (!inside)
                XClipOutsideToOutside(list, current, previous);
        }
        if (inside && !m_b3D)
            list.push_back(current);
        previousInside = inside;
    }
    line->SetVertices(list);
    return true;
}

bool CKvDispClipper::XClipOutsideToOutside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                                           const CKvDispPoint& previous)
{
    std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
    if (!XFindIntersectionPoints(crossings, current, previous, E_CLIP_NONE))
        return false;
    for (const auto& c : crossings)
        list.push_back(c.pt);
    return true;
}

bool CKvDispClipper::XClipInsideToOutside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                                          const CKvDispPoint& previous)
{
    std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
    if (!XFindIntersectionPoints(crossings, current, previous, E_CLIP_SECOND)) {
        CKvLog::Output("FAILED TO FIND INTERSECTION POINT, In to Out", 103, false);
        return false;
    }
    for (const auto& c : crossings)
        list.push_back(c.pt);
    SetInToOutPaddedFlg(true);
    return true;
}

bool CKvDispClipper::XClipOutsideToInside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                                          const CKvDispPoint& previous)
{
    std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
    if (!XFindIntersectionPoints(crossings, current, previous, E_CLIP_FIRST)) {
        CKvLog::Output("FAILED TO FIND INTERSECTION POINT, Out to In", 103, false);
        return false;
    }
    for (const auto& c : crossings)
        list.push_back(c.pt);
    SetOutToInPaddedFlg(true);
    return true;
}

// Both ends inside: a segment that leaves a concave outline and comes back
// is split at its crossings; one that stays inside is kept whole.
bool CKvDispClipper::XClipInsideToInside(std::vector<CKvDispPoint>& list, const CKvDispPoint& current,
                                         const CKvDispPoint& previous)
{
    std::vector<T_KV_STRUC_INTERSECTIONPTS> crossings;
    if (!XFindIntersectionPoints(crossings, current, previous, E_CLIP_BOTH)) {
        list.push_back(previous);
        list.push_back(current);
        return true;
    }
    for (const auto& c : crossings)
        list.push_back(c.pt);
    return true;
}

bool CKvDispClipper::XFindIntersectionPoints(std::vector<T_KV_STRUC_INTERSECTIONPTS>& result, const CKvDispPoint& a,
                                             const CKvDispPoint& b, E_CLIP kind)
{
    result.clear();
    bool byX = false;
    if (a.GetX() != b.GetX()) {
        const double angle = std::atan((b.GetY() - a.GetY()) / (b.GetX() - a.GetX())) * kDegreesPerRadian;
        byX = angle >= -45.0 && angle <= 45.0;
    }
    auto key = [byX](const CKvDispPoint& p) { return byX ? p.GetX() : p.GetY(); };

    // Crossings filed by their key along the segment; a crossing met twice
    // (through a bounds vertex) is kept once.
    std::map<double, T_KV_STRUC_INTERSECTIONPTS> filed;
    const int n = static_cast<int>(m_vecBounds.size());
    T_KV_STRUC_INTERSECTIONPTS last;
    for (int i = 0; i < n; ++i) {
        T_KV_STRUC_INTERSECTIONPTS entry;
        if (!FindIntersectionOf2Lines(a, b, m_vecBounds[static_cast<size_t>(i)],
                                      m_vecBounds[static_cast<size_t>((i + 1) % n)], entry.pt))
            continue;
        entry.nFirst = i;
        entry.nSecond = (i + 1) % n;
        filed.emplace(key(entry.pt), entry);
        last = entry;
    }
    if (filed.empty())
        return false;
    auto join = [&](const CKvDispPoint& p) {
        T_KV_STRUC_INTERSECTIONPTS entry = last;
        entry.pt = p;
        filed.emplace(key(p), entry);
    };
    if (kind == E_CLIP_SECOND || kind == E_CLIP_BOTH)
        join(b);
    if (kind == E_CLIP_FIRST || kind == E_CLIP_BOTH)
        join(a);

    // From b towards a.
    if (key(b) <= key(a)) {
        for (const auto& [k, entry] : filed)
            result.push_back(entry);
    } else {
        for (auto it = filed.rbegin(); it != filed.rend(); ++it)
            result.push_back(it->second);
    }

    for (auto& entry : result)
        entry.pt.SetDown(false);
    if (a.GetDown()) {
        result.front().pt.SetDown(kind == E_CLIP_BOTH || kind == E_CLIP_SECOND);
        for (size_t i = 1; i < result.size(); ++i)
            result[i].pt.SetDown(IsInArea(Midpoint(result[i - 1].pt, result[i].pt)));
    }
    return true;
}
