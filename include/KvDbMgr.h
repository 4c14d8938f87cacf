// The directional-survey loading library that the outside loader program
// LoadDesk loads into its process: the logon exports and the directional
// loaders, all with C linkage.  The library reads "LoadDesk.ini" beside
// itself when it is loaded (its third line names the edition, which selects
// the registry key of the installation's home and work folders).
//
// Every loader logs on by itself with the user, password and service it is
// given, reports through modal message boxes (KvShowMessage) and returns
// nothing; a load that fails leaves the tables as they were.
#pragma once

#if defined(__GNUC__)
#define KVDBMGR_API __attribute__((visibility("default")))
#else
#define KVDBMGR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

// Interactive logon through the database engine (saved login first when
// `useSaved`, then the login dialog, three attempts in all).
KVDBMGR_API bool KVLib_ConnectDB(bool useSaved);

// The last interactive logon as "user\password\service": its length without
// the terminating zero, and the text itself, cut to the buffer's size.
KVDBMGR_API bool GetLoginInfoLength(char* buffer, int* length);
KVDBMGR_API bool GetLoginInfo(char* buffer, int size);

// One directional-survey file into the directional tables of a dataset.
// Input types: 1 MMS, 2 Halliburton, 3 Schlumberger, 4 open format, 5 and
// above a user format described by `columnFile` (sent to the MMS loader
// when `mmsLayout` is set with type 5); 0 and below load nothing.
KVDBMGR_API void load_dir_n(int inputType, const char* wellDataset, int reserved, const char* dirDataset,
                            int deleteAll, const char* dataFile, int overwrite, const char* wellId,
                            const char* columnFile, int firstLine, int mmsLayout, const char* user,
                            const char* password, const char* service);

// The two loaders behind load_dir_n, with its arguments in their order.
// `wellId` is the caller's buffer of 16 characters; the loaders may write
// the identifier they find into it.
KVDBMGR_API void load_userdir_n(int inputType, int reserved, const char* wellDataset, const char* dirDataset,
                                const char* dataFile, const char* columnFile, char* wellId, int firstLine,
                                int deleteAll, int overwrite, const char* user, const char* password,
                                const char* service);
KVDBMGR_API void load_mmsdir_n(int inputType, int reserved, const char* wellDataset, const char* dirDataset,
                               const char* dataFile, const char* columnFile, char* wellId, int firstLine,
                               int deleteAll, int overwrite, const char* user, const char* password,
                               const char* service);

#ifdef __cplusplus
}
#endif
