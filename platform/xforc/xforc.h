// The fixed-format run time of the console loaders: blank-padded text
// fields (xforc_field.h), FORMAT texts (xforc_format.h), I/O list items
// (xforc_item.h), numbered units with their transfers and the stop
// (xforc_runtime.h), internal files (xforc_internal.h) and the status
// numbers every operation reports (xforc_status.h).
//
// A loader's main:
//
//     int main() { return xforc::RunMain([] { LoaderMenu(); }); }
//
// A reader:
//
//     xforc::Char<276> record;
//     xforc::IoStatus s = xforc::Read(unit, "(a)", record);
//     if (s.IsError()) ...            // s.code is the error number
//     else if (s.IsEnd()) ...         // end of the file
//     double lat = 0;
//     xforc::Read(record.Sub(186, 7), "(f7.5)", lat);
#pragma once

#include "xforc_field.h"
#include "xforc_format.h"
#include "xforc_internal.h"
#include "xforc_item.h"
#include "xforc_runtime.h"
#include "xforc_status.h"
