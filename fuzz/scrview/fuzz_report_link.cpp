// Links of the HTML report view: the input is an address.  A request's SQL
// condition holds its value as one quoted literal, and an image it names
// lies in the home folder.
#include "KvHtmlRptLinks.h"

#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// " <column> in ('<value with every quote doubled>')"
bool OneLiteral(const std::string& where)
{
    const size_t open = where.find(" in ('");
    if (where.empty() || where[0] != ' ' || open == std::string::npos || where.size() < open + 8 ||
        where.compare(where.size() - 2, 2, "')") != 0)
        return false;
    const std::string inner = where.substr(open + 6, where.size() - open - 8);
    for (size_t i = 0; i < inner.size(); ++i)
        if (inner[i] == '\'' && (i + 1 >= inner.size() || inner[++i] != '\''))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QUrl url(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    for (bool loaded : {false, true})
        kvhtmlrpt::DecideLink(url, loaded);
    const std::string home = "/srv/home";
    const kvhtmlrpt::Request r = kvhtmlrpt::ParseRequest(url, "u/p@d", home);
    if (r.kind == kvhtmlrpt::Request::Report && !OneLiteral(r.report.where))
        std::abort();
    if (r.kind == kvhtmlrpt::Request::Image && r.refusal.empty()) {
        if (r.image.compare(0, home.size() + 1, home + "/") != 0)
            std::abort();
        const std::string path = "/" + r.image + "/";
        if (path.find("/../") != std::string::npos)
            std::abort();
    }
    return 0;
}
