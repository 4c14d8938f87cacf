// Logon texts, the embedded-SQL connection of the window and its error
// reports, and the area names of state area codes.
#include "mapgfx_data.h"

#include "kvesql.h"
#include "kvmsgbox.h"
#include "mapgfx_settings.h"
#include "ora_ident.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

using kvora::esql::DefaultContext;
using kvora::esql::HostVar;

char g_user[kMapLogonTextSize];
char g_password[kMapLogonTextSize];
char g_database[kMapLogonTextSize];
char g_owner[kMapOwnerTextSize];

// The area-name result and its error latch.
char g_areaName[61];
bool g_areaNameFailed = false;
// The names found since the logon, by owner and code ("" none): a map's
// wells and leases ask for the few areas of its blocks over and over.
std::map<std::string, std::string> g_areaNames;
// The connection OraLogon opened and the logon texts it opened it on.
const kvora::Session* g_logonSession = nullptr;
std::string g_logonTexts;

std::string LogonTexts(const char* user, const char* password, const char* database)
{
    return std::string(user ? user : "") + '\n' + (password ? password : "") + '\n' + (database ? database : "");
}

MapBounds g_bounds;
int g_zone = 0;

// Copies a text into a logon buffer, cut to fit; returns the length kept
// plus one.
template <std::size_t N>
unsigned SetLogonText(char (&buffer)[N], const char* text)
{
    std::snprintf(buffer, N, "%s", text ? text : "");
    return static_cast<unsigned>(std::strlen(buffer)) + 1;
}

void TrimEnd(char* text)
{
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
}

} // namespace

extern "C" {

unsigned SetOraUID(const char* user)
{
    const unsigned kept = SetLogonText(g_user, user);
    // the user names the window's settings files too
    mapgfx::GuiSetUserName(g_user);
    return kept;
}

unsigned SetOraPassword(const char* password)
{
    return SetLogonText(g_password, password);
}

unsigned SetOraDatabase(const char* database)
{
    return SetLogonText(g_database, database);
}

unsigned SetOraOwner(const char* owner)
{
    // The owner is pasted into every loader's statement: only a plain name
    // is taken, anything else leaves it empty (the loaders then fail and
    // say so).
    return SetLogonText(g_owner, owner && kvora::IsPlainIdentifier(owner) ? owner : "");
}

} // extern "C"

const char* grpGetUser()
{
    return g_user;
}

const char* grpGetPassword()
{
    return g_password;
}

const char* grpGetDatabase()
{
    return g_database;
}

char* grpGetOwner()
{
    return g_owner;
}

void grpWarning(const std::string& text)
{
    KvShowMessage(text.c_str(), "Warning", KV_MB_OK | KV_MB_ICONWARNING);
}

int OraLogon(const char* user, const char* password, const char* database)
{
    auto& ctx = DefaultContext();
    g_areaNames.clear();
    g_logonSession = nullptr;
    ctx.Connect(user ? user : "", password ? password : "", database ? database : "");
    if (ctx.sqlca().sqlcode < 0) {
        OraReportError(nullptr);
        return 0;
    }
    g_logonSession = ctx.session();
    g_logonTexts = LogonTexts(user, password, database);
    return 1;
}

int OraLoggedOn()
{
    auto& ctx = DefaultContext();
    return ctx.IsConnected() && ctx.session() == g_logonSession &&
           g_logonTexts == LogonTexts(g_user, g_password, g_database);
}

int OraLogoff()
{
    auto& ctx = DefaultContext();
    g_logonSession = nullptr;
    ctx.Commit(true);
    if (ctx.sqlca().sqlcode < 0) {
        OraReportError(nullptr);
        return 0;
    }
    return 1;
}

void OraReportError(const char* extra)
{
    const auto& ctx = DefaultContext();
    if (ctx.sqlca().sqlcode >= 0)
        return;
    grpWarning(ctx.ErrorMessage(1000));
    if (extra)
        grpWarning(extra);
}

int OraCheckTableAccess(char* table, int report)
{
    if (!table)
        return 0;
    auto& ctx = DefaultContext();
    // The connection OraLogon opened on these texts is used as it is rather
    // than logged on again: a new logon per check costs each load a session.
    if (!OraLoggedOn())
        OraLogon(g_user, g_password, g_database);
    ctx.Prepare("S_ACCESS", "SELECT object_name from all_objects where owner|| '.' ||object_name = upper(:c) "
                            "and object_type in ('TABLE', 'VIEW', 'SYNONYM', 'SNAPSHOT')");
    ctx.DeclareCursor("C_ACCESS", "S_ACCESS");
    char name[51];
    std::snprintf(name, sizeof name, "%s", table);
    ctx.Open("C_ACCESS", {HostVar::Text(name, sizeof name)});
    char found[129] = {};
    short indicator = 0;
    ctx.Fetch("C_ACCESS", {HostVar::Text(found, sizeof found, &indicator)}, 1);
    const long rows = ctx.sqlca().sqlerrd[2];
    ctx.Close("C_ACCESS");
    if (rows > 0)
        return 1;
    if (report == 1) {
        const std::size_t n = std::strlen(table);
        if (n > 8) {
            // The last eight characters, trailing blanks removed in place.
            TrimEnd(table + n - 8);
            if (std::strcmp(table + n - 8, "_WEH_HDR") == 0)
                return 0;
        }
        char text[200];
        std::snprintf(text, sizeof text, "Can't access table <%s>.\nPlease contact your database administrator",
                      table);
        grpWarning(text);
    }
    return 0;
}

const char* grpGetAreaName(char* code)
{
    g_areaName[0] = '\0';
    if (!code)
        return "NOT FOUND";
    if (std::strcmp(code, "17707A") == 0)
        return "SOUTH MARSH ISLAND";
    if (g_areaNameFailed)
        return "Error";
    TrimEnd(code);
    if (std::strcmp(code, "17707A") == 0)
        return "SOUTH MARSH ISLAND";

    const std::string cacheKey = std::string(g_owner) + "." + code;
    if (const auto known = g_areaNames.find(cacheKey); known != g_areaNames.end()) {
        std::snprintf(g_areaName, sizeof g_areaName, "%s", known->second.c_str());
        return g_areaName[0] ? g_areaName : "NOT FOUND";
    }

    // The code is bound, not pasted into the text.
    std::string sql = "select distinct areaname from ";
    if (g_owner[0])
        sql += std::string(g_owner) + ".";
    sql += "gulf_mexico_connam2                            where stcode=:c1";
    auto& ctx = DefaultContext();
    ctx.Prepare("S_AREANAME", sql);
    if (ctx.sqlca().sqlcode >= 0)
        ctx.DeclareCursor("C_AREANAME", "S_AREANAME");
    char key[33];
    std::snprintf(key, sizeof key, "%s", code);
    short indicator = 0;
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Open("C_AREANAME", {HostVar::Text(key, sizeof key)});
    if (ctx.sqlca().sqlcode >= 0)
        ctx.Fetch("C_AREANAME", {HostVar::Text(g_areaName, sizeof g_areaName, &indicator)}, 1);
    const long status = ctx.sqlca().sqlcode;
    const long rows = ctx.sqlca().sqlerrd[2];
    if (status < 0) {
        if (status == -942) {
            char table[kMapLogonTextSize + 32];
            std::snprintf(table, sizeof table, "%s.GULF_MEXICO_CONNAM2", g_owner);
            OraCheckTableAccess(table, 1);
        } else {
            OraReportError(sql.c_str());
        }
        ctx.Close("C_AREANAME");
        grpWarning("Due to a database error,\narea names may not be valid.");
        g_areaNameFailed = true;
        g_areaName[0] = '\0';
        return "Error";
    }
    ctx.Close("C_AREANAME");
    if (rows <= 0 || indicator == -1)
        g_areaName[0] = '\0';
    TrimEnd(g_areaName);
    g_areaNames[cacheKey] = g_areaName;
    return g_areaName[0] ? g_areaName : "NOT FOUND";
}

void grpSetMapBounds(const MapBounds& bounds)
{
    g_bounds = bounds;
}

const MapBounds& grpGetMapBounds()
{
    return g_bounds;
}

void grpSetMapZone(int zone)
{
    g_zone = zone;
}

int grpGetMapZone()
{
    return g_zone;
}

void grpResetAreaNameState()
{
    g_areaNameFailed = false;
    g_areaNames.clear();
}
