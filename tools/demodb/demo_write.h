// Writing the demo data into the tables made by the schema scripts, one
// transaction per table family.
#pragma once

#include "demo_batch.h"
#include "demo_model.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace demodb {

using TableCounts = std::vector<std::pair<std::string, long long>>;

class Writer
{
public:
    Writer(kvora::esql::Context& ctx, std::string owner, std::string dataset, TableCounts& counts)
        : m_ctx(ctx), m_owner(std::move(owner)), m_dataset(std::move(dataset)), m_counts(counts)
    {
    }

    kvora::esql::Context& ctx() { return m_ctx; }
    const std::string& Owner() const { return m_owner; }
    // OWNER.DATASET<suffix>
    std::string Table(const std::string& suffix) const { return m_owner + "." + m_dataset + suffix; }
    // OWNER.<name>
    std::string OwnerTable(const std::string& name) const { return m_owner + "." + name; }

    // Sends the rest of a table's rows and records its count.
    bool Done(BatchInsert& batch);
    bool Commit();
    bool Fail(std::string message);
    const std::string& Error() const { return m_error; }

private:
    kvora::esql::Context& m_ctx;
    std::string m_owner;
    std::string m_dataset;
    TableCounts& m_counts;
    std::string m_error;
};

// The product schema's fixed tables (code tables, shared operators, program
// versions, the default area order).
bool WriteOwnerTables(Writer& w, const DemoData& d);

// The dataset families; `wells` lists the wells to write (all when empty).
bool WriteAreas(Writer& w, const DemoData& d);
bool WriteOperators(Writer& w);
bool WriteLeases(Writer& w, const DemoData& d);
bool WriteWells(Writer& w, const DemoData& d, const std::vector<int>& wells);
bool WriteDirectional(Writer& w, const DemoData& d, const std::vector<int>& wells);
bool WriteFields(Writer& w, const DemoData& d);
bool WritePlatforms(Writer& w, const DemoData& d);
bool WritePipelines(Writer& w, const DemoData& d);
bool WriteCulture(Writer& w, const DemoData& d);
bool WriteTops(Writer& w, const DemoData& d, const std::vector<int>& wells);
bool WriteVelocity(Writer& w, const DemoData& d, const std::vector<int>& wells);
bool WriteLogs(Writer& w, const DemoData& d, const std::vector<int>& wells);
// The well histories as the scout loader writes them (`oosa` false) or as the
// regulator's history loader does (true: its own remarks and values).
bool WriteScout(Writer& w, const DemoData& d, const std::vector<int>& wells, bool oosa = false);
bool WriteProduction(Writer& w, const DemoData& d);
bool WritePermits(Writer& w, const DemoData& d);
bool WriteProspects(Writer& w, const DemoData& d);
bool WritePlans(Writer& w, const DemoData& d);
bool WriteBids(Writer& w, const DemoData& d);
bool WriteUnitsAndConcessions(Writer& w, const DemoData& d);
bool WriteLand(Writer& w);
bool WriteSeismic2D(Writer& w, const DemoData& d);
bool WriteSeismic3D(Writer& w, const DemoData& d);
// Part of WriteFields: the reservoirs, sands and pools of the fields and their
// plays (no commit).
bool WriteReservoirsAndSands(Writer& w, const DemoData& d);
// Part of WriteLeases: operating-rights levels, their owners and designated
// operators, lease remarks and lease comments (no commit).
bool WriteLeaseRecords(Writer& w, const DemoData& d);
// Part of WriteWells: the dated comments of the wells of `list` (no commit).
bool WriteWellComments(Writer& w, const DemoData& d, const std::vector<int>& list);
// Part of WriteOwnerTables: the owner's image indexes of lease documents,
// well files, directional surveys and logs (no commit).
bool WriteImageIndexes(Writer& w, const DemoData& d);
// Part of WriteAreas: the area names and projections (no commit).
bool WriteAreaNames(Writer& w);

// The reservoirs of a field, as _RES_HDR names them (RES_NAME with the
// field's name as FIELD_NAME), by sand.
std::vector<std::vector<std::string>> FieldReservoirs(const Field& f);

// The wells of the scout dataset SCOUT: every seventh well, those still
// drilling, those spudded since 2015 and the onshore wells (which have no
// scout history).
std::vector<int> ScoutDatasetWells(const DemoData& d);
// The wells of the regulator's history set OOSA: every fifth offshore well
// that reached its total depth.
std::vector<int> OosaDatasetWells(const DemoData& d);

// Values as the tables keep them.
double RoundTo(double value, int decimals);
// Distances in feet of a grid point from the nearer north/south and
// east/west lines of its block, with their texts (FNL/FSL, FEL/FWL).
struct BlockOffsets
{
    double ns = 0, ew = 0;
    const char* nsText = "FNL";
    const char* ewText = "FWL";
};
BlockOffsets OffsetsInBlock(const Block& b, GridPoint g);

} // namespace demodb
