// CKvDisplayItem: the drawing-file entry points.  The reader of one drawing
// or symbol body, dispatching on the record codes, and the conversion of
// colour, line width and line type between memory numbering (from 0) and
// the file numbering (from 1).  Each primitive reads and writes its own
// record (V_ReadFromFile, V_WriteToFile).
//
// Record codes: 1 arc, 2 circle, 7 polygon, 10 three-point polygon,
// 12 two-point line, 13 polyline, 18 text, 19 variable text of a symbol,
// 20 end, 23 description.
#include "KvDisplayItem.h"

#include "DrawingCard_p.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "kvmsgbox.h"

#include <vector>

namespace {

void WarnInvalidFile()
{
    const std::string text = std::string("This file is not a valid TAMBRIN drawing file.") +
                             "\nIf this is UNIX version of drawing file, " + "use unix2dos to convert it first";
    KvShowMessage(text.c_str(), nullptr, KV_MB_OK | KV_MB_ICONWARNING);
}

// A new item for a record code, after the code's layer field has been
// read; null for the codes that make no item.
CKvDisplayItem* MakeRecordItem(int code, kvcard::CardReader& reader)
{
    switch (code) {
    case 1:
        reader.Read(4);
        return new CKvDispArc;
    case 2:
        reader.Read(4);
        return new CKvDispCircle;
    case 7:
    case 10:
        reader.Read(4);
        return new CKvDispPolygon;
    case 12:
    case 13:
        reader.Read(4);
        return new CKvDispPolyLine;
    case 18:
    case 19:
        reader.Read(16);
        return new CKvDispText;
    default:
        return nullptr;
    }
}

// The description record after its code: "NUM:", the length with the rest
// of the line, then the description line.  False for a length the line
// cannot hold.
bool ReadDescription(kvcard::CardReader& reader, std::string& description)
{
    reader.Read(4);
    const int length = reader.ReadInt(68);
    const std::string line = reader.Read(kvcard::kLineWidth + 1);
    if (length < 0 || length > kvcard::kMaxLabel)
        return false;
    description = line.substr(0, static_cast<size_t>(length));
    return true;
}

} // namespace

bool CKvDisplayItem::S_ReadDrawingFile(KvDispItemList* items, KvDispItemList* variableTexts, CKvDispFileParam& param,
                                       std::string& description)
{
    std::istream* in = param.GetInFile();
    if (!in || !items) {
        WarnInvalidFile();
        return false;
    }
    kvcard::CardReader reader(*in);
    std::vector<CKvDisplayItem*> readHere;
    for (int record = 1;; ++record) {
        const std::string tag = reader.ReadTag();
        reader.Read(3);
        const int code = reader.ReadInt(2);
        if (code == 20) {
            for (CKvDisplayItem* item : readHere)
                item->ConvertAttrValues();
            return true;
        }
        if (code == 23) {
            if (!ReadDescription(reader, description))
                break;
            continue;
        }
        CKvDisplayItem* item = MakeRecordItem(code, reader);
        if (!item)
            break;
        param.SetOutOfRange(false);
        item->V_ReadFromFile(param);
        if (reader.Failed()) {
            delete item;
            break;
        }
        // A record with a number its field cannot hold is left out; the rest is read.
        if (param.IsOutOfRange()) {
            kvcard::LogRefusedRecord(param, record, tag);
            param.SetOutOfRange(false);
            delete item;
            continue;
        }
        KvDispItemList* list = code == 19 && variableTexts ? variableTexts : items;
        list->push_back(item);
        readHere.push_back(item);
    }
    WarnInvalidFile();
    return false;
}

void CKvDisplayItem::WriteDrawingFile(CKvDispFileParam& param)
{
    V_WriteToFile(param);
}

void CKvDisplayItem::ReadDrawingFile(CKvDispFileParam& param)
{
    V_ReadFromFile(param);
}

bool CKvDisplayItem::DrwWrite(CKvDispFileParam& param)
{
    const KVColor color = m_eColor;
    const unsigned char width = m_ucLineWidth;
    const unsigned char type = m_ucLineType;
    DrwConvertToUnix();
    V_WriteToFile(param);
    SetColor(color, 0);
    SetLineWidth(width, 0);
    SetLineType(type, 0);
    return true;
}

// Colour, width and type + 1, the type kept below 100.  A text's record has
// no width field; its width is not folded into its colour, so that the
// colour comes back unchanged when the file is read.
bool CKvDisplayItem::DrwConvertToUnix()
{
    const int color = m_eColor + 1;
    const unsigned char width = static_cast<unsigned char>(m_ucLineWidth + 1);
    const unsigned char type = static_cast<unsigned char>(m_ucLineType + 1);
    if (color != 0)
        SetColor(color, 0);
    if (width != 0)
        SetLineWidth(width, 0);
    if (type != 0)
        SetLineType(type % 100, 0);
    return true;
}

bool CKvDisplayItem::DrwConvertToPC()
{
    ConvertAttrValues();
    return true;
}

bool CKvDisplayItem::DrwRead(CKvDispFileParam& /*param*/)
{
    return true;
}
