// The placeholder items of the layers of attached files.
#include "KvDbExternalSets.h"

#include "KvDbExternalDataItem.h"
#include "KvDbExternalDxfItem.h"
#include "KvDbExternalLMItem.h"
#include "KvDbExternalShpItem.h"
#include "KvSettings.h"

unsigned CKvDbExternalDataSet::V_QueryUSet(std::string, int post, int uset)
{
    auto* item = new CKvDbExternalDataItem;
    item->SetItemID("EXTDATA");
    FileItem(post, uset, item);
    for (int k = 0; k < 10; ++k)
        StepIt();
    return QUERY_DONE;
}

unsigned CKvDbExternalShpSet::V_QueryUSet(std::string, int post, int uset)
{
    std::string extension;
    if (m_pSettings)
        m_pSettings->GetString("Post#" + std::to_string(post) + "\\USET#0\\IMPORTED_EXT", extension);
    if (extension == "SHP") {
        auto* item = new CKvDbExternalShpItem;
        item->SetItemID("EXTSHPDATA");
        FileItem(post, uset, item);
    }
    for (int k = 0; k < 11; ++k)
        StepIt();
    return QUERY_DONE;
}

unsigned CKvDbExternalDxfSet::V_QueryUSet(std::string, int post, int uset)
{
    auto* item = new CKvDbExternalDxfItem;
    item->SetItemID("EXTSHPDATA");
    FileItem(post, uset, item);
    for (int k = 0; k < 11; ++k)
        StepIt();
    return QUERY_DONE;
}

unsigned CKvDbExternalLMSet::V_QueryUSet(std::string, int post, int uset)
{
    auto* item = new CKvDbExternalLMItem;
    item->SetItemID("EXTLMDATA");
    FileItem(post, uset, item);
    return QUERY_DONE;
}
