// The dataset prompt every loader asks: a name of at most 12 letters,
// digits and underscores that, with a fixed suffix, names its tables.
#include "xudbmgr_p.h"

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

void SayNoDatasetName(const std::string& name)
{
    Msg(" *** " + name + " is no dataset name: use a letter, then letters, digits or _ (at most 12) ***");
}

std::string AskDataset(const DatasetPrompt& p)
{
    for (;;) {
        xforc::Char<13> answer;
        AskText(p.prompt, answer.F(), p.defaultName, true);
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
        return name;
    }
}

} // namespace xudbmgr::detail
