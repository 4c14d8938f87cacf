// Drawing-file records of texts ("TXP:", code 18) and of the variable texts
// of a symbol ("VTX:", code 19): four lines, the attributes, the anchor with
// the position block, "TXT:" with the label's length, and the label.
#include "KvDispText.h"

#include "DrawingCard_p.h"

using namespace kvcard;

namespace {

bool TextFits(const CKvDispText& text)
{
    return CoordinatesFit({text.GetPoint()}) && Fits(kAngleField, text.GetDegree()) &&
           Fits(kHeightField, text.GetVertHeight()) && IntFits(text.GetColor(), 3);
}

} // namespace

void CKvDispText::WriteRecord(CKvDispFileParam& param, bool variable)
{
    std::ostream* out = param.GetOutFile();
    if (!out || !Writable(TextFits(*this), variable ? "VTX:" : "TXP:", param))
        return;
    // The length field and the line hold at most 80 characters.
    const std::string label = m_strLabel.substr(0, kMaxLabel);
    const std::string head = variable ? RecordHead("VTX:", "19", param) : RecordHead("TXP:", "18", param);
    WriteLine(*out, head + Blanks(12) + "COL:" + Int(GetColor(), 3) + "ANG:" + Number(kAngleField, GetDegree()) +
                        "HT:" + Number(kHeightField, m_fHeight) + "HJ:" + m_cHorzJust + "VJ:" + m_cVertJust +
                        Blanks(9));
    WriteLine(*out, "X:" + Number(kCoordinateField, m_ptAnchor.GetX()) + "Y:" +
                        Number(kCoordinateField, m_ptAnchor.GetY()) + PositionBlock(param) + Blanks(10));
    WriteLine(*out, "TXT:" + SymbolField(param) + "22" + "NUM:" + Int(static_cast<int>(label.size()), 2) + Blanks(65));
    WriteLine(*out, label + Blanks(kLineWidth - static_cast<int>(label.size())));
}

void CKvDispText::V_WriteToFile(CKvDispFileParam& param)
{
    WriteRecord(param, false);
}

void CKvDispText::WriteVarTextToFile(CKvDispFileParam& param)
{
    WriteRecord(param, true);
}

// Continues after the layer field and the blanks behind it.  A label
// length the line cannot hold makes the record unreadable.
void CKvDispText::V_ReadFromFile(CKvDispFileParam& param)
{
    std::istream* in = param.GetInFile();
    if (!in)
        return;
    CardReader reader(*in);
    reader.Read(4);
    SetColor(reader.ReadInt(3), 0);
    SetLineWidth(1, 0);
    SetLineType(1, 0);
    reader.Read(4);
    SetDegree(reader.ReadDouble(9));
    reader.Read(3);
    m_fHeight = static_cast<float>(reader.ReadDouble(15));
    reader.Read(3);
    m_cHorzJust = reader.ReadChar();
    reader.Read(3);
    m_cVertJust = reader.ReadChar();
    reader.Read(10);
    reader.Read(2);
    const double x = reader.ReadDouble(21);
    reader.Read(2);
    const double y = reader.ReadDouble(21);
    m_ptAnchor = CKvDispPoint(x, y, 0.0, false);
    reader.ReadPosition(param, 14);
    if (!TextFits(*this))
        param.SetOutOfRange(true);
    reader.Read(4);
    reader.Read(3);
    reader.Read(2);
    reader.Read(4);
    const int length = reader.ReadInt(68);
    const std::string line = reader.Read(kLineWidth + 1);
    if (length < 0 || length > kMaxLabel) {
        reader.Fail();
        return;
    }
    m_strLabel = line.substr(0, static_cast<size_t>(length));
}
