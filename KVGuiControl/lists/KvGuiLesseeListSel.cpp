// The lessee match dialog: the lessee options, per-company percentages,
// and the criteria handed back on OK.
#include "KvGuiMatchListSel.h"

#include "kvmessagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cctype>

using namespace kvui;

namespace {

// The number of the text's leading decimal digits; 0 without any.
int LeadingDigits(const std::string& text)
{
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000)
            break;
    }
    return value;
}

} // namespace

CKvGuiLesseeListSel::CKvGuiLesseeListSel(QWidget* parent)
    : CKvGuiListSel(IDD, parent)
    , m_bSpecifyPercent(m_unbound.specify)
    , m_bAnd(m_unbound.andFlag)
    , m_bOr(m_unbound.orFlag)
    , m_bAnyPercent(m_unbound.any)
    , m_bHighest(m_unbound.highest)
    , m_vecCriteria(m_unboundCriteria)
{
}

CKvGuiLesseeListSel::CKvGuiLesseeListSel(std::string column, std::string table, QComboBox* target,
                                         std::vector<std::string>& values, bool& highest, bool& anyPercent,
                                         bool& orFlag, bool& andFlag, bool& specifyPercent,
                                         std::vector<T_KV_LESSEE_PER_STRUCT>& criteria, int dialog, QWidget* parent)
    : CKvGuiListSel(std::move(column), std::move(table), target, values, dialog, parent)
    , m_bSpecifyPercent(specifyPercent)
    , m_bAnd(andFlag)
    , m_bOr(orFlag)
    , m_bAnyPercent(anyPercent)
    , m_bHighest(highest)
    , m_vecCriteria(criteria)
{
}

CKvGuiLesseeListSel::~CKvGuiLesseeListSel() = default;

bool CKvGuiLesseeListSel::OnInitDialog()
{
    ConvertToMap();
    m_flags = {m_bSpecifyPercent, m_bAnd, m_bOr, m_bAnyPercent, m_bHighest};
    CKvGuiListSel::OnInitDialog();
    for (int id : {IDC_MIN, IDC_MAX}) {
        auto* combo = Item<QComboBox>(id);
        for (int percent = 0; percent <= 100; percent += 10)
            combo->addItem(QString::number(percent));
    }
    ShowPercents(0, 100);

    // the handlers change the dialog's flags; the caller's change on OK
    OnCommand(IDC_HIGHEST, [this] {
        m_flags.highest = true;
        m_flags.any = false;
        UpdateControls();
    });
    OnCommand(IDC_ANY, [this] {
        m_flags.any = true;
        m_flags.highest = false;
        UpdateControls();
    });
    OnCommand(IDC_AND, [this] {
        m_flags.andFlag = true;
        m_flags.orFlag = false;
        UpdateControls();
    });
    OnCommand(IDC_OR, [this] {
        m_flags.orFlag = true;
        m_flags.andFlag = false;
        UpdateControls();
    });
    OnCommand(IDC_SPECIFY, [this] {
        m_flags.specify = IsDlgButtonChecked(IDC_SPECIFY);
        UpdateControls();
    });
    for (int id : {IDC_MIN, IDC_MAX}) {
        auto* combo = Item<QComboBox>(id);
        const bool minimum = id == IDC_MIN;
        // typing by the user; text set by the dialog is no entry
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, id, minimum] { OnPercent(id, minimum, false); });
        Connect(id, Notify::SelChange, [this, id, minimum] { OnPercent(id, minimum, true); });
    }
    Connect(IDC_SELECTED, Notify::SelChange, [this] { OnSelchangeSelectList(); });
    OnCommand(IDC_CLEAR, [this] { OnLesseeClear(); });
    UpdateControls();
    return true;
}

void CKvGuiLesseeListSel::ShowPercents(int minimum, int maximum)
{
    Item<QComboBox>(IDC_MIN)->setEditText(QString::number(minimum));
    Item<QComboBox>(IDC_MAX)->setEditText(QString::number(maximum));
}

std::string CKvGuiLesseeListSel::FocusedCompany() const
{
    const QListWidgetItem* item = Selected()->currentItem();
    return item ? item->text().toStdString() : std::string();
}

void CKvGuiLesseeListSel::UpdateControls()
{
    for (int id : {IDC_OR, IDC_AND, IDC_SPECIFY, IDC_MIN_LABEL, IDC_MIN, IDC_MAX_LABEL, IDC_MAX})
        EnableItem(id, false);
    ShowPercents(0, 100);
    const bool any = Selected()->count() > 0;
    EnableItem(IDC_HIGHEST, any);
    EnableItem(IDC_ANY, any);
    if (!any)
        return;
    if (m_flags.highest) {
        CheckDlgButton(IDC_HIGHEST, true);
        CheckDlgButton(IDC_ANY, false);
        return;
    }
    CheckDlgButton(IDC_HIGHEST, false);
    CheckDlgButton(IDC_ANY, true);
    for (int id : {IDC_OR, IDC_AND, IDC_SPECIFY})
        EnableItem(id, true);
    CheckDlgButton(IDC_OR, m_flags.orFlag);
    CheckDlgButton(IDC_AND, !m_flags.orFlag);
    CheckDlgButton(IDC_SPECIFY, m_flags.specify);
    const QListWidgetItem* focused = Selected()->currentItem();
    if (!m_flags.specify || !focused || !focused->isSelected())
        return;
    for (int id : {IDC_MIN_LABEL, IDC_MIN, IDC_MAX_LABEL, IDC_MAX})
        EnableItem(id, true);
    const auto it = m_mapPercent.find(focused->text().toStdString());
    if (it != m_mapPercent.end())
        ShowPercents(it->second.first, it->second.second);
}

void CKvGuiLesseeListSel::AddCompany(const std::string& company)
{
    m_mapPercent.emplace(company, std::make_pair(0, 100));
}

void CKvGuiLesseeListSel::OnPercent(int combo, bool minimum, bool fromList)
{
    const std::string company = FocusedCompany();
    if (company.empty())
        return;
    AddCompany(company);
    auto* box = Item<QComboBox>(combo);
    const std::string text = (fromList ? box->itemText(box->currentIndex()) : box->currentText()).toStdString();
    (minimum ? m_mapPercent[company].first : m_mapPercent[company].second) = LeadingDigits(text);
}

void CKvGuiLesseeListSel::OnSelchangeSelectList()
{
    const std::string company = FocusedCompany();
    const auto it = m_mapPercent.find(company);
    if (!company.empty() && m_flags.any && m_flags.specify && it != m_mapPercent.end())
        ShowPercents(it->second.first, it->second.second);
    UpdateControls();
    // Add and Remove follow the selection here too, or Remove could never
    // be enabled by choosing a Selected entry
    UpdateActionButtons();
}

void CKvGuiLesseeListSel::OnLesseeClear()
{
    OnClearButton();
    m_flags.highest = true;
    m_flags.any = false;
    m_flags.orFlag = true;
    m_flags.andFlag = false;
    m_flags.specify = false;
    CheckDlgButton(IDC_SPECIFY, false);
    EnableItem(IDC_SPECIFY, false);
    UpdateControls();
}

void CKvGuiLesseeListSel::ConvertToMap()
{
    m_mapPercent.clear();
    for (const T_KV_LESSEE_PER_STRUCT& c : m_vecCriteria)
        m_mapPercent[c.strCompany] = {c.nMinPercent, c.nMaxPercent};
}

void CKvGuiLesseeListSel::ConvertToVector()
{
    m_vecCriteria.clear();
    const std::vector<std::string> companies = SelectedValues();
    if (companies.empty()) {
        ShowMessage("Nothing in listbox!");
        return;
    }
    for (const std::string& company : companies) {
        AddCompany(company);
        const auto& [minimum, maximum] = m_mapPercent[company];
        if (maximum < minimum)
            ShowMessage("NOTE: Max Percent is less than Min Percent!");
        m_vecCriteria.push_back({company, minimum, maximum});
    }
}

void CKvGuiLesseeListSel::OnOK()
{
    if (IsDlgButtonChecked(IDC_HIGHEST)) {
        m_flags.highest = true;
        m_flags.orFlag = true;
        m_flags.andFlag = false;
    } else {
        m_flags.any = true;
        m_flags.andFlag = IsDlgButtonChecked(IDC_AND);
        m_flags.orFlag = !m_flags.andFlag;
        m_flags.specify = IsDlgButtonChecked(IDC_SPECIFY);
        if (m_flags.specify)
            ConvertToVector();
    }
    m_bHighest = m_flags.highest;
    m_bAnyPercent = m_flags.any;
    m_bOr = m_flags.orFlag;
    m_bAnd = m_flags.andFlag;
    m_bSpecifyPercent = m_flags.specify;
    CKvGuiListSel::OnOK();
}
