// Drawing-file records of arcs ("ARC:", code 1; the sweep is written, the
// end angle is start + sweep) and circles ("CIR:", code 2).  Outside symbol
// definitions the arc's second line is 92 columns long: its position block
// follows the angles.
#include "KvDispArc.h"
#include "KvDispCircle.h"

#include "DrawingCard_p.h"

using namespace kvcard;

namespace {

// The sweep the arc's record holds.
double Sweep(const CKvDispArc& arc)
{
    return static_cast<double>(arc.GetEndAngle()) - static_cast<double>(arc.GetStartAngle());
}

bool CircleFits(const CKvDispPoint& centre, double radius)
{
    return CoordinatesFit({centre}) && Fits(kRadiusField, radius);
}

bool ArcFits(const CKvDispArc& arc)
{
    return CircleFits(arc.GetCenter(), arc.GetRadius()) && Fits(kAngleField, arc.GetStartAngle()) &&
           Fits(kAngleField, Sweep(arc));
}

// Line 1 of both records.
std::string FirstLine(const char* tag, const char* code, const CKvDisplayItem& item, double centreX,
                      const CKvDispFileParam& param)
{
    return RecordHead(tag, code, param) + Attributes(item.GetLineWidth(), item.GetLineType(), item.GetColor()) +
           "FIL:" + (item.GetFill() ? 'T' : 'F') + "X:" + Number(kCoordinateField, centreX) + Blanks(20);
}

// Line 1 after the layer field, and "Y:" with the centre's y.
struct CircleHead
{
    int width, type, color;
    bool fill;
    double x, y;
};

CircleHead ReadHead(CardReader& reader)
{
    CircleHead head{};
    reader.Read(3);
    head.width = reader.ReadInt(3);
    reader.Read(3);
    head.type = reader.ReadInt(3);
    reader.Read(4);
    head.color = reader.ReadInt(3);
    reader.Read(4);
    head.fill = reader.ReadChar() != 'F';
    reader.Read(2);
    head.x = reader.ReadDouble(21);
    reader.Read(23);
    head.y = reader.ReadDouble(21);
    return head;
}

void ApplyHead(CKvDisplayItem& item, const CircleHead& head)
{
    item.SetLineWidth(static_cast<unsigned char>(head.width), 0);
    item.SetLineType(head.type, 0);
    item.SetColor(head.color, 0);
    item.SetFill(head.fill);
}

} // namespace

void CKvDispArc::V_WriteToFile(CKvDispFileParam& param)
{
    std::ostream* out = param.GetOutFile();
    if (!out || !Writable(ArcFits(*this) && AttributesFit(GetLineWidth(), GetLineType(), GetColor()), "ARC:", param))
        return;
    WriteLine(*out, FirstLine("ARC:", " 1", *this, m_ptCenter.GetX(), param));
    std::string second = "Y:" + Number(kCoordinateField, m_ptCenter.GetY()) + "RAD:" +
                         Number(kRadiusField, m_dRadius) + "DGS:" + Number(kAngleField, m_fStartAngle) + "DGD:" +
                         Number(kAngleField, Sweep(*this));
    second += param.IsSymbol() ? Blanks(12) : PositionBlock(param);
    WriteLine(*out, second);
}

void CKvDispArc::V_ReadFromFile(CKvDispFileParam& param)
{
    std::istream* in = param.GetInFile();
    if (!in)
        return;
    CardReader reader(*in);
    const CircleHead head = ReadHead(reader);
    ApplyHead(*this, head);
    m_ptCenter = CKvDispPoint(head.x, head.y, 0.0, true);
    reader.Read(4);
    m_dRadius = reader.ReadDouble(15);
    reader.Read(4);
    const double start = reader.ReadDouble(9);
    reader.Read(4);
    const double sweep = reader.ReadDouble(9);
    m_fStartAngle = static_cast<float>(start);
    m_fEndAngle = static_cast<float>(start + sweep);
    reader.ReadPosition(param, 4);
    if (!ArcFits(*this))
        param.SetOutOfRange(true);
}

void CKvDispCircle::V_WriteToFile(CKvDispFileParam& param)
{
    std::ostream* out = param.GetOutFile();
    if (!out || !Writable(CircleFits(m_ptCenter, m_dRadius) && AttributesFit(GetLineWidth(), GetLineType(), GetColor()),
                                "CIR:", param))
        return;
    WriteLine(*out, FirstLine("CIR:", " 2", *this, m_ptCenter.GetX(), param));
    WriteLine(*out, "Y:" + Number(kCoordinateField, m_ptCenter.GetY()) + "RAD:" + Number(kRadiusField, m_dRadius) +
                        PositionBlock(param) + Blanks(14));
}

void CKvDispCircle::V_ReadFromFile(CKvDispFileParam& param)
{
    std::istream* in = param.GetInFile();
    if (!in)
        return;
    CardReader reader(*in);
    const CircleHead head = ReadHead(reader);
    ApplyHead(*this, head);
    m_ptCenter = CKvDispPoint(head.x, head.y, 0.0, true);
    reader.Read(4);
    m_dRadius = reader.ReadDouble(15);
    reader.ReadPosition(param, 18);
    if (!CircleFits(m_ptCenter, m_dRadius))
        param.SetOutOfRange(true);
}
