// The library's parts joined at its start: the report links of the HTML
// pages open report windows, and the HTML report keys get their frame.
#include "KvRepWindows.h"

#include "KvHtmlRptView.h"
#include "KvRepFrame2.h"
#include "KvRepThread.h"
#include "KvWindowMessage.h"
#include "scrview.h"

#include <vector>

namespace kvscrview {

void OpenReportCall(const kvhtmlrpt::ReportCall& call)
{
    // the call's fields in the entry point's order: its `title` is the
    // settings name and its `options` the window's title
    std::vector<char> title(call.options.begin(), call.options.end());
    title.push_back('\0');
    ScreenRptGetdataAndCreate(call.key.c_str(), call.user.c_str(), call.password.c_str(), call.database.c_str(),
                              call.datasets.c_str(), call.where.c_str(), call.parent ? KvWindowHandle(call.parent) : 0,
                              call.windowName.c_str(), call.title.c_str(), title.data());
}

void ConnectParts()
{
    kvhtmlrpt::SetReportOpener(&OpenReportCall);
    CKvRepThread::SetHtmlFrameFactory([](CKvRepThread& thread) -> CKvRepFrame* {
        auto* frame = new CKvRepFrame2(thread);
        frame->ActivateFrame();
        return frame;
    });
}

} // namespace kvscrview
