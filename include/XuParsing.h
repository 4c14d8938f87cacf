// The casing and completion parsing library that an outside loader program
// loads: four plain C exports that parse the free-text casing or completion
// description of a scout record (a refnum) and write its rows, or one error
// row, into the TAMBRIN casing and completion tables.  They log on with the
// given user, password and service, report database errors in message boxes
// and return nothing; the library keeps its log in the work folder's
// "Parsing" folder.
#pragma once

#if defined(__GNUC__)
#define XUPARSING_API __attribute__((visibility("default")))
#else
#define XUPARSING_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

XUPARSING_API void KvCasing(const char* user, const char* password, const char* service, int refnum,
                            const char* text);
// `message` holds three fields each ended by '$', then the casing text; it
// is rewritten in place to hold the casing text alone.
XUPARSING_API void ParseCasing(int refnum, char* message, const char* user, const char* password,
                               const char* service);

XUPARSING_API void KvCompletion(const char* user, const char* password, const char* service, int refnum,
                                const char* text);
// The completion text is what follows the last '$' of `message`.
XUPARSING_API void parsecom(int refnum, const char* message, const char* user, const char* password,
                            const char* service);

#ifdef __cplusplus
}
#endif
