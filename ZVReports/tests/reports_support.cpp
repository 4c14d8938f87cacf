// Helpers of the report viewer's browser tests (reports_env.h).
#include "reports_env.h"

#include "kvbrowserengine.h"
#include "kvtestapp.h"

namespace reportstest {

QApplication& BrowserApplication()
{
    kvui::PrepareBrowserEngine();
    return kvui::TestApplication();
}

} // namespace reportstest
