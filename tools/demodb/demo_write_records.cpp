// Writing the records the screen reports read beside the map's tables: the
// operating rights, designations, remarks and comments of the leases, the
// comments of the wells, and the owner's image indexes of lease documents,
// well files, directional surveys and logs.  Each item's values come from a
// generator seeded by its reference number.
#include "demo_write.h"

#include "demo_companies.h"
#include "demo_dates.h"
#include "demo_random.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace demodb {

namespace {

using C = BatchInsert;

const Company& CompanyOf(int index)
{
    return Companies()[static_cast<std::size_t>(index)];
}

int PickCompany(Random& r)
{
    return r.Int(0, static_cast<int>(Companies().size()) - 1);
}

bool Ended(const Lease& l)
{
    return l.status == "EXPIRED" || l.status == "RELINQUISHED OR CANCELLED" || l.status == "TERMINATED";
}

std::string BlockText(const DemoData& d, const Lease& l)
{
    const Block& b = d.blocks[static_cast<std::size_t>(l.block)];
    const std::string part = l.part == 0 ? "ALL OF" : l.part == 'N' ? "N/2 OF" : "S/2 OF";
    return part + " BLOCK " + std::to_string(b.number) + ", " + AreaOf(b).name;
}

// The owners of a lease's record title: its lessees without assignment, or
// those of its first assignment.
std::vector<const Lessee*> TitleOwners(const DemoData& d, int lease)
{
    std::vector<const Lessee*> owners;
    for (const Lessee& o : d.lessees) {
        if (o.lease == lease && (o.assignment == 0 || o.assignment == 'A'))
            owners.push_back(&o);
    }
    return owners;
}

// A comment of up to `rows` rows of 80 characters, the first with the user
// and the date.
void AddComment(C& b, const std::string& id, const std::vector<std::string>& rows, const char* user, int date)
{
    for (std::size_t k = 0; k < rows.size(); ++k) {
        b.Text(id).Int(static_cast<int>(k)).Text(rows[k].substr(0, 80));
        if (k == 0)
            b.Text(user).Date(date);
        else
            b.Null().Null();
        b.EndRow();
    }
}

const char* const kUsers[] = {"JSMITH", "MBROUSSARD", "TNGUYEN", "RLANDRY"};

} // namespace

bool WriteLeaseRecords(Writer& w, const DemoData& d)
{
    C level(w.ctx(), w.Table("_OPLEVEL"),
            {C::Int(), C::Text(10), C::Text(2000), C::Date(), C::Date(), C::Date(), C::Date()});
    C right(w.ctx(), w.Table("_OPRIGHT"), {C::Int(), C::Text(60), C::Int(), C::Num()});
    C des(w.ctx(), w.Table("_OPDES"), {C::Int(), C::Text(74), C::Int()});
    C rem(w.ctx(), w.Table("_LEREM"),
          {C::Text(10), C::Date(), C::Int(), C::Text(1), C::Text(2), C::Int(), C::Text(197)});
    C comment(w.ctx(), w.Table("_LEASE_COMMENT"), {C::Text(20), C::Int(), C::Text(80), C::Text(20), C::Date()});
    int levelRefnum = 900000;
    for (std::size_t li = 0; li < d.leases.size(); ++li) {
        const Lease& l = d.leases[li];
        Random r(static_cast<std::uint64_t>(l.refnum) * 6247u + 29u);
        const Company& op = CompanyOf(l.company);
        const std::string where = BlockText(d, l);
        int remarks = 0;
        const auto remark = [&](int date, const char* type, const std::string& text) {
            rem.Text(l.number).Date(date).Int(100 * r.Int(8, 16) + 15 * r.Int(0, 3)).Text(r.Chance(0.7) ? "A" : "B");
            rem.Text(type).Int(++remarks).Text(text.substr(0, 197)).EndRow();
        };

        // Operating rights of every third lease that is still in force: the
        // record title's owners above a depth, one company below it.
        if (li % 3 == 0 && !Ended(l)) {
            const int depth = 1000 * r.Int(8, 18);
            const int levels = r.Chance(0.4) ? 2 : 1;
            for (int k = 0; k < levels; ++k) {
                ++levelRefnum;
                const bool inForce = !(k == 1 && r.Chance(0.2));
                const int executed = NotAfterToday(AddDays(l.effectiveDate, r.Int(200, 2500)));
                const int approved = NotAfterToday(AddDays(executed, r.Int(20, 90)));
                const int effective = approved / 100 * 100 + 1;
                const bool designated = r.Chance(0.6);
                char text[200];
                std::snprintf(text, sizeof text, levels == 1 ? "%s, ALL DEPTHS" : k == 0 ? "%s, FROM THE SURFACE DOWN TO %d FEET TVD SUBSEA" : "%s, BELOW %d FEET TVD SUBSEA",
                              where.c_str(), depth);
                level.Int(levelRefnum).Text(l.number).Text(text).Date(inForce ? executed : 0).Date(approved);
                level.Date(effective).Date(designated ? NotAfterToday(AddDays(approved, r.Int(0, 60))) : 0).EndRow();
                int designatedCompany = l.company;
                if (k == 0) {
                    for (const Lessee* o : TitleOwners(d, static_cast<int>(li))) {
                        const Company& c = CompanyOf(o->company);
                        right.Int(levelRefnum).Text(c.name).Int(c.code).Num(o->percent).EndRow();
                    }
                } else {
                    designatedCompany = PickCompany(r);
                    const Company& c = CompanyOf(designatedCompany);
                    right.Int(levelRefnum).Text(c.name).Int(c.code).Num(100).EndRow();
                }
                if (designated) {
                    const Company& c = CompanyOf(designatedCompany);
                    des.Int(levelRefnum).Text(c.name).Int(c.code).EndRow();
                    // The lessee's operator designates the operator of the level.
                    remark(approved, "DO",
                           std::to_string(op.code) + " DESIGNATES " + std::to_string(c.code) + " AS OPERATOR OF " +
                               text);
                }
            }
        }
        if (li % 4 == 1) {
            remark(AddDays(l.effectiveDate, -30), "LI", "LEASE ISSUED " + where + ", SALE " + l.saleName);
            if (l.status == "SUSPENS OF PROD" || l.status == "UNIT")
                remark(NotAfterToday(l.statusDate), "SP",
                       l.status == "UNIT" ? "LEASE COMMITTED TO UNIT AGREEMENT" : "SUSPENSION OF PRODUCTION GRANTED");
            else if (Ended(l))
                remark(l.statusDate, "TE", "LEASE " + l.status + ", " + where);
        }
        if (li % 5 == 2) {
            const int date = NotAfterToday(AddDays(l.effectiveDate, r.Int(30, 3000)));
            std::vector<std::string> rows = {"REVIEWED THE LEASE FILE OF " + l.number + ". RENTAL PAID THROUGH " +
                                             std::to_string(Year(date)) + "."};
            if (r.Chance(0.5))
                rows.push_back("BONUS " + std::to_string(static_cast<long long>(l.bonus)) + " DOLLARS; OPERATOR " +
                               op.shortName + ".");
            AddComment(comment, l.number, rows, kUsers[l.refnum % 4], date);
        }
    }
    return w.Done(level) && w.Done(right) && w.Done(des) && w.Done(rem) && w.Done(comment);
}

bool WriteWellComments(Writer& w, const DemoData& d, const std::vector<int>& list)
{
    C comment(w.ctx(), w.Table("_WELL_COMMENT"), {C::Text(20), C::Int(), C::Text(80), C::Text(20), C::Date()});
    for (int i : list) {
        const Well& well = d.wells[static_cast<std::size_t>(i)];
        if (well.refnum % 4 != 2)
            continue;
        std::vector<std::string> rows = {"SPUDDED " + std::to_string(Year(well.spudDate)) + ", TD " +
                                         std::to_string(well.mdFt) + " FT MD, " + well.type + "."};
        if (well.refnum % 3 == 0)
            rows.push_back("LOGS AND SURVEYS ON FILE; CONFIDENTIAL PERIOD ENDED.");
        if (!well.sidetrackOf.empty())
            rows.push_back("SIDETRACK OF " + well.sidetrackOf + ".");
        AddComment(comment, well.id, rows, kUsers[well.refnum % 4], NotAfterToday(AddDays(well.revisionDate, 10)));
    }
    return w.Done(comment);
}

bool WriteImageIndexes(Writer& w, const DemoData& d)
{
    {
        static const char* const kDocuments[] = {"LEASE INSTRUMENT", "ASSIGNMENT OF RECORD TITLE",
                                                 "DESIGNATION OF OPERATOR", "RELINQUISHMENT"};
        C b(w.ctx(), w.OwnerTable("MMS_ACT_LEASE_INDEX"),
            {C::Text(10), C::Int(), C::Int(), C::Text(10), C::Text(2), C::Text(5), C::Text(6), C::Int(), C::Text(7),
             C::Date(), C::Date(), C::Text(10), C::Text(40), C::Date(), C::Date(), C::Date()});
        int file = 0;
        for (std::size_t li = 0; li < d.leases.size(); li += 2) {
            const Lease& l = d.leases[li];
            const Block& blk = d.blocks[static_cast<std::size_t>(l.block)];
            const AreaDef& a = AreaOf(blk);
            Random r(static_cast<std::uint64_t>(l.refnum) * 4111u + 7u);
            const int documents = 1 + (Ended(l) ? 2 : r.Int(0, 2));
            for (int k = 0; k < documents; ++k) {
                const char* type = k == 0 ? kDocuments[0] : Ended(l) && k == documents - 1 ? kDocuments[3]
                                                                                            : kDocuments[1 + k % 2];
                const int approved = k == 0 ? l.effectiveDate : NotAfterToday(AddDays(l.effectiveDate, r.Int(100, 3000)));
                const int pages = r.Int(2, 40);
                char id[16], barcode[16];
                std::snprintf(id, sizeof id, "L%07d", ++file);
                std::snprintf(barcode, sizeof barcode, "B%09d", 100000 + file * 7);
                b.Text(id).Int(pages).Int(pages * r.Int(40000, 90000)).Text(l.number).Text(a.abbr);
                b.Text(std::to_string(blk.number)).Text(a.code).Int(blk.number).Null();
                b.Date(l.effectiveDate).Date(l.expirationDate).Text(barcode).Text(type).Date(approved).Null();
                b.Date(NotAfterToday(AddDays(approved, r.Int(10, 400)))).EndRow();
            }
        }
        if (!w.Done(b))
            return false;
    }
    {
        static const char* const kFiles[] = {"APPLICATION FOR PERMIT TO DRILL", "WELL SUMMARY REPORT",
                                              "COMPLETION REPORT", "END OF OPERATIONS REPORT"};
        C b(w.ctx(), w.OwnerTable("MMS_WELL_FILE_INDEX"),
            {C::Text(30), C::Text(50), C::Int(), C::Text(30), C::Text(20), C::Text(10), C::Text(10), C::Text(10),
             C::Text(2), C::Text(10), C::Int(), C::Text(3), C::Date(), C::Date()});
        for (const Well& well : d.wells) {
            if (well.block < 0 || well.refnum % 3 != 0)
                continue;
            const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
            const AreaDef& a = AreaOf(blk);
            Random r(static_cast<std::uint64_t>(well.refnum) * 3019u + 1u);
            const int files = well.completionDate != 0 ? r.Int(2, 4) : 1;
            for (int k = 0; k < files; ++k) {
                const int run = k == 0 ? AddDays(well.spudDate, -r.Int(20, 90))
                                       : NotAfterToday(AddDays(std::max(well.spudDate, well.completionDate), 10 * k));
                char id[32];
                std::snprintf(id, sizeof id, "%s_%02d.TIF", well.id.c_str(), k + 1);
                b.Text(id).Text(kFiles[k]).Int(r.Int(80, 2400) * 1000).Text(std::string("/WellFiles/") + a.abbr + "/");
                b.Text(well.id).Text(d.leases[static_cast<std::size_t>(well.lease)].number).Text(well.number);
                b.Text(well.sidetrackOf.empty() ? "" : well.id.substr(10)).Text(a.abbr).Text(a.code).Int(blk.number);
                b.Null().Date(run).Date(NotAfterToday(AddYears(run, 2))).EndRow();
            }
        }
        if (!w.Done(b))
            return false;
    }
    {
        C b(w.ctx(), w.OwnerTable("KVI_DIR_IMAGE_INDEX"),
            {C::Text(20), C::Text(20), C::Int(), C::Int(), C::Text(10), C::Text(2), C::Text(5), C::Text(5), C::Int(),
             C::Text(3), C::Text(5), C::Date(), C::Date(), C::Int(), C::Text(40), C::Text(10)});
        int serial = 5000;
        for (const Survey& s : d.surveys) {
            const Well& well = d.wells[static_cast<std::size_t>(s.well)];
            if (well.block < 0 || s.refnum % 2 != 0)
                continue;
            const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
            const AreaDef& a = AreaOf(blk);
            Random r(static_cast<std::uint64_t>(s.refnum) * 2143u + 5u);
            const int pages = r.Int(2, 12);
            const int received = NotAfterToday(AddDays(s.date, r.Int(10, 60)));
            char id[24];
            std::snprintf(id, sizeof id, "DS%08d", s.refnum);
            b.Text(well.id).Text(id).Int(pages * r.Int(30000, 70000)).Int(pages);
            b.Text(d.leases[static_cast<std::size_t>(well.lease)].number).Text(a.abbr).Text(a.code);
            b.Text(std::to_string(blk.number)).Int(blk.number).Null().Text(well.number.substr(0, 5));
            b.Date(received).Date(NotAfterToday(AddDays(received, r.Int(5, 90)))).Int(++serial);
            b.Text(std::string("/DirImages/") + a.abbr + "/").Text("MMS").EndRow();
        }
        if (!w.Done(b))
            return false;
    }
    {
        static const char* const kLogs[] = {"INDUCTION ELECTRICAL LOG", "DUAL INDUCTION LATEROLOG",
                                            "COMPENSATED NEUTRON FORMATION DENSITY", "BOREHOLE COMPENSATED SONIC"};
        C b(w.ctx(), w.OwnerTable("MMS_LOG_INDEX"),
            {C::Text(40), C::Text(256), C::Text(20), C::Text(10), C::Text(20), C::Text(20), C::Text(10), C::Text(2),
             C::Int(), C::Int(), C::Date(), C::Int(), C::Text(20), C::Text(20), C::Text(20), C::Text(20),
             C::Text(256), C::Text(20), C::Date()});
        for (const Well& well : d.wells) {
            // The wells with digital logs (see WriteLogs) have their images too.
            if (well.block < 0 || well.refnum % 4 != 1 || well.mdFt < 3000)
                continue;
            const Block& blk = d.blocks[static_cast<std::size_t>(well.block)];
            const AreaDef& a = AreaOf(blk);
            Random r(static_cast<std::uint64_t>(well.refnum) * 1811u + 9u);
            const int logs = r.Int(1, 3);
            const int run = NotAfterToday(AddDays(well.spudDate, r.Int(20, 90)));
            for (int k = 0; k < logs; ++k) {
                char id[48], barcode[24];
                std::snprintf(id, sizeof id, "%s-%02d", well.id.c_str(), k + 1);
                std::snprintf(barcode, sizeof barcode, "LG%08d", well.refnum * 10 + k);
                const int top = 100 * r.Int(5, 30);
                b.Text(id).Text(kLogs[(well.refnum + k) % 4]).Text(well.id);
                b.Text(d.leases[static_cast<std::size_t>(well.lease)].number).Text(well.number);
                b.Text(well.sidetrackOf.empty() ? "" : well.id.substr(10)).Text(std::to_string(blk.number));
                b.Text(a.abbr).Int(well.mdFt).Int(top).Date(run).Int(r.Int(200, 9000) * 1000);
                b.Text("V" + std::to_string(1 + k)).Text("MMS").Text(barcode).Text(k == 0 ? "Y" : "N");
                b.Text(k == 0 ? "FIELD PRINT" : "").Text("Y").Date(NotAfterToday(AddYears(run, 2))).EndRow();
            }
        }
        if (!w.Done(b))
            return false;
    }
    return true;
}

} // namespace demodb
