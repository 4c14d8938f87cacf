// Related reports: the kinds shown as tabs with a request, each with its item
// of the request's dataset list.
#include "KvRepDbFactory.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

struct Related
{
    const char* key;
    std::vector<const char*> related;
};

const std::vector<const char*> kScoutLong = {
    "weh_hdr", "weh_abhloc", "weh_pbl", "weh_psl",  "weh_drlg",       "weh_caseinfo", "weh_casing",
    "weh_compinfo", "weh_completion", "weh_cmt", "wdir", "wdirimage", "wfileimage", "wcmp",
    "wprd", "wtest", "wpct", "wlog", "wlogimage", "wtop", "wvel", "lease", "lessee", "unit", "prospects", "wbhp"};
const std::vector<const char*> kScoutShort = {"weh_hdr",  "weh_abhloc", "weh_pbl",        "weh_psl",
                                              "weh_drlg", "weh_casing", "weh_completion", "weh_cmt"};

const Related kRelated[] = {
    {"field", {"fprd", "fsand", "fres", "fplay", "fpool", "lease", "lessee", "lprd", "well", "wcmp2"}},
    {"fsand", {"fplay", "fpool", "fres", "well", "wcmp2"}},
    {"fres", {"fpool", "fsand", "well", "wcmp2"}},
    {"fplay", {"fpool", "fsand", "fres"}},
    {"fpool", {"fplay", "fsand", "fres"}},
    {"lease",
     {"lessee", "lopt", "ldes", "lprd", "cprd", "laimg", "lrem", "lstat", "bid", "well", "unit", "prospects", "lcmt"}},
    {"well",
     {"wdir", "wdirimage", "wlogimage", "wfileimage", "wcmp", "wprd", "wtest", "wpct", "wlog", "wtop", "wvel",
      "lease", "lessee", "unit", "prospects", "weh_cmt", "wbhp"}},
    {"plt_str", {"plt_loc", "plt_rem"}},
    {"plan", {"pblocks", "psubs", "psites"}},
    {"pipe", {"pipe_val"}},
    {"openblock", {"lease", "lrem"}},
    {"shot2d", {"shot2dSub"}},
    {"shot3d", {"shot3dSub"}},
    {"prospects", {"prospectblks", "prospectpts", "prospectcomm"}},
    {"unit", {"unit_cmt", "unit_file", "unit_lease"}},
    {"TTOPS_well_rpt", {"TTOPS_wtops"}},
    {"TTOPS_td_rpt", {"TTOPS_tdchart"}},
    {"TTOPS_tops_rpt", {"TTOPS_w_corr", "TTOPS_w_corr_diff"}},
};

// Kinds that read their wells from item 0 and their details from their own item.
bool IsWellSide(const std::string& key)
{
    static const char* const kinds[] = {"wdir", "wdirimage", "wfileimage", "wlog", "wtop", "wlogimage",
                                        "wvel", "wcmp",      "wprd",       "wtest", "wpct", "wbhp"};
    return key.rfind("weh_", 0) == 0 ||
           std::any_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return key == k; });
}

// The scout dataset SCOUTCHECK has the short list: the text of the datasets
// after the first "." up to the first ";".
bool IsScoutCheck(const std::string& datasets)
{
    const std::size_t dot = datasets.find('.');
    const std::size_t begin = dot == std::string::npos ? 0 : dot + 1;
    const std::size_t semicolon = datasets.find(';');
    std::string name;
    if (semicolon != std::string::npos && semicolon >= begin)
        name = datasets.substr(begin, semicolon - begin);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name == "SCOUTCHECK";
}

} // namespace

std::string CKvRepDbFactory::GetDatasetString(std::string list, int n)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t semicolon = list.find(';', start);
        items.push_back(list.substr(start, semicolon == std::string::npos ? std::string::npos : semicolon - start));
        if (semicolon == std::string::npos)
            break;
        start = semicolon + 1;
    }
    const int count = static_cast<int>(items.size());
    const int index = ((n % count) + count) % count;
    return items[static_cast<std::size_t>(index)];
}

std::vector<KvReportInfo> CKvRepDbFactory::CreateReportList(KvReportInfo request)
{
    Initialize();
    const std::vector<const char*>* keys = nullptr;
    if (request.strKey == "scout") {
        keys = IsScoutCheck(request.strDatasets) ? &kScoutShort : &kScoutLong;
    } else {
        for (const Related& r : kRelated)
            if (request.strKey == r.key)
                keys = &r.related;
    }
    std::vector<KvReportInfo> list;
    if (!keys)
        return list;
    for (std::size_t i = 0; i < keys->size(); ++i) {
        KvReportInfo info = request;
        info.strKey = (*keys)[i];
        info.strWindowName = info.strKey + "0";
        const std::string own = GetDatasetString(request.strDatasets, static_cast<int>(i) + 1);
        info.strDatasets = IsWellSide(info.strKey) ? GetDatasetString(request.strDatasets, 0) + ";" + own : own;
        if (auto it = m_mapReg.find(info.strKey); it != m_mapReg.end()) {
            info.strRegName = it->second.strRegName;
            info.strTitle = it->second.strTitle;
        }
        list.push_back(std::move(info));
    }
    return list;
}
