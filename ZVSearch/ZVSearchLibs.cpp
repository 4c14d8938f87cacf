// The search workspace's libraries bound on first use.
#include "ZVSearchLibs.h"

#include "kvfs.h"
#include "kvmsgbox.h"

#include <QLibrary>

#include <map>
#include <memory>

namespace kvzvsearch {

namespace {

class Bound
{
public:
    Bound(std::string name, std::string what) : m_name(std::move(name)), m_what(std::move(what)) {}
    void SetFile(const std::string& file)
    {
        m_library.reset();
        m_entries.clear();
        m_name = file;
    }
    // The entry, or null after the message.
    void* Entry(const char* name)
    {
        const auto it = m_entries.find(name);
        if (it != m_entries.end() && it->second)
            return it->second;
        if (!m_library) {
            m_library = std::make_unique<QLibrary>(QString::fromStdString(m_name));
            m_library->load();
        }
        void* entry = m_library->isLoaded() ? reinterpret_cast<void*>(m_library->resolve(name)) : nullptr;
        m_entries[name] = entry;
        if (!entry)
            KvShowMessage((m_what + " could not be loaded (" + name +
                           "): " + m_library->errorString().toStdString())
                              .c_str(),
                          nullptr, KV_MB_OK);
        return entry;
    }

private:
    std::string m_name;
    std::string m_what;
    std::unique_ptr<QLibrary> m_library;
    std::map<std::string, void*> m_entries;
};

Bound& Mapgfx()
{
    static Bound bound(kvfs::ModuleFile("mapgfx"), "The lease map window");
    return bound;
}

Bound& RptConfig()
{
    static Bound bound(kvfs::ModuleFile("RptConfig"), "The report option dialog");
    return bound;
}

template <class F> F EntryOf(Bound& b, const char* name)
{
    return reinterpret_cast<F>(b.Entry(name));
}

} // namespace

void SetMapgfxLibrary(const std::string& path)
{
    Mapgfx().SetFile(path);
}

void SetRptConfigLibrary(const std::string& path)
{
    RptConfig().SetFile(path);
}

namespace mapgfx {

namespace {

bool SetText(const char* entry, const std::string& text)
{
    auto f = EntryOf<void (*)(const char*)>(Mapgfx(), entry);
    if (f)
        f(text.c_str());
    return f != nullptr;
}

} // namespace

bool SetOraUID(const std::string& user)
{
    return SetText("SetOraUID", user);
}

bool SetOraPassword(const std::string& password)
{
    return SetText("SetOraPassword", password);
}

bool SetOraDatabase(const std::string& database)
{
    return SetText("SetOraDatabase", database);
}

bool GrpLoadDataset(int& result)
{
    auto f = EntryOf<int (*)()>(Mapgfx(), "grpLoadDataset");
    if (f)
        result = f();
    return f != nullptr;
}

bool GuiLoadSettings(int type, int& result)
{
    auto f = EntryOf<int (*)(int)>(Mapgfx(), "GuiLoadSettings");
    if (f)
        result = f(type);
    return f != nullptr;
}

bool GuiSaveSettingsToFile(int type, int& result)
{
    auto f = EntryOf<int (*)(int)>(Mapgfx(), "GuiSaveSettingsToFile");
    if (f)
        result = f(type);
    return f != nullptr;
}

bool GuiGetDatasetStr(int layer, int index, std::string& text, bool& none)
{
    auto f = EntryOf<char* (*)(int, int)>(Mapgfx(), "GuiGetDatasetStr");
    if (!f)
        return false;
    const char* value = f(layer, index);
    none = value == nullptr;
    text = value ? value : "";
    return true;
}

bool GuiSetDatasetStr(int layer, const std::string& name, int index)
{
    auto f = EntryOf<void (*)(int, const char*, int)>(Mapgfx(), "GuiSetDatasetStr");
    if (f)
        f(layer, name.c_str(), index);
    return f != nullptr;
}

bool GetMulDatasetStr(int layer, std::string& text, bool& none)
{
    auto f = EntryOf<const char* (*)(int)>(Mapgfx(), "_GetMulDatasetStr");
    if (!f)
        return false;
    const char* value = f(layer);
    none = value == nullptr;
    text = value ? value : "";
    return true;
}

bool GuiGetCheckboxStat(int which, std::string& flags, bool& none)
{
    auto f = EntryOf<const char* (*)(int)>(Mapgfx(), "GuiGetCheckboxStat");
    if (!f)
        return false;
    const char* value = f(which);
    none = value == nullptr;
    flags = value ? value : "";
    return true;
}

bool GuiSetCheckboxStat(int which, const char* flags)
{
    auto f = EntryOf<unsigned (*)(int, const char*)>(Mapgfx(), "GuiSetCheckboxStat");
    if (f)
        f(which, flags);
    return f != nullptr;
}

bool DoMultiPostLeaseMap(const std::string& user, const std::string& password, const std::string& connect, int mode,
                         const std::string& text, const std::string& owner, const std::string& statement, int colour,
                         int textColour, const std::string& title, std::vector<std::string>& leases, bool noBid)
{
    using Post = void (*)(const char*, const char*, const char*, int, const char*, const char*, const char*, int, int,
                          const char*, std::vector<std::string>*, bool);
    auto f = EntryOf<Post>(Mapgfx(), "DoMultiPostLeaseMap");
    if (f)
        f(user.c_str(), password.c_str(), connect.c_str(), mode, text.c_str(), owner.c_str(), statement.c_str(), colour,
          textColour, title.c_str(), &leases, noBid);
    return f != nullptr;
}

} // namespace mapgfx

bool OpenSettingsDialog(const std::string& flags, unsigned type, std::string& result)
{
    auto f = EntryOf<const char* (*)(const char*, int)>(RptConfig(), "OpenSettingsDialog");
    if (!f)
        return false;
    const char* chosen = f(flags.c_str(), static_cast<int>(type));
    if (!chosen)
        return false;
    result = chosen;
    return true;
}

} // namespace kvzvsearch
