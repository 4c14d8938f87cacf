// CKvDispMapScale: the view transform of a display map: the view port (its
// lower-left and upper-right corners in map units) with the origin, the two
// scale factors (page units per map unit) and the slant a map template
// derives it from.  A value type.
#pragma once

#include "KvDispPoint.h"

class CKvDispMapScale
{
public:
    CKvDispMapScale() = default;
    // Places the view port 100000 / xScale wide and 75000 / yScale high,
    // the origin 40000 page units from its left and bottom edges.  A zero
    // scale leaves that axis of both corners at the origin.
    CKvDispMapScale(CKvDispPoint origin, float xScale, float yScale, float slant);
    CKvDispMapScale(const CKvDispMapScale&) = default;
    CKvDispMapScale& operator=(const CKvDispMapScale&) = default;
    virtual ~CKvDispMapScale() = default;

    // These store one value; the view port stays.
    void SetOrigin(CKvDispPoint origin) { m_ptOrigin = origin; }
    void SetXScale(float scale) { m_fXScale = scale; }
    void SetYScale(float scale) { m_fYScale = scale; }
    void SetSlant(float slant) { m_fSlant = slant; }
    CKvDispPoint GetOrigin() const { return m_ptOrigin; }
    float GetXScale() const { return m_fXScale; }
    float GetYScale() const { return m_fYScale; }
    float GetSlant() const { return m_fSlant; }

    CKvDispPoint GetLowerLeft() const { return m_ptLowerLeft; }
    CKvDispPoint GetUpperRight() const { return m_ptUpperRight; }
    // Replaces both corners; origin, scales and slant stay.
    void SetTheViewPort(CKvDispPoint lowerLeft, CKvDispPoint upperRight);

private:
    CKvDispPoint m_ptUpperRight;
    CKvDispPoint m_ptLowerLeft;
    CKvDispPoint m_ptOrigin;
    float m_fXScale = 0.0f; // page units per map unit along x
    float m_fYScale = 0.0f; // along y
    float m_fSlant = 0.0f;  // kept and copied, never used
};
