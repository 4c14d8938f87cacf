// CKvTTopsReportBuilder: the tops application's interpreted-tops report
// "ttop" and well tops-correlation report "topsRel", always PDF, opened in
// a report window.  It reads no layer settings.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvTTopsReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvTTopsReportBuilder(E_Layer layer);
    CKvTTopsReportBuilder(const CKvTTopsReportBuilder&) = default;
    CKvTTopsReportBuilder& operator=(const CKvTTopsReportBuilder&) = default;
    ~CKvTTopsReportBuilder() override;

    // Always "PDF Report".
    std::string V_GetSelectedFormat() const override;
    // Does nothing: false.
    bool V_RunReport(std::string text) override;
    // As the base's request, but always PDF, without "recursive_load", and
    // in the report window with the tops dataset under the key "TT".
    std::string V_RunOracleReport(const std::string& name, const std::string& params, const std::string& reportId,
                                  bool useParams, const std::string& extra, bool paramForm, bool open,
                                  bool shell) override;

    // The wells are those `wellSource` selects (a table expression after
    // FROM in a select of well ids), or with an empty one the ids stored
    // under "TT".  Always true.
    bool RunTtopReport(const std::string& projId, const std::string& topOwner, const std::string& dsTtop,
                       const std::string& dsTops, const std::string& dsWell, const std::string& dsVelo,
                       const std::string& dsDir, const std::string& wellSource);
    // `leadParams` comes first and picks the wells.  Always true.
    bool RunWellTopsCorrelationReport(const std::string& leadParams, const std::string& diffFlag,
                                      const std::string& dsDir, const std::string& dsTtop, const std::string& dsTops,
                                      const std::string& dsVelo, const std::string& dsWell, const std::string& projId,
                                      const std::string& interpreter);
};
