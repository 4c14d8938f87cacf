// The PI state-lease sample: Louisiana state leases south of Terrebonne
// Bay, their outlines in Louisiana South grid feet (NAD27), written as
// quoted lease lines and "X,Y" vertex lines.
#include "leasesamples.h"

#include <cstdio>

namespace leasesamples {

namespace {

std::string Vertex(double x, double y)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f,%.1f", x, y);
    return buffer;
}

// A square of `side` feet from its south-west corner, closed.
std::vector<std::pair<double, double>> Square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
}

} // namespace

std::vector<std::string> PiLines(const std::vector<PiLease>& leases)
{
    std::vector<std::string> lines;
    for (const PiLease& l : leases) {
        const std::string fields[] = {l.number, l.mrov, l.lessee, l.inita, l.acres,  l.bonus,
                                      l.date,   l.producing, l.royalty, "TERREBONNE", l.status, "PI"};
        std::string line;
        for (const std::string& f : fields)
            line += (line.empty() ? "'" : ",'") + f + "'";
        lines.push_back(line);
        for (const auto& [x, y] : l.vertices)
            lines.push_back(Vertex(x, y));
    }
    return lines;
}

std::vector<PiLease> PiSampleLeases()
{
    std::vector<PiLease> l(6);
    l[0] = {"12345", "1,250", "BAYOU STATE OIL CO", "640.0000", "640.0000", "125,000.0000", "07/04/1998",
            "producing", "1/6", "ACTIVE", Square(2200000, 140000, 5280)};
    l[1] = {"12345", "", "Gulf Coast Royalty Trust", "320.0000", "320.0000", "48,000.0000", "01/15/05",
            "", "12.5%", "ACTIVE", Square(2205280, 140000, 3733.4)};
    l[2] = {"  678", "0", "Terrebonne Exploration", "160.0000", "158.2500", "0", "02/30/1999",
            "shut-in", "3/16", "", Square(2210000, 150000, 2640)};
    l[3] = {"901", "15", "Lafourche Energy", "80.0000", "80.0000", "12,000.0000", "", "", "1/8 plus",
            "EXPIRED", {}};
    l[4] = {"902", "2,500", "Timbalier Partners", "1,234.5000", "1,234.5000", "250,000.0000", "11/30/2019",
            "PRODUCING", "20%", "active", {{2215000, 135000}, {2222330.5, 135000}, {2218000, 142000.25},
                                               {2215000, 135000}}};
    l[5] = {"12345", "", "Caillou Island Co", "40.0000", "40.0000", "8,000.0000", "12/01/2001", "", "1/5",
            "ACTIVE", Square(2200000, 145280, 1320)};
    return l;
}

} // namespace leasesamples
