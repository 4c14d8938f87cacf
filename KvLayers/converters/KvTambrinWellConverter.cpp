// CKvTambrinWellConverter: the caption line and the 38-field record of the
// well listing; files, type codes and survey records are the GeoFrame
// converter's.
#include "KvTambrinWellConverter.h"

#include "KvDbWellItem.h"
#include "KvSettingsManager.h"

#include "KvConvText_p.h"

using kvconv::First;
using kvconv::Fixed;
using kvconv::Left;
using kvconv::Right;
using kvconv::Whole;

namespace
{

const char* const kCaption =
    "API NUMBER---- WELL NAME----------- ALT WELL NAME------- OPERATOR NAME------------ SURF LAT--- SURF LONG-- "
    "SURF X----- SURF Y----- SACOD SM SBLK SBX LEASE NUM- WELL NUM ALT WELL NUM WELL SUF WELL T GTC MD--- TVD-- ELEV "
    "ED BOTT LAT--- BOTT LONG-- BOTT X----- BOTT Y----- BACOD BM BBLK BBX SPUD DATE- DIZI DATE- PPMD- DATASET-----  "
    "       NEW WELL NAME--------DEEPEST MD---PPTVD---NEW WELL NAME2-------";

} // namespace

CKvTambrinWellConverter::CKvTambrinWellConverter() = default;

CKvTambrinWellConverter::~CKvTambrinWellConverter() = default;

void CKvTambrinWellConverter::V_AddHeader()
{
    if (m_bHeader)
        m_location.Line(kCaption);
}

bool CKvTambrinWellConverter::ConvertWellHeader(CKvDataItem* item)
{
    auto* well = dynamic_cast<CKvDbWellItem*>(item);
    if (!well || !m_bFileOpen)
        return true;
    const CKvDispPoint bottLL = well->GetBottPointLL(), surfLL = well->GetSurfPointLL();
    const CKvDispPoint bottXY = well->GetBottPointXY(), surfXY = well->GetSurfPointXY();
    const std::string code = TypeCode(well->GetWellType());
    CKvSettings* wells = m_pSettingsMgr ? m_pSettingsMgr->GetLayerSettings(L_WELLS) : nullptr;
    const std::string dataset = kvconv::WellDataset(wells, m_nPost, m_nUSet);
    std::string elevation = Whole(well->GetDE());
    if (m_bUserDrillElev && elevation == "0")
        elevation = m_strUserDrillElev;
    const std::string opName = well->GetOpName(false);

    // The area labels SM and BM are cut to their two columns: the five
    // characters once taken shifted every later field of the record.
    const std::string fields[] = {
        Left(First(well->GetWellID(), 14), 14),
        Left(First(well->GetNewWellName(), 20), 20),
        Left(First(well->GetAltWellName(), 20), 20),
        Left(First(opName, 25), 25),
        Right(Fixed(surfLL.GetX(), 6), 11),
        Right(Fixed(surfLL.GetY(), 6), 11),
        Right(Fixed(surfXY.GetX(), 2), 11),
        Right(Fixed(surfXY.GetY(), 2), 11),
        Left(First(well->GetSurfAreacode(), 5), 5),
        Left(First(well->GetSurfAreaname(true), 2), 2),
        Right(First(well->GetSurfBlock(), 4), 4),
        Left(First(well->GetSurfBext(), 3), 3),
        Left(First(well->GetOCSNum(), 10), 10),
        Left(First(well->GetWellNum(), 8), 8),
        Left(First(well->GetAltWellNum(), 12), 12),
        Left(First(well->GetWellSuffix(), 8), 8),
        Left(First(well->GetWellType(), 6), 6),
        Right(First(code, 3), 3),
        Right(Whole(well->GetMD()), 5),
        Right(Whole(well->GetTVD()), 5),
        Right(elevation, 4),
        Right(well->GetElevationDatum(), 2),
        Right(Fixed(bottLL.GetX(), 6), 11),
        Right(Fixed(bottLL.GetY(), 6), 11),
        Right(Fixed(bottXY.GetX(), 2), 11),
        Right(Fixed(bottXY.GetY(), 2), 11),
        Left(First(well->GetBottAreacode(), 5), 5),
        Left(First(well->GetBottAreaname(true), 2), 2),
        Right(First(well->GetBottBlock(), 4), 4),
        Left(First(well->GetBottBext(), 3), 3),
        Left(First(well->GetSpudDate(), 10), 10),
        Left(First(well->GetDiziDate(), 10), 10),
        Right(Whole(well->GetPropMD()), 5),
        Left(dataset, 20),
        Left(kvconv::GeoFrameWellName(*well), 20),
        Right(std::to_string(well->GetDeepestMD()), 10),
        Right(Whole(well->GetPropTVD()), 7) + "  ",
        Left(well->GetNewWellName2(), 20),
    };
    std::string record;
    for (const std::string& field : fields)
        record += field + " ";
    m_location.Line(record);
    return true;
}
