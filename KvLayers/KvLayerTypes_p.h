// What the layer types from lease terms to wells share beyond the restyle
// steps (KvRestyle_p.h): the data set made when the layer is on, the answer
// of the layers that have depth in a 3-D project and the change test over
// the settings of chosen texts.
#pragma once

#include "KvLayer.h"
#include "KvRestyle_p.h"
#include "KvSettings.h"

#include <string>
#include <vector>

class CKvDb;
class CKvDbProgress;
class CKvMapBounds;

namespace kvlayers
{

// A new data set of the layer's kind over its store, display map and
// settings, or null when the layer's ON_OFF is false or missing.  The
// data sets take the map bounds before the display map.
template <class T>
CKvDb* MakeDataSet(const CKvLayer& layer, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    bool on = false;
    CKvSettings* settings = layer.GetSettings();
    if (!settings || !settings->GetBoolean("ON_OFF", on) || !on)
        return nullptr;
    return new T(layer.GetLayerData(), progress, bounds, layer.GetDispMap(), settings);
}

// The answer of SetOnOff for a layer with depth: true in a 3-D project (the
// 3-D view refits its cube), else the base's answer.
bool RefitsCube(const CKvLayer& layer, bool baseAnswer);

// True at the first text named in the post's list (CHOSEN_LIST_ITEMS ...)
// under which one of the names changed (post\text\name).
bool AnyTextChanged(const CKvSettings* settings, const std::string& post, const std::string& list,
                    const std::vector<std::string>& names);

} // namespace kvlayers
