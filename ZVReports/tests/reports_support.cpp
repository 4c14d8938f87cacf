// Helpers of the report viewer's browser tests (reports_env.h).
#include "reports_env.h"

#include "kvtestapp.h"

#include <QElapsedTimer>

#include <unistd.h>

namespace reportstest {

QApplication& BrowserApplication()
{
    // before the application: the browser shares its GL contexts, and runs
    // without its sandbox when the tests run as root
    if (!QCoreApplication::instance())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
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
