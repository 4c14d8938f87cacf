// CKvDispPolygon: construction, drawing, clipping and the swap-file record
// (kind, base record, vertex block, special flag, depth range, different-z
// flag).  The rest is the polyline's.
#include "KvDispPolygon.h"

#include "KvDispMapClipper.h"
#include "KvDisplayContext.h"
#include "SwapIO_p.h"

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
    kvswap::FieldsOut<18> fields;
    fields.Bool(m_bSpecial).Double(m_dMinDepth).Double(m_dMaxDepth).Bool(m_bDifferentZ);
    fields.WriteTo(GetSwapStream());
    return true;
}

bool CKvDispPolygon::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    DispInVertices();
    kvswap::FieldsIn<18> fields;
    if (!fields.ReadFrom(GetSwapStream()))
        MarkSwapShort();
    m_bSpecial = fields.Bool();
    m_dMinDepth = fields.Double();
    m_dMaxDepth = fields.Double();
    m_bDifferentZ = fields.Bool();
    return !IsSwapShort();
}
