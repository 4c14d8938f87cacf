// Helpers of the report viewer's browser tests (reports_env.h).
#include "reports_env.h"

#include "kvbrowserengine.h"
#include "kvtestapp.h"

#include <QElapsedTimer>


namespace reportstest {

QApplication& BrowserApplication()
{
    kvui::PrepareBrowserEngine();
    return kvui::TestApplication();
}

bool WaitUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

void Spin(int ms)
{
    WaitUntil([] { return false; }, ms);
}

} // namespace reportstest
