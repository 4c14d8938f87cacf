// Drawing-file records of arcs ("ARC:", code 1; the sweep is written, the
// end angle is start + sweep) and circles ("CIR:", code 2).  Outside symbol
// definitions the arc's second line is 92 columns long: its position block
// follows the angles.
#include "KvDispArc.h"
#include "KvDispCircle.h"

#include "DrawingCard_p.h"

using namespace kvcard;

namespace {

// Line 1 of both records.
std::string FirstLine(const char* tag, const char* code, const CKvDisplayItem& item, double centreX,
                      const CKvDispFileParam& param)
{
    return RecordHead(tag, code, param) + Attributes(item.GetLineWidth(), item.GetLineType(), item.GetColor()) +
           "FIL:" + (item.GetFill() ? 'T' : 'F') + "X:" + Real(centreX, "%.8lf", 21) + Blanks(20);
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
    if (!out)
        return;
    WriteLine(*out, FirstLine("ARC:", " 1", *this, m_ptCenter.GetX(), param));
    const double sweep = static_cast<double>(m_fEndAngle) - static_cast<double>(m_fStartAngle);
    std::string second = "Y:" + Real(m_ptCenter.GetY(), "%.8lf", 21) + "RAD:" + Real(m_dRadius, "%.5lf", 15) +
                         "DGS:" + Real(m_fStartAngle, "%.4f", 9) + "DGD:" + Real(sweep, "%.4f", 9);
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
}

void CKvDispCircle::V_WriteToFile(CKvDispFileParam& param)
{
    std::ostream* out = param.GetOutFile();
    if (!out)
        return;
    WriteLine(*out, FirstLine("CIR:", " 2", *this, m_ptCenter.GetX(), param));
    WriteLine(*out, "Y:" + Real(m_ptCenter.GetY(), "%.8lf", 21) + "RAD:" + Real(m_dRadius, "%.5lf", 15) +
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
}
