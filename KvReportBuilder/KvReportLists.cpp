// List reports: the where-clause over an id column, or over this session's
// ids in the temporary id table, handed with the logon and the window's
// names to the screen-report windows.
#include "KvGenericReportBuilder.h"
#include "KvReportWindow.h"

#include "KvReportRequests.h"
#include "KvWindowMessage.h"
#include "ora_ident.h"
#include "scrview.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

namespace kvrptwin {

std::vector<char> Buffer(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

int MainWindowHandle()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return 0;
    if (QWidget* active = QApplication::activeWindow())
        return KvWindowHandle(KvMainWindowOf(active));
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top) && top->isVisible())
            return KvWindowHandle(top);
    return 0;
}

} // namespace kvrptwin

void CKvGenericReportBuilder::V_RunListReport(std::string kind, std::string dataset, std::string idColumn,
                                              std::string reportId, std::string windowName, std::string reportKey,
                                              std::string caption, const CKvSettings* settings,
                                              std::string extraClause)
{
    std::string clause;
    if (!extraClause.empty()) {
        clause = idColumn + extraClause;
        // a stored list that failed to be written is not read in its place
        if (m_bTempTableFailed && kvora::ToUpperAscii(extraClause).find("TAM2000_RPT_REFNUMS") != std::string::npos)
            return;
    } else {
        if (m_bTempTableFailed)
            return;
        clause = idColumn + " IN (SELECT refnum FROM " + S_GetOwner() + ".tam2000_rpt_refnums WHERE MACHINE_ID=" +
                 kvora::QuoteLiteral(S_GetComputerID()) + " AND REPORT_ID= " + kvora::QuoteLiteral(reportId) + " )";
    }
    if (kvrpt::Recorder* recorder = kvrpt::GetRecorder()) {
        recorder->lists.push_back({kind, dataset, idColumn, reportId, windowName, reportKey, caption, extraClause,
                                   clause, settings != nullptr});
        return;
    }
    std::vector<char> title = kvrptwin::Buffer(caption);
    const int parent = kvrptwin::MainWindowHandle();
    if (!settings)
        ScreenRptGetdataAndCreate(kind.c_str(), S_GetUserName().c_str(), S_GetPassword().c_str(),
                                  S_GetConnectString().c_str(), dataset.c_str(), clause.c_str(), parent,
                                  windowName.c_str(), reportKey.c_str(), title.data());
    else
        ScreenRptGetdataAndCreate2(kind.c_str(), S_GetUserName().c_str(), S_GetPassword().c_str(),
                                   S_GetConnectString().c_str(), dataset.c_str(), clause.c_str(), parent,
                                   windowName.c_str(), reportKey.c_str(), title.data(),
                                   reinterpret_cast<intptr_t>(settings));
}
