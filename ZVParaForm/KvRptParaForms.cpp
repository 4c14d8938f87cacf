// The undrilled-leases form's own parameter.
#include "KvRptParaForms.h"

#include "KvGenericReportBuilder.h"

bool CKvLeUndrillParaform::GetParamString(std::string& params, bool valuesOnly)
{
    if (!CKvRptParaFormDlg::GetParamString(params, valuesOnly))
        return false;
    params += "&p_wellOffshore=" + kvparaform::PercentEncode(CKvGenericReportBuilder::S_GetDataset(L_WELLS, true, 0, 0));
    return true;
}
