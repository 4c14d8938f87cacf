// RptConfig: the report-option library of the lease-map window and the
// search module.  Plain C functions: the report option dialogs and their
// flag strings, the about and loading boxes, the openers of the coordinate,
// distance, converter and projection dialogs, and the database index check.
//
// A flag string holds one character per check box of a dialog, '1' checked
// and '0' not, in the order of its type:
//   1 "Full Lease" (9): Lessee, Bid, Operating Rights, Designated Operator,
//     Production, Lease Remarks, Lease Statistics, Comments, then 'Y'
//     yearly or 'M' monthly production;
//   2 "All Report" (7): Lease, Well, Platform, Bid, Operating Rights,
//     Designated Operator, Pipeline;
//   3 "Well List Report" (9): Location, Directional, Production, Completion,
//     Platform, Logs, Velocity, Tops, Create for map (103: Platform
//     disabled; 203: Create for map enabled);
//   4 "Lease List Report" (7): History, Lessee, Operating Right, Designated
//     Operator, Production, Bid History, Create for map (204: Create for map
//     enabled).
// Types 1 and 2 read any character but '0' as checked, types 3 and 4 only
// '1'; missing positions read as '0'.
//
// All calls come from the application's thread.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The modal option dialog of `type` loaded from `flags`; on OK the new flag
// string (in the library's buffer, valid until the next call), on Cancel or
// for an unknown type null.
const char* OpenSettingsDialog(const char* flags, int type);
// values[i] = 1 where text[i] is '1', else 0, for i < n; returns n (0 when
// n is not positive).
int StringToBool(int** values, const char* text, int n);
// out[i] = '1' where *values[i] is 1, else '0', then a terminating zero;
// returns n (an empty string and 0 when n is not positive).
int BoolToString(int** values, char* out, int n);

// The modal about box with the caller's last-updated text; 0.
int OpenAboutDialog(const char* text);
// Shows the loading box (one at a time); 0.
int OpenLoadingDialog(void);
// Closes it, when open; 0.
int CloseLoadingDialog(void);

// Modeless read-outs, made on first use and reused; closing one hides it.
// The coordinate read-out sets *modeFlag to 0 when the user closes it.
int OpenCoordDialog(int* modeFlag, int projection);
int RptConfigUpdateCoordDialog(double x, double y, int projection);
// The distance read-out sets *state to 3 and *flag to 0 when closed.
int OpenDistanceDialog(int* state, int* flag, int projection);
int RptConfigUpdateDistanceDialog(double x1, double y1, double x2, double y2, int projection);
int OpenConverterDialog(void);
int OpenNADConverterDialog(void);
// The modal projection chooser: the chosen code and *cancelled 0, or -1 and
// *cancelled 1.
int OpenProjectionDialog(int projection, int* cancelled);

// Checks the owner's indexes against the installation's index list
// ("index.txt" of the home folder's App folder, or the file the value
// INDEX_LIST of SOFTWARE\KORVANE\TAMBRIN REPORT names) and shows what is
// missing.
void IndexCheck(const char* owner);

#ifdef __cplusplus
}
#endif
