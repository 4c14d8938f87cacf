// The outline and fill of an area item (see KvAreaDraw_p.h).
#include "KvAreaDraw_p.h"

#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace kvarea {

Drawn DrawArea(CKvDataPara* para, const std::vector<CKvDispPoint>& outline, const std::string& id,
               KVCulture outlineCulture, KVCulture fillCulture,
               const std::function<bool(CKvDisplayItem*, KVCulture)>& add,
               const std::function<bool(int, double)>& band)
{
    Drawn drawn;
    drawn.outlineOn = ReadBoolOrWrite(para, USetKey(para, KVS_PLOT_BOUNDARY), true);
    if (drawn.outlineOn) {
        drawn.outlineColour = ReadInt(para, USetKey(para, KVS_COLOR), 0);
        auto* polygon = new CKvDispPolygon(outline);
        polygon->SetID(id);
        polygon->SetColor(drawn.outlineColour, 0);
        polygon->SetLineWidth(static_cast<unsigned char>(ReadInt(para, USetKey(para, KVS_WIDTH), 0)), 0);
        polygon->SetLineType(ReadInt(para, USetKey(para, KVS_TYPE), 0), 0);
        polygon->SetVisibility(true);
        if (add(polygon, outlineCulture)) {
            drawn.kept = true;
            drawn.keptVertices = polygon->GetVertices();
        }
    }
    const bool fill = ReadBoolOrWrite(para, USetKey(para, KVS_LEASE_COLOR_FILL), false);
    const bool colourBand = ReadBool(para, USetKey(para, KVS_COLOR_BAND), false);
    if (!fill && !colourBand)
        return drawn;
    const int colour = ReadInt(para, USetKey(para, KVS_FILL_COLOR), 0);
    const double bandWidth = ReadDouble(para, USetKey(para, KVS_COLOR_BAND_WIDTH), 0.0);
    auto* polygon = new CKvDispPolygon(outline);
    polygon->SetID(id);
    polygon->SetVisibility(true);
    if (fill) {
        polygon->SetFill(true);
        polygon->SetFillStyle(FILL_STYLE_OPAQUE);
        polygon->SetColor(colour, 0);
    }
    if (colourBand)
        drawn.banded = band(colour, bandWidth);
    if (add(polygon, fillCulture)) {
        drawn.kept = true;
        drawn.keptVertices = polygon->GetVertices();
    }
    return drawn;
}

} // namespace kvarea
