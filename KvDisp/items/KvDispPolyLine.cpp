// CKvDispPolyLine: drawing, erasing, rotation, clipping, the editor's update
// and the swap-file record (kind, base record, vertex block).  The
// drawing-file records are in KvDispPolyLineFile.cpp.
#include "KvDispPolyLine.h"

#include "KvDispMapClipper.h"
#include "KvDispUpdate.h"
#include "KvDisplayContext.h"
#include "KvLog.h"
#include "KvUtilGeo.h"
#include "SwapIO_p.h"

namespace {

// x, y and z (doubles) and the pen flag (a byte) of a vertex.
constexpr size_t kVertexBytes = kvswap::VertexColumns::kBytes;

} // namespace

CKvDispPolyLine::CKvDispPolyLine(const std::vector<CKvDispPoint>& vertices) : m_vecVertices(vertices) {}

CKvDispPolyLine& CKvDispPolyLine::operator=(const CKvDispPolyLine& other)
{
    if (this != &other) {
        CKvDisplayItem::operator=(other);
        m_vecVertices = other.m_vecVertices;
    }
    return *this;
}

CKvDispPolyLine::~CKvDispPolyLine() = default;

void CKvDispPolyLine::V_Rotate(const CKvDispPoint& centre, double degrees)
{
    if (degrees == 0.0)
        return;
    std::vector<CKvDispPoint> turned = m_vecVertices;
    CKvUtilGeo::RotatePolyline(turned, centre, degrees);
    SetVertices(turned);
}

bool CKvDispPolyLine::Clip(CKvDispMapClipper* const clipper)
{
    return !clipper || clipper->ClipPolyline(this);
}

void CKvDispPolyLine::Draw(CKvDisplayContext* const context)
{
    if (!GetVisibility() || !context)
        return;
    DrawMarked([&] { context->DrawPolyLine(*this); });
}

void CKvDispPolyLine::Erase(CKvDisplayContext* const context)
{
    if (!context)
        return;
    const KVColor color = GetColor();
    SetColor(KV_COLOR_ERASE, 0);
    context->DrawPolyLine(*this);
    SetColorField(color);
}

CKvDispPoint CKvDispPolyLine::GetCenterPt() const
{
    if (m_vecVertices.empty())
        return CKvDisplayItem::GetCenterPt();
    std::vector<CKvDispPoint> closed = m_vecVertices;
    closed.push_back(m_vecVertices.front());
    return CKvUtilGeo::S_FindPolylineCenter(closed);
}

void CKvDispPolyLine::V_Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return;
    SetCustomCode(static_cast<unsigned char>(record->m_cCode));
    Erase(record->m_pContext);
    switch (record->m_cCode) {
    case 'd':
    case 'f':
    case 'v':
        break;
    case 'm':
        for (CKvDispPoint& p : m_vecVertices) {
            p.SetX(p.GetX() + record->m_dX);
            p.SetY(p.GetY() + record->m_dY);
        }
        break;
    case 'r':
        CKvLog::Output("can't rotate this object", 101, false);
        break;
    default:
        return;
    }
    CKvDisplayItem::V_Update(update);
}

// The vertex block: the count, then every x, every y, every z (doubles)
// and every pen flag (a byte each), gathered and written in one transfer.
void CKvDispPolyLine::DispOutVertices()
{
    const int count = GetSize();
    DispOut(count);
    if (count <= 0)
        return;
    const size_t n = static_cast<size_t>(count);
    std::vector<unsigned char>& bytes = kvswap::ScratchBytes();
    bytes.resize(n * kVertexBytes);
    unsigned char* at = bytes.data();
    for (size_t i = 0; i < n; ++i) {
        const CKvDispPoint& point = m_vecVertices[i];
        kvswap::EncodeDouble(point.GetX(), at + i * 8);
        kvswap::EncodeDouble(point.GetY(), at + (n + i) * 8);
        kvswap::EncodeDouble(point.GetZ(), at + (2 * n + i) * 8);
        at[24 * n + i] = point.GetDown() ? 1 : 0;
    }
    kvswap::WriteBytes(GetSwapStream(), bytes.data(), bytes.size());
}

void CKvDispPolyLine::DispInVertices()
{
    m_vecVertices.clear();
    int count = 0;
    DispIn(count);
    if (count <= 0)
        return;
    const size_t n = static_cast<size_t>(count);
    const unsigned char* at = kvswap::ReadRun(GetSwapStream(), kvswap::ScratchBytes(), n * kVertexBytes);
    if (!at) {
        MarkSwapShort();
        return;
    }
    const kvswap::VertexColumns columns{at, n};
    m_vecVertices.reserve(n);
    for (size_t i = 0; i < n; ++i)
        m_vecVertices.emplace_back(columns.X(i), columns.Y(i), columns.Z(i), columns.Down(i));
}

bool CKvDispPolyLine::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_POLYLINE));
    CKvDisplayItem::V_DispHib(param);
    DispOutVertices();
    return true;
}

bool CKvDispPolyLine::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    DispInVertices();
    return !IsSwapShort();
}
