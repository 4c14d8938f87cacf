// CKvFieldSubLayerReportBuilder: what the play, pool, reservoir and sand
// builders share.  They give list reports only, when the layer's format is
// "List Report": of the items a query selects (or left in the temporary id
// table), of an id list and, for reservoirs and sands, of a picked item.
// Each hands its report a list of datasets, one entry per related layer.
#pragma once

#include "KvGenericReportBuilder.h"

#include <string>
#include <vector>

class CKvFieldSubLayerReportBuilder : public CKvGenericReportBuilder
{
public:
    // The texts and layers that tell the four builders apart.
    struct Texts
    {
        const char* kind;         // list-report kind
        const char* reportId;     // list report and temporary id table
        const char* key;          // window key
        const char* runName;      // window name of V_RunReport and V_RunReportForItem
        const char* idsName;      // window name of V_RunReportForIDs
        const char* runTitle;     // title of V_RunReport
        const char* itemTitle;    // title of V_RunReportForItem; null: no pick report
        const char* idsTitle;     // title of V_RunReportForIDs
        const char* runColumn;    // column of V_RunReport
        const char* runHead;      // head of the V_RunReport condition
        const char* itemColumn;   // column of V_RunReportForItem
        const char* idsColumn;    // column of V_RunReportForIDs
        std::vector<E_Layer> layers; // layers of the dataset list, the builder's own first
    };

    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    // `clause`: a table expression with its where-part, or empty for the
    // ids in the temporary id table.
    bool V_RunReport(std::string clause) override;

protected:
    CKvFieldSubLayerReportBuilder(E_Layer layer, const Texts& texts);

private:
    // One entry per layer of the texts, joined by ";".  `allWellSets`: the
    // wells and completions give every user set of their first post; the
    // builder's own layer takes `post` and `uset`.
    std::string DatasetList(bool allWellSets, int post, int uset) const;

    const Texts* m_pTexts; // static table of the concrete class
};
