// ImgLaunch: opens the scanned image files of the report windows' links
// (or their folder) and the query page of the well-log image server with
// the desktop.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Opens the image at `path` (under the home folder only); when it is
// missing, the folder where it belongs.  Always 1.
int OpenImage(const char* path);

#ifdef __cplusplus
}

#include <string>

// Opens http://<server>/sdb2.asp?q=<query, percent-encoded>&mode=AND.  The
// server is the value LOG_IMAGE_SERVER of the product key ("localhost"
// when it is not set).
void OpenLogImage(std::string query);
#endif
