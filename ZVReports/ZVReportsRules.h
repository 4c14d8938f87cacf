// What the report viewer does with a navigation: the twenty report pages
// that open a parameter form first, the four detail pages that open in a
// screen-report window, and the addresses of the report server.
#pragma once

#include "KvLayerInfo.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CKvRptParaFormDlg;
class CKvSettings;

namespace kvzvreports {

using FormMaker = std::function<std::unique_ptr<CKvRptParaFormDlg>(CKvSettings* settings, CKvSettings* layer,
                                                                   const std::string& key)>;

struct FormRow
{
    const char* page; // "=NBL.JSP", compared in capitals
    const char* key;  // the report key, the form's settings prefix
    E_Layer layer;    // the layer whose settings name the data set
    bool bidderPage;  // requested as "=bidder.jsp"
    FormMaker make;
};

const std::vector<FormRow>& FormRows();

enum class Action { Pass, Form, ScreenReport };

struct Decision
{
    Action action = Action::Pass;
    const FormRow* row = nullptr; // Form: the report's row
    std::string base;             // the address with "&recursive_load=no"
};

// The viewer's choice for a navigation to `url` in the frame `target`
// ("" for the top frame).
Decision Decide(const std::string& url, const std::string& target);

// The lost- and rejected-bid pages, in any case, become the high-bid page.
std::string BidderPageRequest(std::string base);
// Every "htmlcss" replaced by "pdf".
std::string ToPdf(std::string url);

// "http://" + the report server's name + path; a name that already names
// its scheme (https://...) keeps it.
std::string ServerUrl(const std::string& path);

// Whether a report server is named (Settings > Server...).
bool HasServer();
// What the viewer shows and says while no server is named.
inline constexpr const char* NO_SERVER_TEXT = "No report server is set: Settings > Server...";

inline constexpr const char* START_PATH = "/rpt/index";
inline constexpr const char* STOP_PATH =
    "/reports/rwservlet?report=blank.jsp&DESTYPE=cache&mode=bitmap&desformat=htmlcss&p_stopped=1";

// The screen-report window's entry (scrview's ScreenRptGetdataAndCreate).
using ScreenReportEntry = void (*)(const char* key, const char* user, const char* password, const char* service,
                                   const char* datasets, const char* clause, int parentWindow,
                                   const char* windowName, const char* settingsName, char* title);
// The entry used instead of the library's (tests); null: the library's.
void SetScreenReportEntry(ScreenReportEntry entry);
// Opens the report window for `selection`; false after a message when the
// library or its entry is missing.
bool OpenScreenReport(const std::string& selection, int parentWindow);

} // namespace kvzvreports
