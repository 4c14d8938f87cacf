// The access dialogue of the table builders: the users that new tables are
// granted to, each checked as a plain identifier before it enters a GRANT
// statement, and the access mode that says what they get.  A load asks
// each at most once, whichever builder comes first.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace xucommon::detail;

namespace {

constexpr int kMaxGrantees = 20;
constexpr std::size_t kUserField = 31;

enum AccessMode { kNone = 0, kShared = 1, kPrivate = 2, kReadOnly = 3 };

// One user name, or an empty text when the operator has no more.
std::string AskOneUser()
{
    for (;;) {
        char answer[kUserField];
        std::fill(answer, answer + kUserField, ' ');
        const int width = static_cast<int>(kUserField);
        const int useDefault = 1;
        int typed = 0;
        getkvst("  Enter a user to grant access to : [ No more entries ] ", nullptr, answer, &width, " ", nullptr,
                &useDefault, &typed);
        if (typed == 0)
            return {};
        const std::string name = Upper(TrimRight(CText(answer)));
        if (kvora::IsPlainIdentifier(name))
            return name;
        Line(" *** Not a valid user name: use a letter, then letters, digits or _ ***", 1);
    }
}

// The users, each once, as a GRANT statement lists them.
std::string AskUsers()
{
    std::vector<std::string> users;
    while (static_cast<int>(users.size()) < kMaxGrantees) {
        const std::string user = AskOneUser();
        if (user.empty())
            break;
        if (std::find(users.begin(), users.end(), user) == users.end())
            users.push_back(user);
    }
    std::string list;
    for (const std::string& u : users)
        list += (list.empty() ? "" : ", ") + u;
    return list;
}

int AskMode()
{
    Line(" ---- Database Access Modes ----");
    Line("");
    Line(" 1 - Shared:  Select, Insert, Update, Delete to the users you name");
    Line(" 2 - Private:  No access to other users");
    Line(" 3 - Read Only:  Select only access to the users you name");
    Line("");
    int answer = 0;
    const int defaultMode = kPrivate;
    const int useDefault = 1;
    getkvi2("  Enter your access mode : [ 2 ] ", nullptr, &answer, &defaultMode, &useDefault);
    return answer == kShared || answer == kPrivate || answer == kReadOnly ? answer : kNone;
}

// The mode, asked once; users named before it that it gives nothing hear so.
void AskModeOnce(xucommon::NewTableAccess& access)
{
    if (access.modeAsked)
        return;
    access.mode = AskMode();
    access.modeAsked = true;
    if (!access.grantees.empty() && !AccessPrivileges(access.mode))
        Line(std::string(" *** ") + (access.mode == kPrivate ? "Access mode 2 - Private" : "That access mode") +
             " grants the new tables to no other user: the users named (" + access.grantees +
             ") get no access to them (1 - Shared lets them load the tables, 3 - Read Only read them) ***");
}

} // namespace

namespace xucommon::detail {

const char* AccessPrivileges(int mode)
{
    switch (mode) {
    case kShared: return "select, delete, update, insert";
    case kReadOnly: return "select";
    default: return nullptr;
    }
}

void AskOperatorTableAccess(xucommon::NewTableAccess& access)
{
    AskModeOnce(access);
}

void AskOperatorTableGrantees(xucommon::NewTableAccess& access)
{
    if (access.granteesAsked)
        return;
    // Users are asked only when the mode gives them something.
    if (AccessPrivileges(access.mode))
        access.grantees = AskUsers();
    access.granteesAsked = true;
}

} // namespace xucommon::detail

namespace xucommon {

void AskWellTableAccess(NewTableAccess& access)
{
    if (!access.granteesAsked) {
        const std::string prompt = " Grant access on the new tables to other users ?";
        if (getkvan2(prompt.c_str(), static_cast<int>(prompt.size()), XU_ANSWER_NO, 1) == XU_ANSWER_YES)
            access.grantees = AskUsers();
        access.granteesAsked = true;
    }
    // Users named hear the access mode too, so that they get the same on
    // the well tables as on the operator table.
    if (!access.grantees.empty())
        AskModeOnce(access);
}

} // namespace xucommon
