// CZVSearchView: one page of the search workspace: the layer's selection
// dialog embedded, its report builder, the order-by dialog, and Run: the
// qualifiers become a query, the report builder runs the report; for the
// colour-fill format the lease-map window draws the leases (RunLeaseMap).
#pragma once

#include "KvLayerInfo.h"

#include <QWidget>

#include <memory>
#include <string>

class CKvGenericReportBuilder;
class CKvGuiSelectDlg;
class CKvQueryBuilder;
class CKvSettings;
class COrderDlg;
class CZVSearchDoc;
class QScrollArea;

namespace kvzvsearch {

// Whether the layer's query may give a plain where-clause for the format.
bool PlainClauseAllowed(int layer, const std::string& format);
// The clause handed to the report: "" without a plain clause, the
// where-clause alone for Wells, else table " where rownum != 0 " where.
std::string ReportClause(int layer, bool plain, const std::string& table, const std::string& where);
// The lease map's statement over the lease table (owner.dataset_LEH l) and
// the area table (owner.GULF_MEXICO_CONNAM2 c): the leases of `clause`, or
// with an empty clause those of the temporary id rows of `machineId`.
std::string LeaseMapStatement(const std::string& leaseTable, const std::string& areaTable, const std::string& clause,
                              const std::string& machineId);
// LEASE_STATUS in use with NBL among its statuses.
bool NoBidFlag(CKvSettings* settings);
// The count of what a run selected: the rows of its plain clause (table
// and where-clause), else its ids in owner.tam2000_rpt_refnums under the
// machine and report id; "" for an owner that is no plain name.
std::string SelectedCountStatement(bool plain, const std::string& table, const std::string& where,
                                   const std::string& owner, const std::string& machineId, const std::string& reportId);
// Said when the criteria select nothing.
inline constexpr const char* NOTHING_MATCHED = "No record matches the selection criteria.";

} // namespace kvzvsearch

class CZVSearchView : public QWidget
{
    Q_OBJECT
public:
    enum { IDD = 15800, IDC_PLACE = 15801, IDC_CLEAR = 36802, IDC_RUN = 36803, IDC_CONF = 36806, IDC_ORDER_BY = 36807 };

    CZVSearchView(CZVSearchDoc* document, QWidget* parent = nullptr);
    ~CZVSearchView() override;

    CZVSearchDoc* GetDocument() const { return m_pDocument; }
    // The report builder, reading this workspace's settings: the builders'
    // settings manager is one for all of them, and another workspace of
    // the host (the Color Lease Map beside the Detail Selections) made
    // later had taken it.
    CKvGenericReportBuilder* GetReportBuilder() const;
    CKvGuiSelectDlg* GetSelectDlg() const { return m_pDialog.get(); }
    E_Layer GetLayerID() const { return m_eLayer; }
    COrderDlg* GetOrderDlg() const { return m_pOrder.get(); }

    void OnInitialUpdate();
    void OnActivateView();
    void DisplayView();
    void SetDataset(std::string dataset);
    void RunLeaseMap(const std::string& clause);

    void OnButtonClear();
    virtual void OnButtonRun();
    void OnButtonConf();
    void OnViewZvOrderby();

    // The clause of the last run, and whether its report ran.
    const std::string& LastClause() const { return m_strLastClause; }
    bool LastRunReported() const { return m_bLastReported; }

protected:
    // Runs the query of the dialog; false when it failed (reported) and
    // nothing is to run on its result.  With `selected`, the number of
    // items the query selected (-1 when they could not be counted).
    bool RunQuery(bool plainAllowed, std::string& clause, long* selected = nullptr);
    // The count the statement gives; -1 when it is empty or fails.
    static long CountSelected(const std::string& statement);
    // A selection of nothing (`selected` 0) said, with the area or block
    // typed that the tables do not hold; false for any other count.
    bool SaidNothingSelected(long selected) const;

    CZVSearchDoc* m_pDocument;
    E_Layer m_eLayer = static_cast<E_Layer>(-1);
    std::unique_ptr<CKvGuiSelectDlg> m_pDialog;
    std::unique_ptr<CKvGenericReportBuilder> m_pReportBuilder;
    std::unique_ptr<COrderDlg> m_pOrder;
    QScrollArea* m_pPlace = nullptr;
    bool m_bActivated = false;
    bool m_bShown = false;
    std::string m_strLastClause;
    bool m_bLastReported = false;
};

// The page of the colour-fill lease map: Run draws the leases the dialog
// selects (no large-result guard).
class CZVLeaseMapView : public CZVSearchView
{
    Q_OBJECT
public:
    using CZVSearchView::CZVSearchView;
    ~CZVLeaseMapView() override;
    void OnButtonRun() override;
};
