// Which report builder reports on a layer: every builder's source registers
// its class for the layers it serves, with the layer number the builder is
// made for (the Lease Blocks layer, for instance, is reported by the lease
// builder made for the Leases):
//
//     KV_REPORT_BUILDER(L_LEASE_BLOCKS, CKvLeasesReportBuilder, L_LEASES);
//
// at namespace scope in the builder's .cpp, one line per layer.  Hosts ask
// KvMakeReportBuilder for a new builder and delete it after the request.
#pragma once

#include "KvLayerInfo.h"

#include <string>
#include <vector>

class CKvGenericReportBuilder;

using KvReportBuilderMaker = CKvGenericReportBuilder* (*)(E_Layer code);

struct KvReportBuilderEntry
{
    E_Layer layer;           // the layer reported on
    std::string className;   // the builder's class
    E_Layer code;            // the layer the builder is made for
    KvReportBuilderMaker make;
};

// Registers (or replaces) the builder of `layer`; true.
bool KvRegisterReportBuilder(E_Layer layer, const char* className, E_Layer code, KvReportBuilderMaker make);
// Removes the registration of `layer`; false when there was none.
bool KvUnregisterReportBuilder(E_Layer layer);
// A new builder for `layer` (the caller deletes it), null when none is
// registered.
CKvGenericReportBuilder* KvMakeReportBuilder(E_Layer layer);
// The registration of `layer`; false when there is none.
bool KvFindReportBuilder(E_Layer layer, KvReportBuilderEntry& entry);
// Every registration, by layer number.
std::vector<KvReportBuilderEntry> KvReportBuilderEntries();

#define KV_REPORT_BUILDER_JOIN2(a, b) a##b
#define KV_REPORT_BUILDER_JOIN(a, b) KV_REPORT_BUILDER_JOIN2(a, b)
#define KV_REPORT_BUILDER(layer, Class, code)                                                                      \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool KV_REPORT_BUILDER_JOIN(s_kvReportBuilder_, __LINE__) = KvRegisterReportBuilder(                    \
        layer, #Class, code, [](E_Layer made) -> CKvGenericReportBuilder* { return new Class(made); });          \
    }
