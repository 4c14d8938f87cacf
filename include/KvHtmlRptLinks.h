// The links of the formatted report pages: which ones are the program's,
// and what a request link ("DUMMY.JSP") asks for.
#pragma once

#include <QUrl>

#include <string>

class QWidget;

namespace kvhtmlrpt {

// One call of the report-window entry point (ScreenRptGetdataAndCreate).
struct ReportCall
{
    std::string key;
    std::string user;
    std::string password;
    std::string database;
    std::string datasets;
    std::string where;
    QWidget* parent = nullptr;
    std::string windowName;
    std::string title;
    std::string options;
};

// What a link click on the view does.
enum class LinkAction {
    Follow,  // the browser goes on
    Request, // cancelled: a request of the program (HandleReportRequest)
    Detail   // cancelled: opens in the detail report window
};
// `loaded`: the page in the view has finished loading; before that every
// navigation is followed.
LinkAction DecideLink(const QUrl& url, bool loaded);

// The value of the query item `name` (letter case of names ignored; the
// value decoded, as written); false, value unchanged, when there is none.
bool GetUrlParam(const QUrl& url, const std::string& name, std::string& value);
// user/password@database; without "/" no user, without "@" no password and
// the whole text is the database.
void SplitConnectString(const std::string& connect, std::string& user, std::string& password, std::string& database);

// What a request link asks for.
struct Request
{
    enum Kind { None, CommentEditor, Report, Image } kind = None;
    std::string dataset;
    std::string user, password, database;
    std::string item;     // comment editor: the well's API or the lease's OCS number
    int itemKind = 0;     // comment editor: 1 well, 2 lease
    ReportCall report;    // Report
    std::string image;    // Image: the file below the home folder
    std::string refusal;  // Image: why the file is not opened ("" when it is)
};
// `connect`: the program's logon (user/password@database), used when the
// link has no USER; `home`: the home folder.
Request ParseRequest(const QUrl& url, const std::string& connect, const std::string& home);


} // namespace kvhtmlrpt
