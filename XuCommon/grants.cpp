// The access-mode dialogue of every loader that makes tables, and the
// grants it gives: the access mode and, on the same answer's line, the
// users it gives them to, each checked as a plain identifier before it
// enters a GRANT statement.  A load asks it at most once.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_ident.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace xucommon::detail;

namespace {

constexpr int kMaxGrantees = 20;

enum AccessMode { kNone = 0, kShared = 1, kPrivate = 2, kReadOnly = 3 };

const char* Privileges(int mode)
{
    switch (mode) {
    case kShared: return "SELECT,DELETE,UPDATE,INSERT";
    case kReadOnly: return "SELECT";
    default: return nullptr;
    }
}

// The words of an answer, separated by blanks or commas.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : line + " ") {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The mode a word gives: its number, or 0 for text that is not one.
int ModeOf(const std::string& word)
{
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    return end != word.c_str() && *end == '\0' && value >= -99999 && value <= 99999 ? static_cast<int>(value) : 0;
}

// The answer's users, each once, as a GRANT statement lists them; false
// (said) for a name that is none.
bool Grantees(const std::vector<std::string>& words, std::string& list)
{
    std::vector<std::string> users;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::string name = Upper(words[i]);
        if (!kvora::IsPlainIdentifier(name)) {
            Line(" *** Not a valid user name: " + words[i] + " (use a letter, then letters, digits or _) ***", 1);
            return false;
        }
        if (std::find(users.begin(), users.end(), name) == users.end() &&
            static_cast<int>(users.size()) < kMaxGrantees)
            users.push_back(name);
    }
    list.clear();
    for (const std::string& u : users)
        list += (list.empty() ? "" : ", ") + u;
    return true;
}

void Menu(xucommon::AccessDialogue layout)
{
    if (layout == xucommon::AccessDialogue::Leases)
        Line(" ");
    // The leases' dialogue writes the title without the leading blank.
    Line(layout == xucommon::AccessDialogue::Leases ? "---- Database Access Modes ----"
                                                     : " ---- Database Access Modes ----");
    Line(layout == xucommon::AccessDialogue::Leases ? " " : "");
    // Not to PUBLIC, every account of the server: the users named on the
    // answer's line, so that an answer file of the menu alone keeps step.
    Line(" 1 - Shared:  Select, Insert, Update, Delete to the users you name");
    Line(" 2 - Private:  No access to other users");
    Line(" 3 - Read Only:  Select only access to the users you name");
    Line("     (name the users after the mode: 1 ALICE BOB)");
    Line(layout == xucommon::AccessDialogue::Leases ? " " : "");
}

// What an answer gives nobody, said.
void SayWhoGetsNothing(const xucommon::NewTableAccess& access)
{
    if (access.mode != kShared && access.mode != kPrivate && access.mode != kReadOnly)
        Line(" *** That is no access mode (1, 2 or 3): the new tables are granted to no other user ***");
    else if (Privileges(access.mode) && access.grantees.empty())
        Line(std::string(" *** Access mode ") + (access.mode == kShared ? "1 - Shared" : "3 - Read Only") +
             " names nobody: the new tables are granted to no other user (to name them, answer " +
             std::to_string(access.mode) + " and their names) ***");
    else if (!Privileges(access.mode) && !access.grantees.empty())
        Line(" *** Access mode 2 - Private grants the new tables to no other user: the users named (" +
             access.grantees +
             ") get no access to them (1 - Shared lets them load the tables, 3 - Read Only read them) ***");
}

} // namespace

namespace xucommon {

void AskTableAccess(NewTableAccess& access, AccessDialogue layout)
{
    if (access.asked)
        return;
    Menu(layout);
    const char* prompt =
        layout == AccessDialogue::Leases ? " Enter your access mode : [ 1 ] " : "  Enter your access mode : [ 1 ] ";
    for (;;) {
        char answer[128];
        const int width = static_cast<int>(sizeof answer);
        const int useDefault = 1;
        int typed = 0;
        getkvst(prompt, nullptr, answer, &width, "1", nullptr, &useDefault, &typed);
        const std::vector<std::string> words =
            typed == 0 ? std::vector<std::string>{"1"} : Words(std::string(answer, static_cast<std::size_t>(typed)));
        // Text that is not a number counts as 0, which grants nothing.
        access.mode = words.empty() ? kNone : ModeOf(words.front());
        if (Grantees(words, access.grantees))
            break;
    }
    access.asked = true;
    SayWhoGetsNothing(access);
}

std::string GrantStatement(const NewTableAccess& access, const std::string& table)
{
    const char* privileges = Privileges(access.mode);
    if (!privileges || access.grantees.empty())
        return {};
    return std::string("GRANT ") + privileges + " ON " + table + " TO " + access.grantees;
}

int GrantWaiting(NewTableAccess& access)
{
    std::vector<std::string> tables;
    tables.swap(access.waiting);
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    for (const std::string& table : tables) {
        const std::string grant = GrantStatement(access, table);
        if (grant.empty())
            continue;
        ctx.ExecuteImmediate(grant);
        if (ctx.sqlca().sqlcode < 0) {
            const int code = static_cast<int>(ctx.sqlca().sqlcode);
            OracleErrorReport(ctx, "grants", true);
            ctx.Rollback();
            return code;
        }
    }
    return 0;
}

} // namespace xucommon
