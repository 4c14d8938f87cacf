// The pick a builder reports on: the first of the list.
#pragma once

#include "KvDispPickedItem.h"

#include <vector>

class CKvDisplayItem;

namespace kvrpt {

// The display item of the first pick; null for an empty list or an
// unresolved pick.
inline const CKvDisplayItem* FirstPickedItem(const std::vector<CKvDispPickedItem*>& items)
{
    if (items.empty() || !items.front())
        return nullptr;
    return items.front()->GetPickedItem();
}

} // namespace kvrpt
