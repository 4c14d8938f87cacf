// The dataset text of the well list reports: one position per table group
// of the screen report, in the well, scout or scout-check form.
#include "KvWellReportBuilder.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"

#include "ora_ident.h"

namespace {

const char* const WELL_NO_DATASET = "NO_DATASET";

std::string WellJoin(const std::string& value, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += (i ? ";" : "") + value;
    return out;
}

} // namespace

bool CKvWellReportBuilder::S_IsScoutDataset(const std::string& dataset)
{
    return dataset.find("SCOUTCHECK") != std::string::npos || dataset.find("SCOUT") != std::string::npos ||
           dataset.find("OOSA") != std::string::npos;
}

void CKvWellReportBuilder::GetWellDataset(bool oq, int post, int userSet, int subPost, int subUserSet,
                                          std::string& datasets, bool& scout)
{
    const std::string plain = S_GetDataset(GetLayer(), false, post, userSet);
    scout = S_IsScoutDataset(plain);

    const std::string w = S_GetDataset(GetLayer(), oq, post, userSet);
    auto s = [&](E_Layer layer) { return S_GetDataset(layer, oq, subPost, subUserSet); };
    auto a = [](E_Layer layer) { return S_GetDataset(layer, true, 0, 0); };
    auto l = [oq](E_Layer layer) { return S_GetDataset(layer, oq, 0, 0); };
    const std::string owner = oq ? S_GetOwner() + "." : std::string();
    const std::string g = owner + "GULF_MEXICO";
    const std::string m = owner + "MMS;";
    const std::string k = owner + "KVI;";
    const std::string joined = s(L_WELL_COMPLETIONS) + "+" + a(L_WELL_PRODUCTION) + "+" + a(L_WELL_TESTS);

    if (scout && plain == "SCOUTCHECK") {
        datasets = WellJoin(w, 9);
    } else if (scout) {
        datasets = WellJoin(w, 11) + ";" + s(L_WELL_DIRECTIONALS) + ";" + k + m + s(L_WELL_COMPLETIONS) + ";" +
                   s(L_WELL_PRODUCTION) + ";" + s(L_WELL_TESTS) + ";" + joined + ";" + s(L_WELL_LOGS) + ";" + m +
                   s(L_WELL_TOPS) + ";" + s(L_WELL_VELOCITIES) + ";" + l(L_LEASES) + ";" + l(L_LEASES) + ";" +
                   l(L_UNITS) + ";" + l(L_PROSPECTS) + ";" + g;
    } else {
        datasets = w + ";" + s(L_WELL_DIRECTIONALS) + ";" + k + m + m + s(L_WELL_COMPLETIONS) + ";" +
                   s(L_WELL_PRODUCTION) + ";" + s(L_WELL_TESTS) + ";" + joined + ";" + s(L_WELL_LOGS) + ";" +
                   s(L_WELL_TOPS) + ";" + s(L_WELL_VELOCITIES) + ";" + l(L_LEASES) + ";" + l(L_LESSEES) + ";" +
                   l(L_UNITS) + ";" + l(L_PROSPECTS) + ";" + w + ";" + g;
    }
}

std::vector<std::string> CKvWellReportBuilder::GetDataset(E_Layer layer, bool oq, int post, int userSet)
{
    const std::string marker = oq ? S_GetOwner() + "." + WELL_NO_DATASET : std::string(WELL_NO_DATASET);
    std::string sub;
    E_Layer store = layer;
    switch (static_cast<int>(layer)) {
    case 58: sub = "MUL_WELLBHP\\"; store = L_WELLS; break;
    case L_WELL_DIRECTIONALS: sub = "MUL_WELLDIR\\"; store = L_WELLS; break;
    case L_WELL_PRODUCTION: sub = "MUL_WELLPROD\\"; store = L_WELLS; break;
    case L_WELL_COMPLETIONS: sub = "MUL_WELLCOMP\\"; store = L_WELLS; break;
    case L_WELL_VELOCITIES: sub = "MUL_WELLVEL\\"; store = L_WELLS; break;
    case L_WELL_TOPS: sub = "MUL_WELLTOP\\"; store = L_WELLS; break;
    case L_WELL_LOGS: sub = "MUL_WELLLOG\\"; store = L_WELLS; break;
    default: break;
    }
    std::vector<std::string> out;
    CKvSettingsManager* manager = S_GetSettingsMgr();
    CKvSettings* settings = manager ? manager->GetLayerSettings(store) : nullptr;
    if (!settings)
        return {marker};

    std::vector<std::string> posts;
    if (post == 0 || post == -1) {
        std::vector<std::string> list;
        settings->GetVecString("POST_LIST", list);
        if (post == 0 && !list.empty())
            posts.push_back(list.front());
        else if (post == -1)
            posts = list;
    } else if (post > 0) {
        posts.push_back("Post#" + std::to_string(post));
    }
    const std::string owner = S_GetOwner();
    for (const std::string& p : posts) {
        std::vector<std::string> sets;
        if (userSet > 0) {
            sets.push_back("USET#" + std::to_string(userSet));
        } else {
            std::vector<std::string> list;
            settings->GetVecString(p + "\\" + sub + "USET_LIST", list);
            if (userSet == 0 && !list.empty())
                sets.push_back(list.front());
            else if (userSet == -1)
                sets = list;
        }
        for (const std::string& u : sets) {
            std::string value;
            if (!settings->GetString(p + "\\" + sub + u + "\\DATASET", value) || value.empty() ||
                !kvora::IsPlainIdentifier(value))
                out.push_back(marker);
            else
                out.push_back(oq ? owner + "." + value : value);
        }
    }
    if (out.empty())
        out.push_back(marker);
    return out;
}
