// Qualifier-set files: export of one set, import as a new set or over a set,
// and the file prompts of the qualifier-set controls.
#include "KvQualSetFile.h"

#include "KvSettings.h"
#include "KvSettingsFileDlg.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace kvqualset {

namespace {

const char* const kFilter = "TambrinPC Qualifier Set File (*.tqf)";
const char* const kExtension = ".tqf";

// Replaces the group by the file's settings.  The file is read aside first:
// one that cannot be opened or read to its end (the store says why) changes
// nothing, where reading in place would have emptied the set already.
bool ReplaceFromFile(CKvSettings& settings, const std::string& set, const std::string& file)
{
    CKvSettings scratch;
    if (!scratch.ImportSubset(file, set, true))
        return false;
    settings.MergeSettingsSubset(set, &scratch);
    return true;
}

} // namespace

int NextSetNumber(const std::vector<std::string>& keys)
{
    int highest = 0;
    for (const std::string& key : keys) {
        const size_t hash = key.find('#');
        if (hash == std::string::npos)
            continue;
        // The digits after the first "#", held below the largest int.
        long long number = 0;
        for (size_t at = hash + 1; at < key.size() && std::isdigit(static_cast<unsigned char>(key[at])); ++at)
            number = std::min<long long>(number * 10 + (key[at] - '0'), INT_MAX - 1);
        highest = std::max(highest, static_cast<int>(number));
    }
    return highest + 1;
}

bool ExportSet(CKvSettings& settings, const std::string& prefix, const std::string& key, const std::string& file)
{
    if (prefix.empty() || key.empty())
        return false;
    return settings.ExportSubset(prefix + "\\" + key, file);
}

bool ImportNewSet(CKvSettings& settings, const std::string& post, const std::string& file, std::string& key,
                  std::string& name)
{
    if (post.empty())
        return false;
    const std::string listKey = post + "\\USET_LIST";
    std::vector<std::string> list;
    settings.GetVecString(listKey, list);
    const int number = NextSetNumber(list);
    const std::string newKey = "USET#" + std::to_string(number);
    const std::string set = post + "\\" + newKey;
    // The key joins the list only once the file has been read: a bad file
    // leaves no empty set behind.
    if (!ReplaceFromFile(settings, set, file))
        return false;
    std::string imported;
    settings.GetString(set + "\\QUAL_NAME", imported);
    const std::string defaultName = kNamePrefix;
    if (!imported.empty() && imported.compare(0, imported.size() - 1, defaultName) == 0)
        imported = defaultName + std::to_string(number);
    list.push_back(newKey);
    settings.SetVecString(listKey, list);
    settings.SetString(set + "\\QUAL_NAME", imported);
    key = newKey;
    name = imported;
    return true;
}

bool ImportOverSet(CKvSettings& settings, const std::string& prefix, const std::string& key,
                   const std::string& file)
{
    if (prefix.empty() || key.empty())
        return false;
    return ReplaceFromFile(settings, prefix + "\\" + key, file);
}

std::string AskExportFile(QWidget* parent, const std::string& layerTitle)
{
    const char* const title = "Save As TambrinPC Qualifier Set File";
    const std::string folder = kvgui::SettingsFolder(parent, layerTitle, false);
    // New names are taken and a replaced file is asked for, where the file
    // had to exist and was overwritten without a word.
    std::string path = kvgui::RunFileDialog(parent, title, folder, kFilter, true, false);
    if (path.empty())
        return path;
    // The question comes after the extension is added, so that it is about
    // the file that will be written.
    path = kvgui::WithExtension(path, kExtension);
    if (kvfs::Exists(path)) {
        const std::string question = path + " already exists.\nDo you want to replace it?";
        if (kvui::ShowMessage(question, title, KV_MB_YESNO | KV_MB_ICONWARNING | KV_MB_DEFBUTTON2) != KV_IDYES)
            return std::string();
    }
    return path;
}

std::string AskImportFile(QWidget* parent, const std::string& layerTitle)
{
    const std::string folder = kvgui::SettingsFolder(parent, layerTitle, true);
    return kvgui::RunFileDialog(parent, "Open TambrinPC Qualifier Set File", folder, kFilter, false);
}

} // namespace kvqualset
