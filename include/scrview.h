// The exported functions of the screen-report window library: open a
// report window for a request, find, show, raise, message and close the
// open windows by name, and open a report from a form's clause pieces.
// Callers (the report builders, the lease-map window, the ZV report module)
// load the library by name and call these; each runs on the caller's
// user-interface thread, which is also the thread of every report window.
// A window opens after the call has returned, when the event loop runs.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
#include "KvRepDbFactory.h"

extern "C" {
#endif

#define SCRVIEW_EXPORT __attribute__((visibility("default")))

// Opens a report window: report-kind key, logon (user, password, service),
// datasets, clause (an SQL condition, an id list or a report address), the
// parent window's handle (KvWindowHandle; 0 for none), window name, report
// settings name (its registry key) and title.  Markers "~~", "@@" and "^^"
// after the first character of the title set options of the window and are
// cut from the title, also in the caller's buffer.
SCRVIEW_EXPORT void ScreenRptGetdataAndCreate(const char* key, const char* user, const char* password,
                                              const char* service, const char* datasets, const char* clause,
                                              int parentWindow, const char* windowName, const char* settingsName,
                                              char* title);
// The same with the caller's settings (a CKvSettings*) for the report kinds.
SCRVIEW_EXPORT void ScreenRptGetdataAndCreate2(const char* key, const char* user, const char* password,
                                               const char* service, const char* datasets, const char* clause,
                                               int parentWindow, const char* windowName, const char* settingsName,
                                               char* title, intptr_t extra);
// True when a window of that name is open.
SCRVIEW_EXPORT bool ScreenRptExist(const char* windowName);
// Shows the window with a show code (0 hide, 5 show, 9 restore, 2 minimize, 3 maximize).
SCRVIEW_EXPORT void ScreenRptShowWindow(const char* windowName, int showCode);
SCRVIEW_EXPORT void ScreenRptSetWindowTop(const char* windowName);
// Sends a window message (KvWindowMessage.h) to the window's frame.
SCRVIEW_EXPORT void ScreenRptSendMessage(const char* windowName, int message, int wParam, int lParam);
// Closes the window without notifying its parent.
SCRVIEW_EXPORT void ScreenRptDestroy(const char* windowName);
SCRVIEW_EXPORT void ScreenRptFreedataAndDestroy(const char* windowName);
// A report from the ten clause pieces of a form (null pieces skipped): 1,
// or -1 when no product is installed.
SCRVIEW_EXPORT int SrnRepForm(const char* key, const char* user, const char* password, const char* service,
                              const char* datasets, const char* clause1, const char* clause2, const char* clause3,
                              const char* clause4, const char* clause5, const char* clause6, const char* clause7,
                              const char* clause8, const char* clause9, const char* clause10, const char* windowName,
                              const char* settingsName, const char* title);

#ifdef __cplusplus
}

// Opens a window for the request: its slot in the window table (0-99), or
// -1 when all 100 are taken.
SCRVIEW_EXPORT int ScreenRepCreate(KvReportInfo request);
#endif
