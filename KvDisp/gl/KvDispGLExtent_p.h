// The extents of the display lists of a rendering context: for every item
// list the box, in map units, that the item's drawing cannot leave.  The
// OpenGL context records a box whenever it compiles an item; the pick
// context uses them to skip lists that cannot reach the pick region, so a
// pick costs a box test per item instead of the item's vertices.  A list
// without a box is always replayed.
#pragma once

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

private:
    // Pick ids from FIRST upwards are dense: a vector; others a hash map.
    static constexpr unsigned FIRST = 10001;
    std::vector<T_KV_GL_EXTENT> m_vecDense;
    std::unordered_map<unsigned, T_KV_GL_EXTENT> m_mapOther;
};
