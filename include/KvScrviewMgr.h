// Start-up of the screen-report database library.
#pragma once

// Registers the library's dialogs (the loading window and the kinds'
// option dialogs) with the dialog layer, under the module name
// "scrviewMgr", so that they can be made.  The report windows call it once
// before their first report object; later calls register them again and
// change nothing.  True when every dialog is registered.
bool InitScrviewMgrDll();
