// The pipeline product and status dialogs: their groups and save orders.
#include "KvGuiPipeDlgs.h"

using namespace kvui;

namespace {

enum { COMBINED, OIL, GAS, OTHER };
enum { ACTIVE, INACTIVE };

const std::vector<CKvGuiCodeCheckDlg::Group>& ProductGroups()
{
    static const std::vector<CKvGuiCodeCheckDlg::Group> groups = {
        {13022, "Combined Service:", 13023, "All",
         {{13024, "Gas and Oil (G/O)", "G/O"}, {13025, "Oil and Water (O/W)", "O/W"}}},
        {13026, "Oil Related Service:", 13027, "All",
         {{13028, "Oil Before Process (BLKO)", "BLKO"},
          {13029, "Bulk Oil/Lift (BO/L)", "BO/L"},
          {13030, "Bulk Oil/Service (BO/S)", "BO/S"},
          {13031, "Condensate (COND)", "COND"},
          {13032, "Oil After Process (OIL)", "OIL"}}},
        {13033, "Gas Related Service:", 13034, "All",
         {{13035, "Bulk Gas/Service (BG/S)", "BG/S"},
          {13036, "Gas Before Process (BLKG)", "BLKG"},
          {13037, "Gas Condensate (G/C)", "G/C"},
          {13038, "Gas After Process (GAS)", "GAS"},
          {13039, "Liquid Propane (LPRO)", "LPRO"},
          {29287, "Bulk Gas with Trace H2S (BLGH)", "BLGH"}}},
        {13040, "Other Services", 13041, "All",
         {{13042, "Acid (ACID)", "ACID"},
          {13043, "Pneumatic (AIR)", "AIR"},
          {13044, "Chemicals (CHEM)", "CHEM"},
          {13045, "Diesel (DIES)", "DIES"},
          {13046, "Flare Gas (FLG)", "FLG"},
          {13047, "Water (H2O)", "H2O"},
          {13048, "Gas Injection (INU)", "INU"},
          {13049, "Liquid Gas Enhanc. (LGER)", "LGER"},
          {13050, "Gas Lift (LIFT)", "LIFT"},
          {13051, "Methanol/Glycol (METH)", "METH"},
          {13052, "Nat. Gas Enhanc. (NGER)", "NGER"},
          {13053, "Utility Line (SERV)", "SERV"},
          {13059, "Supply Gas (SPLY)", "SPLY"},
          {13054, "Spare (SPRE)", "SPRE"},
          {13055, "Liquidified Sulfur (SULF)", "SULF"},
          {13056, "Test (TEST)", "TEST"},
          {13057, "Tow Route (TOW)", "TOW"},
          {13058, "Umbilical Hydraulic (UMB)", "UMB"}}},
    };
    return groups;
}

const std::vector<CKvGuiCodeCheckDlg::Group>& StatusGroups()
{
    static const std::vector<CKvGuiCodeCheckDlg::Group> groups = {
        {13003, "ACTIVE Status", 13004, "All", {{13005, "Active (ACT)", "ACT"}}},
        {13006, "INACTIVE Status", 13007, "All",
         {{13008, "Abandoned (ABN)", "ABN"},
          {13009, "Abandoned/Comb. (A/C)", "A/C"},
          {13010, "Cancelled (CNCL)", "CNCL"},
          {13011, "Out of Service (OUT)", "OUT"},
          {13012, "Out/Combined (O/C)", "O/C"},
          {13013, "Relinquished (RELQ)", "RELQ"},
          {13014, "Relinquished/Removed (R/R)", "RR"},
          {13015, "Removed (REM)", "REM"},
          {13016, "Proposal to remove (PREM)", "PREM"},
          {13017, "Removed/Abandoned (R/A)", "RA"},
          {13018, "Removed/Comb (R/C)", "RC"},
          {13019, "Proposed (PROP)", "PROP"},
          {13020, "Combined (COMB)", "COMB"},
          {13021, "Proposal to abandon (PABN)", "PABN"}}},
    };
    return groups;
}

} // namespace

const DialogResource& CKvGuiPipeProductDlg::Resource()
{
    static const DialogResource r = Layout(IDD, "Pipeline Product Codes:", 400, 297, 3, ProductGroups());
    return r;
}

CKvGuiPipeProductDlg::CKvGuiPipeProductDlg(QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), ProductGroups(), nullptr, nullptr, false, false, parent)
{
}

CKvGuiPipeProductDlg::CKvGuiPipeProductDlg(QComboBox* target, std::vector<std::string>& codes, bool readOnly,
                                           QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), ProductGroups(), target, &codes, readOnly, false, parent)
{
}

CKvGuiPipeProductDlg::~CKvGuiPipeProductDlg() = default;

void CKvGuiPipeProductDlg::SaveCombServ()
{
    SaveGroup(COMBINED, m_codes);
}

void CKvGuiPipeProductDlg::SaveGasRel()
{
    SaveGroup(GAS, m_codes);
}

void CKvGuiPipeProductDlg::SaveOilRel()
{
    SaveGroup(OIL, m_codes);
}

void CKvGuiPipeProductDlg::SaveOtherServ()
{
    SaveGroup(OTHER, m_codes);
}

void CKvGuiPipeProductDlg::SaveCodes()
{
    SaveCombServ();
    SaveGasRel();
    SaveOilRel();
    SaveOtherServ();
}

const DialogResource& CKvGuiPipeStatusDlg::Resource()
{
    static const DialogResource r = Layout(IDD, "Pipeline Status", 400, 290, 3, StatusGroups());
    return r;
}

CKvGuiPipeStatusDlg::CKvGuiPipeStatusDlg(QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), StatusGroups(), nullptr, nullptr, false, false, parent)
{
}

CKvGuiPipeStatusDlg::CKvGuiPipeStatusDlg(QComboBox* target, std::vector<std::string>& codes, bool readOnly,
                                         QWidget* parent)
    : CKvGuiCodeCheckDlg(Resource(), StatusGroups(), target, &codes, readOnly, false, parent)
{
}

CKvGuiPipeStatusDlg::~CKvGuiPipeStatusDlg() = default;

void CKvGuiPipeStatusDlg::SaveActives()
{
    SaveGroup(ACTIVE, m_codes);
}

void CKvGuiPipeStatusDlg::SaveInactives()
{
    SaveGroup(INACTIVE, m_codes);
}

void CKvGuiPipeStatusDlg::SaveCodes()
{
    SaveActives();
    SaveInactives();
}
