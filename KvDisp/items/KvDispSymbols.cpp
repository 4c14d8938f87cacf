// CKvDispSymbols: the symbol item: construction (which loads the standard
// symbol files), drawing and erasing through the context, rotation, the
// editor's update, the swap-file record and the symbol-file block of its
// definition.  The symbol table and the name map are in KvDispSymbolTable.cpp,
// the line-number markers in KvDispLineNumberSymbol.cpp.
#include "KvDispSymbols.h"

#include "KvDispMapClipper.h"
#include "KvDispText.h"
#include "KvDispUpdate.h"
#include "KvDisplayContext.h"
#include "KvLog.h"
#include "KvUtilGeo.h"
#include "SwapIO_p.h"

#include <GL/gl.h>

#include <algorithm>
#include <ostream>

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kCardWidth = 80;

void SymbolNotFound(int number)
{
    CKvLog::Output("Symbol " + std::to_string(number) + " not found. skipped.", KVLOG_SYSTEM, false);
}

} // namespace

CKvDispSymbols::CKvDispSymbols()
{
    S_LoadStandardFiles();
}

CKvDispSymbols::CKvDispSymbols(const CKvDispPoint& centre, int number) : m_ptCenter(centre), m_nSymbolNum(number)
{
    S_LoadStandardFiles();
}

CKvDispSymbols::CKvDispSymbols(const CKvDispPoint& centre, const std::string& name) : m_ptCenter(centre)
{
    S_LoadStandardFiles();
    const int number = S_LookUpSymbolName(name);
    if (number > 0) {
        m_nSymbolNum = number;
    } else {
        m_nSymbolNum = 0;
        CKvLog::Output("Well type: " + name + " is undefined!", KVLOG_SYSTEM, false);
    }
}

CKvDispSymbols::CKvDispSymbols(const CKvDispSymbols& other) : CKvDisplayItem(other)
{
    *this = other;
    SetLineType(other.GetLineType(), 0);
    SetInActive(other.GetInActive());
}

CKvDispSymbols& CKvDispSymbols::operator=(const CKvDispSymbols& other)
{
    if (this == &other)
        return *this;
    CKvDisplayItem::operator=(other);
    m_eTextColor = other.m_eTextColor;
    m_eFillColor = other.m_eFillColor;
    m_bUseGroupColor = other.m_bUseGroupColor;
    m_bUseOrigColor = other.m_bUseOrigColor;
    m_dScale = other.m_dScale;
    m_ptCenter = other.m_ptCenter;
    m_nSymbolNum = other.m_nSymbolNum;
    return *this;
}

CKvDispSymbols::~CKvDispSymbols() = default;

void CKvDispSymbols::SetSymbolNum(const std::string& name)
{
    const int number = S_LookUpSymbolName(name);
    if (number >= 1)
        m_nSymbolNum = number;
}

void CKvDispSymbols::SetTextColor(KVColor color, int /*key*/)
{
    m_eTextColor = color;
}

void CKvDispSymbols::SetFillColor(KVColor color, int /*key*/)
{
    m_eFillColor = color;
}

void CKvDispSymbols::V_Rotate(const CKvDispPoint& pivot, double degrees)
{
    if (degrees == 0.0)
        return;
    CKvUtilGeo::RotatePoint(m_ptCenter, pivot, degrees);
    SetDegree(degrees);
}

bool CKvDispSymbols::Clip(CKvDispMapClipper* const clipper)
{
    return clipper ? clipper->ClipSymbol(this) : true;
}

void CKvDispSymbols::Draw(CKvDisplayContext* const context)
{
    if (!context || !GetVisibility())
        return;
    KvDispItemList* members = S_GetItemList(m_nSymbolNum);
    if (!members) {
        SymbolNotFound(m_nSymbolNum);
        return;
    }
    // Members are drawn with their own width plus the item's, less one; a
    // sum below 1 draws with width 0.  Their widths are given back after.
    std::vector<unsigned char> widths;
    for (CKvDisplayItem* member : *members) {
        if (!member)
            continue;
        if (member->GetDispType() == KV_DISP_TEXT) {
            if (m_eTextColor == -1)
                m_eTextColor = GetColor();
            member->SetColor(m_eTextColor, 0);
            continue;
        }
        const bool useFill = member->GetFill() && m_eFillColor != -1;
        member->SetColor(useFill ? m_eFillColor : GetColor(), 0);
        widths.push_back(member->GetLineWidth());
        const int width = std::clamp(member->GetLineWidth() + GetLineWidth() - 1, 0, 255);
        member->SetLineWidth(static_cast<unsigned char>(width), 0);
        member->SetLineType(GetLineType(), 0);
    }

    context->DrawSymbol(*this);

    size_t next = 0;
    for (CKvDisplayItem* member : *members)
        if (member && member->GetDispType() != KV_DISP_TEXT && next < widths.size())
            member->SetLineWidth(widths[next++], 0);
}

void CKvDispSymbols::Erase(CKvDisplayContext* const context)
{
    if (!context)
        return;
    const bool groupColour = m_bUseGroupColor;
    m_bUseGroupColor = false;
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    context->DrawSymbol(*this);
    glFlush();
    glDisable(GL_COLOR_LOGIC_OP);
    m_bUseGroupColor = groupColour;
}

void CKvDispSymbols::V_Update(const void* update)
{
    const auto* record = static_cast<const T_KV_STRUC_UPDATE*>(update);
    if (!record)
        return;
    const unsigned char code = static_cast<unsigned char>(record->m_cCode);
    SetCustomCode(code);
    if (KvDispItemList* members = S_GetItemList(m_nSymbolNum))
        for (CKvDisplayItem* member : *members)
            if (member)
                member->SetCustomCode(code);

    Erase(record->m_pContext);

    switch (code) {
    case 'm':
        m_ptCenter.SetX(m_ptCenter.GetX() + record->m_dX);
        m_ptCenter.SetY(m_ptCenter.GetY() + record->m_dY);
        [[fallthrough]];
    case 'v':
        m_bUseGroupColor = true;
        [[fallthrough]];
    case 'd':
    case 'f':
    case 'r':
        break;
    default:
        return;
    }

    if (!m_bUseGroupColor) {
        CKvDisplayItem::V_Update(update);
        return;
    }
    const KVColor fill = m_eFillColor, text = m_eTextColor, colour = GetColor();
    SetFillColor(KV_COLOR_HIGHLIGHT, 0);
    SetTextColor(KV_COLOR_HIGHLIGHT, 0);
    SetColor(KV_COLOR_HIGHLIGHT, 0);
    CKvDisplayItem::V_Update(update);
    SetFillColor(fill, 0);
    SetTextColor(text, 0);
    SetColor(colour, 0);
    m_bUseGroupColor = false;
}

bool CKvDispSymbols::V_DispHib(CKvDispFileParam& param)
{
    DispOut(static_cast<unsigned int>(KV_DISP_SYMBOL));
    CKvDisplayItem::V_DispHib(param);
    kvswap::FieldsOut<46> fields;
    fields.Point3(m_ptCenter).Double(m_dScale).U32(static_cast<unsigned int>(m_nSymbolNum));
    fields.U32(static_cast<unsigned int>(m_eTextColor)).U32(static_cast<unsigned int>(m_eFillColor));
    fields.Bool(m_bUseOrigColor).WriteTo(GetSwapStream());
    return true;
}

bool CKvDispSymbols::V_DispWake(CKvDispFileParam& param)
{
    CKvDisplayItem::V_DispWake(param);
    kvswap::FieldsIn<46> fields;
    if (!fields.ReadFrom(GetSwapStream()))
        MarkSwapShort();
    m_ptCenter = fields.Point3<CKvDispPoint>();
    m_dScale = fields.Double();
    m_nSymbolNum = fields.Int();
    m_eTextColor = static_cast<KVColor>(fields.Int());
    m_eFillColor = static_cast<KVColor>(fields.Int());
    m_bUseOrigColor = fields.Bool();
    return !IsSwapShort();
}

void CKvDispSymbols::V_WriteToFile(CKvDispFileParam& param)
{
    if (!S_GetItemList(m_nSymbolNum)) {
        SymbolNotFound(m_nSymbolNum);
        return;
    }
    WriteDefinitionBlock(param);
}

// A symbol-file block: header, member records, variable texts, optional
// description record, end record.  The number fields of the description
// and end records are 3 columns wide and keep the leftmost digits.
void CKvDispSymbols::WriteDefinitionBlock(CKvDispFileParam& param)
{
    std::ostream* out = param.GetOutFile();
    if (!out)
        return;
    CKvDispFileParam block(param);
    block.SetSymbol(true);
    block.SetSymbolNum(m_nSymbolNum);

    const std::string number = std::to_string(m_nSymbolNum);
    const std::string number3 = number.size() > 3 ? number.substr(0, 3) : PadBlankToFront(number, 3);
    *out << " SYMBOL # " << PadBlankToFront(number, 4) << kLineEnd;

    for (CKvDisplayItem* member : *S_GetItemList(m_nSymbolNum))
        if (member)
            member->DrwWrite(block);

    if (KvDispItemList* texts = S_GetVtxpItemList(m_nSymbolNum)) {
        for (CKvDisplayItem* item : *texts) {
            auto* text = dynamic_cast<CKvDispText*>(item);
            if (!text)
                continue;
            const KVColor colour = text->GetColor();
            const unsigned char width = text->GetLineWidth();
            const unsigned char type = text->GetLineType();
            text->DrwConvertToUnix();
            text->WriteVarTextToFile(block);
            text->SetColor(colour, 0);
            text->SetLineWidth(width, 0);
            text->SetLineType(type, 0);
        }
    }

    std::string description;
    if (S_GetSymDesc(m_nSymbolNum, description)) {
        // The second line holds at most 80 characters; the length says so.
        if (description.size() > static_cast<size_t>(kCardWidth))
            description.resize(kCardWidth);
        *out << "CTX:" << number3 << "23" << "NUM:" << PadBlankToFront(std::to_string(description.size()), 2)
             << std::string(65, ' ') << kLineEnd;
        *out << PadBlankToBack(description, kCardWidth) << kLineEnd;
    }
    *out << "EOF:" << number3 << "20" << std::string(71, ' ') << kLineEnd;
}
