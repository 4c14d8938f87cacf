// CKvCompletionReportBuilder: list reports of well completions (layer 62)
// for one area and block or a list of blocks.  Its format lives in the
// completion part of the Wells settings, "List Report" until one is set.
#pragma once

#include "KvGenericReportBuilder.h"

class CKvCompletionReportBuilder : public CKvGenericReportBuilder
{
public:
    explicit CKvCompletionReportBuilder(E_Layer layer);
    CKvCompletionReportBuilder(const CKvCompletionReportBuilder&) = default;
    CKvCompletionReportBuilder& operator=(const CKvCompletionReportBuilder&) = default;
    ~CKvCompletionReportBuilder() override;

    bool V_RunReportForArea(const std::vector<std::string>& areas, const std::vector<std::string>& blocks) override;
    void V_RunReportForArea(const std::string& area, const std::string& block) override;
    // "Post#1\MUL_WELLCOMP\RPT_FORMAT" of the Wells store.
    std::string V_GetSelectedFormat() const override;
    void V_SetSelectedFormat(const std::string& format) override;
    // Does nothing: false.
    bool V_RunReport(std::string text) override;
};
