// The helpers the layer types from lease terms to wells share (see
// KvLayerTypes_p.h).
#include "KvLayerTypes_p.h"

#include "KvLayerKeys_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"

namespace kvlayers
{

bool RefitsCube(const CKvLayer& layer, bool baseAnswer)
{
    const CKvProjectInfo* project = layer.GetProjInfo();
    return project && project->GetIs3D() ? true : baseAnswer;
}

bool AnyTextChanged(const CKvSettings* settings, const std::string& post, const std::string& list,
                    const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    if (!settings || !settings->GetVecString(PostKey(post, list), texts))
        return false;
    for (const std::string& text : texts) {
        for (const std::string& name : names) {
            if (IsKeyChanged(settings, PostKey(post, text) + "\\" + name))
                return true;
        }
    }
    return false;
}

} // namespace kvlayers
