// The interface between the ZV host and its product modules.  Each module
// is a shared library with one C entry, ZVModuleEntry, which the host
// resolves after loading it: given the host's services it returns the
// module's record, the list of its document types.  A document type makes
// one MDI child frame (a QMainWindow holding the document and its views),
// which the host puts into a sub-window of its MDI area; its entry members
// are reached by name through Call, so that the host imports nothing of a
// module.
//
// Modules talk back to the host by window messages only (KvWindowMessage.h),
// sent to the host's main window (1724, 1725) or to the frame's parent
// frame, which is the host's main window too (1142, 1143).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

class QMainWindow;
class QWidget;

// Messages of the modules to the host.
inline constexpr int ZV_MSG_MAP_RUN = 0x0400 + 700;      // 1724: the 2-D bar's Map or Report
inline constexpr int ZV_MSG_MAP3D_RUN = 0x0400 + 701;    // 1725: the 3-D bar's Run
inline constexpr int ZV_MSG_FRAME_CLOSE = 0x0400 + 118;  // 1142: a frame closes
inline constexpr int ZV_MSG_FRAME_ACTIVE = 0x0400 + 119; // 1143: a frame becomes active

// What a module may ask of its host.
class IZVHost
{
public:
    virtual ~IZVHost() = default;
    // The host's main window: the receiver of 1724/1725 and the parent
    // frame of every module frame.
    virtual QWidget* MainWindow() = 0;
    // The database login the host started with; false when it has none.
    // The password is handed on, never shown or logged.
    virtual bool Login(std::string& user, std::string& password, std::string& service) const = 0;
    // The module frames open now, in the order they were opened.
    virtual std::vector<QMainWindow*> Frames() const = 0;
    // The active module frame; null when none is.
    virtual QMainWindow* ActiveFrame() const = 0;
};

// One document type of a module.
struct ZVDocTypeInfo
{
    const char* name;  // "ZVMap3D", ... (unique within the host)
    const char* title; // the window menu's text, e.g. "3D Map"
    // Makes a new document with its frame and views; null when it cannot
    // (the module has said why).  The host owns the frame once made.
    QMainWindow* (*createFrame)(IZVHost* host, QWidget* parent);
    // The message this type's frames answer with their Run member (1724 or
    // 1725), 0 for none, and that member's name for `call`.
    int runMessage;
    const char* runMember;
    // Calls an entry member of one of this type's frames by its name
    // ("OnZVMap3DButtonRun", "OnZVMainBuildMap3D", ...); `handled` false
    // when the frame has no such member.
    std::intptr_t (*call)(QMainWindow* frame, const char* member, std::uintptr_t wParam, std::intptr_t lParam,
                          bool* handled);
};

// A module's record: its name and its document types.
struct ZVModuleInfo
{
    int version; // ZV_MODULE_VERSION
    const char* name;
    const ZVDocTypeInfo* types;
    int typeCount;
};

inline constexpr int ZV_MODULE_VERSION = 1;

// The entry every module exports; the record stays valid while the
// library is loaded.
extern "C" {
using ZVModuleEntryFn = const ZVModuleInfo* (*)(IZVHost* host);
}
#define ZV_MODULE_ENTRY_NAME "ZVModuleEntry"

// The login of the host and its modules: "user/password@service" from the
// environment variable TAMBRIN_LOGIN, kept off the command line, where any
// process list would show the password.
inline constexpr const char* ZV_LOGIN_VARIABLE = "TAMBRIN_LOGIN";

// Splits "user/password@service" at the first "/" and the last "@" (a
// password may hold "@"); the service may be empty.  False, changing
// nothing, without a user or without the "/".
inline bool ZVSplitLogin(const std::string& text, std::string& user, std::string& password, std::string& service)
{
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    const size_t at = text.rfind('@');
    const bool hasService = at != std::string::npos && at > slash;
    user = text.substr(0, slash);
    password = text.substr(slash + 1, hasService ? at - slash - 1 : std::string::npos);
    service = hasService ? text.substr(at + 1) : std::string();
    return true;
}

// The login of TAMBRIN_LOGIN; false when it is unset or malformed.
inline bool ZVLoginFromEnvironment(std::string& user, std::string& password, std::string& service)
{
    const char* value = std::getenv(ZV_LOGIN_VARIABLE);
    return value && ZVSplitLogin(value, user, password, service);
}
