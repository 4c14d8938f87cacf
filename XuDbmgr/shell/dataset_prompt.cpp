// The dataset prompt every loader asks: a name of at most 12 letters,
// digits and underscores that, with a fixed suffix, names its tables.
#include "xudbmgr_p.h"

#include "ora_catalog.h"
#include "ora_session.h"

#include <algorithm>

namespace xudbmgr::detail {

namespace {

constexpr std::size_t kMaxDataset = 12;

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters, digits and underscores, beginning with a letter (a table name
// must begin with one).
bool IsDatasetName(std::string_view name)
{
    if (name.empty() || !IsLetter(name[0]))
        return false;
    for (char c : name)
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

} // namespace

void SayDatasetTaken(const std::string& name, const DatasetPrompt& p)
{
    kvora::Session* s = Sql().session();
    if (!s)
        return;
    const std::string user = Upper(Trim(logon.user.Terminated()));
    std::vector<std::string> keys;
    for (const std::string& suffix : p.keySuffixes)
        keys.push_back(Upper(name + suffix));
    try {
        kvora::Catalog& c = s->catalog();
        const std::string owner = xucommon::ProductDatasetOwner(user, keys);
        std::string maker;
        for (const std::string& k : keys)
            if (const kvora::Catalog::TableAccess a = c.Access(owner, k); a.exists && maker.empty())
                maker = a.owner;
        std::string elsewhere;
        for (const std::string& other : c.ServiceUsers().users)
            if (other != owner && std::any_of(keys.begin(), keys.end(),
                                              [&](const std::string& k) { return c.Access(other, k).exists; }))
                elsewhere += "; " + other + "'s " + name + ", in the schema of " + other +
                             ", is another dataset, which this load does not write";
        const bool shown = p.prompt.find("[ " + p.defaultName) != std::string::npos;
        if (shown && (maker.empty() || maker == user) && elsewhere.empty())
            return;
        Msg(" *** Enter took the dataset " + name + ": " +
            (maker.empty() ? "a new one, whose tables are made in the schema of " + owner
                           : maker + "'s, in the schema of " + owner) +
            elsewhere + " ***");
    } catch (const kvora::OraException&) {
        // the load's check of its tables says what cannot be read
    }
}

void SayNoDatasetName(const std::string& name)
{
    Msg(" *** " + name + " is no dataset name: use a letter, then letters, digits or _ (at most 12) ***");
}

std::string AskDataset(const DatasetPrompt& p)
{
    for (;;) {
        xforc::Char<13> answer;
        const int typed = AskText(p.prompt, answer.F(), p.defaultName, true);
        std::string name = Text(answer.View());
        if (p.upperCase)
            name = Upper(name);
        if (name.empty() || Trim(name).empty()) {
            Msg(p.emptyMessage);
            if (p.blankAfterMessage)
                Msg(" ");
            continue;
        }
        if (p.checkLength && name.size() > kMaxDataset) {
            // Typed, asked again; from an answer file the loader stops.
            xucommon::RefuseAnswer("longer than 12 characters");
            Msg("--- DATASET name longer than 12 characters ---");
            Msg("--- try again                              ---");
            continue;
        }
        if (!IsDatasetName(name) || name.size() > kMaxDataset) {
            // Typed, asked again; from an answer file the loader stops.
            xucommon::RefuseAnswer("no dataset name");
            Msg("--- try again                              ---");
            // The line above alone does not say what is wrong.
            SayNoDatasetName(name);
            continue;
        }
        if (p.writeBack) {
            logon.dataset = name;
            shared.datasetPrefix = Lower(name.substr(0, 3));
        }
        if (typed == 0 && !p.keySuffixes.empty())
            SayDatasetTaken(name, p);
        return name;
    }
}

} // namespace xudbmgr::detail
