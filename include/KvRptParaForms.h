// The twenty report parameter forms: each is the form base with its own
// dialog, whose id selects the controls, choices, defaults and checks
// (KvParaFormLayouts.cpp).  The undrilled-leases form adds the well data set
// to its parameters; the high, lost and rejected bid forms their p_flag.
#pragma once

#include "KvRptParaFormDlg.h"

#define KV_PARA_FORM(Class, Idd)                                                                                 \
    class Class : public CKvRptParaFormDlg                                                                       \
    {                                                                                                            \
    public:                                                                                                      \
        enum { IDD = Idd };                                                                                      \
        Class(CKvSettings* settings, CKvSettings* layerSettings, std::string prefix, QWidget* parent,           \
              bool standAlone)                                                                                   \
            : CKvRptParaFormDlg(settings, layerSettings, std::move(prefix), IDD, parent, standAlone)             \
        {                                                                                                        \
        }                                                                                                        \
    }

KV_PARA_FORM(CKvNBLParaForm, 16001);
KV_PARA_FORM(CKvOpenBlockParaForm, 16002);
KV_PARA_FORM(CKvLeaseOwnerParaForm, 16003);
KV_PARA_FORM(CKvLeRProdParaForm, 16004);
KV_PARA_FORM(CKvLeExpireParaForm, 16005);
KV_PARA_FORM(CKvLeAnnualParaform, 16007);
KV_PARA_FORM(CKvFieldRankParaForm, 16008);
KV_PARA_FORM(CKvLeFieldProdParaForm, 16009);
KV_PARA_FORM(CKvBidAnnualSumParaForm, 16010);
KV_PARA_FORM(CKvCompanyBidParaForm, 16011);
KV_PARA_FORM(CKvAnLeExpireParaForm, 16012);
KV_PARA_FORM(CKvHighBidderParaForm, 16013);
KV_PARA_FORM(CKvLostBidsParaForm, 16014);
KV_PARA_FORM(CKvSaleSumParaForm, 16015);
KV_PARA_FORM(CKvTopBidderParaForm, 16016);
KV_PARA_FORM(CKvRejectBidsParaForm, 16017);
KV_PARA_FORM(CKvAPDParaForm, 16018);
KV_PARA_FORM(CKvLeNetProdParaForm, 16019);
KV_PARA_FORM(CKvComNetProdParaForm, 16020);

class CKvLeUndrillParaform : public CKvRptParaFormDlg
{
public:
    enum { IDD = 16006 };
    CKvLeUndrillParaform(CKvSettings* settings, CKvSettings* layerSettings, std::string prefix, QWidget* parent,
                         bool standAlone)
        : CKvRptParaFormDlg(settings, layerSettings, std::move(prefix), IDD, parent, standAlone)
    {
    }
    // The base's string, then "&p_wellOffshore=" and the wells' data set(s).
    bool GetParamString(std::string& params, bool valuesOnly) override;
};

#undef KV_PARA_FORM
