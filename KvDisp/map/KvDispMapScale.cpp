// CKvDispMapScale: placing the view port from the origin and the scales.
#include "KvDispMapScale.h"

namespace {

// Page units from the origin to the view port's edges.
constexpr double kRight = 60000.0;
constexpr double kTop = 35000.0;
constexpr double kLeft = 40000.0;
constexpr double kBottom = 40000.0;

} // namespace

CKvDispMapScale::CKvDispMapScale(CKvDispPoint origin, float xScale, float yScale, float slant)
    : m_ptOrigin(origin), m_fXScale(xScale), m_fYScale(yScale), m_fSlant(slant)
{
    const double x0 = origin.GetX();
    const double y0 = origin.GetY();
    const bool xScaled = xScale != 0.0f;
    const bool yScaled = yScale != 0.0f;
    m_ptUpperRight.SetX(xScaled ? x0 + kRight / xScale : x0);
    m_ptUpperRight.SetY(yScaled ? y0 + kTop / yScale : y0);
    m_ptLowerLeft.SetX(xScaled ? x0 - kLeft / xScale : x0);
    m_ptLowerLeft.SetY(yScaled ? y0 - kBottom / yScale : y0);
}

void CKvDispMapScale::SetTheViewPort(CKvDispPoint lowerLeft, CKvDispPoint upperRight)
{
    m_ptLowerLeft = lowerLeft;
    m_ptUpperRight = upperRight;
}
