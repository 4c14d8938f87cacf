#include "KvPlayReportBuilder.h"

#include "KvReportBuilderRegistry.h"

namespace {

const CKvFieldSubLayerReportBuilder::Texts PLAY_TEXTS = {
    "fplay",      "FP",    "play0",       "zvfplayrep0", "fplay", "Plays", nullptr, "Plays",
    " play_name ", " in (select play_name FROM ", nullptr, "play_name", {L_PLAYS, L_POOLS, L_SANDS, L_RESERVOIRS}};

} // namespace

CKvPlayReportBuilder::CKvPlayReportBuilder(E_Layer layer)
    : CKvFieldSubLayerReportBuilder(layer, PLAY_TEXTS)
{
}

KV_REPORT_BUILDER(L_PLAYS, CKvPlayReportBuilder, L_PLAYS);
