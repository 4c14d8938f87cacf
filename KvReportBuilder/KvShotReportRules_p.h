// The rules the 2-D line and 3-D survey builders share; each builder gives
// its own values and lets Rules reach its report entries.
#pragma once

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvGenericReportBuilder.h"
#include "KvNavKey.h"
#include "ora_ident.h"

#include <string>
#include <vector>

namespace kvshotrpt {

struct ShotValues
{
    E_Layer layer;
    const char* kind; // report kind and report name
    const char* reportId;
    const char* windowName;
    const char* reportKey;
    const char* caption;
    const char* itemColumn; // id column of the picked-item report
    const char* idsColumn;  // id column of the id report
};

extern const ShotValues k2D;
extern const ShotValues k3D;

struct Rules
{
    // The list report of the first picked item, with "List Report" only.
    template <class Builder>
    static void Item(Builder& b, const ShotValues& v, const std::vector<CKvDispPickedItem*>& picked)
    {
        if (b.V_GetSelectedFormat() != "List Report" || picked.empty() || !picked.front() ||
            !picked.front()->GetPickedItem())
            return;
        const CKvDispPickedItem& item = *picked.front();
        b.V_RunListReport(v.kind, Builder::S_GetDataset(v.layer, true, item.GetPost(), item.GetUSet()), v.itemColumn,
                          v.reportId, v.windowName, v.reportKey, v.caption, nullptr,
                          " = " + kvora::QuoteLiteral(item.GetPickedItem()->GetID()));
    }

    // The list report of the ids, with "List Report" only; an empty list
    // runs nothing (its clause " in () " no database runs).
    template <class Builder>
    static void Ids(Builder& b, const ShotValues& v, std::vector<std::string>& ids)
    {
        if (b.V_GetSelectedFormat() != "List Report" || ids.empty())
            return;
        std::string clause;
        b.BuildMultiIDQry(ids, clause, v.reportId);
        b.V_RunListReport(v.kind, Builder::S_GetDataset(v.layer, true, 0, 0), v.idsColumn, v.reportId, v.windowName,
                          v.reportKey, v.caption, nullptr, clause);
    }

    // The formatted report's address of the listed items, not opened; ""
    // for an empty list, as the first key names the dataset.
    template <class Builder>
    static std::string List(Builder& b, const ShotValues& v, const std::vector<CKvNavKey>& keys)
    {
        if (keys.empty())
            return std::string();
        const std::string dataset = keys.front().GetDataset().empty()
                                        ? Builder::S_GetDataset(v.layer, true, 0, 0)
                                        : Builder::S_QualifiedDataset(keys.front().GetDataset());
        // each id a literal: the ids come from outside
        const std::string params =
            b.AppendKeyIds(keys, "p_dbname=" + dataset + "&" + "p_clause=" + "\"" + " refnum in (", true) + "-1)";
        return b.V_RunOracleReport(v.kind, params, v.reportId, true, "", false, false, false);
    }
};

} // namespace kvshotrpt
