#include "leasetext_support.h"

#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvDisplayItem.h"

namespace leasetext {
namespace {

// Every item of the leases layer, copies the caller's `act` sees once.
template <class Act> void EachItem(CKvDispMap* map, Act act)
{
    std::vector<int> posts;
    if (!map || !map->GetPostList(L_LEASES, posts))
        return;
    CKvDispLayer* layer = map->GetDispLayer(L_LEASES);
    for (int post : posts)
        for (int set : map->GetUSetList(L_LEASES, post))
            for (int culture : map->GetCultureList(L_LEASES, post, set)) {
                KvDispItemList* items = layer->GetDispList(post, set, culture);
                if (!items)
                    continue;
                for (CKvDisplayItem* item : *items) {
                    act(item);
                    delete item;
                }
                items->clear();
            }
}

} // namespace

std::vector<PostedText> PostedTexts(CKvDispMap* map)
{
    std::vector<PostedText> texts;
    EachItem(map, [&](CKvDisplayItem* item) {
        if (auto* text = dynamic_cast<CKvDispText*>(item); text && !text->GetLabel().empty())
            texts.push_back({text->GetLabel(), text->GetVertHeight()});
    });
    return texts;
}

int Outlines(CKvDispMap* map)
{
    int count = 0;
    EachItem(map, [&](CKvDisplayItem* item) { count += dynamic_cast<CKvDispPolygon*>(item) != nullptr; });
    return count;
}

} // namespace leasetext
