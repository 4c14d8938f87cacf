// A display map stand-in for the template tests that keeps what the
// template reader files, and the scale it sets.
#pragma once

#include "KvDispMapScale.h"
#include "KvDispTemplateReader.h"
#include "KvDisplayItem.h"
#include "KvMapBounds.h"

#include <memory>
#include <vector>

namespace templatetest {

// A display map stand-in that keeps what the reader files.
class CollectingMap : public CKvDispTemplateTarget
{
public:
    struct Filed
    {
        std::unique_ptr<CKvDisplayItem> item;
        int layer, post, userSet, culture;
        bool clip;
    };

    CKvMapBounds* GetMapBoundPtr() override { return &bounds; }
    void SetMapScale(CKvDispMapScale s) override
    {
        scale = s;
        ++scaleCount;
    }
    bool AddItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture, bool clip) override
    {
        filed.push_back({std::unique_ptr<CKvDisplayItem>(item), layer, post, userSet, culture, clip});
        return true;
    }

    template <class T> T* As(size_t i) const { return dynamic_cast<T*>(filed.at(i).item.get()); }

    CKvMapBounds bounds;
    CKvDispMapScale scale;
    int scaleCount = 0;
    std::vector<Filed> filed;
};

} // namespace templatetest
