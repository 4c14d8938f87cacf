// The outside programs' lease-block corner library (libloccalc.so): the
// same classification as XuZoraZiv's, read through the loader library's
// embedded SQL logon (OraLogon), with no log.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define LOCCALC_API __attribute__((visibility("default")))
#else
#define LOCCALC_API
#endif

// Arguments and results as XuZoraZiv's loccalc: area, block, extension,
// type and the corner values north-east, south-east, south-west,
// north-west, then user, password and service.  A failed logon shows
// "Can't Logon" and gives type -1 and four zeros.
LOCCALC_API void loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se, int* sw,
                         int* nw, const char* user, const char* password, const char* service);

#ifdef __cplusplus
}
#endif
