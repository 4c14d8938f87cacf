// The lease rows and outline vertices of the PI state-lease loader: each
// lease is inserted, updated or kept by the existing-lease option and the
// protected source codes, and its vertices replace the stored ones.
//
// An update keeps the stored source code when the run gives none for the
// input data, so that a lease updated without a code does not lose its own.
#include "pilease_p.h"

#include "XuCommon.h"

#include <algorithm>

namespace xudbmgr::pilease {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

constexpr const char* kInsert = "PIL_INSERT";
constexpr const char* kUpdate = "PIL_UPDATE";
constexpr short kIrregular = 4;

void Fill(const Run& r, const Lease& l, lease::LeaseRow& row)
{
    const LeaseValues& v = l.values;
    row.areacode.Set(kAreaCode);
    row.lbnum.Set(kBlock);
    row.lbext.Set("");
    row.lenum.Set(l.number);
    row.snam.Set("");
    row.opn.Set(v.lessee);
    row.opc.SetOrNull(0, true);
    row.acr.SetOrNull(v.acres, v.acres == 0);
    row.inita.SetOrNull(v.inita, v.inita == 0);
    row.bon.SetOrNull(v.bonus, v.bonus == 0);
    row.bona.SetOrNull(v.bonusPerAcre, v.bonusPerAcre == 0);
    row.stat.Set(v.status);
    row.miner.Set("");
    for (auto* date : {&row.sdate, &row.statdat, &row.tdate, &row.edate, &row.revdate, &row.lfprodat})
        date->Set("");
    row.efdate.Set(v.effective);
    row.dist.Set("");
    row.leflag.Set(kIrregular);
    row.int_.Set("n");
    row.ord4.Set("n");
    row.plotflg.Set("y");
    for (auto* text : {&row.lplana, &row.lsopac, &row.lqualt})
        text->Set("");
    for (auto* number : {&row.llowat, &row.lhiwat, &row.ldrov})
        number->SetOrNull(0, true);
    row.lmrov.SetOrNull(v.mrov, v.mrov == 0);
    row.lyears.SetOrNull(0, true);
    row.lnumblk.SetOrNull(0, true);
    row.leastyp.Set("");
    row.lahflag.Set("");
    row.lroyalty.SetOrNull(v.royalty, v.royalty == 0);
    row.lsrcode.Set(r.sourceCode);
}

bool Prepared(const char* name, const std::string& text)
{
    Sql().Prepare(name, text);
    return !SqlFailed();
}

bool Find(Run& r, Lease& l)
{
    l.found = 0;
    if (!r.existed[kLeh])
        return true;
    detail::TextVar<10> key;
    detail::NumVar<int> refnum;
    detail::TextVar<3> source;
    key.Set(l.number);
    Sql().Open(kLookupCursor, {key.Var()});
    if (SqlFailed())
        return false;
    Sql().Fetch(kLookupCursor, {refnum.Var(), source.Var()});
    if (SqlFailed())
        return false;
    if (!detail::SqlNoRow()) {
        l.found = 1;
        l.storedRefnum = refnum.value;
        l.storedSource = source.Value();
    }
    Sql().Close(kLookupCursor);
    return !SqlFailed();
}

bool Protected(const Run& r, const Lease& l)
{
    std::string stored = l.storedSource;
    stored.resize(3, ' ');
    return std::any_of(r.protectedCodes.begin(), r.protectedCodes.end(), [&](const std::string& code) {
        std::string c = code;
        c.resize(3, ' ');
        return c == stored;
    });
}

void AddBlock(Run& r)
{
    for (const Block& b : r.blocks)
        if (b.area == kAreaCode && b.number == kBlock && b.ext.empty())
            return;
    r.blocks.push_back({kAreaCode, kBlock, "", 0});
}

} // namespace

void Except(const Run& r, const Lease& l)
{
    if (r.exceptions && r.exceptions->IsOpen())
        r.exceptions->Write(l.line + "\n");
}

bool LeaseStep(Run& r, Lease& l)
{
    if (!Find(r, l))
        return false;
    l.write = false;
    if (r.qc)
        return true;
    bool update = l.found == 1;
    if (update && r.option != 3 && !r.protectedCodes.empty() && Protected(r, l)) {
        if (r.option == 1) {
            Except(r, l);
            return true;
        }
        int one = 1;
        noise(&one);
        Msg(" -- Enter FIN if you DO NOT want to Confirm anymore");
        Msg(detail::Formatted("(' * WARNING : Existing OCS Number : ',a,' *',a)", l.number, xforc::kNul));
        const int answer = detail::AskWord(" Should we REPLACE it ? ", 1);
        if (answer == 0) {
            Msg(" Skipping this Lease . . .");
            Except(r, l);
            return true;
        }
        if (answer == 3) {
            r.option = 1;
            Except(r, l);
            return true;
        }
        Msg(" ");
    }
    lease::LeaseRow row;
    Fill(r, l, row);
    if (update) {
        std::string text = lease::LeaseUpdate(r.names[kLeh], true);
        const std::string source = "lsrcode=:c36";
        text.replace(text.find(source), source.size(), "lsrcode=nvl(:c36,lsrcode)");
        if (!Prepared(kUpdate, text))
            return false;
        Sql().Execute(kUpdate, row.Binds(false, true));
    } else {
        if (!Prepared(kInsert, lease::LeaseInsert(r.names[kLeh], true)))
            return false;
        Sql().Execute(kInsert, row.Binds(false, false));
    }
    if (SqlFailed())
        return false;
    l.write = true;
    AddBlock(r);
    ++r.leaseRows;
    return true;
}

bool VertexStep(Run& r, Lease& l)
{
    if (r.qc || !l.write)
        return true;
    if (r.existed[kLel] && l.found == 1) {
        detail::TextVar<10> key;
        detail::NumVar<int> refnum;
        key.Set(l.number);
        Sql().Open(kOldVertexCursor, {key.Var()});
        if (SqlFailed())
            return false;
        Sql().Fetch(kOldVertexCursor, {refnum.Var()});
        if (SqlFailed())
            return false;
        const bool old = !detail::SqlNoRow();
        Sql().Close(kOldVertexCursor);
        if (old) {
            Sql().Execute(kOldVertexDelete, {refnum.Var()});
            if (SqlFailed())
                return false;
        }
    }
    const int count = static_cast<int>(l.vertices.size());
    if (count == 0)
        return true;
    lease::HostColumns rows(count);
    const int refnum = l.found == 1 ? rows.AddInt32() : -1;
    const int number = rows.AddInt32(), lat = rows.AddDouble(), lon = rows.AddDouble();
    for (int i = 0; i < count; ++i) {
        if (refnum >= 0)
            rows.Int32(refnum, i) = l.storedRefnum;
        rows.Int32(number, i) = l.vertices[static_cast<std::size_t>(i)].number;
        rows.Double(lat, i) = l.vertices[static_cast<std::size_t>(i)].lat;
        rows.Double(lon, i) = l.vertices[static_cast<std::size_t>(i)].lon;
    }
    const std::string text = l.found == 1
                                 ? "insert into " + r.names[kLel] + " values(:c1,:c2,:c3,:c4)"
                                 : "insert into " + r.names[kLel] + " values(" + r.names[kLeh] +
                                       "_seq.currval,:c1,:c2,:c3)";
    if (!Prepared("PIL_VERTICES", text))
        return false;
    Sql().Execute("PIL_VERTICES", rows.Vars(), count);
    if (SqlFailed())
        return false;
    r.vertexRows += count;
    return true;
}

} // namespace xudbmgr::pilease
