// Helpers of the selection dialog tests (see select_support.h).
#include "select_support.h"

#include "kvesql.h"
#include "kvschema.h"
#include "kvtestapp.h"

#include <memory>
#include <sstream>

namespace seltest {

namespace {

const kvui::DialogResource& TestTemplate()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_TEST, "Test Selection",
        {{IDC_ABBR_LABEL, "MMS code", IDC_ABBR, kvui::st::DropDown, IDC_ABBR_LIST, IDC_ABBR_SELECT, IDC_ABBR_REJECT},
         {IDC_NAME_LABEL, "Area name", IDC_NAME, kvui::st::DropDown, IDC_NAME_LIST, IDC_NAME_SELECT,
          IDC_NAME_REJECT}});
    return r;
}

} // namespace

TestSelectDlg::TestSelectDlg(CKvSettings* settings, bool standAlone, QWidget* parent, std::string table)
    : CKvGuiSelectDlg(settings, PREFIX, TestTemplate(), parent, standAlone, DSI_LBI)
    , m_strTable(std::move(table))
{
    setWindowTitle("Test Selection");
}

bool TestSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    m_pAbbr = new CKvGuiSelectComboSuperCtrl(this, IDC_ABBR_LABEL, IDC_ABBR, IDC_ABBR_LIST, IDC_ABBR_SELECT,
                                             IDC_ABBR_REJECT, "AREA_ABBR", m_strTable, "AREA_ABBR");
    AddSuperCtrl(m_pAbbr);
    m_pName = new CKvGuiSelectComboSuperCtrl(this, IDC_NAME_LABEL, IDC_NAME, IDC_NAME_LIST, IDC_NAME_SELECT,
                                             IDC_NAME_REJECT, "AREANAME", m_strTable, "AREA_NAME");
    AddSuperCtrl(m_pName);
    return Initialize();
}

ResourceDlg::ResourceDlg(CKvSettings* settings, const kvui::DialogResource& resource, Maker make, bool standAlone,
                 QWidget* parent)
    : CKvGuiSelectDlg(settings, PREFIX, resource, parent, standAlone, DSI_LBI)
    , m_make(std::move(make))
{
    setWindowTitle(resource.caption);
}

bool ResourceDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    if (m_make)
        m_make(*this);
    return Initialize();
}

std::vector<std::string> Entries(const QComboBox* combo)
{
    std::vector<std::string> entries;
    for (int i = 0; combo && i < combo->count(); ++i)
        entries.push_back(combo->itemText(i).toStdString());
    return entries;
}

void Choose(kvui::KvDialog& dialog, int id, const std::string& text)
{
    auto* combo = dialog.Item<QComboBox>(id);
    ASSERT_NE(combo, nullptr) << id;
    const int at = combo->findText(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_GE(at, 0) << text;
    combo->setCurrentIndex(at);
    emit combo->activated(at);
}

void ExpectLaidOut(const kvui::KvDialog& dialog)
{
    std::vector<std::pair<QRect, int>> placed;
    for (QWidget* w : dialog.Controls()) {
        if (!w->isVisible())
            continue;
        const int id = w->property("kvuiId").toInt();
        EXPECT_TRUE(dialog.rect().contains(w->geometry())) << "control " << id << " lies outside";
        for (const auto& [rect, other] : placed)
            EXPECT_FALSE(rect.intersects(w->geometry())) << "controls " << other << " and " << id << " overlap";
        placed.emplace_back(w->geometry(), id);
    }
}

std::string SubsetText(const CKvSettings& settings, const std::string& prefix)
{
    std::ostringstream out;
    const std::string group = prefix + "\\";
    // the keys, in order, from the store's own file text: "<type> <key> ..."
    std::unique_ptr<CKvSettings> subset(settings.GetSettingsSubset(group));
    std::ostringstream file;
    subset->WriteSettingsFile(file, false);
    std::istringstream lines(file.str());
    std::vector<std::string> keys;
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line[1] == ' ' && line.compare(2, group.size(), group) == 0)
            keys.push_back(line.substr(2, line.find(' ', 2 + group.size()) - 2));
    for (const std::string& key : keys) {
        out << key.substr(group.size()) << " = ";
        bool b = false;
        int i = 0;
        double d = 0.0;
        std::string s;
        std::vector<std::string> list;
        if (settings.GetBoolean(key, b))
            out << (b ? "true" : "false");
        else if (settings.GetInteger(key, i))
            out << i;
        else if (settings.GetDouble(key, d))
            out << d;
        else if (settings.GetString(key, s))
            out << '"' << s << '"';
        else if (settings.GetVecString(key, list)) {
            out << '[';
            for (size_t n = 0; n < list.size(); ++n)
                out << (n ? ", " : "") << list[n];
            out << ']';
        } else
            out << '?';
        out << '\n';
    }
    return out.str();
}

void SelectDb::SetUp()
{
    GuiDb::SetUp();
    if (IsSkipped())
        return;
    kvui::TestApplication();
    CreateOwnerTables();
    CreateLeaseBlocks();
}

void SelectDb::CreateDataset(const std::string& dataset, const std::vector<std::string_view>& families)
{
    kvora::esql::Context ctx;
    ctx.Connect("TAMBRIN", "tambrin", "TEST");
    kvschema::Outcome outcome;
    std::string error;
    ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", dataset, families, outcome, error)) << error;
    ctx.Commit(true);
}

int SelectDb::Runs(const std::string& sql) const
{
    const std::string log = LogText();
    int n = 0;
    for (size_t at = log.find(sql); at != std::string::npos; at = log.find(sql, at + sql.size()))
        ++n;
    return n;
}

void UserSetDb::SetUp()
{
    SelectDb::SetUp();
    if (!IsSkipped())
        Reset();
}

void UserSetDb::Reset()
{
    settings.DeleteAll();
    settings.SetLayerID(static_cast<E_Layer>(1));
}

void UserSetDb::StoreOn(const std::string& key)
{
    const std::string k = std::string(PREFIX) + "\\" + key;
    settings.SetBoolean(k + "\\ON_OFF", true);
    settings.SetBoolean(k + "\\SELECT", true);
    settings.SetVecString(std::string(PREFIX) + "\\USED_FIELDS", {key});
}

} // namespace seltest
