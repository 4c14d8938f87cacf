// The quick-report library's plain functions.
//
// Operator and lease-status abbreviations for the lease-map window's labels:
// operators from the schema's KVI_OPERATORS table (the map name or the short
// name by the application mode), or from "gulopnm.tab" / "gulopnm2.tab" of
// the home folder's Template folder when that table is empty or missing;
// lease statuses from "gulstnm.tab" there.  The tables, the application mode
// and the Eastern Gulf set are held per process.
//
// The abbreviation files: leading lines whose first character is a lower
// case "c" are comments; every other line is one record, columns 2 to 32 the
// name, 34 to 52 (operators) or 34 to 42 (statuses) the abbreviation, taken
// as they stand; lines are read up to 127 characters.
#pragma once

#ifdef __cplusplus
#include <string>

extern "C" {
#endif

// The lease-map window's mode: 1 the lease-map part ("MAPGFX_PART", map
// names, "gulopnm.tab"), 2 the lease-block part ("LEASEBLOCK_PART", short
// names, "gulopnm2.tab"); returns mode.
int SetAppMode(int mode);

// Loads the operator table anew from the database or, failing that, from
// the file of `type` (1 or 2) in `folder` (which ends with a separator); 0,
// or -1 when no file could be read for it.
int LoadOperatorAbbr(const char* folder, int type);

// Loads the lease-status table from "gulstnm.tab" of `folder` once per
// process; 0, or -1 when the file cannot be opened.
int LoadLeaseStatusAbbr(const char* folder);

// 1 and the abbreviation (at most 19 characters and the terminator) of the
// operator named exactly so; 0 and `abbreviation` untouched otherwise.  The
// first lookup of the process loads both tables.
int GetOperatorAbbrText(const char* name, char* abbreviation);

// 1 and the abbreviation (at most 9 characters and the terminator) of the
// first lease status whose name begins with `status`; else 0.
int GetLeaseStatusAbbrText(const char* status, char* abbreviation);

#ifdef __cplusplus
}

// Whether the area code is one of the sixteen Eastern Gulf area codes.
bool IsInEasternGulf(std::string areaCode);
#endif
