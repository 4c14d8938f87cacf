// CKvDisplayContext: construction, the tags, the dispatch of items by
// display kind, the border tests, point-error logging and the naming of
// export files.  The default drawing bodies (circles, arcs, symbols, groups,
// stroke text) are in KvDisplayContextDraw.cpp, the stroke font's glyphs in
// KvDisplayContextFont.cpp.
#include "KvDisplayContext.h"

#include "KvColor.h"
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispClipper.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "kvmsgbox.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char* const kFontNames[] = {"Stroke", "Times", "Helvetica", "Courier", "Tahoma",
                                  "Arial", "Arial Black", "Arial Narrow", "Italic", "Impact"};

// The messages of LogError, by record code 11 to 17.
const char* PointErrorFormat(int recordCode)
{
    switch (recordCode) {
    case CKvDisplayContext::REC_POLYLINE:
        return "Point Error, C_POLYLINE_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    case CKvDisplayContext::REC_POLYGON:
        return "Point Error, C_POLYGON_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    case CKvDisplayContext::REC_CIRCLE:
        return "Point Error, C_CIRCLE_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    case CKvDisplayContext::REC_ARC:
        return "Point Error, C_ARC_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    case CKvDisplayContext::REC_SYMBOL:
        return "Point Error, C_SYMBOL_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    case CKvDisplayContext::REC_TEXT:
        return "Point Error, C_TEXT_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f,\"%s\"";
    case CKvDisplayContext::REC_SQUARE:
        return "Point Error, C_SQUARE_ATTR, eLayer=%d,eCul=%d,ePost=%d,eUset=%d,X=%f,Y=%f";
    default:
        return nullptr;
    }
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (needed > 0) {
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(text.data(), text.size(), format, args);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    return text;
}

} // namespace

CKvDisplayContext::CKvDisplayContext() = default;

CKvDisplayContext::~CKvDisplayContext() = default;

void CKvDisplayContext::V_Close() {}

void CKvDisplayContext::V_Open() {}

void CKvDisplayContext::SetView(CKvDispPoint& /*lowerLeft*/, CKvDispPoint& /*upperRight*/) {}

bool CKvDisplayContext::WriteTagInfo(int tag, const void* value)
{
    if (!value)
        return true;
    const int number = *static_cast<const int*>(value);
    switch (tag) {
    case 1:
        m_eLayer = static_cast<E_Layer>(number);
        break;
    case 2:
        m_nPost = number;
        break;
    case 3:
        m_nUSet = number;
        break;
    case 4:
        m_eCulture = static_cast<KVCulture>(number);
        break;
    default:
        break;
    }
    return true;
}

bool CKvDisplayContext::ReadTagInfo(int /*tag*/, void* /*value*/)
{
    return true;
}

void CKvDisplayContext::SetTransLate(double /*x*/, double /*y*/, double /*z*/) {}

void CKvDisplayContext::SetRotate(double /*x*/, double /*y*/, double /*z*/) {}

void CKvDisplayContext::SetSkewAngle(double degrees)
{
    m_dSkewAngle = degrees;
}

void CKvDisplayContext::SetFontIndex(int /*index*/) {}

std::string CKvDisplayContext::GetFontName(int index)
{
    if (index < 0 || index > 9)
        return std::string();
    return kFontNames[index];
}

bool CKvDisplayContext::GetProcessInvisible()
{
    return false;
}

void CKvDisplayContext::SetLineType(unsigned char /*type*/) {}

void CKvDisplayContext::SetScale(double scale)
{
    if (!(scale > INT_MIN && scale < INT_MAX)) // also NaN
        scale = scale > 0 ? INT_MAX : (scale < 0 ? INT_MIN : 0);
    m_nScale = static_cast<int>(scale);
}

bool CKvDisplayContext::DrawDispItem(CKvDisplayItem* item)
{
    if (!item)
        return false;
    switch (item->GetDispType()) {
    case KV_DISP_TEXT:
        DrawText(static_cast<CKvDispText&>(*item));
        return true;
    case KV_DISP_POLYLINE: {
        auto& line = static_cast<CKvDispPolyLine&>(*item);
        if (line.GetSize() == 1)
            CKvLog::Output("Only one point found in polygline " + line.GetID() + "." + " Skipped.", KVLOG_DEBUG,
                           false);
        else
            DrawPolyLine(line);
        return true;
    }
    case KV_DISP_POLYGON:
        DrawPolygon(static_cast<CKvDispPolygon&>(*item));
        return true;
    case KV_DISP_SYMBOL:
        CTXDrawSymbol(static_cast<CKvDispSymbols&>(*item));
        return true;
    case KV_DISP_CIRCLE:
        DrawCircle(static_cast<CKvDispCircle&>(*item));
        return true;
    case KV_DISP_GROUP:
        CTXDrawGroup(static_cast<CKvDispGroup&>(*item));
        return true;
    case KV_DISP_ARC:
        DrawArc(static_cast<CKvDispArc&>(*item));
        return true;
    default:
        return false;
    }
}

bool CKvDisplayContext::GetRGBColor(int colour, int& red, int& green, int& blue)
{
    return CKvColor::GetRGBColor(colour < 0 ? 0 : colour, red, green, blue);
}

void CKvDisplayContext::GetError(const char* caption)
{
    const int error = errno;
    KvShowMessage(std::strerror(error), caption, KV_MB_OK | KV_MB_ICONINFORMATION);
}

bool CKvDisplayContext::ClipText(CKvDispText& text)
{
    if (!m_bClipToBorder)
        return true;
    if (m_vecBorder.empty()) // nothing lies inside an empty border
        return false;
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(m_vecBorder);
    return clipper.ClipText(&text);
}

bool CKvDisplayContext::ClipSymbol(CKvDispSymbols& symbol)
{
    if (!m_bClipToBorder)
        return true;
    if (m_vecBorder.empty())
        return false;
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(m_vecBorder);
    return clipper.ClipSymbol(&symbol);
}

bool CKvDisplayContext::IsInsideFinalBorder(CKvDispPoint point)
{
    if (m_vecBorder.empty())
        return false;
    CKvDispClipper clipper;
    clipper.SetBoundsPolygon(m_vecBorder);
    return clipper.IsInArea(point);
}

void CKvDisplayContext::LogError(int recordCode, double x, double y, std::string label)
{
    const char* format = PointErrorFormat(recordCode);
    if (!format || !IsInsideFinalBorder(CKvDispPoint(x, y, 0.0, true)))
        return;
    const int layer = m_eLayer, culture = m_eCulture;
    const std::string text = recordCode == REC_TEXT
                                 ? Format(format, layer, culture, m_nPost, m_nUSet, x, y, label.c_str())
                                 : Format(format, layer, culture, m_nPost, m_nUSet, x, y);
    CKvLog::Output(text, KVLOG_DEBUG, false);
}

std::string CKvDisplayContext::BuildExportFileMoniker(CKvSettings* layerSettings, int postCount, int post,
                                                      int userSetCount, int userSet)
{
    const std::string postKey = "Post#" + std::to_string(post);
    const std::string userSetKey = "USET#" + std::to_string(userSet);
    std::string qualifier;
    const bool found =
        layerSettings && layerSettings->GetString(postKey + "\\" + userSetKey + "\\QUAL_NAME", qualifier);

    std::string name = postCount == 1 ? std::string() : "_" + postKey;
    if (found)
        name += "_" + qualifier;
    else if (userSetCount != 1)
        name += "_Dataset#" + std::to_string(userSet);
    ValidateStringAsFileName(name);
    return name;
}

int CKvDisplayContext::ValidateStringAsFileName(std::string& name)
{
    static const char kIllegal[] = "/\\:*?\"<>|";
    int count = 0;
    for (char& c : name) {
        if (std::strchr(kIllegal, c) && c != '\0') {
            c = '_';
            ++count;
        }
    }
    if (count > 0)
        CKvLog::Output("Export - Illegal charactors found in file name and replaced with '_'.", KVLOG_SYSTEM, false);
    return count;
}
