// CKvFacilityReportBuilder: what the pipeline and platform builders share.
// A picked item, an id list and the ids a query left in the temporary id
// table give list reports when the layer's format is "List Report"; a list
// of navigation keys gives the address of the formatted id-list report.
// The area reports are each builder's own.
#pragma once

#include "KvGenericReportBuilder.h"

#include <string>
#include <vector>

class CKvFacilityReportBuilder : public CKvGenericReportBuilder
{
public:
    // The texts that tell the two builders apart.
    struct Texts
    {
        const char* kind;          // list-report kind
        const char* reportId;      // temporary id table and reports
        const char* key;           // window key
        const char* key2;          // second key
        const char* title;         // list title
        const char* pickTitle;     // title of a picked-item list
        const char* runColumn;     // key column of V_RunReport
        const char* idsColumn;     // key column of V_RunReportForIDs
        const char* itemColumn;    // key column of V_RunReportForItem
        const char* areaReport;    // formatted area report
        const char* listReport;    // formatted id-list report
        const char* listHead;      // clause head of the id-list report
        const char* listClose;     // closes the id list with a value that matches nothing
        bool blankUnderscores;     // picked ids have '_' where the table has ' '
    };

    std::string V_RunReportForList(std::vector<CKvNavKey>& keys, std::string text) override;
    void V_RunReportForItem(std::vector<CKvDispPickedItem*>& items) override;
    void V_RunReportForIDs(std::vector<std::string>& ids, std::string text) override;
    bool V_RunReport(std::string text) override;

protected:
    CKvFacilityReportBuilder(E_Layer layer, const Texts& texts);

    const Texts& GetTexts() const { return *m_pTexts; }
    // The list report of this builder with column and clause.
    void RunFacilityList(const std::string& dataset, const std::string& column, const std::string& title,
                         const std::string& clause);
    // The formatted area report with the text that follows "p_clause=".
    void RunAreaReport(const std::string& clause);
    // owner.global_CONNAM2; empty when either name is not plain.
    static std::string AreaTable();

private:
    const Texts* m_pTexts; // static table of the concrete class
};
