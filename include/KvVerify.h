// The outside editor's well-spot verification library (libKvVerify.so): a
// well spot placed in a lease block from north-south and east-west offsets,
// checked against the block's bounding box, in the "Spot Location" dialog
// or hidden with the picture written to the work folder's output/temp.bmp;
// a point-in-polygon test on texts of numbers; the block classifier.  Its
// log is Verify/Verify.log in the editor's work folder.
#pragma once

#include "blockgeom.h"

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KVVERIFY_API __attribute__((visibility("default")))
#else
#define KVVERIFY_API
#endif

// x, y: spot (out); area, block, ext (in/out); nsText, ewText: offset texts
// "direction line reference side point" (in), the direction codes (out);
// nsDist, ewDist (in/out); the logon and the dataset prefix; blockType and
// zone (out, may be null); message (out, at most 199 characters, "0" for
// none); mode: tens digit 0 hidden, 1 visible; units digit 0 full
// verification, else load only.  Results are written back when there is no
// message: after a hidden run, or after Accept in the dialog.
KVVERIFY_API void externVerify(double* x, double* y, char* area, int* block, char* ext, char* nsText, int* nsDist,
                               char* ewText, int* ewDist, const char* user, const char* password,
                               const char* service, const char* prefix, int* blockType, int* zone, char* message,
                               int mode);

// result 1 when (x, y) lies inside or on the polygon of the n numbers of
// xText and yText, else 0.
KVVERIFY_API void Test_In_Out(double x, double y, int n, const char* xText, const char* yText, int* result);

#ifdef __cplusplus
}
#endif
