// mapgfx: the lease-map window of the reports.  Its exports are plain C
// functions; one window per process, its state in process-wide records.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Logon texts of the window's database work (user, password, connect alias,
// table owner); each returns the length of the text kept plus one.  Longer
// texts are cut to the buffers (127 characters, the owner 63).
unsigned SetOraUID(const char* user);
unsigned SetOraPassword(const char* password);
unsigned SetOraDatabase(const char* database);
unsigned SetOraOwner(const char* owner);

// Finds the table owner and writes the dataset list "dataset.itx" in the
// work folder's settings folder: 1 written, 0 after a reported failure.
int grpLoadDataset(void);

// Creation date ("MM/DD/YYYY") of the lease table, read once per process;
// never null, empty when no date was read.
const char* GetTableCreatedDate(void);

// The lease-map window.  mapgfx runs it in a window mode (1 block
// selection, 777 report lease map, 99 quick map), leaseBlk in mode 777 for
// the multi-post map; both return when the window is closed, with the
// picked items ("0", or "count,style,area,block,extension,..."; valid until
// the next call), or null when the window cannot be made or already runs
// (it is raised then; a block selection asked for meanwhile runs its
// window in a process of its own, tambrin_blockmap, and returns its picks).  A database "no database" connects without a
// service name.  In C++ they are declared where MAPGFX_WINDOW_EXPORTS is
// defined (the settings' namespace mapgfx shares the export's name); hosts
// bind them by name.
#if !defined(__cplusplus) || defined(MAPGFX_WINDOW_EXPORTS)
const char* mapgfx(const char* user, const char* password, const char* database, int mode, const char* stamp,
                   const char* owner);
const char* leaseBlk(const char* user, const char* password, const char* database, int unused, const char* stamp,
                     const char* owner, const char* unused2);
#endif

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <string>
#include <vector>
extern "C" {
// One post of the multi-post lease map: the first call opens the report
// map and returns when it is closed; later calls (from inside its message
// loop) add a post, up to ten.  The lease query must be one SELECT.
void DoMultiPostLeaseMap(const char* user, const char* password, const char* database, int mode, const char* stamp,
                         const char* owner, const char* leaseQuery, int postColour, int textColour, const char* title,
                         const std::vector<std::string>* leaseNumbers, bool includeNbl);
// The selected datasets of a dataset kind joined by ","; valid until the
// next call.
const char* _GetMulDatasetStr(int kind);
}
#endif
