// The console dialogue of the shape loaders: the opening question, the
// dataset, the owner and table names, the access mode with the users it
// names, the tablespaces, and the input files with their coordinate
// questions.
#include "shape_loader.h"

#include "XuCommon.h"
#include "ora_ident.h"

namespace xudbmgr::shape {

namespace {

constexpr std::size_t kDatasetWidth = 12;
constexpr std::size_t kTablespaceWidth = 30;

std::string Field(const char* data)
{
    return detail::Text(std::string_view(data, kTablespaceWidth));
}

void CoordinateQuestions(Load& load, CoordQuestions kind)
{
    Coordinates& c = load.coords;
    c = Coordinates();
    float* meridian = &ll3[0];
    switch (kind) {
    case CoordQuestions::None:
        return;
    case CoordQuestions::Grid:
    case CoordQuestions::Alaska:
        if (detail::AskWord(" Are shape bounds in LATITUDE/LONGITUDE? ", 1) == 0) {
            c.xy = true;
            c.nad83 = detail::AskWord(" Are shape bounds in NAD83? ", 1) == 1;
            getunits(&c.units);
            getkvzone(&c.zone, meridian);
        }
        break;
    case CoordQuestions::Always:
        c.xy = detail::AskWord(" Are shape bounds in LATITUDE/LONGITUDE? ", 1) != 1;
        c.nad83 = detail::AskWord(" Are shape bounds in NAD83? ", 1) == 1;
        c.units = 0;
        if (c.xy)
            getunits(&c.units);
        getkvzone(&c.zone, meridian);
        break;
    }
    SetConversionBlock(c);
}

} // namespace

void Confirmation(const std::vector<std::string>& files)
{
    Msg(" ");
    Msg("------------------ Confirm input files --------------");
    Msg("-------------------- Input filename -----------------");
    Msg(" ");
    for (const std::string& f : files)
        Msg(" " + f);
    Msg(" ");
    Msg(" " + std::string("   There are") + Right(static_cast<long long>(files.size()), 3) + " input files", 1);
    Msg(" ");
}

namespace {

} // namespace

bool ReadableInput(const std::string& name, const std::vector<std::string>& extensions)
{
    for (const std::string& ext : extensions) {
        if (const std::string why = xucommon::UnreadableFile(name + ext); !why.empty()) {
            Msg(" *** " + why + " ***");
            return false;
        }
    }
    return true;
}

namespace {

// The names of one pass: one, or several until an empty answer; a name
// whose files cannot be read is said and asked again.
std::vector<std::string> AskNames(int maxFiles, const std::vector<std::string>& extensions)
{
    std::vector<std::string> files;
    for (;;) {
        xforc::Char<80> name;
        const int typed =
            detail::AskFileName(" Enter input SHAPE filename (no extension) : [ no more ] ", name.F(), " ", true);
        const std::string text = detail::Trim(name.View());
        if (typed == 0 || text.empty())
            break;
        // Checked here, not first when the load opens the files.
        if (!ReadableInput(text, extensions))
            continue;
        files.push_back(text);
        if (maxFiles == 1)
            break;
        if (static_cast<int>(files.size()) >= maxFiles) {
            Msg(" *** At most " + std::to_string(maxFiles) + " input files: no more names are asked ***");
            break;
        }
    }
    return files;
}

} // namespace

bool Opening(std::string_view banner)
{
    Msg(" ");
    Msg(banner);
    Msg(" ");
    return detail::AskWord(" Continue ? ", 1) != 0;
}

std::string LogonDataset()
{
    return detail::Trim(detail::Text(logon.dataset.View()).substr(0, kDatasetWidth));
}

void AskDataset(Load& load, const DatasetPrompt& p)
{
    detail::DatasetPrompt ask;
    ask.prompt = (p.lead + p.defaultName + " ] ").substr(0, p.width);
    ask.defaultName = p.defaultName;
    ask.emptyMessage = p.emptyMessage;
    ask.writeBack = false;
    load.dataset = detail::AskDataset(ask);
}

void NameTables(Load& load, std::initializer_list<const char*> suffixes)
{
    std::vector<std::string> names;
    for (const char* s : suffixes)
        names.push_back(load.dataset + s);
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    switch (detail::OpenDataset(load.dsTables, detail::LoadPlan(load.dataset, xucommon::TableSchema::User, names))) {
    case detail::Opened::Yes:
        break;
    case detail::Opened::Refused:
        Fail(load, load.dsTables.User() + " cannot load the dataset " + load.dataset);
    case detail::Opened::Busy:
        Fail(load, "another loader writes the tables of " + load.dataset);
    }
    load.owner = load.dsTables.Owner();
    load.tables.clear();
    for (const char* s : suffixes) {
        Table t;
        t.suffix = s;
        t.name = load.dsTables.Named(s);
        load.tables.push_back(t);
    }
}

void AccessAndTablespaces(Load& load)
{
    load.dsTables.access = xucommon::NewTableAccess();
    xucommon::AskTableAccess(load.dsTables.access, xucommon::AccessDialogue::Leases);

    char deflt[kTablespaceWidth + 1] = {}, tables[kTablespaceWidth + 1] = {}, indexes[kTablespaceWidth + 1] = {};
    const int width = static_cast<int>(kTablespaceWidth);
    const int ulen = static_cast<int>(load.owner.size());
    const int mode = 0;
    int status = 0;
    get_tbsp(load.owner.c_str(), &ulen, &mode, deflt, &width, tables, &width, indexes, &width, &status);
    if (status < 0) {
        Msg(" *** Error in get_tbsp ***", 1);
        Fail(load, "the tablespaces could not be read");
    }
    load.defaultTs = Field(deflt);
    load.ts = Field(tables);
    load.indexTs = Field(indexes);
    load.tablespacesAsked = true;
}

void AskInputFiles(Load& load, const InputDialogue& d)
{
    for (;;) {
        for (const std::string& line : d.leadLines)
            Msg(line);
        Msg("  -- You will now be prompted to enter the input SHAPE file names --");
        if (d.dashedLines) {
            Msg(" ------  Please do not enter extension   -----");
            Msg(" -----   input files must contain the same units  --");
        } else {
            Msg(" Please do not enter extension");
            Msg(" input files must contain the same units");
        }
        if (d.blankAfterLines)
            Msg(" ");
        for (const std::string& line : d.noteLines)
            Msg(line);
        CoordinateQuestions(load, d.coords);
        for (const std::string& line : d.fileLeadLines)
            Msg(line);
        load.files = AskNames(d.maxFiles, d.extensions);
        if (!load.files.empty()) {
            Confirmation(load.files);
            if (detail::AskWord(" Input files ok ? ", 1) == 1)
                return;
        }
        if (detail::AskWord(" Continue with loading ? ", 0) != 1) {
            Msg(" Cancel by User !!!!!");
            load.files.clear();
            Stop(load);
        }
        load.files.clear();
    }
}

} // namespace xudbmgr::shape
