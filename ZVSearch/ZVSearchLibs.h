// The libraries the search workspace binds on first use: the lease-map
// window (mapgfx) and the report option dialogs (RptConfig).  Each entry is
// looked up by name when first called; a library or entry that cannot be
// loaded says so, with the loader's reason, and the call does nothing.
#pragma once

#include <string>
#include <vector>

namespace kvzvsearch {

// The file a library is loaded from (by default libmapgfx.so and
// libRptConfig.so beside this library); tests point them at stubs.  Resets
// what was resolved.
void SetMapgfxLibrary(const std::string& path);
void SetRptConfigLibrary(const std::string& path);

// The lease-map window's entries.  False when the entry is missing (after
// the message); the outputs are then untouched.
namespace mapgfx {
bool SetOraUID(const std::string& user);
bool SetOraPassword(const std::string& password);
bool SetOraDatabase(const std::string& database);
bool GrpLoadDataset(int& result);
bool GuiLoadSettings(int type, int& result);
bool GuiSaveSettingsToFile(int type, int& result);
// Null text: the window has no dataset there.
bool GuiGetDatasetStr(int layer, int index, std::string& text, bool& none);
bool GuiSetDatasetStr(int layer, const std::string& name, int index);
bool GetMulDatasetStr(int layer, std::string& text, bool& none);
bool GuiGetCheckboxStat(int which, std::string& flags, bool& none);
bool GuiSetCheckboxStat(int which, const char* flags);
bool DoMultiPostLeaseMap(const std::string& user, const std::string& password, const std::string& connect, int mode,
                         const std::string& text, const std::string& owner, const std::string& statement, int colour,
                         int textColour, const std::string& title, std::vector<std::string>& leases, bool noBid);
} // namespace mapgfx

// The report option dialog of `type` from `flags`: true with the new flags
// after OK, false after Cancel or when the dialog is missing.
bool OpenSettingsDialog(const std::string& flags, unsigned type, std::string& result);

} // namespace kvzvsearch
