// Process-wide state and internal routines shared by the parts of the
// geodesy library (and compiled again into the survey library's copies).
#pragma once

#include <cstdint>
#include <string>

namespace gdrv {

// The request state set by every LLDRV_NEW call and read by the projection
// routines and the convergence.
struct Request
{
    int zone = 0;
    int direction = 0;
    int inputUnits = 1;
    int outputUnits = 1;
    int hemisphere = 0;
    float zoneMeridian = 0.0f;
    float mercatorLatitude = 0.0f;
    float mercatorMeridian = 0.0f;
};

Request& CurrentRequest();

// Slot A of the zone cache: the 20 constants of the current zone.
double* CurrentRecord();

// The number of the load that filled slot A (each load of a slot, whatever
// its zone, takes the next number): its record is the same while this is.
std::uint64_t CurrentRecordLoad();

// Makes slot A hold the record of CurrentRequest().zone (two-slot cache).
void LoadZoneConstants();

// The home folder: the SetPath override, else the folder holding the folder
// of the loaded geodesy library (or of the running program).
std::string GetHomeDir();

// Home folder plus a relative path written with "\" ("\template\con_dos.asc"),
// as a native path.
std::string HomeFile(const char* relative);

} // namespace gdrv
