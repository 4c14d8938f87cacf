// The grantee dialogue of the table builders: new tables are granted only
// to the users the operator names, each checked as a plain identifier
// before it enters a GRANT statement.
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

} // namespace

namespace xucommon::detail {

std::string AskGrantees(std::string_view question, bool askFirst)
{
    if (askFirst) {
        const std::string prompt(question);
        if (getkvan2(prompt.c_str(), static_cast<int>(prompt.size()), XU_ANSWER_NO, 1) != XU_ANSWER_YES)
            return {};
    }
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

} // namespace xucommon::detail
