// CKvDispPoint: the value type of every map point.
#include "KvDispPoint.h"

#include <cstdlib>

CKvDispPoint::CKvDispPoint() : m_bDown(true), m_dX(0.0), m_dY(0.0), m_dZ(0.0) {}

CKvDispPoint::CKvDispPoint(double x, double y, double z, bool down)
    : m_bDown(down), m_dX(x), m_dY(y), m_dZ(z)
{
}

CKvDispPoint::CKvDispPoint(const std::string& x, const std::string& y, const std::string& z, bool down)
    : m_bDown(down), m_dX(std::atof(x.c_str())), m_dY(std::atof(y.c_str())), m_dZ(std::atof(z.c_str()))
{
}

CKvDispPoint::CKvDispPoint(const CKvDispPoint& other) = default;

CKvDispPoint& CKvDispPoint::operator=(const CKvDispPoint& other)
{
    if (this != &other) {
        m_bDown = other.m_bDown;
        m_dX = other.m_dX;
        m_dY = other.m_dY;
        m_dZ = other.m_dZ;
    }
    return *this;
}

CKvDispPoint::~CKvDispPoint() = default;

bool CKvDispPoint::SetX(double x)
{
    m_dX = x;
    return true;
}

bool CKvDispPoint::SetY(double y)
{
    m_dY = y;
    return true;
}

bool CKvDispPoint::SetZ(double z)
{
    m_dZ = z;
    return true;
}

CKvDispPoint CKvDispPoint::operator+(const CKvDispPoint& other) const
{
    return CKvDispPoint(m_dX + other.m_dX, m_dY + other.m_dY, 0.0, true);
}
