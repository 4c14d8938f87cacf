// CKvDispText: construction, drawing, erasing, rotation, clipping, the box
// of the label, the editor's update and the swap-file record (kind, base
// record, justification letters, height, anchor, font, label, offset id).
// The drawing-file record is in KvDispTextFile.cpp.
#include "KvDispText.h"

#include "KvDispMapClipper.h"
#include "KvDispUpdate.h"
#include "KvDisplayContext.h"
#include "KvUtilGeo.h"
#include "SwapIO_p.h"

#include <algorithm>
#include <utility>

CKvDispText::CKvDispText()
{
    SetUseOffsetFlag(false);
}

CKvDispText& CKvDispText::operator=(const CKvDispText& other)
{
    if (this != &other) {
        CKvDisplayItem::operator=(other);
        m_strOffsetID = other.m_strOffsetID;
        m_strFont = other.m_strFont;
        m_strLabel = other.m_strLabel;
        m_cVertJust = other.m_cVertJust;
        m_cHorzJust = other.m_cHorzJust;
        m_ptAnchor = other.m_ptAnchor;
        m_fHeight = other.m_fHeight;
        m_ptOffset = other.m_ptOffset;
    }
    return *this;
}

CKvDispText::~CKvDispText() = default;

void CKvDispText::V_Rotate(const CKvDispPoint& centre, double degrees)
{
    if (degrees == 0.0)
        return;
    SetDegree(degrees);
    CKvDispPoint anchor = m_ptAnchor;
    CKvUtilGeo::RotatePoint(anchor, centre, degrees);
    SetPoint(anchor);
}

bool CKvDispText::Clip(CKvDispMapClipper* const clipper)
{
    return !clipper || clipper->ClipText(this);
}

void CKvDispText::Draw(CKvDisplayContext* const context)
{
    if (!GetVisibility() || !context)
        return;
    DrawMarked([&] { context->DrawText(*this); });
}

void CKvDispText::Erase(CKvDisplayContext* const context)
{
    if (!context)
        return;
    const KVColor color = GetColor();
    SetColor(KV_COLOR_ERASE, 0);
    context->DrawText(*this);
    SetColor(color, 0);
}

void CKvDispText::SetID(std::string id)
{
    SetOffsetID(id);
    CKvDisplayItem::SetID(std::move(id));
}

void CKvDispText::SetOffsetID(std::string id)
{
    std::replace(id.begin(), id.end(), ' ', '-');
    m_strOffsetID = std::move(id);
}

double CKvDispText::GetTextLength(int extra) const
{
    const size_t characters = m_strLabel.find('\0') == std::string::npos ? m_strLabel.size() : m_strLabel.find('\0');
    return static_cast<double>(m_fHeight) * (static_cast<double>(characters) + extra);
}

CKvDispPoint CKvDispText::GetJustCenter() const
{
    const double length = GetTextLength(0);
    const double height = m_fHeight;
    double x = m_ptAnchor.GetX();
    double y = m_ptAnchor.GetY();
    if (m_cHorzJust == 'l')
        x += length / 2.0;
    else if (m_cHorzJust == 'r')
        x -= length / 2.0;
    if (m_cVertJust == 'a')
        y += height / 2.0;
    else if (m_cVertJust == 'b')
        y -= height / 2.0;
    CKvDispPoint centre(x, y, 0.0, false);
    CKvUtilGeo::RotatePoint(centre, m_ptAnchor, GetDegree());
    return CKvDispPoint(centre.GetX(), centre.GetY(), 0.0, false);
}

void CKvDispText::V_Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return;
    SetCustomCode(static_cast<unsigned char>(record->m_cCode));
    Erase(record->m_pContext);
    SetUseOffsetFlag(false);
    switch (record->m_cCode) {
    case 'd':
        SetVisibility(false);
        break;
    case 'f':
    case 'v':
        break;
    case 'm':
        m_ptAnchor.SetX(m_ptAnchor.GetX() + record->m_dX);
        m_ptAnchor.SetY(m_ptAnchor.GetY() + record->m_dY);
        m_ptOffset.SetX(m_ptOffset.GetX() + record->m_dX);
        m_ptOffset.SetY(m_ptOffset.GetY() + record->m_dY);
        SetCustomCode('o');
        SetUseOffsetFlag(true);
        break;
    case 'r':
        SetDegree(record->m_dAngle);
        break;
    default:
        SetVisibility(true);
        return;
    }
    CKvDisplayItem::V_Update(update);
}

bool CKvDispText::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<int>(KV_DISP_TEXT));
    CKvDisplayItem::V_DispHib(param);
    kvswap::FieldsOut<35> fields;
    fields.U8(static_cast<unsigned char>(m_cHorzJust)).U8(static_cast<unsigned char>(m_cVertJust));
    fields.Double(static_cast<double>(m_fHeight)).Point3(m_ptAnchor);
    fields.WriteTo(GetSwapStream());
    DispOut(m_strFont);
    DispOut(m_strLabel);
    DispOut(m_strOffsetID);
    return true;
}

bool CKvDispText::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    kvswap::FieldsIn<35> fields;
    if (!fields.ReadFrom(GetSwapStream()))
        MarkSwapShort();
    m_cHorzJust = static_cast<char>(fields.U8());
    m_cVertJust = static_cast<char>(fields.U8());
    m_fHeight = static_cast<float>(fields.Double());
    m_ptAnchor = fields.Point3<CKvDispPoint>();
    DispIn(m_strFont);
    DispIn(m_strLabel);
    DispIn(m_strOffsetID);
    return !IsSwapShort();
}
