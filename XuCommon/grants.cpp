// The access-mode dialogue of the loaders that make tables: the access
// mode and, on the same answer's line, the users it narrows it to, each
// checked as a plain identifier before it enters a GRANT statement.  A
// load asks it at most once.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_catalog.h"
#include "ora_ident.h"
#include "ora_session.h"
#include "xforc.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

using namespace xucommon::detail;

namespace {

enum AccessMode { kNone = 0, kPublic = 1, kPrivate = 2, kReadOnly = 3 };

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

// The users of the service, to check the names of an answer against and
// to grant mode 1 or 3 to, read before any table is made: when they cannot
// be read the load stops here, saying why (a name could be granted to no
// role, or to one outside the service).  Without a connection none: the
// first statement reports it.
kvora::ServiceUserList ServiceUsers()
{
    kvora::Session* s = kvora::esql::DefaultContext().session();
    if (!s)
        return {};
    try {
        return s->catalog().ServiceUsers();
    } catch (const kvora::OraException& e) {
        Line(" *** The users of this service could not be read (" + e.error().text +
             "): the access mode cannot be granted, and no table was made ***", 1);
        xforc::CloseAll();
        Line("[Stop]");
        throw xforc::StopRequest(1);
    }
}

// The answer's users, each once, those the service lists without a role
// among them (a load grants them nothing, and says so once); false (said)
// for a name that is none, or no user of the service (a grant to it would
// fail with the tables made in part, or reach a role outside the service).
bool Grantees(const std::vector<std::string>& words, std::vector<std::string>& users)
{
    const bool connected = kvora::esql::DefaultContext().session() != nullptr;
    const int mode = words.empty() ? kNone : ModeOf(words.front());
    // Modes 1 and 3 grant to the users, named or all of them.
    const bool grants = mode == kPublic || mode == kReadOnly;
    const kvora::ServiceUserList known = words.size() > 1 || grants ? ServiceUsers() : kvora::ServiceUserList();
    const std::vector<std::string> names(words.begin() + (words.empty() ? 0 : 1), words.end());
    kvora::Grantees g;
    // (with no names, the users are read again when the tables are made)
    if (kvora::ServiceGrantees(names, connected ? &known : nullptr, "", g)) {
        users = names.empty() ? std::vector<std::string>() : g.users;
        if (!names.empty())
            users.insert(users.end(), g.leftOut.begin(), g.leftOut.end());
        if (const std::string notice = grants ? kvora::LeftOutNotice(g.leftOut, g.renamed) : std::string();
            !notice.empty())
            Line(" *** " + notice + " ***");
        return true;
    }
    // Typed, asked again; from an answer file the loader stops.
    if (g.why == kvora::GranteeRefusal::NotAName) {
        xucommon::RefuseAnswer(g.refused + " is not a user name");
        Line(" *** Not a valid user name: " + g.refused + " (use a letter, then letters, digits or _) ***", 1);
    } else {
        xucommon::RefuseAnswer(Upper(g.refused) + " is no user of this service");
        Line(" *** " + Upper(g.refused) + " is no user of this service: name the users it has ***", 1);
    }
    return false;
}

void Menu(xucommon::AccessDialogue layout)
{
    const bool leases = layout == xucommon::AccessDialogue::Leases;
    if (leases)
        Line(" ");
    // The leases' dialogue writes the title without the leading blank.
    Line(leases ? "---- Database Access Modes ----" : " ---- Database Access Modes ----");
    Line(leases ? " " : "");
    Line(" 1 - Public:  Select, Insert, Update, Delete to all users");
    Line(" 2 - Private:  No access to other users");
    Line(" 3 - Read Only:  Select only access to other users");
    // The users come on the answer's line, so that an answer file of the
    // menu alone keeps step.
    Line("     (for some users alone, name them after the mode: 1 ALICE BOB)");
    Line(leases ? " " : "");
}

// What an answer gives nobody, said.
void SayWhoGetsNothing(const xucommon::NewTableAccess& access)
{
    if (access.mode != kPublic && access.mode != kPrivate && access.mode != kReadOnly)
        Line(" *** That is no access mode (1, 2 or 3): the new tables are granted to no other user ***");
    else if (access.mode == kPrivate && !access.users.empty())
        Line(" *** Access mode 2 - Private grants the new tables to no other user: the users named (" +
             [&] {
                 std::string list;
                 for (const std::string& u : access.users)
                     list += (list.empty() ? "" : ", ") + u;
                 return list;
             }() +
             ") get no access to them (1 - Public lets them load the tables, 3 - Read Only read them) ***");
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
        // The whole line: every name on it is granted or refused.
        Write(prompt);
        const std::string answer = ReadLine();
        const std::vector<std::string> words = answer.empty() ? std::vector<std::string>{"1"} : Words(answer);
        // Text that is not a number counts as 0, which grants nothing.
        access.mode = words.empty() ? kNone : ModeOf(words.front());
        if (Grantees(words, access.users))
            break;
    }
    access.asked = true;
    // A folder keeps no privileges: said once here, for whatever was answered
    // (its grants write no line of their own).
    if (kvora::Session* s = kvora::esql::DefaultContext().session(); s && !s->IsServer())
        Line(" *** A folder database keeps no rights between its users: every user of this service reads and "
             "writes every table of it, whatever the access mode ***");
    else
        SayWhoGetsNothing(access);
}

} // namespace xucommon
