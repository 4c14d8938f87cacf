// CKvParaFormQueryBuilder: the query builder behind the report parameter
// forms.  Its text is not run as a where-clause: it is cut into report
// parameters by CKvRptParaFormDlg::GetParamString.  Single choices become
// column=value clauses, area lists STCODE lists, check boxes YES or NO;
// list criteria take at most 50 values, and with values-only set the
// criterion openers shrink to " " and "not ".
//
// The company-match criterion and the data set's tables are the lease
// builder's, so the class derives from it; the constructor opens the
// connections and throws CKvException when one cannot be opened.
#pragma once

#include "KvLeasesQueryBuilder.h"

#include <string>

class CKvParaFormQueryBuilder : public CKvLeasesQueryBuilder
{
public:
    CKvParaFormQueryBuilder(CKvSettings* settings, std::string keyPrefix, std::string machineId,
                            std::string reportId, std::string tableExpr, std::string idColumn, std::string owner,
                            std::string extraWhere);
    ~CKvParaFormQueryBuilder() override;

    void SetValuesOnly(bool on) { m_bValuesOnly = on; }
    void SetErrorFlag(bool on) { m_bError = on; }
    bool GetErrorFlag() const { return m_bError; }

    // The six fields whose criterion is one value.
    static bool IsValueParameter(const std::string& field);
    // The ORDER BY position of a sort choice of the top-bidders report.
    static std::string OrderByValue(const std::string& choice);

    void V_BuildListQuery(const std::string& fieldKey) override;
    void V_BuildDateQuery(const std::string& fieldKey) override;
    void V_BuildBoundsQuery(const std::string& fieldKey) override;

protected:
    void V_BuildCheckboxQuery(const std::string& fieldKey) override;
    void V_DoAreaQuery(const std::string& fieldKey) override;
    std::string V_StartFilterString(bool include) override;
    std::string V_EndFilterString() override;
    void V_ReplaceNULL(std::string type, std::string& column, std::string nullValue) override;
    void V_ConverDoubleToString(double value, std::string& out, std::string column) override;

private:
    void BuildValueClause(const std::string& fieldKey, const std::string& field);

    bool m_bValuesOnly = false;
    bool m_bError = false;
};
