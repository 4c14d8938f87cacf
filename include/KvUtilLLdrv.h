// CKvUtilLLdrv: the one way other code reaches the geodesy library.
// Latitude/longitude to grid and back by zone code, NAD27/NAD83 datum
// shifts, grid convergence, degree-minute-second arithmetic and text, and
// the description of a zone from the projection description file.
//
// The rectifying latitude and longitude of the current map are process-wide
// (single precision) and stand in for the Mercator latitude and meridian of
// the zones 100-4999 ending in 99; whoever converts for a map sets them from
// its bounds first.
#pragma once

#include <string>

class CKvUtilLLdrv
{
public:
    CKvUtilLLdrv() = default;
    CKvUtilLLdrv& operator=(const CKvUtilLLdrv&) { return *this; }
    // Releases the NADCON grids of the whole process (NadClean).
    virtual ~CKvUtilLLdrv();

    // Geographic (degrees) to grid.  units: 1 metres, 0 US survey feet.
    // hemisphere, zoneMeridian, mercatorLat and mercatorLon go to the
    // geodesy library as they are (callers pass 1, 100, 0, 0).  In zones
    // 100-4999 a southern latitude gets a false northing of 10,000,000 m.
    static void LLdrv(double latitude, double longitude, double* x, double* y, int zone, int units, int hemisphere,
                      float zoneMeridian, float mercatorLat, float mercatorLon);
    // Grid to geographic (degrees); units as for LLdrv.  The southern false
    // northing that LLdrv adds is not taken off (see KvUtilLLdrv.cpp).
    static void XYdrv(double x, double y, double* latitude, double* longitude, int zone, int units, int hemisphere,
                      float zoneMeridian, float mercatorLat, float mercatorLon);

    static void SetRectLat(double latitude);
    static void SetRectLon(double longitude);
    static double GetRectLat();
    static double GetRectLon();

    // Whole degrees (signed), whole minutes and seconds rounded to 2 decimals.
    static void GetDegMinSec(double value, int& degrees, int& minutes, double& seconds);
    // Decimal degrees; the sign of the degrees applies to the whole value.
    static void GetDegDeg(double& result, int degrees, int minutes, double seconds);
    // As above; degrees with a fractional part are taken alone.
    static void GetDegDeg(double& result, double degrees, int minutes, double seconds);
    // "29<tab>05'N", "93<tab>30'07.25\"W": an empty suffix gives the
    // hemisphere letter, any other suffix replaces it.
    static std::string GetDegMinSecAsString(int degrees, int minutes, double seconds, std::string suffix,
                                            bool latitude);
    static std::string GetDegMinSecAsString(double value, std::string suffix, bool latitude);
    // "-96 30 00" -> "96<tab>30'W".
    static std::string ConvCentralMeridianToDMS(const std::string& text);

    // NADCON shifts; 0 on success, 1 when the point lies in no grid area.
    static int Nad8327(double longitude, double latitude, double& longitudeOut, double& latitudeOut);
    static int Nad2783(double longitude, double latitude, double& longitudeOut, double& latitudeOut);
    void NadClean();

    // Grid convergence in radians.
    static void Converge(double latitude, double longitude, double* angle, int zone);

    // Name, spheroid, central meridian and false origin of a zone from the
    // home folder's "Template\constants.dat"; units 0 feet, 1 metres, other
    // values leave the false origin as the file writes it.  False when the
    // file or the zone's record is missing, or the file cannot be read.
    static bool S_GetProjectionInfo(int zone, std::string& name, std::string& spheroid, std::string& centralMeridian,
                                    std::string& falseEasting, std::string& falseNorthing, int units);
    // (zone mod 100) * 6 - 183, the remainder taking the sign of the zone.
    static int S_CalculateCentralMeridian(int zone);

private:
    CKvUtilLLdrv(const CKvUtilLLdrv&) = delete;

    static float m_fRect_latd;
    static float m_fRect_long;
};
