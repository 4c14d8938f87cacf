// The select of the Oracle stand-in's benchmarks: the engine's fetch
// buffers and its OCI sequence (parse, describe, define, execute, fetch in
// arrays of 100), and the check that a reference hands the engine the same
// texts.
#pragma once

#include "kvoci.h"
#include "ora_cursor.h"
#include "ora_session.h"

#include <cstdio>
#include <string>
#include <vector>

namespace ocibench {

// The table the select reads, `rows` rows of (n, v, x), committed.
inline void FillBenchRows(kvora::Session& s, int rows)
{
    kvora::Cursor c(s);
    c.Parse("create table bench_rows (n number, v varchar2(20), x number(10,3))");
    c.Execute();
    c.Parse("insert into bench_rows values (:n, :v, :x)");
    for (int i = 0; i < rows; ++i) {
        c.BindInteger(1, i);
        c.BindText(2, "row " + std::to_string(i));
        c.BindDouble(3, i / 8.0);
        c.Execute();
    }
    kvora::Error error;
    s.Commit(error);
}

// The fetch buffers of the three columns, as the engine defines them:
// NUL-terminated strings of the described size + 1, kBatch rows.
struct FetchBuffers
{
    static constexpr int kBatch = 100;
    static constexpr int kColumns = 3;

    int size[kColumns] = {};
    std::vector<unsigned char> data[kColumns];
    short ind[kColumns][kBatch] = {};
    unsigned short rlen[kColumns][kBatch] = {};
    unsigned short rcode[kColumns][kBatch] = {};

    void Define(int column, int dbsize)
    {
        size[column] = dbsize + 1;
        data[column].assign(static_cast<std::size_t>(size[column] * kBatch), 0);
    }
    char* Element(int column, int row)
    {
        return reinterpret_cast<char*>(data[column].data()) + static_cast<std::size_t>(row * size[column]);
    }
    // The texts of the first `rows` rows, row by row.
    void Collect(int rows, std::vector<std::string>& out)
    {
        for (int k = 0; k < rows; ++k)
            for (int c = 0; c < kColumns; ++c)
                out.emplace_back(ind[c][k] == -1 ? std::string("<null>") : std::string(Element(c, k), rlen[c][k]));
    }
};

// The engine's select sequence: parse, describe, define, execute, fetch in
// arrays of 100.
class OciSelect
{
public:
    explicit OciSelect(const char* query) : m_query(query)
    {
        orlon(&m_lda, m_hda, "tambrin@BENCH", -1, "tambrin", -1, 0);
        oopen(&m_cda, &m_lda, nullptr, -1, -1, nullptr, -1);
    }
    ~OciSelect()
    {
        oclose(&m_cda);
        ologof(&m_lda);
    }
    OciSelect(const OciSelect&) = delete;
    OciSelect& operator=(const OciSelect&) = delete;

    template <class OnBatch>
    long Run(OnBatch onBatch)
    {
        oparse(&m_cda, m_query, -1, 0, 2);
        for (int pos = 1; pos <= FetchBuffers::kColumns; ++pos) {
            int dbsize = 0;
            short dbtype = 0;
            if (odescr(&m_cda, pos, &dbsize, &dbtype, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
                break;
            const int c = pos - 1;
            m_buffers.Define(c, dbsize);
            odefin(&m_cda, pos, m_buffers.data[c].data(), m_buffers.size[c], OciString, -1, m_buffers.ind[c], nullptr,
                   -1, -1, m_buffers.rlen[c], m_buffers.rcode[c]);
        }
        oexec(&m_cda);
        unsigned long before = 0;
        for (;;) {
            const int rc = ofen(&m_cda, FetchBuffers::kBatch);
            const int got = static_cast<int>(m_cda.rpc - before);
            before = m_cda.rpc;
            if (got > 0)
                onBatch(m_buffers, got);
            if (rc != 0)
                break;
        }
        return static_cast<long>(m_cda.rpc);
    }

private:
    const char* m_query;
    Lda_Def m_lda;
    unsigned char m_hda[512] = {};
    Cda_Def m_cda;
    FetchBuffers m_buffers;
};

inline void NoBatch(FetchBuffers&, int) {}

// `reference` and OCI hand the engine the same texts of `rows` rows.
template <class Reference>
bool SameOutput(Reference& reference, OciSelect& oci, long rows)
{
    std::vector<std::string> raw, through;
    reference.Run([&](FetchBuffers& b, int n) { b.Collect(n, raw); });
    oci.Run([&](FetchBuffers& b, int n) { b.Collect(n, through); });
    if (raw.size() != through.size() || raw.size() != static_cast<std::size_t>(FetchBuffers::kColumns * rows)) {
        std::fprintf(stderr, "row counts differ: %zu raw values, %zu through OCI\n", raw.size(), through.size());
        return false;
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != through[i]) {
            std::fprintf(stderr, "value %zu differs: raw \"%s\", OCI \"%s\"\n", i, raw[i].c_str(), through[i].c_str());
            return false;
        }
    }
    return true;
}

} // namespace ocibench
