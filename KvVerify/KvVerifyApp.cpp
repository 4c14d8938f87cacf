// The library's start-up, its log, and its exports.
#include "KvVerify.h"
#include "KvVerifyDlg.h"

#include "KvDbEngine.h"
#include "KvDispClipper.h"
#include "KvDispSymbols.h"
#include "KvEditorExport.h"
#include "KvMisc.h"
#include "KvEditorKey.h"
#include "KvLog.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kLogName = "Verify\\Verify.log";

void Log(const std::string& text, bool fresh = false)
{
    CKvMisc::WriteLogMsg(kLogName, text, fresh ? 1 : 0);
}

void InitInstance()
{
    KvUseEditorKey();
    const std::string verify = CKvUtRegistry::S_GetUserWorkPath("Verify");
    const std::string folder = kvfs::NativePath(verify);
    struct stat st;
    // the verify log goes in the folder: one that cannot be made is said in
    // the system log
    if (!verify.empty() && (kvfs::StatOf(folder, st) != 0 || !S_ISDIR(st.st_mode)) && kvfs::MakeFolder(folder) != 0)
        CKvLog::Output(kvfs::FolderNotMade(folder, std::error_code(errno, std::generic_category())), KVLOG_SYSTEM,
                       false);
    Log("CKvVerifyApp::InitInstance", true);
    // The database engine is linked in: its loading always succeeds.
    InitDbEngineDll();
    Log("Open KvDbEngine.dll successfully");
}

__attribute__((constructor)) void KvVerifyLoaded()
{
    try {
        InitInstance();
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "KvVerify", KV_MB_OK);
    }
}

using kvblock::CopyOut;
using kvblock::Text;

void Verify(double* x, double* y, char* area, int* block, char* ext, char* nsText, int* nsDist, char* ewText,
            int* ewDist, const char* user, const char* password, const char* service, const char* prefix,
            int* blockType, int* zone, char* message, int mode)
{
    const int tens = mode / 10, units = mode % 10;
    if (tens != 0 && tens != 1)
        return;
    kvblock::EnsureApplication("KvVerify");
    // The caller's buffers hold at least what it handed over; the texts
    // written back are cut to that room (and an area code's five characters,
    // an extension's three, a direction code's three).
    const std::size_t areaRoom = std::max<std::size_t>(std::strlen(area ? area : "") + 1, 6);
    const std::size_t extRoom = std::max<std::size_t>(std::strlen(ext ? ext : "") + 1, 4);
    const std::size_t nsRoom = std::max<std::size_t>(std::strlen(nsText ? nsText : "") + 1, 4);
    const std::size_t ewRoom = std::max<std::size_t>(std::strlen(ewText ? ewText : "") + 1, 4);
    std::unique_ptr<CKvVerifyDlg> dlg =
        tens == 1 ? std::make_unique<CKvVerifySpotDlg>() : std::make_unique<CKvVerifyDlg>();
    dlg->SetLogon(Text(user), Text(password), Text(service));
    dlg->SetDatasetPrefix(Text(prefix));
    dlg->SetAreaCode(Text(area));
    dlg->SetExtension(Text(ext));
    dlg->SetBlockNumber(block ? *block : 0);
    dlg->SetEWOffsetText(Text(ewText));
    dlg->SetNSOffsetText(Text(nsText));
    dlg->NS().distance = nsDist ? *nsDist : 0;
    dlg->EW().distance = ewDist ? *ewDist : 0;
    Log("externVerify");
    // The visible dialog's result is not used: only a hidden run writes back.
    const bool hidden = tens == 0;
    if (hidden) {
        dlg->VerifyHidden(units != 0);
        dlg->OffScreenSaveBitmap();
    } else {
        dlg->DoModal();
    }
    CopyOut(message, kvblock::CallerMessage(dlg->MessageSet(), dlg->MessageText()), 200);
    if (hidden && !dlg->MessageSet()) {
        if (x)
            *x = dlg->GetSpotX();
        if (y)
            *y = dlg->GetSpotY();
        if (nsDist)
            *nsDist = dlg->NS().distance;
        if (ewDist)
            *ewDist = dlg->EW().distance;
        CopyOut(ewText, dlg->EW().direction, ewRoom);
        CopyOut(nsText, dlg->NS().direction, nsRoom);
        CopyOut(area, dlg->GetAreaCode(), areaRoom);
        if (block)
            *block = dlg->GetBlockNumber();
        CopyOut(ext, dlg->GetExtension(), extRoom);
        if (zone)
            *zone = dlg->GetZone();
        if (blockType)
            *blockType = dlg->GetBlockType();
    }
    CKvDispSymbols::S_ClearSymbolsMap();
    dlg.reset();
    std::ostringstream out;
    out.precision(12);
    out << (x ? *x : 0) << "\r\n" << (y ? *y : 0) << "\r\n" << Text(area) << "\r\n" << (block ? *block : 0) << "\r\n"
        << Text(ext) << "\r\n" << (nsDist ? *nsDist : 0) << " " << Text(nsText) << "\r\n" << (ewDist ? *ewDist : 0)
        << " " << Text(ewText) << "\r\n" << Text(user) << "\r\n" << Text(service) << "\r\n" << Text(prefix);
    if (blockType)
        out << "\r\n" << *blockType;
    if (zone)
        out << "\r\n" << *zone;
    out << "\r\n" << Text(message) << "\r\n" << mode;
    Log(out.str());
}

} // namespace

extern "C" void externVerify(double* x, double* y, char* area, int* block, char* ext, char* nsText, int* nsDist,
                             char* ewText, int* ewDist, const char* user, const char* password, const char* service,
                             const char* prefix, int* blockType, int* zone, char* message, int mode)
{
    try {
        Verify(x, y, area, block, ext, nsText, nsDist, ewText, ewDist, user, password, service, prefix, blockType,
               zone, message, mode);
    } catch (const std::exception& e) {
        // Nothing may reach the editor: the failure becomes the message.
        KvShowMessage(e.what(), "KvVerify", KV_MB_OK);
        CopyOut(message, kvblock::CallerMessage(true, e.what()), 200);
    }
}

extern "C" void Test_In_Out(double x, double y, int n, const char* xText, const char* yText, int* result)
{
    try {
        std::vector<CKvDispPoint> points;
        for (const auto& [px, py] : kvblock::ReadPointTexts(n, Text(xText), Text(yText)))
            points.emplace_back(px, py, 0.0, true);
        CKvDispClipper clipper;
        clipper.SetBoundsPolygon(points);
        const bool inside = !points.empty() && clipper.IsInArea(CKvDispPoint(x, y, 0.0, true));
        if (result)
            *result = inside ? 1 : 0;
    } catch (const std::exception&) {
        if (result)
            *result = 0;
    }
}
