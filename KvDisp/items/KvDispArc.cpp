// CKvDispArc: drawing, erasing, rotation, clipping, the editor's update and
// the swap-file record (kind, base record, centre, radius, end angle, start
// angle).  The drawing-file record is in KvDispArcCircleFile.cpp.
#include "KvDispArc.h"

#include "KvDispMapClipper.h"
#include "KvDispRound_p.h"
#include "KvDisplayContext.h"
#include "KvUtilGeo.h"
#include "SwapIO_p.h"

CKvDispArc::CKvDispArc(const CKvDispPoint& centre, double radius, float startAngle, float endAngle)
    : m_dRadius(radius), m_ptCenter(centre), m_fEndAngle(endAngle), m_fStartAngle(startAngle)
{
}

CKvDispArc& CKvDispArc::operator=(const CKvDispArc& other)
{
    if (this != &other) {
        CKvDisplayItem::operator=(other);
        m_dRadius = other.m_dRadius;
        m_ptCenter = other.m_ptCenter;
        m_fEndAngle = other.m_fEndAngle;
        m_fStartAngle = other.m_fStartAngle;
    }
    return *this;
}

CKvDispArc::~CKvDispArc() = default;

void CKvDispArc::V_Rotate(const CKvDispPoint& centre, double degrees)
{
    if (degrees == 0.0)
        return;
    CKvUtilGeo::RotatePoint(m_ptCenter, centre, degrees);
    m_fEndAngle = static_cast<float>(m_fEndAngle + degrees);
    m_fStartAngle = static_cast<float>(m_fStartAngle + degrees);
}

bool CKvDispArc::Clip(CKvDispMapClipper* const clipper)
{
    return !clipper || clipper->ClipArc(this);
}

void CKvDispArc::Draw(CKvDisplayContext* const context)
{
    if (HasCustomBit('d') || !context)
        return;
    DrawMarked([&] { context->DrawArc(*this); });
}

void CKvDispArc::Erase(CKvDisplayContext* const context)
{
    if (context)
        DrawInColourField(0, [&] { context->DrawArc(*this); });
}

void CKvDispArc::V_Update(const void* update)
{
    if (kvround::Update(*this, update, m_ptCenter))
        CKvDisplayItem::V_Update(update);
}

bool CKvDispArc::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_ARC));
    CKvDisplayItem::V_DispHib(param);
    kvswap::FieldsOut<49> fields;
    fields.Point3(m_ptCenter).Double(m_dRadius);
    fields.Double(static_cast<double>(m_fEndAngle)).Double(static_cast<double>(m_fStartAngle));
    fields.WriteTo(GetSwapStream());
    return true;
}

bool CKvDispArc::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    kvswap::FieldsIn<49> fields;
    if (!fields.ReadFrom(GetSwapStream()))
        MarkSwapShort();
    m_ptCenter = fields.Point3<CKvDispPoint>();
    m_dRadius = fields.Double();
    m_fEndAngle = static_cast<float>(fields.Double());
    m_fStartAngle = static_cast<float>(fields.Double());
    return !IsSwapShort();
}
