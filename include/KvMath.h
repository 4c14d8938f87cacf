// CKvMath: rounding to decimals and powers of ten, and the quadrant form of
// a directional-survey azimuth.  All static.
#pragma once

#include <string>

class CKvMath
{
public:
    CKvMath() = default;
    CKvMath(const CKvMath&) = default;
    CKvMath& operator=(const CKvMath&) = default;
    virtual ~CKvMath() = default;

    // Rounds to `digits` decimals, halves away from zero.
    static double S_RoundNumber(double value, unsigned int digits);
    // Rounds away from zero at `digits` decimals (callers pass 0).
    static double S_RoundUpNumber(double value, unsigned int digits);
    // Cuts toward zero to a whole multiple of 10^digits (2345, 2 -> 2300).
    static double S_RoundDownNumber(double value, unsigned int digits);
    // Quadrant of a drift azimuth in degrees: "NE", "SE", "SW" or "NW".
    static std::string S_GetDriftQuad(double azimuth);
    // The angle within that quadrant, from north or south toward east or west.
    static double S_GetDriftDir(double azimuth);
};
