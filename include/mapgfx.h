// mapgfx: the lease-map window of the reports.  Its exports are plain C
// functions; one window per process, its state in process-wide records.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Logon texts of the window's database work (user, password, connect alias,
// table owner).  Longer texts are cut to the buffers (63 characters).
void SetOraUID(const char* user);
void SetOraPassword(const char* password);
void SetOraDatabase(const char* database);
void SetOraOwner(const char* owner);

// Finds the table owner and writes the dataset list "dataset.itx" in the
// work folder's settings folder: 1 written, 0 after a reported failure.
int grpLoadDataset(void);

// Creation date ("MM/DD/YYYY") of the lease table, read once per process;
// never null, empty when no date was read.
const char* GetTableCreatedDate(void);

#ifdef __cplusplus
}
#endif
