// The outline and the fill or colour band of an area item (unit, prospect):
// the user-set keys "PLOT_BOUNDARY" (true, written when missing), "COLOR",
// "TYPE", "WIDTH", "LEASE_COLOR_FILL" (false, written when missing),
// "COLOR_BAND", "FILL_COLOR" and "COLOR_BAND_WIDTH"; the outline polygon
// goes to the display map under one culture, the fill polygon (filled and
// opaque, or an outline when only the band is on) and the band under the
// other.
#pragma once

#include "KvDataPara.h"
#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <functional>
#include <string>
#include <vector>

class CKvDisplayItem;

namespace kvarea {

struct Drawn
{
    bool outlineOn = false;                 // "PLOT_BOUNDARY"
    int outlineColour = 0;                  // "COLOR", read when the outline is on
    bool kept = false;                      // the display map kept the outline or the fill
    bool banded = false;                    // a colour band was drawn
    std::vector<CKvDispPoint> keptVertices; // of the last polygon kept, as the map clipped it
};

// `add` hands a primitive to the display map (clipping on) and answers
// whether it was kept; `band` draws the colour band of a colour and width.
Drawn DrawArea(CKvDataPara* para, const std::vector<CKvDispPoint>& outline, const std::string& id,
               KVCulture outlineCulture, KVCulture fillCulture,
               const std::function<bool(CKvDisplayItem*, KVCulture)>& add,
               const std::function<bool(int, double)>& band);

} // namespace kvarea
