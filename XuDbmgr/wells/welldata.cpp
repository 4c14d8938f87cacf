// The well record: clearing it and copying it to and from a caller's 67
// variables (well_assign).
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <cstddef>

namespace xudbmgr {

namespace {

using Kind = detail::WellFieldKind;
using detail::WellField;

constexpr int kFieldCount = static_cast<int>(std::size(detail::kWellFields));

// A caller's variable: its address and, for texts, its declared width.
struct Arg
{
    void* ptr;
    int len;
};

char* At(WellRecord& w, const WellField& f)
{
    return reinterpret_cast<char*>(&w) + f.offset;
}

// Copies `from` (width fromLen) into `to` (width toLen), cut or blank-padded.
void CopyText(char* to, int toLen, const char* from, int fromLen)
{
    for (int i = 0; i < toLen; ++i)
        to[i] = i < fromLen ? from[i] : ' ';
}

void Transfer(const Arg (&args)[kFieldCount], int mode)
{
    for (int i = 0; i < kFieldCount; ++i) {
        const WellField& f = detail::kWellFields[i];
        char* field = At(welldata, f);
        const Arg& a = args[i];
        if (!a.ptr)
            continue;
        switch (f.kind) {
        case Kind::Text:
            if (mode == 1)
                CopyText(field, f.width, static_cast<const char*>(a.ptr), a.len);
            else
                CopyText(static_cast<char*>(a.ptr), a.len, field, f.width);
            break;
        case Kind::Float:
            if (mode == 1)
                *reinterpret_cast<float*>(field) = *static_cast<float*>(a.ptr);
            else
                *static_cast<float*>(a.ptr) = *reinterpret_cast<float*>(field);
            break;
        case Kind::Short:
            if (mode == 1)
                *reinterpret_cast<short*>(field) = *static_cast<short*>(a.ptr);
            else
                *static_cast<short*>(a.ptr) = *reinterpret_cast<short*>(field);
            break;
        case Kind::Int:
            if (mode == 1)
                *reinterpret_cast<int*>(field) = *static_cast<int*>(a.ptr);
            else
                *static_cast<int*>(a.ptr) = *reinterpret_cast<int*>(field);
            break;
        }
    }
}

} // namespace

void ClearWellRecord(WellRecord& w)
{
    // A new record is all blanks and zeros: copied whole, it clears every field at once.
    static const WellRecord kCleared;
    w = kCleared;
}

} // namespace xudbmgr

extern "C" void well_assign(char* apinum, int apinum_len, char* act, int act_len, char* loflag, int loflag_len,
                            float* surflong, float* surflat, float* bottlong, float* bottlat, short* surfblk,
                            char* surfext, int surfext_len, char* surfscc, int surfscc_len, char* surfsurvc,
                            int surfsurvc_len, char* surfsurve, int surfsurve_len, int* surfsurvn, int* surfabstn,
                            char* surftr, int surftr_len, int* surfewoff, char* surfewtxt, int surfewtxt_len,
                            int* surfnsoff, char* surfnstxt, int surfnstxt_len, short* bottblk, char* bottext,
                            int bottext_len, char* bottscc, int bottscc_len, char* bottsurvc, int bottsurvc_len,
                            char* bottsurve, int bottsurve_len, int* bottsurvn, int* bottabstn, char* botttr,
                            int botttr_len, int* bottewoff, char* bottewtxt, int bottewtxt_len, int* bottnsoff,
                            char* bottnstxt, int bottnstxt_len, char* ocsnum, int ocsnum_len, char* leasetype,
                            int leasetype_len, char* leasename, int leasename_len, char* type, int type_len,
                            char* wellnum, int wellnum_len, char* wellname, int wellname_len, char* coname,
                            int coname_len, short* cocode, short* conflag, char* confl, int confl_len, char* depthu,
                            int depthu_len, char* wdepthu, int wdepthu_len, char* elevu, int elevu_len, int* mdepth,
                            int* pmdepth, int* pbmdepth, int* tvd, int* ptvd, int* pbtvd, short* wdepth, short* elev,
                            short* elevdf, short* elevkb, int* spuddate, int* compdate, int* entdate, int* revdate,
                            char* rigoper, int rigoper_len, char* rigname, int rigname_len, char* fldname,
                            int fldname_len, char* fldtype, int fldtype_len, char* district, int district_len,
                            char* stwell, int stwell_len, char* source, int source_len, char* borest, int borest_len,
                            char* finlst, int finlst_len, const int* mode)
{
    using xudbmgr::Arg;
    if (!mode || (*mode != 1 && *mode != 2))
        return;
    const Arg args[] = {
        {apinum, apinum_len}, {act, act_len}, {loflag, loflag_len}, {surflong, 0}, {surflat, 0}, {bottlong, 0},
        {bottlat, 0}, {surfblk, 0}, {surfext, surfext_len}, {surfscc, surfscc_len}, {surfsurvc, surfsurvc_len},
        {surfsurve, surfsurve_len}, {surfsurvn, 0}, {surfabstn, 0}, {surftr, surftr_len}, {surfewoff, 0},
        {surfewtxt, surfewtxt_len}, {surfnsoff, 0}, {surfnstxt, surfnstxt_len}, {bottblk, 0},
        {bottext, bottext_len}, {bottscc, bottscc_len}, {bottsurvc, bottsurvc_len}, {bottsurve, bottsurve_len},
        {bottsurvn, 0}, {bottabstn, 0}, {botttr, botttr_len}, {bottewoff, 0}, {bottewtxt, bottewtxt_len},
        {bottnsoff, 0}, {bottnstxt, bottnstxt_len}, {ocsnum, ocsnum_len}, {leasetype, leasetype_len},
        {leasename, leasename_len}, {type, type_len}, {wellnum, wellnum_len}, {wellname, wellname_len},
        {coname, coname_len}, {cocode, 0}, {conflag, 0}, {confl, confl_len}, {depthu, depthu_len},
        {wdepthu, wdepthu_len}, {elevu, elevu_len}, {mdepth, 0}, {pmdepth, 0}, {pbmdepth, 0}, {tvd, 0}, {ptvd, 0},
        {pbtvd, 0}, {wdepth, 0}, {elev, 0}, {elevdf, 0}, {elevkb, 0}, {spuddate, 0}, {compdate, 0}, {entdate, 0},
        {revdate, 0}, {rigoper, rigoper_len}, {rigname, rigname_len}, {fldname, fldname_len},
        {fldtype, fldtype_len}, {district, district_len}, {stwell, stwell_len}, {source, source_len},
        {borest, borest_len}, {finlst, finlst_len},
    };
    xudbmgr::Transfer(args, *mode);
    if (*mode == 2) {
        case_c(surfext, &surfext_len, 1);
        case_c(bottext, &bottext_len, 1);
    }
}
