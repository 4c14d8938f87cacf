#include "KvResReportBuilder.h"

#include "KvReportBuilderRegistry.h"

namespace {

const CKvFieldSubLayerReportBuilder::Texts RES_TEXTS = {
    "fres", "FR", "res0", "zvfresrep0", "zvfresrep0", "Reservoirs", "Reservoirs@@", "Reservoirs@@",
    " res_code ", " in (select res_code FROM ", " res_code ", "res_name",
    {L_RESERVOIRS, L_POOLS, L_SANDS, L_WELLS, L_WELL_COMPLETIONS}};

} // namespace

CKvResReportBuilder::CKvResReportBuilder(E_Layer layer)
    : CKvFieldSubLayerReportBuilder(layer, RES_TEXTS)
{
}

KV_REPORT_BUILDER(L_RESERVOIRS, CKvResReportBuilder, L_RESERVOIRS);
