// CKvDbAPDItem: the permit on the map: symbol 511 at its surface location
// (culture 605), the border symbol 510 (606) and the chosen post fields as
// texts stacked below the symbol (600 to 604).  A post field that is none of
// the five has no culture and is not posted.
#include "KvDbAPDItem.h"

#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace {

constexpr int kPermitSymbol = 511;
constexpr int kBorderSymbol = 510;
// The symbol colour when the user set names none.
constexpr int kDefaultColour = 8;

} // namespace

void CKvDbAPDItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    std::vector<CKvDispPoint> points;
    ConvertVertices(points, para);
    const double size = ReadDouble(para, PostKey(para, KVS_APD_SYMBOL_SIZE), 0.0);
    const bool markInActive = ReadBool(para, PostKey(para, KVS_APD_INACTIVE_DARK), false);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour);
    if (points.empty())
        return;
    if (points.size() > 1) {
        CKvLog::Output("Error! 1 APD returns more than 1 point at " + m_strWellID, KVLOG_SYSTEM, false);
        return;
    }
    const CKvDispPoint& at = points.front();
    const double scale = ConvertToXY(para, size) * 0.005;
    const bool inActive = markInActive && APDIsInActive();

    auto* symbol = new CKvDispSymbols(at, kPermitSymbol);
    symbol->SetID(V_GetItemId());
    symbol->SetScale(scale);
    symbol->SetDegree(0.0);
    symbol->SetColor(colour, 0);
    if (markInActive)
        symbol->SetInActive(inActive);
    if (!AddDispItem(para, symbol, C_CULT_APD_SYMBOL, true))
        return;

    if (ReadBoolOrWrite(para, PostKey(para, KVS_APD_DISPLAY_SYMBOL_BORDER), true)) {
        const int borderColour = ReadIntOrWrite(para, PostKey(para, KVS_APD_SYMBOL_BORDER_COLOR), 0);
        const int borderWidth = ReadIntOrWrite(para, PostKey(para, KVS_APD_SYMBOL_BORDER_WIDTH), 0);
        auto* border = new CKvDispSymbols(at, kBorderSymbol);
        border->SetID(V_GetItemId());
        border->SetScale(scale);
        border->SetDegree(0.0);
        border->SetColor(borderColour, 0);
        border->SetLineWidth(static_cast<unsigned char>(borderWidth), 0);
        if (markInActive)
            border->SetInActive(inActive);
        AddDispItem(para, border, C_CULT_APD_SYMBOL_BORDER, true);
    }

    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(m_strWellID, posted, nullptr);
    CKvDispPoint anchor(at.GetX(), at.GetY() - ConvertToXY(para, size) / 2.0, 0.0, true);
    for (const std::string& field : ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS))) {
        const KVCulture culture = GetCulture(field);
        if (culture == C_CULT_ALPHA_TEXT)
            continue;
        const std::string group = PostKey(para, field) + "\\";
        const double height = ConvertToXY(para, ReadDouble(para, group + KVS_TEXT_HEIGHT, 0.0));
        const int weight = ReadInt(para, group + KVS_TEXT_WEIGHT, 0);
        const int textColour = ReadInt(para, group + KVS_TEXT_COLOR, 0);
        anchor.SetY(anchor.GetY() - ConvertToXY(para, ReadDouble(para, group + KVS_TEXT_OFFSET, 0.0)));
        auto* text = new CKvDispText;
        text->SetLabel(GetLocationText(para, field));
        text->SetHorzJustify('c');
        text->SetVertJustify('b');
        text->SetColor(textColour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetPoint(anchor);
        text->SetDegree(0.0);
        text->SetVertHeight(static_cast<float>(height));
        text->SetID(V_GetItemId());
        if (inActive)
            text->SetInActive(true);
        if (AddDispItem(para, text, culture, true))
            anchor.SetY(anchor.GetY() - height);
    }
}
