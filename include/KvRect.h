// Window rectangles in the form the map code computes with: left, top,
// right and bottom in pixels, width = right - left, height = bottom - top
// (right and bottom lie just outside the rectangle).  A QRect r converts as
// CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()).
#pragma once

struct RECT
{
    int left;
    int top;
    int right;
    int bottom;
};

class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
