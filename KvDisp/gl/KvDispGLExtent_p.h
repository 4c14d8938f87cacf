// The extents of the display lists of a rendering context: for every item
// list the box, in map units, that the item's drawing cannot leave (and, in
// CKvGLBatchTable, the lists that items share and their boxes).  The
// OpenGL context records a box whenever it compiles an item; the pick
// context uses them to skip lists that cannot reach the pick region, so a
// pick costs a box test per item instead of the item's vertices.  A list
// without a box is always replayed.
#pragma once

#include "KvDispGLRecord_p.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CKvDisplayItem;
class QOpenGLContext;

struct T_KV_GL_EXTENT
{
    double m_dMinX = 0.0, m_dMinY = 0.0, m_dMaxX = 0.0, m_dMaxY = 0.0;
    bool m_bValid = false;
    int m_nPixels = 1; // how far, in pixels, wide lines reach beyond the box

    void Add(double x, double y);
    void Add(const T_KV_GL_EXTENT& other);
    // Grows the box by `margin` on every side.
    void Grow(double margin);
};

// A run of items drawn together: a shared display list, or the run's
// recorded vertex arrays.
struct T_KV_GL_BATCH
{
    unsigned list = 0;              // 0 for a free slot
    std::vector<unsigned> members;  // pick ids in drawing order
    unsigned live = 0;              // members still drawn from it
    T_KV_GL_EXTENT extent;          // the box of all members
    bool bounded = true;            // every member had a box
    // apart, so that a redraw or a pick walking the runs reads little
    std::unique_ptr<CKvGLGeometry> geometry;

    // Drawn from `geometry`, not from the list.
    bool Recorded() const { return geometry != nullptr; }
};

// Where the items of a rendering context are drawn from: an item's own list
// (named by its pick id), or a place in a shared run of items drawn one
// after the other: a shared list, each item after a glLoadName of its pick
// id so that a selection pass names its hits as the item's own list would,
// or the run's recorded arrays, which name the items in a selection pass
// themselves.  A shared run is replayed whole in place of its first item; it
// stands for its items only while a redraw meets them together and in their
// order and none of them was compiled again or deleted on its own.
class CKvGLBatchTable
{
public:
    // Names of the shared lists, far above pick ids and the fixed lists.
    static constexpr unsigned LIST_BASE = 0x80000000u;
    static constexpr unsigned SPAN = 16;

    using Batch = T_KV_GL_BATCH;

    // Starts a shared run, recorded or compiled; the name of its list.
    unsigned Open(bool recorded);
    bool IsOpen() const { return m_nOpen != kNone; }
    // Whether the open run is recorded, and its arrays.
    bool IsOpenRecorded() const { return IsOpen() && m_vecBatches[m_nOpen].Recorded(); }
    CKvGLGeometry& OpenGeometry()
    {
        S_Changed(); // recorded into
        return *m_vecBatches[m_nOpen].geometry;
    }
    // Whether the item may join the open list: a shared list holds items of
    // one block of SPAN pick ids, made one after the other and so, mostly,
    // near each other; a pick replays a list whose box reaches the pick
    // region, and the box stays tight.
    bool Joins(unsigned pickId) const;
    // The next item of the open list; `extent` is null when it has no box.
    void Add(unsigned pickId, const T_KV_GL_EXTENT* extent);
    // The last item added leaves the open run (its box stays in the run's).
    void DropLast();
    // Ends the open run (its list compiled by the caller); old shared runs
    // whose items all went elsewhere are deleted.
    void Close();

    // The item now has its own list, or none.
    void SetOwn(unsigned pickId);
    void SetNone(unsigned pickId);
    // Whether the item is drawn from a shared list.
    bool IsShared(unsigned pickId) const;
    // The shared list that replays for the item: its batch when the item is
    // the first of one, null otherwise; `own` tells whether the item is drawn
    // on its own (its own list or none).
    const Batch* HeadOf(unsigned pickId, bool& own) const;
    // Whether the items, in drawing order, meet every shared list they come
    // to as one unbroken run from its first item to its last.
    bool Matches(const std::vector<unsigned>& pickIds) const;

    // The plan of a redraw of these items (the vector a culture list keeps
    // of them), made anew unless the one made for it stands for the tables
    // as they are and the same items; the tables' context is current.
    const CKvGLPlan& PlanFor(const std::vector<unsigned>& pickIds);
    // The plan that stands for these items now, or null.
    const CKvGLPlan* StandingPlan(const std::vector<unsigned>& pickIds) const;
    // What draws which item changed in some context (lists of contexts
    // that share them are named alike): every plan made before goes.
    static void S_Changed() { ++s_nStamp; }

private:
    enum : uint8_t { kNoList = 0, kOwnList = 1, kShared = 2 };
    static constexpr unsigned kNone = ~0u;
    static constexpr unsigned FIRST = 10001; // dense pick ids from here

    struct Entry
    {
        unsigned batch = kNone;
        unsigned position = 0;
        uint8_t state = kNoList;
        bool last = false; // the last item of its shared run
    };

    const Entry* Find(unsigned pickId) const;
    Entry& At(unsigned pickId);
    // Leaves the entry's batch, deleting the batch's list when it was its last item.
    void Leave(Entry& entry);
    void Free(unsigned batch);

    static unsigned s_nStamp;

    std::vector<Entry> m_vecDense;
    std::unordered_map<unsigned, Entry> m_mapOther;
    std::vector<Batch> m_vecBatches;
    std::unordered_map<const void*, std::unique_ptr<CKvGLPlan>> m_mapPlans; // by the vector of pick ids
    unsigned m_nPlansStamp = 0;
    std::vector<unsigned> m_vecFree;       // free batch slots
    std::vector<unsigned> m_vecSuperseded; // batches left by items of the open one
    unsigned m_nOpen = kNone;
};

class CKvGLExtentTable
{
public:
    void Set(unsigned list, const T_KV_GL_EXTENT& extent);
    void Remove(unsigned list);
    // Null when the list has no box.
    const T_KV_GL_EXTENT* Find(unsigned list) const;

    // The table of a rendering context, made on first use when `create`.
    static CKvGLExtentTable* S_Of(const QOpenGLContext* context, bool create);
    // Forgets the table of a context that goes.
    static void S_Drop(const QOpenGLContext* context);

    // The box an item's drawing stays in, in map units; false for an item
    // whose drawing cannot be bounded here.
    static bool S_ItemExtent(const CKvDisplayItem& item, T_KV_GL_EXTENT& extent);

    // Where the context's items are drawn from.
    CKvGLBatchTable& Batches() { return m_batches; }

private:
    // Pick ids from FIRST upwards are dense: a vector; others a hash map.
    static constexpr unsigned FIRST = 10001;
    std::vector<T_KV_GL_EXTENT> m_vecDense;
    std::unordered_map<unsigned, T_KV_GL_EXTENT> m_mapOther;
    CKvGLBatchTable m_batches;
};
