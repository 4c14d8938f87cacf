// CKvDbLeaseItem: one lease of the Leases layer (13): its outline and its
// attributes as texts ("NO" when the data set set none), the lessees'
// owner codes and shares, and flags (regular lease, plot, full NBL).
//
// Drawing: the outline (shown for assignments, for leases that are not
// regular, or when "REGULAR_LEASE_BOUNDS" is on), a colour band or fill,
// and the label, a column of lines inside the outline: one line per chosen
// field ("OPERATOR", "BONUS", "STATUS", dates, "LEASE_ID" ...) or per
// lessee ("LESSEE_&_PERCENT1" to "10"), each column ("LEFT", "CENTER",
// "RIGHT") stacked down from its top corner or up from its bottom corner.
// Special leases ("NO INFO", "NBL", "DEFERRED") get one status label at the
// centre.  The labels of state leases are turned by their area's
// reference-block angle.
//
// Record: item id, full NBL, plot flag, regular lease, 38 strings (Acreage
// ... StatusDate alphabetically, then OperName ... SourceCode), owner codes,
// percentages, then the vertex record.
//
// Sources: KvDbLeaseItem.cpp (record, accessors, dates), KvDbLeaseLabel.cpp
// (line texts), KvDbLeaseLessee.cpp (lessee lines), KvDbLeaseFit.cpp (text
// block, scale, start point), KvDbLeasePosting.cpp (line posting),
// KvDbLeaseDraw.cpp (the outline, band and fill).
#pragma once

#include "KvDbLineDataItem.h"
#include "KvLog.h"

#include <map>
#include <string>
#include <vector>

class CKvDispPolygon;
class CKvDispText;

class CKvDbLeaseItem : public CKvDbLineDataItem
{
public:
    CKvDbLeaseItem();
    CKvDbLeaseItem(const CKvDbLeaseItem&) = default;
    // Copies the data-set fields only (flags regular lease and full NBL, the
    // strings Refnum ... StatusDate and OperName ... SourceCode, the
    // lessee-line counter); self-assignment does nothing.
    CKvDbLeaseItem& operator=(const CKvDbLeaseItem& other);
    ~CKvDbLeaseItem() override;

    bool V_Sleep(CKvSettings* settings, std::string key) override;
    bool V_Wake(CKvSettings* settings, std::string key) override;
    std::string V_GetItemId() override;
    void V_AddToMap(CKvDataPara* para) override;

    // Lease number to operator name of every lease whose number line was
    // composed on a map that is not a preview.
    static std::map<std::string, std::string> m_statMapOCSOp;
    static void S_ClearOCSOperMap();

    void SetAssignment(std::string v) { m_strAssignment = std::move(v); }
    std::string GetAssignment() const { return m_strAssignment; }
    void SetRefnum(std::string v) { m_strRefnum = std::move(v); }
    std::string GetRefnum() const { return m_strRefnum; }
    void SetAreacode(std::string v) { m_strAreacode = std::move(v); }
    std::string GetAreacode() const { return m_strAreacode; }
    void SetBlock(std::string v) { m_strBlock = std::move(v); }
    std::string GetBlock() const { return m_strBlock; }
    void SetExtension(std::string v) { m_strExtension = std::move(v); }
    std::string GetExtension() const { return m_strExtension; }
    void SetLeaseNum(std::string v) { m_strLeaseNum = std::move(v); }
    std::string GetLeaseNum() const { return m_strLeaseNum; }
    void SetSaleName(std::string v) { m_strSaleName = std::move(v); }
    std::string GetSaleName() const { return m_strSaleName; }
    void SetOpCode(std::string v) { m_strOpCode = std::move(v); }
    std::string GetOpCode() const { return m_strOpCode; }
    void SetBid(std::string v) { m_strBid = std::move(v); }
    std::string GetBid() const { return m_strBid; }
    void SetStatus(std::string v) { m_strStatus = std::move(v); }
    std::string GetStatus() const { return m_strStatus; }
    void SetMineral(std::string v) { m_strMineral = std::move(v); }
    std::string GetMineral() const { return m_strMineral; }
    void SetAcreage(std::string v) { m_strAcreage = std::move(v); }
    std::string GetAcreage() const { return m_strAcreage; }
    void SetBidPerAcre(std::string v) { m_strBidPerAcre = std::move(v); }
    std::string GetBidPerAcre() const { return m_strBidPerAcre; }
    void SetOperName(std::string v) { m_strOperName = std::move(v); }
    std::string GetOperName() const { return m_strOperName; }
    void SetInitAcre(std::string v) { m_strInitAcre = std::move(v); }
    std::string GetInitAcre() const { return m_strInitAcre; }
    void SetDistrict(std::string v) { m_strDistrict = std::move(v); }
    std::string GetDistrict() const { return m_strDistrict; }
    void SetIntersect(std::string v) { m_strIntersect = std::move(v); }
    std::string GetIntersect() const { return m_strIntersect; }
    void SetOrder4(std::string v) { m_strOrder4 = std::move(v); }
    std::string GetOrder4() const { return m_strOrder4; }
    void SetPlanArea(std::string v) { m_strPlanArea = std::move(v); }
    std::string GetPlanArea() const { return m_strPlanArea; }
    void SetSuspenCode(std::string v) { m_strSuspenCode = std::move(v); }
    std::string GetSuspenCode() const { return m_strSuspenCode; }
    void SetQualifyCode(std::string v) { m_strQualifyCode = std::move(v); }
    std::string GetQualifyCode() const { return m_strQualifyCode; }
    void SetLoWater(std::string v) { m_strLoWater = std::move(v); }
    std::string GetLoWater() const { return m_strLoWater; }
    void SetHiWater(std::string v) { m_strHiWater = std::move(v); }
    std::string GetHiWater() const { return m_strHiWater; }
    void SetMeanRange(std::string v) { m_strMeanRange = std::move(v); }
    std::string GetMeanRange() const { return m_strMeanRange; }
    void SetDelayRange(std::string v) { m_strDelayRange = std::move(v); }
    std::string GetDelayRange() const { return m_strDelayRange; }
    void SetYears(std::string v) { m_strYears = std::move(v); }
    std::string GetYears() const { return m_strYears; }
    void SetNumBlk(std::string v) { m_strNumBlk = std::move(v); }
    std::string GetNumBlk() const { return m_strNumBlk; }
    void SetType(std::string v) { m_strType = std::move(v); }
    std::string GetType() const { return m_strType; }
    void SetAcreHectaFlag(std::string v) { m_strAcreHectaFlag = std::move(v); }
    std::string GetAcreHectaFlag() const { return m_strAcreHectaFlag; }
    void SetRoyalty(std::string v) { m_strRoyalty = std::move(v); }
    std::string GetRoyalty() const { return m_strRoyalty; }
    void SetSourceCode(std::string v) { m_strSourceCode = std::move(v); }
    std::string GetSourceCode() const { return m_strSourceCode; }

    // Dates: stored as given (MM/DD/YYYY); read back whole when the
    // show-date flag is set, else shortened by FormatDate.
    void SetSaleDate(std::string v) { m_strSaleDate = std::move(v); }
    std::string GetSaleDate() { return Dated(m_strSaleDate); }
    void SetEffDate(std::string v) { m_strEffDate = std::move(v); }
    std::string GetEffDate() { return Dated(m_strEffDate); }
    void SetExpDate(std::string v) { m_strExpDate = std::move(v); }
    std::string GetExpDate() { return Dated(m_strExpDate); }
    void SetTermDate(std::string v) { m_strTermDate = std::move(v); }
    std::string GetTermDate() { return Dated(m_strTermDate); }
    void SetStatusDate(std::string v) { m_strStatusDate = std::move(v); }
    std::string GetStatusDate() { return Dated(m_strStatusDate); }
    void SetRevisionDate(std::string v) { m_strRevisionDate = std::move(v); }
    std::string GetRevisionDate() { return Dated(m_strRevisionDate); }
    void SetFProdDate(std::string v) { m_strFProdDate = std::move(v); }
    std::string GetFProdDate() { return Dated(m_strFProdDate); }

    // The database name of the lease's operator.
    std::string GetOpName();
    // True when atoi of the text is below 4.
    void SetRegularLease(const std::string& text);
    bool GetRegularLease() const { return m_bRegularLease; }
    // True for "Y" or "y".
    void SetPlotFlag(const std::string& text);
    bool GetPlotFlag() const { return m_bPlotFlag; }
    void SetFullNBL(bool full) { m_bFullNBL = full; }
    bool GetFullNBL() const { return m_bFullNBL; }
    void SetShowDate(bool show) { m_bShowDate = show; }
    bool GetShowDate() const { return m_bShowDate; }
    void SetOwnerCodes(std::vector<std::string>& codes);
    // On a preview map a list of 1 to 9 codes is first padded to 10 with
    // copies of the first code, and stays so.
    std::vector<std::string>& GetOwnerCodes();
    void SetPercents(std::vector<double>& percents);
    std::vector<double>& GetPercents() { return m_vecPercents; }
    // An outline in map X/Y, drawn instead of the converted outline.
    void SetVecXY(std::vector<CKvDispPoint> points) { m_vecXY = std::move(points); }
    bool GetBlockTooSmall() const { return m_bBlockTooSmall; }
    bool GetAllQualifiers() const { return m_bAllQualifiers; }

    // MM/DD/YYYY -> M/YYYY in place (not on a preview map, nor for texts of
    // 6 characters or fewer).
    void FormatDate(std::string& date);
    // The status is one of the inactive ones (any case).
    bool IsInactiveLease();

    // Label lines and counts.
    int GetNumLNP();
    int GetTotalTextLine();

    // Label content and fitting; protected so that tests reach them through
    // a subclass.
protected:
    std::string GetTextField(CKvDataPara* para, std::string field);
    void MakeTextString(CKvDataPara* para, std::string field, CKvDispPoint& point, std::string vertical, int scale,
                        double angle);
    void StoreTextItem(CKvDataPara* para, std::string field, CKvDispText* text);
    bool GetOpSelection(std::string field);
    bool CheckOperatorAbbrOpt(std::string field);

    void MakeLesseeTextString(CKvDataPara* para, std::string field, int lessee, CKvDispPoint& point,
                              std::string vertical, int scale, double angle);
    // The culture of a lessee line (0 when it has none); the single
    // "LESSEE_&_PERCENT" entry is turned into numbered entries first.
    KVCulture GetLNPCulture(std::string& field);
    bool IsLNP(const std::string& field) const;
    // The text of lessee `index` for the field key.
    std::string LesseeLine(CKvDataPara* para, const std::string& field, size_t index, int decimals, bool abbreviate);

    void CalculateTextBlock(CKvDataPara* para);
    void ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height);
    int CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    bool CheckFit(CKvDataPara* para, CKvDispPolygon* polygon, double angle);
    void GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                          CKvDispPoint& start, double angle);

    bool PostText(CKvDataPara* para, CKvDispPolygon* outline);
    bool PostTextTopDown(CKvDataPara* para, CKvDispPolygon* outline, double angle, CKvDispPoint& start, int scale);
    bool PostTextBottomUp(CKvDataPara* para, CKvDispPolygon* outline, double angle, CKvDispPoint& start, int scale);
    void MakeSpecialLeaseText(CKvDataPara* para, double angle, CKvDispPolygon* outline);

    // Notes the drawing of the lease; a new build forgets what the last one
    // logged and the reference blocks that failed.
    void EnterBuild();
    // Logged once per build.
    void LogOnce(const std::string& text, E_KVLOG_KIND kind);

private:
    // The display settings of one label line.
    struct LineLook
    {
        double height = 0.2;  // paper inches
        int colour = 6;
        int weight = 0;
        std::string horz;     // "LEFT", "CENTER", "RIGHT" or another word
        double offset = 0.01; // paper inches, for "LEFT" and "RIGHT"
    };
    // A new label line: in-active marking, id, look, angle, horizontal
    // placement, vertical 'o', label, height (scaled when "SCALE_TEXT").
    CKvDispText* MakeLine(CKvDataPara* para, const LineLook& look, const std::string& label,
                          const CKvDispPoint& point, int scale, double angle);
    // Fields 5 to 42 of the record, in record order.
    std::vector<std::string*> RecordStrings();
    std::string Dated(const std::string& stored);
    // The pen of a line posted in `direction` ("TOP" or "BOTTOM"): its
    // column's start cache, filled from the column's corner when empty.
    // Returns the cache, or null (pen at 0, 0) for a line of the other
    // direction or of no column; `vert` gets the line's vertical word.
    CKvDispPoint* ColumnStart(CKvDataPara* para, const std::string& line, const std::string& direction,
                              CKvDispPolygon* outline, double angle, CKvDispPoint& pen, std::string& vert);

    bool m_bBlockTooSmall = false;   // the reduced extent came out negative
    bool m_bAllQualifiers = false;   // post "ALL_QUALIFIERS" of the last drawing
    bool m_bFullNBL = false;
    bool m_bPlotFlag = false;
    bool m_bRegularLease = true;
    std::string m_strAssignment = "NO";
    std::string m_strRefnum = "NO";
    std::string m_strAreacode = "NO";
    std::string m_strBlock = "NO";
    std::string m_strExtension = "NO";
    std::string m_strLeaseNum = "NO";
    std::string m_strSaleName = "NO";
    std::string m_strOpCode = "NO";
    std::string m_strBid = "NO";
    std::string m_strStatus = "NO";
    std::string m_strMineral = "NO";
    std::string m_strAcreage = "NO";
    std::string m_strBidPerAcre = "NO";
    std::string m_strSaleDate = "NO";
    std::string m_strEffDate = "NO";
    std::string m_strExpDate = "NO";
    std::string m_strTermDate = "NO";
    std::string m_strStatusDate = "NO";
    std::vector<double> m_vecPercents;
    std::vector<std::string> m_vecOwnerCodes;
    std::vector<CKvDispPoint> m_vecXY;
    int m_nLesseeLines = 0;          // single lessee entries converted so far
    std::string m_strOperName = "NO";
    std::string m_strInitAcre = "NO";
    std::string m_strRevisionDate = "NO";
    std::string m_strDistrict = "NO";
    std::string m_strIntersect = "NO";
    std::string m_strOrder4 = "NO";
    std::string m_strPlanArea = "NO";
    std::string m_strSuspenCode = "NO";
    std::string m_strQualifyCode = "NO";
    std::string m_strLoWater = "NO";
    std::string m_strHiWater = "NO";
    std::string m_strMeanRange = "NO";
    std::string m_strDelayRange = "NO";
    std::string m_strFProdDate = "NO";
    std::string m_strYears = "NO";
    std::string m_strNumBlk = "NO";
    std::string m_strType = "NO";
    std::string m_strAcreHectaFlag = "NO";
    std::string m_strRoyalty = "NO";
    std::string m_strSourceCode = "NO";
    CKvDispPoint m_ptTopLeft, m_ptTopCenter, m_ptTopRight;          // start caches of "TOP" lines
    CKvDispPoint m_ptBottomLeft, m_ptBottomCenter, m_ptBottomRight; // and of "BOTTOM" lines
    bool m_bShowDate = false;
    unsigned m_nPassMark = 0;        // the build in which the lease was last drawn
};
