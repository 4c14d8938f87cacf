// CKvDispPolygon: construction, drawing, clipping and the swap-file record
// (kind, base record, vertex block, special flag, depth range, different-z
// flag).  The rest is the polyline's.
#include "KvDispPolygon.h"

#include "KvDispMapClipper.h"
#include "KvDisplayContext.h"

CKvDispPolygon::CKvDispPolygon(const std::vector<CKvDispPoint>& vertices) : CKvDispPolyLine(vertices) {}

CKvDispPolygon::CKvDispPolygon(const CKvDispPolygon& /*other*/) : CKvDispPolyLine() {}

CKvDispPolygon& CKvDispPolygon::operator=(const CKvDispPolygon& other)
{
    if (this != &other) {
        CKvDispPolyLine::operator=(other);
        m_bSpecial = other.m_bSpecial;
        m_dMinDepth = other.m_dMinDepth;
        m_dMaxDepth = other.m_dMaxDepth;
        m_bDifferentZ = other.m_bDifferentZ;
    }
    return *this;
}

CKvDispPolygon::~CKvDispPolygon() = default;

bool CKvDispPolygon::Clip(CKvDispMapClipper* const clipper)
{
    return !clipper || clipper->ClipPolygon(this);
}

void CKvDispPolygon::Draw(CKvDisplayContext* const context)
{
    if (context)
        context->DrawPolygon(*this);
}

void CKvDispPolygon::Erase(CKvDisplayContext* const context)
{
    CKvDisplayItem::Erase(context);
}

bool CKvDispPolygon::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_POLYGON));
    CKvDisplayItem::V_DispHib(param);
    DispOutVertices();
    DispOut(m_bSpecial);
    DispOut(m_dMinDepth);
    DispOut(m_dMaxDepth);
    DispOut(m_bDifferentZ);
    return true;
}

bool CKvDispPolygon::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    DispInVertices();
    DispIn(m_bSpecial);
    DispIn(m_dMinDepth);
    DispIn(m_dMaxDepth);
    DispIn(m_bDifferentZ);
    return !IsSwapShort();
}
