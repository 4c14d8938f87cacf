// The date-range criteria: what OK writes in each layout, how stored bounds
// read back (in the layout they were written in), the switching on and off
// by the pickers' boxes, the format combo, the recent-date default, Clear
// and Cancel.
#include "KvGuiSelectDateSuperCtrl.h"
#include "kvcontrols.h"
#include "select_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using namespace seltest;

enum {
    IDD_DATES = 32100,
    IDC_SPUD_LABEL = 32101, IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT, IDC_SPUD_REJECT,
    IDC_RECV_LABEL = 32111, IDC_RECV_FROM, IDC_RECV_TO, IDC_RECV_SELECT, IDC_RECV_REJECT,
    IDC_FORMAT_LABEL = 32121, IDC_FORMAT,
};

const kvui::DialogResource& DateTemplate()
{
    using kvselect::DateRow;
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_DATES, "Date Selection",
        {DateRow(IDC_SPUD_LABEL, "Spud Date", IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT, IDC_SPUD_REJECT),
         DateRow(IDC_RECV_LABEL, "Received", IDC_RECV_FROM, IDC_RECV_TO, IDC_RECV_SELECT, IDC_RECV_REJECT),
         kvselect::SelectRow{IDC_FORMAT_LABEL, "Date Format", IDC_FORMAT, kvui::st::DropList | kvui::st::VScroll}});
    return r;
}

// The dialogs' "Date Format" handler: every date criterion takes the layout.
void ApplyFormatOnChange(ResourceDlg& d)
{
    d.Connect(IDC_FORMAT, kvui::Notify::SelChange, [&d] {
        for (CKvGuiSelectSuperCtrl* c : d.GetSuperCtrls())
            if (auto* date = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(c))
                date->ApplyDateFormat();
    });
}

void MakeSpud(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectDateSuperCtrl(&d, IDC_SPUD_LABEL, IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT,
                                                 IDC_SPUD_REJECT, "SPUD_DATE", "T", "SPUD_DATE", IDC_FORMAT, "",
                                                 false));
    ApplyFormatOnChange(d);
}

// A child dialog's criterion: no format combo, the parent's layout.
void MakeChildSpud(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectDateSuperCtrl(&d, IDC_SPUD_LABEL, IDC_SPUD_FROM, IDC_SPUD_TO, IDC_SPUD_SELECT,
                                                 IDC_SPUD_REJECT, "SPUD_DATE", "T", "SPUD_DATE", 0, "dd-MM-yyyy",
                                                 false));
}

void MakeRecent(ResourceDlg& d)
{
    d.AddSuperCtrl(new CKvGuiSelectRecentDateSuperCtrl(&d, IDC_RECV_LABEL, IDC_RECV_FROM, IDC_RECV_TO,
                                                       IDC_RECV_SELECT, IDC_RECV_REJECT, "RECEIVED_DATE", "T",
                                                       "RECEIVED", IDC_FORMAT, "", false));
    ApplyFormatOnChange(d);
}

kvui::KvDatePicker* Picker(ResourceDlg& d, int id)
{
    return d.Item<kvui::KvDatePicker>(id);
}

// The user gives a picker a date, or clears its box.
void Pick(ResourceDlg& d, int id, const QDate& date)
{
    kvui::KvDatePicker* p = Picker(d, id);
    if (!p->HasDate())
        p->NoneBox()->click();
    p->DateEdit()->setDate(date);
}

void Unpick(ResourceDlg& d, int id)
{
    if (Picker(d, id)->HasDate())
        Picker(d, id)->NoneBox()->click();
}

void ChooseFormat(ResourceDlg& d, const char* entry)
{
    auto* combo = d.Item<QComboBox>(IDC_FORMAT);
    const int at = combo->findText(entry);
    ASSERT_GE(at, 0) << entry;
    combo->setCurrentIndex(at);
    emit combo->activated(at);
}

// What OK writes for the spud date criterion, on and selected.
std::string SpudSaved(const std::string& format, const std::string& minimum, const std::string& maximum)
{
    std::string s = "DATE_FORMAT = \"" + format + "\"\n" + "SPUD_DATE\\COLUMN_NAME = \"SPUD_DATE\"\n" +
                    "SPUD_DATE\\CONTROL_TYPE = 4\n" + "SPUD_DATE\\DATE_FORMAT = \"" + format + "\"\n";
    if (!maximum.empty())
        s += "SPUD_DATE\\MAXIMUM = \"" + maximum + "\"\n";
    if (!minimum.empty())
        s += "SPUD_DATE\\MINIMUM = \"" + minimum + "\"\n";
    return s + "SPUD_DATE\\ON_OFF = true\nSPUD_DATE\\SELECT = true\nSPUD_DATE\\TYPE = 2\nUSED_FIELDS = [SPUD_DATE]\n";
}

class SelectDate : public UserSetDb
{
public:
    // A stored spud date criterion, on and selected.
    void StoreSpud(const std::string& minimum, const std::string& maximum)
    {
        if (!minimum.empty())
            settings.SetString(P + "SPUD_DATE\\MINIMUM", minimum);
        if (!maximum.empty())
            settings.SetString(P + "SPUD_DATE\\MAXIMUM", maximum);
        StoreOn("SPUD_DATE");
    }
};

struct DateCase
{
    const char* name;
    ResourceDlg::Maker make;
    std::function<void(SelectDate&)> before;
    std::function<void(ResourceDlg&)> act;
    std::string after;
};

TEST_F(SelectDate, OkWritesTheBoundsInTheChosenLayout)
{
    const std::vector<DateCase> cases = {
        {"only a to date", MakeSpud, [](SelectDate&) {},
         [](ResourceDlg& d) {
             Pick(d, IDC_SPUD_TO, QDate(2002, 2, 28));
             EXPECT_TRUE(d.IsDlgButtonChecked(IDC_SPUD_SELECT));
         },
         SpudSaved("MM/dd/yyyy", "", "2/28/2002")},
        {"dd Mon yyyy keeps month numbers", MakeSpud, [](SelectDate&) {},
         [](ResourceDlg& d) {
             ChooseFormat(d, "dd Mon yyyy");
             Pick(d, IDC_SPUD_FROM, QDate(2002, 2, 1));
             Pick(d, IDC_SPUD_TO, QDate(2002, 2, 28));
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->Format(), "dd MMM yyyy");
         },
         SpudSaved("dd MMM yyyy", "1 02 2002", "28 02 2002")},
        {"yyyy-MM-dd without leading zeros", MakeSpud, [](SelectDate&) {},
         [](ResourceDlg& d) {
             ChooseFormat(d, "yyyy-MM-dd");
             Pick(d, IDC_SPUD_FROM, QDate(2001, 3, 5));
         },
         SpudSaved("yyyy-MM-dd", "2001-3-5", "")},
        {"a child dialog writes its parent's layout", MakeChildSpud, [](SelectDate&) {},
         [](ResourceDlg& d) { Pick(d, IDC_SPUD_FROM, QDate(2003, 12, 31)); }, SpudSaved("dd-MM-yyyy", "31-12-2003", "")},
        {"both emptied: off at the second box, only the layout written", MakeSpud,
         [](SelectDate& t) { t.StoreSpud("1/5/2001", "2/5/2001"); },
         [](ResourceDlg& d) {
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->GetDate(), QDate(2001, 1, 5));
             Unpick(d, IDC_SPUD_FROM);
             EXPECT_TRUE(d.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
             Unpick(d, IDC_SPUD_TO);
             EXPECT_FALSE(d.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
             EXPECT_FALSE(d.GetDlgItem(IDC_SPUD_SELECT)->isEnabled());
         },
         "DATE_FORMAT = \"MM/dd/yyyy\"\nUSED_FIELDS = []\n"},
        {"a month name under MMM dd yyyy reads, a full month name does not", MakeSpud,
         [](SelectDate& t) {
             t.StoreSpud("Mar 5 2001", "March 5 2001");
             t.settings.SetString(P + "DATE_FORMAT", "MMM dd yyyy");
         },
         [](ResourceDlg& d) {
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->GetDate(), QDate(2001, 3, 5));
             EXPECT_FALSE(Picker(d, IDC_SPUD_TO)->HasDate());
             EXPECT_EQ(d.GetDlgItemText(IDC_FORMAT), "Mon dd yyyy");
         },
         SpudSaved("MMM dd yyyy", "03 5 2001", "")},
        {"bounds read in their own layout, not the dialog's", MakeSpud,
         [](SelectDate& t) {
             t.StoreSpud("3/5/2001", "");
             t.settings.SetString(P + "SPUD_DATE\\DATE_FORMAT", "MM/dd/yyyy");
             t.settings.SetString(P + "DATE_FORMAT", "dd/MM/yyyy");
         },
         [](ResourceDlg& d) {
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->GetDate(), QDate(2001, 3, 5));
             EXPECT_EQ(d.GetDlgItemText(IDC_FORMAT), "dd/MM/yyyy");
         },
         SpudSaved("dd/MM/yyyy", "5/3/2001", "")},
        {"a new layout shows at once and is written at OK", MakeSpud,
         [](SelectDate& t) { t.StoreSpud("3/5/2001", ""); },
         [](ResourceDlg& d) {
             ChooseFormat(d, "yyyy Mon dd");
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->Format(), "yyyy MMM dd");
             EXPECT_EQ(Picker(d, IDC_SPUD_FROM)->GetDate(), QDate(2001, 3, 5));
             std::string stored;
             d.GetSettingsPtr()->GetString(P + "SPUD_DATE\\MINIMUM", stored);
             EXPECT_EQ(stored, "3/5/2001");
         },
         SpudSaved("yyyy MMM dd", "2001 03 5", "")},
        {"a bound that is no date shows none", MakeSpud, [](SelectDate& t) { t.StoreSpud("2/30/2001", "12/1/2001"); },
         [](ResourceDlg& d) {
             EXPECT_FALSE(Picker(d, IDC_SPUD_FROM)->HasDate());
             EXPECT_EQ(Picker(d, IDC_SPUD_TO)->GetDate(), QDate(2001, 12, 1));
         },
         SpudSaved("MM/dd/yyyy", "", "12/1/2001")},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.before(*this);
        ResourceDlg dlg(&settings, DateTemplate(), c.make);
        dlg.show();
        c.act(dlg);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.after);
    }
}

TEST_F(SelectDate, SavedCriterionReopensAndSavesTheSame)
{
    {
        ResourceDlg dlg(&settings, DateTemplate(), MakeSpud);
        dlg.show();
        ChooseFormat(dlg, "Mon dd yyyy");
        Pick(dlg, IDC_SPUD_FROM, QDate(1999, 12, 31));
        Pick(dlg, IDC_SPUD_TO, QDate(2000, 1, 9));
        dlg.Item<QRadioButton>(IDC_SPUD_REJECT)->click();
        dlg.SendCommand(kvui::IDOK);
    }
    const std::string saved = UserSet();
    EXPECT_NE(saved.find("SPUD_DATE\\MINIMUM = \"12 31 1999\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("SPUD_DATE\\SELECT = false"), std::string::npos) << saved;
    ResourceDlg dlg(&settings, DateTemplate(), MakeSpud);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_FORMAT), "Mon dd yyyy");
    EXPECT_EQ(Picker(dlg, IDC_SPUD_TO)->GetDate(), QDate(2000, 1, 9));
    EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_SPUD_REJECT));
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), saved);
}

TEST_F(SelectDate, ClearKeepsTheDialogLayoutAndCancelKeepsEverything)
{
    StoreSpud("1/5/2001", "");
    settings.SetString(P + "SPUD_DATE\\DATE_FORMAT", "MM/dd/yyyy");
    settings.SetString(P + "DATE_FORMAT", "dd-MM-yyyy");
    const std::string before = UserSet();
    {
        ResourceDlg dlg(&settings, DateTemplate(), MakeSpud);
        dlg.show();
        ChooseFormat(dlg, "yyyy/MM/dd");
        Pick(dlg, IDC_SPUD_TO, QDate(2005, 6, 1));
        dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    ResourceDlg dlg(&settings, DateTemplate(), MakeSpud);
    dlg.show();
    ExpectLaidOut(dlg);
    dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_FALSE(Picker(dlg, IDC_SPUD_FROM)->HasDate());
    EXPECT_EQ(UserSet(), before) << "Clear works on the dialog's copy";
    EXPECT_EQ(SubsetText(*dlg.GetSettingsPtr(), PREFIX), "DATE_FORMAT = \"dd-MM-yyyy\"\nUSED_FIELDS = []\n");
}

// The recent default: the Monday that begins the week before this one,
// weeks from Sunday to Saturday (Qt's calendar, Monday 1 to Sunday 7).
QDate LastWeeksMonday()
{
    const QDate today = QDate::currentDate();
    return today.addDays(-(today.dayOfWeek() % 7 + 6));
}

TEST_F(SelectDate, RecentDateStartsLastWeekUntilSwitchedOff)
{
    const QDate monday = LastWeeksMonday();
    ASSERT_EQ(monday.dayOfWeek(), 1);
    {
        ResourceDlg dlg(&settings, DateTemplate(), MakeRecent);
        dlg.show();
        EXPECT_EQ(Picker(dlg, IDC_RECV_FROM)->GetDate(), monday);
        EXPECT_FALSE(Picker(dlg, IDC_RECV_TO)->HasDate());
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_RECV_SELECT));
        dlg.SendCommand(kvui::IDOK);
    }
    std::string minimum;
    EXPECT_TRUE(settings.GetString(P + "RECEIVED\\MINIMUM", minimum));
    EXPECT_EQ(minimum, monday.toString("M/d/yyyy").toStdString());

    // switched off and saved, it comes back off
    Reset();
    for (int round = 0; round < 2; ++round) {
        ResourceDlg dlg(&settings, DateTemplate(), MakeRecent);
        dlg.show();
        if (round == 0)
            Unpick(dlg, IDC_RECV_FROM);
        EXPECT_FALSE(Picker(dlg, IDC_RECV_FROM)->HasDate());
        EXPECT_FALSE(dlg.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), "DATE_FORMAT = \"MM/dd/yyyy\"\nRECEIVED\\ON_OFF = false\nUSED_FIELDS = []\n");
    }
}

TEST_F(SelectDate, RecentDateWithStoredBounds)
{
    struct Case
    {
        const char* minimum;
        const char* maximum;
        QDate from, to;
    } cases[] = {
        {"6/1/2004", "6/30/2004", QDate(2004, 6, 1), QDate(2004, 6, 30)},
        {"6/1/2004", "", QDate(2004, 6, 1), QDate()},
        {"", "6/30/2004", QDate(), QDate(2004, 6, 30)},
        {"", "", LastWeeksMonday(), QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.minimum) + " - " + c.maximum);
        Reset();
        for (const auto& [name, value] : {std::pair{"MINIMUM", c.minimum}, std::pair{"MAXIMUM", c.maximum}})
            if (*value)
                settings.SetString(P + "RECEIVED\\" + name, value);
        settings.SetBoolean(P + "RECEIVED\\ON_OFF", true);
        ResourceDlg dlg(&settings, DateTemplate(), MakeRecent);
        dlg.show();
        EXPECT_EQ(Picker(dlg, IDC_RECV_FROM)->GetDate(), c.from);
        EXPECT_EQ(Picker(dlg, IDC_RECV_TO)->GetDate(), c.to);
        EXPECT_TRUE(dlg.Ctrl<CKvGuiSelectSuperCtrl>(0)->IsOn());
    }
}

} // namespace
