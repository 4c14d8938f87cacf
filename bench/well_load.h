// The well load of the loader benchmarks: the loader run through its
// dialogue on a Halvik file, and the tables a load makes.
#pragma once

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "kvesql.h"
#include "xforc.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace wellbench {

// The tables of the reference, parents first.
inline const char* const kTables[] = {"BENCH_OPERATORS", "BENCH_WELL_HDR", "BENCH_WELL_LOC", "BENCH_WELL_OFFSHORE"};

// The tables a load makes, children first.
inline const char* const kDropOrder[] = {"BENCH_WELL_COMM",     "BENCH_WELL_ONSHORE", "BENCH_WELL_ONSTEXAS",
                                  "BENCH_WELL_OFFSHORE", "BENCH_WELL_LOC",     "BENCH_WELL_HDR",
                                  "BENCH_OPERATORS"};

// The well loader run through its dialogue: Halvik format into dataset
// BENCH, the tables created afresh.
inline void LoadWells(const std::string& file)
{
    std::string script = "1\nBENCH\n\n\n\n\n\n"; // create (and grant, access mode, tablespaces)
    script += file + "\n\n\nn\n";
    std::FILE* in = fmemopen(script.data(), script.size(), "r");
    std::FILE* out = std::fopen(std::getenv("XU_BENCH_LOG") ? std::getenv("XU_BENCH_LOG") : "/dev/null", "w");
    xucommon::SetConsoleStreams(in, out);
    try {
        load_wells();
    } catch (const xforc::StopRequest&) {
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::fclose(in);
    std::fclose(out);
}

// Drops what a load made (ORA-00942 for a table that is missing: fine).
inline void DropWellTables()
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    for (const char* table : kDropOrder)
        ctx.ExecuteImmediate(std::string("drop table TAMBRIN.") + table);
}

} // namespace wellbench
