// The outside editor's trimming and prospect library (libXUTrimLB.so):
// a lease block cut along the three-mile, 8(g) or shore line into a new
// outline, and a prospect's boundary built from the numbered vertices of
// its blocks.  Results go to the exchange tables TEMP_LEHLEL (or
// TAMBRIN.temp_lehlel from the "Trim LB3" dialog) and TAMBRIN.TEMP_PROSPECT
// under the caller's reference number; hidden runs write their picture to
// the work folder's output/temp.bmp.  The prospect log is XUProspect.log in
// the editor's work folder.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define XUTRIMLB_API __attribute__((visibility("default")))
#else
#define XUTRIMLB_API
#endif

// refnum: the prospect; extra: kept, not used; the logon; prefix: of the
// prospect tables; points: up to 20 vertex numbers of the drawn blocks
// (ended by 0, a negative number or 99 and more); message: out, at most 199
// characters, "0" for none; mode: tens digit 0 hidden, 1 visible (other
// values do nothing), units digit the steps of a hidden run (0, 1 display;
// 2 and the boundary; 3 and its rows written; 4 nothing; 5 the stored
// boundary drawn).
XUTRIMLB_API void externProspect(int refnum, const char* extra, const char* user, const char* password,
                                 const char* service, const char* prefix, const char* points, char* message,
                                 int mode);

// The block (area, block, ext; " " for none) or, for source "Y" or "O", the
// lease outline of `refnum` in _LEL or _LEL2 of `dataset`; `ranges`: five
// runs "first last interval" of point numbers (block vertices 1.., line
// points 101..), kept as given; option "TML", "8GL" or "SHL"; message: out,
// at least 200 bytes; mode: tens digit 0 hidden, 1 the "Trim LB3" dialog
// (other values do nothing), units digit the run type of a hidden run (0
// display, 1 and trim, 2 and verify, 3 and accept, 4 quit); lineDataset:
// prefix of the culture line tables.  `unused` is accepted and not used.
XUTRIMLB_API void externTrimLB(int refnum, const char* area, int block, const char* ext, const char* unused,
                               const char* source, const char* user, const char* password, const char* service,
                               const char* dataset, char* ranges, const char* option, char* message, int mode,
                               const char* lineDataset);

// The "Trim LB3" dialog on the block or lease outline; 1 when it closed
// with ACCEPT or QUIT/EXIT, else 0.
XUTRIMLB_API unsigned char externTrimLbTest(int refnum, const char* area, int block, const char* ext,
                                            const char* unused, const char* source, const char* user,
                                            const char* password, const char* service, const char* dataset);

#ifdef __cplusplus
}
#endif
