// The export of one layer: its posts that are on, their user sets and the
// stored items are walked in settings order and handed to a converter,
// opened and closed by layer (4), post (2) and user set (3) with the items
// announced (1); each user set takes exactly ten progress steps.
#include "KvLayer.h"

#include "KvConverter.h"
#include "KvDataItem.h"
#include "KvDataPara.h"
#include "KvDbLayerData.h"
#include "KvDbProgress.h"
#include "KvDispMap.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"

#include <vector>

using namespace kvlayers;

namespace
{

constexpr int kStepsPerUset = 10;

// Whether a step comes before item i (from 1) of n, and how many: ten steps
// in all for the user set.
int StepsBeforeItem(int i, int n)
{
    if (n >= 10) {
        const int k = n / 10;
        return i % k == 0 && i <= 10 * k ? 1 : 0;
    }
    return (i == 1 ? kStepsPerUset % n : 0) + kStepsPerUset / n;
}

// The converter levels opened so far, closed again when the export stops.
class OpenLevels
{
public:
    explicit OpenLevels(CKvConverter* converter) : m_converter(converter) {}
    bool Open(int kind, int a, int b)
    {
        if (!m_converter->Open(kind, a, b))
            return false;
        if (kind != 1) // the items of a user set are never closed
            m_levels.push_back(kind);
        return true;
    }
    // False when the converter could not finish what the level wrote.
    bool Close(int kind)
    {
        const bool closed = m_converter->Close(kind, 0, 0);
        if (!m_levels.empty() && m_levels.back() == kind)
            m_levels.pop_back();
        return closed;
    }
    // A refused level or a cancel: the levels still open are closed,
    // innermost first, and the failure is logged.
    bool Stop()
    {
        while (!m_levels.empty())
            Close(m_levels.back());
        CKvLog::Output(kExportFailed, KVLOG_SYSTEM, true);
        return false;
    }

private:
    CKvConverter* m_converter;
    std::vector<int> m_levels;
};

} // namespace

int CKvLayer::GetExportCount() const
{
    int count = 0;
    for (const std::string& post : PostList(m_pSettings)) {
        if (IsPostOn(m_pSettings, post))
            count += static_cast<int>(UsetList(m_pSettings, post).size());
    }
    return count;
}

bool CKvLayer::Convert(CKvConverter* converter)
{
    CKvDbProgress* progress = m_pProgressDlg;
    const std::vector<std::string> posts = PostList(m_pSettings);
    const std::string title = CKvLayerInfo::GetLayerTitle(m_eLayer);
    if (progress && progress->IsWindow())
        progress->SetStatus(("Converting " + title).c_str());
    OpenLevels levels(converter);
    if (!levels.Open(4, m_eLayer, 0))
        return levels.Stop();
    for (const std::string& post : posts) {
        if (!IsPostOn(m_pSettings, post))
            continue;
        const int p = NumberAfterHash(post);
        if (!levels.Open(2, static_cast<int>(posts.size()), p))
            return levels.Stop();
        const std::vector<std::string> usets = UsetList(m_pSettings, post);
        for (const std::string& uset : usets) {
            const int u = NumberAfterHash(uset);
            CKvDataPara para;
            para.SetStrPost(post);
            para.SetStrUSet(uset);
            para.SetPost(p);
            para.SetUSet(u);
            para.SetSettings(m_pSettings);
            para.SetMapBounds(m_pDispMap ? m_pDispMap->GetMapBoundPtr() : nullptr);
            para.SetDispMap(m_pDispMap);
            if (!levels.Open(3, static_cast<int>(usets.size()), u) || !levels.Open(1, 0, 0))
                return levels.Stop();

            const int count = m_pLayerData ? m_pLayerData->GetUSetSize(p, u) : 0;
            if (m_pLayerData)
                m_pLayerData->Wake(m_pSettings, p, u);
            bool cancelled = false;
            if (count == 0) {
                for (int step = 0; step < kStepsPerUset; ++step)
                    StepProgress(progress);
            }
            // Every stored item goes out, also one the map leaves out beyond
            // its frame: an export holds the layer's records, not the drawing.
            for (int i = 1; i <= count; ++i) {
                for (int step = StepsBeforeItem(i, count); step > 0; --step)
                    StepProgress(progress);
                if (IsCancelled(progress)) {
                    cancelled = true;
                    break;
                }
                if (CKvDataItem* item = m_pLayerData->GetNextItem(p, u)) {
                    item->SetDataPara(&para);
                    converter->Convert(item);
                    delete item;
                }
            }
            if (count == 0)
                converter->CreateEmptyShpFile(m_eLayer);
            if (m_pLayerData)
                m_pLayerData->Hibernate(m_pSettings, p, u);
            const bool closed = levels.Close(3);
            // Unlike a plain stop after the user set, the post and layer
            // levels are closed too, so the converter can finish its files.
            // A user set whose files could not be written fails the export.
            if (cancelled || !closed)
                return levels.Stop();
            CKvLog::Output("Finished Exporting " + post + "\\SET#" + std::to_string(u), KVLOG_SYSTEM, true);
        }
        if (!levels.Close(2))
            return levels.Stop();
    }
    if (!levels.Close(4))
        return levels.Stop();
    if (progress && progress->IsWindow())
        progress->SetStatus((title + ": Done").c_str());
    return true;
}
