// The user's default tablespace and the console dialogue that picks the
// tablespaces of new tables and indexes (get_tbsp).  Every answer is a
// plain identifier before it is handed back, because the callers paste it
// into their CREATE statements; on a server, one it lacks is said.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_catalog.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <set>
#include <string>

using namespace xucommon::detail;
using kvora::esql::Context;
using kvora::esql::HostVar;

namespace {

constexpr std::size_t kUserChars = 10;
constexpr std::size_t kTablespace = 30;
constexpr std::size_t kPromptLength = 60;
constexpr const char* kBuiltInDefault = "PROD_DATA";
constexpr int kStatusOracle = -2;

enum Mode { kBoth = 0, kTablesOnly = 1, kIndexesOnly = 2 };

// The default tablespace of the user, or false after an Oracle error.
bool DefaultTablespace(std::string_view user, std::string& tablespace)
{
    Context& ctx = kvora::esql::DefaultContext();
    char bind[kUserChars + 1];
    CopyTerminated(bind, sizeof bind, user);
    char fetched[kTablespace + 1];
    short indicator = 0;
    tablespace.clear();

    ctx.Prepare("get_tbsp_S", "select default_tablespace from user_users where username = (:c)");
    if (ctx.sqlca().sqlcode >= 0) {
        ctx.DeclareCursor("get_tbsp_C", "get_tbsp_S");
        ctx.Open("get_tbsp_C", {HostVar::Text(bind, sizeof bind)});
    }
    if (ctx.sqlca().sqlcode >= 0) {
        ctx.Fetch("get_tbsp_C", {HostVar::Text(fetched, sizeof fetched, &indicator)});
        if (ctx.sqlca().sqlcode == 0 && indicator != -1)
            tablespace = TrimRight(CText(fetched));
    }
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Close("get_tbsp_C");
    if (ctx.sqlca().sqlcode < 0) {
        Line(" ***** Oracle error in get_tbsp.pfo *****");
        Line(" ORACLE error: code is " + RightAligned(ctx.sqlca().sqlcode, 5) + "\n " + ctx.ErrorLines(70));
        ctx.Close("get_tbsp_C");
        return false;
    }
    if (tablespace.empty())
        tablespace = kBuiltInDefault;
    return true;
}

// "PROD_DATA" gives "PROD_INDEXES"; a name of another form gives `fallback`.
std::string IndexDefault(const std::string& from, const std::string& fallback)
{
    if (from.size() >= 6 && from.compare(from.size() - 5, 5, "_DATA") == 0)
        return (from.substr(0, from.size() - 4) + "INDEXES").substr(0, kTablespace);
    return fallback;
}

// The tablespaces said in this operation, as what and name.
std::set<std::string>& Said()
{
    static std::set<std::string> said;
    return said;
}

// On a server, what becomes of the tables (or indexes) of a tablespace
// the server lacks or the user may not create in: said with the name, as
// they go to the database's default tablespace.  A folder has none.
void SayWhereOnTheServer(std::string_view what, const std::string& name)
{
    kvora::Session* s = kvora::esql::DefaultContext().session();
    if (!s || !s->IsServer())
        return;
    Said().insert(Upper(std::string(what)) + " " + name);
    try {
        const kvora::Catalog::Tablespace t = s->catalog().FindTablespace(name);
        const std::string where = ": the new " + Lower(what) + " go to the database's default tablespace ***";
        if (!t.exists)
            Line(" *** The server has no TABLESPACE " + name + where);
        else if (!t.usable)
            Line(" *** " + Upper(s->User()) + " may not create in the TABLESPACE " + t.name + " of the server" + where);
    } catch (const kvora::OraException& e) {
        Line(" *** The TABLESPACE " + name + " could not be looked up on the server (" + e.error().text + ") ***");
    }
}

// Asks one tablespace name until the answer is a plain identifier.
std::string AskTablespace(const char* what, const std::string& defaultName)
{
    const std::string prompt =
        (std::string("  Enter TABLESPACE name for ") + what + "  : [ " + defaultName + " ] ").substr(0, kPromptLength);
    for (;;) {
        char answer[kTablespace + 1];
        std::fill(answer, answer + kTablespace, ' ');
        answer[kTablespace] = '\0';
        const int width = static_cast<int>(sizeof answer);
        const int useDefault = 1;
        int typed = 0;
        getkvst(prompt.c_str(), nullptr, answer, &width, defaultName.c_str(), nullptr, &useDefault, &typed);
        const std::string name = Upper(TrimRight(CText(answer)));
        if (kvora::IsPlainIdentifier(name)) {
            SayWhereOnTheServer(what, name);
            return name;
        }
        xucommon::RefuseAnswer("not a TABLESPACE name");
        Line(" *** Not a valid TABLESPACE name: use a letter, then letters, digits or _ ***", 1);
    }
}

} // namespace

namespace xucommon::detail {

void ForgetSaidTablespaces()
{
    Said().clear();
}

} // namespace xucommon::detail

namespace xucommon {

void SayTablespace(std::string_view what, const std::string& tablespace)
{
    const std::string name = Upper(tablespace);
    if (kvora::IsPlainIdentifier(name) && !Said().count(Upper(std::string(what)) + " " + name))
        SayWhereOnTheServer(what, name);
}

} // namespace xucommon

extern "C" void get_tbsp(const char* user, const int* ulen, const int* mode, char* deftbsp, const int* dlen,
                         char* tabtbsp, const int* tlen, char* idxtbsp, const int* ilen, int* status)
{
    AssignField(deftbsp, Width(dlen), "");
    const std::string userName = TrimRight(CText(user, std::min(Width(ulen), kUserChars)));
    std::string defaultName;
    if (!DefaultTablespace(userName, defaultName)) {
        *status = kStatusOracle;
        return;
    }
    AssignField(deftbsp, Width(dlen), defaultName);
    AssignField(tabtbsp, Width(tlen), "");
    AssignField(idxtbsp, Width(ilen), "");

    const int m = mode ? *mode : -1;
    std::string indexDefault = defaultName;
    if (m == kBoth || m == kTablesOnly) {
        const std::string tables = AskTablespace("TABLES", defaultName);
        AssignField(tabtbsp, Width(tlen), tables);
        if (m == kBoth)
            indexDefault = IndexDefault(tables, defaultName);
    } else if (m == kIndexesOnly) {
        indexDefault = IndexDefault(defaultName, defaultName);
    }
    if (m == kBoth || m == kIndexesOnly)
        AssignField(idxtbsp, Width(ilen), AskTablespace("INDEXES", indexDefault));
    *status = 0;
}
