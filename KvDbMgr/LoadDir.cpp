// load_dir_n: the directional load entry of the loader program.  By the
// input type it picks the column-definition file and the first data line,
// starts the debug log and hands the file to the MMS loader or to the
// column-described loader.
#include "KvDbMgr.h"
#include "Loaders_p.h"

#include <cstring>

namespace {

using namespace kvdbmgr;

struct Choice
{
    bool mms = false;     // load_mmsdir_n, else load_userdir_n
    std::string columnFile;
    int firstLine = 1;
    std::string wellId;   // what the well-identifier buffer starts with
};

// The vendor formats' settings beside the library.
Choice Vendor(const std::string& specFolder, const char* file, int firstLine, bool mms, const std::string& id)
{
    Choice c;
    c.mms = mms;
    c.columnFile = specFolder + "/" + file;
    c.firstLine = firstLine;
    c.wellId = id;
    return c;
}

// False for input types that load nothing.
bool Choose(int inputType, bool mmsLayout, const std::string& specFolder, const std::string& columnFile,
            int firstLine, const std::string& callerId, Choice& c)
{
    constexpr std::size_t kMinMmsCallerId = 12;
    if (inputType == 1) {
        c = Vendor(specFolder, "MmsDefColSettings.txt", 25, true, "");
    } else if (inputType == 5 && mmsLayout) {
        c = Choice{true, columnFile, firstLine, callerId.size() >= kMinMmsCallerId ? callerId : ""};
    } else if (inputType < 2) {
        return false;
    } else if (inputType == 2) {
        c = Vendor(specFolder, "HalDefColSettings.txt", 16, false, callerId);
    } else if (inputType == 3) {
        c = Vendor(specFolder, "SchlDefColSettings.txt", 56, false, "");
    } else if (inputType == 4) {
        c = Vendor(specFolder, "OpenDefColSettings.txt", 31, false, callerId);
    } else {
        c = Choice{false, columnFile, firstLine, callerId};
    }
    return true;
}

} // namespace

extern "C" KVDBMGR_API void load_dir_n(int inputType, const char* wellDataset, int reserved, const char* dirDataset,
                                       int deleteAll, const char* dataFile, int overwrite, const char* wellId,
                                       const char* columnFile, int firstLine, int mmsLayout, const char* user,
                                       const char* password, const char* service)
{
    DebugLog("load_dir_n - beginDbLoad ", 1);
    const std::string wellDs = ArgText(wellDataset, 100);
    const std::string dirDs = ArgText(dirDataset, 100);
    const std::string data = ArgText(dataFile, 256);
    const std::string callerId = ArgText(wellId, kWellIdLength + 1);
    const std::string columns = ArgText(columnFile, 256);
    const std::string u = ArgText(user, 20), p = ArgText(password, 20), s = ArgText(service, 20);
    const std::string specFolder = GetModuleFolder(kModuleName) + "/Loader_Spec";
    const int first = firstLine < 1 ? 1 : firstLine;

    Choice c;
    if (Choose(inputType, (mmsLayout & 0xFF) != 0, specFolder, columns, first, callerId, c)) {
        char idBuffer[kWellIdLength + 1] = {};
        SetWellIdArg(idBuffer, c.wellId);
        if (c.mms) {
            DebugLog("load_dir_n - calling load_mmsdir_n");
            load_mmsdir_n(inputType, reserved, wellDs.c_str(), dirDs.c_str(), data.c_str(), c.columnFile.c_str(),
                          idBuffer, c.firstLine, deleteAll, overwrite, u.c_str(), p.c_str(), s.c_str());
            DebugLog("load_dir_n - return from load_mmsdir_n");
        } else {
            DebugLog("calling load_userdir_n");
            load_userdir_n(inputType, reserved, wellDs.c_str(), dirDs.c_str(), data.c_str(), c.columnFile.c_str(),
                           idBuffer, c.firstLine, deleteAll, overwrite, u.c_str(), p.c_str(), s.c_str());
            DebugLog("return from load_userdir_n");
        }
    }
    DebugLog("load_dir_n - end");
}
