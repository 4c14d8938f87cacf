// CKvDispCircle: drawing, erasing, rotation, clipping, the editor's update
// and the swap-file record (kind, base record, centre, radius).  The
// drawing-file record is in KvDispArcCircleFile.cpp.
#include "KvDispCircle.h"

#include "KvDispMapClipper.h"
#include "KvDispRound_p.h"
#include "KvDisplayContext.h"
#include "KvUtilGeo.h"
#include "SwapIO_p.h"

CKvDispCircle::CKvDispCircle(const CKvDispPoint& centre, double radius) : m_ptCenter(centre), m_dRadius(radius) {}

CKvDispCircle& CKvDispCircle::operator=(const CKvDispCircle& other)
{
    if (this != &other) {
        CKvDisplayItem::operator=(other);
        m_ptCenter = other.m_ptCenter;
        m_dRadius = other.m_dRadius;
    }
    return *this;
}

CKvDispCircle::~CKvDispCircle() = default;

void CKvDispCircle::V_Rotate(const CKvDispPoint& centre, double degrees)
{
    if (degrees == 0.0)
        return;
    CKvUtilGeo::RotatePoint(m_ptCenter, centre, degrees);
}

bool CKvDispCircle::Clip(CKvDispMapClipper* const clipper)
{
    return !clipper || clipper->ClipCircle(this);
}

void CKvDispCircle::Draw(CKvDisplayContext* const context)
{
    if (HasCustomBit('d') || !context)
        return;
    DrawMarked([&] { context->DrawCircle(*this); });
}

void CKvDispCircle::Erase(CKvDisplayContext* const context)
{
    if (context)
        DrawInColourField(0, [&] { context->DrawCircle(*this); });
}

void CKvDispCircle::V_Update(const void* update)
{
    if (kvround::Update(*this, update, m_ptCenter))
        CKvDisplayItem::V_Update(update);
}

bool CKvDispCircle::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_CIRCLE));
    CKvDisplayItem::V_DispHib(param);
    kvswap::FieldsOut<33> fields;
    fields.Point3(m_ptCenter).Double(m_dRadius).WriteTo(GetSwapStream());
    return true;
}

bool CKvDispCircle::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    kvswap::FieldsIn<33> fields;
    if (!fields.ReadFrom(GetSwapStream()))
        MarkSwapShort();
    m_ptCenter = fields.Point3<CKvDispPoint>();
    m_dRadius = fields.Double();
    return !IsSwapShort();
}
