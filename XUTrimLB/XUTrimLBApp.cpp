// The library's start-up and its exports.
#include "XUTrimLB.h"

#include "KvDbEngine.h"
#include "KvDispSymbols.h"
#include "KvEditorExport.h"
#include "KvEditorKey.h"
#include "KvMisc.h"
#include "XUProspect.h"
#include "XuTrimLBDlg.h"
#include "kvmsgbox.h"

#include <exception>
#include <memory>

namespace {

using kvblock::CopyOut;
using kvblock::Text;

__attribute__((constructor)) void XUTrimLBLoaded()
{
    try {
        InitDbEngineDll();
        KvUseEditorKey();
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "XUTrimLB", KV_MB_OK);
    }
}

// Nothing may reach the editor: a failure is shown and becomes the message.
void Failed(const char* what, char* message)
{
    KvShowMessage(what, "XUTrimLB", KV_MB_OK);
    CopyOut(message, kvblock::CallerMessage(true, what), 200);
}

void Prospect(int refnum, const char* extra, const char* user, const char* password, const char* service,
              const char* prefix, const char* points, char* message, int mode)
{
    const int tens = mode / 10, units = mode % 10;
    if (tens != 0 && tens != 1)
        return;
    kvblock::EnsureApplication("XUTrimLB");
    auto dlg = std::make_unique<CXUProspect>(tens == 1);
    KvUseEditorKey();
    CKvMisc::WriteLogMsg("XUProspect.log", "externProspect", 1);
    dlg->SetLogon(Text(user), Text(password), Text(service));
    dlg->SetDatasetPrefix(Text(prefix));
    dlg->SetExtraText(Text(extra));
    dlg->SetRefnum(refnum);
    dlg->SetModeDigit(units);
    dlg->SetPTAlltext(Text(points));
    if (tens == 1) {
        dlg->DoModal();
    } else {
        dlg->RunMode(units);
        dlg->OffScreenSaveBitmap();
    }
    CopyOut(message, kvblock::CallerMessage(dlg->MessageSet(), dlg->MessageText()), 200);
    CKvDispSymbols::S_ClearSymbolsMap();
}

// The trimming dialog of the mode with the caller's inputs.
std::unique_ptr<CXuTrimLBDlg> TrimDialog(bool interactive, int refnum, const char* area, int block, const char* ext,
                                         const char* source, const char* user, const char* password,
                                         const char* service, const char* dataset)
{
    std::unique_ptr<CXuTrimLBDlg> dlg =
        interactive ? std::make_unique<CXuTrimLB3Dlg>() : std::make_unique<CXuTrimLBDlg>();
    KvUseEditorKey();
    dlg->SetRefnum(refnum);
    dlg->SetAreaCode(Text(area));
    dlg->SetBlockNumber(block);
    dlg->SetExtension(Text(ext));
    dlg->SetSource(Text(source));
    dlg->SetLogon(Text(user), Text(password), Text(service));
    dlg->SetDatasetPrefix(Text(dataset));
    return dlg;
}

void TrimLB(int refnum, const char* area, int block, const char* ext, const char* source, const char* user,
            const char* password, const char* service, const char* dataset, const char* ranges, const char* option,
            char* message, int mode, const char* lineDataset)
{
    const int tens = mode / 10, units = mode % 10;
    if (tens != 0 && tens != 1)
        return;
    kvblock::EnsureApplication("XUTrimLB");
    auto dlg = TrimDialog(tens == 1, refnum, area, block, ext, source, user, password, service, dataset);
    dlg->SetOption(Text(option));
    dlg->SetLineDataset(Text(lineDataset));
    dlg->SetRanges(Text(ranges));
    if (tens == 1) {
        dlg->DoModal();
    } else {
        dlg->RunSteps(units);
        dlg->OffScreenSaveBitmap();
    }
    CopyOut(message, kvblock::CallerMessage(dlg->MessageSet(), dlg->MessageText()), 200);
    // The ranges text is the caller's and comes back as it was given: the
    // dialog has no result text to put there.
    CKvDispSymbols::S_ClearSymbolsMap();
}

} // namespace

extern "C" void externProspect(int refnum, const char* extra, const char* user, const char* password,
                               const char* service, const char* prefix, const char* points, char* message, int mode)
{
    try {
        Prospect(refnum, extra, user, password, service, prefix, points, message, mode);
    } catch (const std::exception& e) {
        Failed(e.what(), message);
    } catch (...) {
        Failed("Unknown failure", message);
    }
}

extern "C" void externTrimLB(int refnum, const char* area, int block, const char* ext, const char*,
                             const char* source, const char* user, const char* password, const char* service,
                             const char* dataset, char* ranges, const char* option, char* message, int mode,
                             const char* lineDataset)
{
    try {
        TrimLB(refnum, area, block, ext, source, user, password, service, dataset, ranges, option, message, mode,
               lineDataset);
    } catch (const std::exception& e) {
        Failed(e.what(), message);
    } catch (...) {
        Failed("Unknown failure", message);
    }
}

extern "C" unsigned char externTrimLbTest(int refnum, const char* area, int block, const char* ext, const char*,
                                          const char* source, const char* user, const char* password,
                                          const char* service, const char* dataset)
{
    try {
        kvblock::EnsureApplication("XUTrimLB");
        auto dlg = TrimDialog(true, refnum, area, block, ext, source, user, password, service, dataset);
        const bool ok = dlg->DoModal() == kvui::IDOK;
        CKvDispSymbols::S_ClearSymbolsMap();
        return ok ? 1 : 0;
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "XUTrimLB", KV_MB_OK);
    } catch (...) {
        KvShowMessage("Unknown failure", "XUTrimLB", KV_MB_OK);
    }
    return 0;
}
