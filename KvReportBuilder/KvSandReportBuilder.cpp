#include "KvSandReportBuilder.h"

#include "KvReportBuilderRegistry.h"

namespace {

const CKvFieldSubLayerReportBuilder::Texts SAND_TEXTS = {
    "fsand", "FS", "sand0", "zvfsandrep0", "zvfsandrep0", "Sands", "Sands@@", "Sands",
    " sand_name ", " in (select sand_name FROM ", " sand_name ", " sand_name ",
    {L_SANDS, L_PLAYS, L_POOLS, L_RESERVOIRS, L_WELLS, L_WELL_COMPLETIONS}};

} // namespace

CKvSandReportBuilder::CKvSandReportBuilder(E_Layer layer)
    : CKvFieldSubLayerReportBuilder(layer, SAND_TEXTS)
{
}

KV_REPORT_BUILDER(L_SANDS, CKvSandReportBuilder, L_SANDS);
