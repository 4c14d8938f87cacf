// Drawing-file records of polylines (code 13, continuation lines "COV2:"
// code 14, two-point lines code 12) and polygons (code 7, continuation
// lines "POL2:" code 8, three-point polygons code 10).  Vertices read from
// a file have z 0 and the pen up; z and pen flags are not written.
#include "KvDispPolygon.h"

#include "DrawingCard_p.h"

using namespace kvcard;

namespace {

std::string Coordinate(double value)
{
    return Number(kCoordinateField, value);
}

} // namespace

void CKvDispPolyLine::WriteCardRecord(CKvDispFileParam& param, bool polygon)
{
    std::ostream* out = param.GetOutFile();
    const std::vector<CKvDispPoint>& vertices = GetVertices();
    if (!out || vertices.empty() || !Writable(CoordinatesFit(vertices) && AttributesFit(GetLineWidth(), GetLineType(), GetColor()),
                                                  polygon ? "POL:" : "COV:", param))
        return;
    std::string head = polygon ? RecordHead("POL:", " 7", param) : RecordHead("COV:", "13", param);
    head += Attributes(GetLineWidth(), GetLineType(), GetColor());
    if (polygon)
        head += std::string("FIL:") + (GetFill() ? 'T' : 'F');
    head += "X:" + Coordinate(vertices[0].GetX());
    WriteLine(*out, head + Blanks(kLineWidth - static_cast<int>(head.size())));
    WriteLine(*out, "Y:" + Coordinate(vertices[0].GetY()) + PositionBlock(param) + Blanks(33));
    const char* continuation = polygon ? "POL2:   8" : "COV2:  14";
    for (size_t i = 1; i < vertices.size(); ++i) {
        WriteLine(*out, std::string(continuation) + "X:" + Coordinate(vertices[i].GetX()) + "Y:" +
                            Coordinate(vertices[i].GetY()) + Blanks(25));
    }
}

void CKvDispPolyLine::ReadCardRecord(CKvDispFileParam& param, bool polygon)
{
    std::istream* in = param.GetInFile();
    if (!in)
        return;
    CardReader reader(*in);
    reader.StepBack(6);
    const int code = reader.ReadInt(2);
    reader.Read(4);
    ClearVerticesVector();
    reader.Read(3);
    SetLineWidth(static_cast<unsigned char>(reader.ReadInt(3)), 0);
    reader.Read(3);
    SetLineType(reader.ReadInt(3), 0);
    reader.Read(4);
    SetColor(reader.ReadInt(3), 0);
    if (polygon) {
        reader.Read(4);
        SetFill(reader.ReadChar() == 'T');
    }
    reader.Read(2);
    const double x1 = reader.ReadDouble(polygon ? 42 : 47);
    reader.Read(2);
    if (code == 12 && !polygon) {
        // Two-point line: both points on the second line.
        const double y1 = reader.ReadDouble(21);
        reader.Read(2);
        const double x2 = reader.ReadDouble(21);
        reader.Read(2);
        const double y2 = reader.ReadDouble(21);
        AddPoint(CKvDispPoint(x1, y1, 0.0, false));
        AddPoint(CKvDispPoint(x2, y2, 0.0, false));
        reader.ReadPosition(param, 3);
        return;
    }
    if (code == 10 && polygon) {
        // Three-point polygon, closed by the first point again.
        const double y1 = reader.ReadDouble(21);
        reader.Read(2);
        const double x2 = reader.ReadDouble(21);
        reader.Read(2);
        const double y2 = reader.ReadDouble(33);
        reader.Read(2);
        const double x3 = reader.ReadDouble(21);
        reader.Read(2);
        const double y3 = reader.ReadDouble(21);
        const CKvDispPoint first(x1, y1, 0.0, false);
        AddPoint(first);
        AddPoint(CKvDispPoint(x2, y2, 0.0, false));
        AddPoint(CKvDispPoint(x3, y3, 0.0, false));
        AddPoint(first);
        reader.ReadPosition(param, 14);
        return;
    }
    if (code != (polygon ? 7 : 13)) {
        reader.Fail();
        return;
    }
    AddPoint(CKvDispPoint(x1, reader.ReadDouble(21), 0.0, false));
    reader.ReadPosition(param, 37);
    const std::string continuation = polygon ? "POL2:" : "COV2:";
    std::string tag = reader.ReadTag();
    while (tag == continuation) {
        reader.Read(6);
        const double x = reader.ReadDouble(21);
        reader.Read(2);
        const double y = reader.ReadDouble(47);
        AddPoint(CKvDispPoint(x, y, 0.0, false));
        tag = reader.ReadTag();
    }
    reader.StepBack(static_cast<int>(tag.size()));
}

void CKvDispPolyLine::V_WriteToFile(CKvDispFileParam& param)
{
    WriteCardRecord(param, false);
}

void CKvDispPolyLine::V_ReadFromFile(CKvDispFileParam& param)
{
    ReadCardRecord(param, false);
    if (!CoordinatesFit(GetVertices()))
        param.SetOutOfRange(true);
}

void CKvDispPolygon::V_WriteToFile(CKvDispFileParam& param)
{
    WriteCardRecord(param, true);
}

void CKvDispPolygon::V_ReadFromFile(CKvDispFileParam& param)
{
    ReadCardRecord(param, true);
    if (!CoordinatesFit(GetVertices()))
        param.SetOutOfRange(true);
}
