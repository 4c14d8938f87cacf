// OpenWellProdGraphReport: looked up by name by the well production report
// window, which hands it the graph's parameter text (with its "p_clause=");
// runs the report "well_gpr" with the server's parameter form in a
// screen-report window.
#pragma once

#include <string>

#if defined(__GNUC__)
#define KVWELLPRODGRAPH_EXPORT __attribute__((visibility("default")))
#else
#define KVWELLPRODGRAPH_EXPORT
#endif

extern "C" KVWELLPRODGRAPH_EXPORT void OpenWellProdGraphReport(std::string params);
