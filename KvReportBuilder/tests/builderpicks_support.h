// Picked map items for the report builders' tests: each pick owns its
// display item, with the layer, post, user set, culture and id a map pick
// would give.
#pragma once

#include "KvLayerInfo.h"

#include <memory>
#include <string>
#include <vector>

class CKvDispPickedItem;
class CKvDisplayItem;

namespace rbpick {

class Picks
{
public:
    Picks();
    ~Picks();
    Picks(const Picks&) = delete;
    Picks& operator=(const Picks&) = delete;

    // Appends a pick of the display id `id`.
    Picks& Add(E_Layer layer, KVCulture culture, const std::string& id, int post = 0, int uset = 0);
    // A pick whose display item was never resolved.
    Picks& AddUnresolved(E_Layer layer, KVCulture culture);
    std::vector<CKvDispPickedItem*>& List() { return m_list; }

private:
    std::vector<std::unique_ptr<CKvDisplayItem>> m_items;
    std::vector<std::unique_ptr<CKvDispPickedItem>> m_picks;
    std::vector<CKvDispPickedItem*> m_list;
};

} // namespace rbpick
