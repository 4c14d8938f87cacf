// What the display model asks of the contexts that compile one display list
// per item, named by the item's pick id (the OpenGL screen, 3-D and pick
// contexts).  A context whose GetIsOpenGL is true implements this beside
// CKvDisplayContext; the culture lists use it to make the context current,
// replay an item's list on a redraw and drop the list of an item that
// leaves the view.  A context may compile a run of items into one shared
// list; the culture lists then replay their items together and compile
// again the runs that a change broke.
//
// A context that stores items instead of drawing them (the binary map
// file) implements CKvDispItemStore: the culture lists hand it every item
// as it is, past the drawing dispatch, which leaves out what cannot be
// drawn (a one-point line, a symbol without a definition).
//
// The pick context also implements CKvDispPickContext.  The display map
// makes it through the factory that the OpenGL library installs
// (CKvDispMap::S_SetPickContextFactory), so that the map itself stays free
// of OpenGL.
#pragma once

#include "KvDispPickedItem.h"

#include <vector>

class CKvDisplayItem;

class CKvDispListContext
{
public:
    virtual ~CKvDispListContext() = default;

    // Makes the context's rendering context current unless it already is.
    virtual void Start() = 0;
    // Replays the display list numbered `list`, when it exists.
    virtual void Redraw(unsigned list) = 0;
    // Deletes the display list named by the item's pick id, when it exists.
    virtual bool DeleteDispItem(CKvDisplayItem* item) = 0;

    // Items drawn from BeginBatch to EndBatch, one after the other, may be
    // compiled into one shared list instead of one list each.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    // Whether the shared lists still stand for these items (pick ids in
    // drawing order): each met whole, in order, none of its items compiled
    // again or deleted on its own since.
    virtual bool ListsMatch(const std::vector<unsigned>& /*lists*/) const { return true; }
    // Whether the item is drawn from a shared list.
    virtual bool IsShared(unsigned /*list*/) const { return false; }
    // Replays the items in drawing order, a shared list in place of its
    // first item.
    virtual void RedrawItems(const std::vector<unsigned>& lists)
    {
        for (unsigned list : lists)
            Redraw(list);
    }
};

class CKvDispItemStore
{
public:
    virtual ~CKvDispItemStore() = default;

    // Stores one item of the list being drawn.
    virtual void StoreDispItem(CKvDisplayItem* item) = 0;
    // Stores the item whose swap record begins at `record` (the bytes
    // running to `end`) without making the item: false when it is left to
    // StoreDispItem.
    virtual bool StoreSwapRecord(const unsigned char* /*record*/, const unsigned char* /*end*/) { return false; }
};

// The selection pass of a pick: the map sets the window point, opens the
// pass (V_Open of the context), lets every layer replay its items into the
// context with redraw, closes the pass (V_Close) and then completes the
// records of the picked list.
class CKvDispPickContext
{
public:
    virtual ~CKvDispPickContext() = default;

    // Window pixels, y counted from the top.
    virtual void SetXpos(int x) = 0;
    virtual void SetYpos(int y) = 0;
    virtual void SetPickMode(EPickMode mode) = 0;
    virtual EPickMode GetPickMode() const = 0;
    // The records of the last pass, one per distinct pick id; the context
    // owns them and the items attached to them until the next pass.
    virtual std::vector<CKvDispPickedItem*>& GetPickedItemList() = 0;
};
