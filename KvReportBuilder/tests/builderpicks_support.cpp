#include "builderpicks_support.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"

namespace rbpick {

Picks::Picks() = default;
Picks::~Picks() = default;

Picks& Picks::Add(E_Layer layer, KVCulture culture, const std::string& id, int post, int uset)
{
    auto item = std::make_unique<CKvDisplayItem>();
    item->SetID(id);
    AddUnresolved(layer, culture);
    m_picks.back()->SetPost(post);
    m_picks.back()->SetUSet(uset);
    m_picks.back()->SetPickedDispItem(item.get());
    m_items.push_back(std::move(item));
    return *this;
}

Picks& Picks::AddUnresolved(E_Layer layer, KVCulture culture)
{
    auto pick = std::make_unique<CKvDispPickedItem>();
    pick->SetLayer(layer);
    pick->SetCulture(culture);
    m_list.push_back(pick.get());
    m_picks.push_back(std::move(pick));
    return *this;
}

} // namespace rbpick
