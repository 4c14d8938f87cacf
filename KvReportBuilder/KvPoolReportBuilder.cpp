#include "KvPoolReportBuilder.h"

#include "KvReportBuilderRegistry.h"

namespace {

const CKvFieldSubLayerReportBuilder::Texts POOL_TEXTS = {
    "fpool",      "FO",    "pool0",       "zvfpoolrep0", "fpool", "Pools", nullptr, "Pools",
    " POOL_NAME ", " in (select pool_name FROM ", nullptr, "POOL_NAME", {L_POOLS, L_PLAYS, L_SANDS, L_RESERVOIRS}};

} // namespace

CKvPoolReportBuilder::CKvPoolReportBuilder(E_Layer layer)
    : CKvFieldSubLayerReportBuilder(layer, POOL_TEXTS)
{
}

KV_REPORT_BUILDER(L_POOLS, CKvPoolReportBuilder, L_POOLS);
