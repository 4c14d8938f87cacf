// Links of the formatted report pages.
#include "KvHtmlRptLinks.h"

#include "kvfs.h"
#include "ora_ident.h"

#include <QUrlQuery>

#include <filesystem>

namespace fs = std::filesystem;

namespace kvhtmlrpt {

namespace {

// The page's file name in upper case ("" for an address without a path).
QString PageName(const QUrl& url)
{
    return url.fileName(QUrl::FullyDecoded).toUpper();
}

std::string InClause(const char* column, const std::string& value)
{
    return std::string(" ") + column + " in (" + kvora::QuoteLiteral(value) + ")";
}

// The file below the home folder that an IMAGEFILE value names; `refusal`
// says why there is none.
std::string ImageBelowHome(const std::string& home, const std::string& relative, std::string& refusal)
{
    if (home.empty()) {
        refusal = "The home folder is not set.";
        return std::string();
    }
    std::string text = relative;
    for (char& c : text)
        if (c == '\\')
            c = '/';
    const fs::path below = fs::path(text).lexically_normal();
    // the value comes from a web page: it names a file of the home folder,
    // never one elsewhere
    bool inside = !text.empty() && below.is_relative() && !below.has_root_name();
    for (const fs::path& part : below)
        if (part == "..")
            inside = false;
    if (!inside) {
        refusal = "The image file " + relative + " is not in the home folder.";
        return std::string();
    }
    return kvfs::JoinPath(home, below.generic_string());
}

} // namespace

LinkAction DecideLink(const QUrl& url, bool loaded)
{
    // while a page loads, the frame's own navigation and the server's
    // redirections pass
    if (!loaded)
        return LinkAction::Follow;
    // the page's name decides, not the text anywhere in the address (a
    // query value holding ".jsp" is no server page)
    const QString page = PageName(url);
    if (page == "DUMMY.JSP")
        return LinkAction::Request;
    // summary pages load in place only
    if (page.endsWith("_SUM.JSP"))
        return LinkAction::Follow;
    if (page.endsWith(".JSP"))
        return LinkAction::Detail;
    return LinkAction::Follow;
}

bool GetUrlParam(const QUrl& url, const std::string& name, std::string& value)
{
    // whole names, any letter case; the value as the page wrote it
    const QString wanted = QString::fromStdString(name);
    const QUrlQuery query(url);
    for (const auto& [key, item] : query.queryItems(QUrl::FullyDecoded))
        if (key.compare(wanted, Qt::CaseInsensitive) == 0) {
            value = item.toStdString();
            return true;
        }
    return false;
}

void SplitConnectString(const std::string& connect, std::string& user, std::string& password, std::string& database)
{
    const size_t slash = connect.find('/');
    const size_t at = connect.find('@');
    user = slash == std::string::npos ? std::string() : connect.substr(0, slash);
    if (at == std::string::npos) {
        password.clear();
        database = connect;
        return;
    }
    password = slash == std::string::npos || slash > at ? std::string() : connect.substr(slash + 1, at - slash - 1);
    database = connect.substr(at + 1);
}

Request ParseRequest(const QUrl& url, const std::string& connect, const std::string& home)
{
    Request r;
    std::string type, logon;
    GetUrlParam(url, "RPTTYPE", type);
    type = kvora::ToUpperAscii(type); // a keyword: "logimage" asks what "LOGIMAGE" does
    GetUrlParam(url, "DATASET", r.dataset);
    GetUrlParam(url, "USER", logon);
    if (logon.empty())
        logon = connect;
    SplitConnectString(logon, r.user, r.password, r.database);

    auto report = [&](const char* key, const char* column, const std::string& value, const char* window,
                      const char* title, const char* options) {
        r.kind = Request::Report;
        r.report = {key, r.user, r.password, r.database, r.dataset, InClause(column, value), nullptr, window, title,
                    options};
    };
    std::string value;
    if (type == "WELLCMT" || type == "LECMT") {
        const bool well = type == "WELLCMT";
        GetUrlParam(url, well ? "API" : "OCS", value);
        r.kind = Request::CommentEditor;
        r.item = value;
        r.itemKind = well ? 1 : 2;
    } else if (type == "LOGIMAGE") {
        GetUrlParam(url, "API", value);
        report("wlogimage", "well_id", value, "well0", "zvwlogimagerep0", "Log Images");
    } else if (type == "DIRIMAGE") {
        GetUrlParam(url, "API", value);
        report("wdirimage", "well_id", value, "well0", "zvwdirimagerep0", "Directional Images");
    } else if (type == "ALIMAGE") {
        GetUrlParam(url, "LENUM", value);
        report("laimg", "lease_number", value, "leaseActiveImage0", "zvlaimgrep0", "Active Lease Images");
    } else if (type == "IMAGE") {
        GetUrlParam(url, "IMAGEFILE", value);
        r.kind = Request::Image;
        r.image = ImageBelowHome(home, value, r.refusal);
    }
    return r;
}

} // namespace kvhtmlrpt
