// The point of every geometry of the suite: X, Y, Z and a pen-down flag.
// Outlines are std::vector<CKvDispPoint>; plane geometry lives in
// KvUtilGeo.h.
#pragma once

#include <string>

class CKvDispPoint
{
public:
    // (0, 0, 0) with the pen down.
    CKvDispPoint();
    CKvDispPoint(double x, double y, double z, bool down);
    // Each text converts as atof does: the leading number, 0 when none.
    CKvDispPoint(const std::string& x, const std::string& y, const std::string& z, bool down);
    CKvDispPoint(const CKvDispPoint& other);
    CKvDispPoint& operator=(const CKvDispPoint& other);
    virtual ~CKvDispPoint();

    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    double GetZ() const { return m_dZ; }
    // Store the coordinate; every value is accepted.
    bool SetX(double x);
    bool SetY(double y);
    bool SetZ(double z);
    void SetDown(bool down) { m_bDown = down; }
    bool GetDown() const { return m_bDown; }

    // (X + other X, Y + other Y) with Z 0 and the pen down.
    CKvDispPoint operator+(const CKvDispPoint& other) const;

private:
    bool m_bDown;  // the line is drawn up to this point
    double m_dX;   // longitude or grid X
    double m_dY;   // latitude or grid Y
    double m_dZ;   // height or depth, 0 when unused
};
