// Swap files of culture lists: a list files a few items of every kind, then
// the input replaces its swap file; reading, drawing, recolouring and
// rewriting the items must end cleanly whatever the file holds.
#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispCult.h"
#include "KvDispGroup.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvDisplayContext.h"
#include "KvUvException.h"
#include "fuzz_disp_env.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

// Draws nothing.
class NullContext : public CKvDisplayContext
{
public:
    void DrawCircle(CKvDispCircle&) override {}
    void DrawPolyLine(CKvDispPolyLine&) override {}
    void DrawPolygon(CKvDispPolygon&) override {}
    void DrawText(CKvDispText&) override {}
    void DrawArc(CKvDispArc&) override {}
    void DrawSymbol(CKvDispSymbols&) override {}
};

CKvDisplayItem* MakeItem(int kind)
{
    std::vector<CKvDispPoint> points = {{0, 0, 0, true}, {5, 5, 0, true}, {9, 1, 0, false}};
    switch (kind) {
    case 0: return new CKvDispText;
    case 1: return new CKvDispPolyLine(points);
    case 2: return new CKvDispPolygon(points);
    case 3: return new CKvDispCircle(CKvDispPoint(1, 2, 0, true), 3);
    case 4: {
        auto* group = new CKvDispGroup;
        group->AddPrimitive(1, new CKvDispText);
        return group;
    }
    default: return new CKvDispArc(CKvDispPoint(3, 4, 0, true), 9, 30, 120);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzdisp::WorkFolder();
    try {
        CKvDispCult list(L_WELLS, 1, 0, C_CULT_WELLNUM_TEXT);
        for (int i = 0; i < 6; ++i) {
            CKvDisplayItem* item = MakeItem(i);
            item->SetPickID(10001 + static_cast<unsigned>(i) * 7);
            list.AddItem(item, nullptr, false);
        }
        list.FreeItems();
        list.CloseFiles();
        {
            std::ofstream out(list.GetFileName(), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        NullContext context;
        list.Draw(&context, false);
        for (int i = 0; i < 6; ++i)
            delete list.GetItem(10001 + static_cast<unsigned>(i) * 7);
        list.SetColor(5, 0);
        std::unique_ptr<CKvDisplayItem> edited(MakeItem(0));
        edited->SetPickID(10001);
        list.OpenAndUpdateItem(edited.get());
        KvDispItemList* all = list.GetDispList();
        for (CKvDisplayItem* item : *all)
            delete item;
        all->clear();
    } catch (const CKvUvException&) {
        // A swap file that cannot be opened is reported this way.
    }
    return 0;
}
