// The registry file: parsing, lookup and rewriting.  The public functions at
// the end each load the file, act, and (for changes) write it back whole.  A
// last line without its line end (as editors and install scripts write one)
// reads as the others do.  A line that does not read is said once with its
// file and line, and its values keep their defaults; the first change
// written keeps the file as it was beside the new one ("<file>.damaged"),
// said, and leaves the line out.
#include "kvregistry.h"

#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvreg {
namespace {

std::mutex g_mutex;      // guards g_files and serialises this process's writers
std::string g_files[2];  // per root; "" = DefaultFile(root)

constexpr const char* kDwordMark = "%dword:"; // text data never starts with a raw "%"

size_t RootIndex(Root root) { return root == Root::CurrentUser ? 1 : 0; }

// ---------------------------------------------------------------------------
// Escaping of names, data and key paths.

bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '%' || c == 0x7f; }

void AppendEscaped(std::string& out, unsigned char c)
{
    static const char hex[] = "0123456789ABCDEF";
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
}

std::string EscapeData(std::string_view s)
{
    std::string out;
    for (unsigned char c : s) {
        if (NeedsEscape(c))
            AppendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string EscapeName(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        bool lead = i == 0 && (c == '[' || c == ';' || c == '#');
        if (NeedsEscape(c) || c == '=' || lead)
            AppendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

std::string EscapeKey(std::string_view s)
{
    std::string out;
    for (unsigned char c : s) {
        if (NeedsEscape(c) || c == ']')
            AppendEscaped(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "%XX" becomes its byte; a "%" without two hex digits stays as it is.
std::string Unescape(std::string_view s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

// ---------------------------------------------------------------------------
// Key paths.

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Lower(x) == Lower(y);
           });
}

// Components joined by one backslash, empty components dropped.
std::string NormalKey(std::string_view key)
{
    std::string out;
    size_t pos = 0;
    while (pos <= key.size()) {
        size_t next = key.find('\\', pos);
        if (next == std::string_view::npos)
            next = key.size();
        if (next > pos) {
            if (!out.empty())
                out += '\\';
            out.append(key.substr(pos, next - pos));
        }
        pos = next + 1;
    }
    return out;
}

// True when `path` is `key` itself or lies below it (both normal).
bool IsAtOrBelow(std::string_view path, std::string_view key)
{
    if (key.empty())
        return true;
    if (path.size() < key.size() || !SameText(path.substr(0, key.size()), key))
        return false;
    return path.size() == key.size() || path[key.size()] == '\\';
}

// ---------------------------------------------------------------------------
// The file as a list of sections; lines that are not values are kept raw.

struct Line
{
    bool isValue = false;
    bool unread = false;  // a line that does not read: not written again
    bool isDword = false; // a 32-bit number value, held in `dword`
    std::uint32_t dword = 0;
    std::string name; // values: unescaped
    std::string data;
    std::string raw;  // other lines: as read
};

// "%dword:" and eight hex digits: a number value.
bool ParseDword(std::string_view raw, std::uint32_t& value)
{
    const std::string_view mark = kDwordMark;
    if (raw.size() != mark.size() + 8 || raw.substr(0, mark.size()) != mark)
        return false;
    std::uint32_t v = 0;
    for (char c : raw.substr(mark.size())) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    value = v;
    return true;
}

std::string DwordText(std::uint32_t value)
{
    static const char hex[] = "0123456789abcdef";
    std::string out = kDwordMark;
    for (int shift = 28; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 15];
    return out;
}

struct Section
{
    bool hasHeader = false; // false for the lines before the first header (root key)
    std::string path;       // normal key path
    std::vector<Line> lines;
};

// Why a line of the file does not read; empty when it does.  The file holds
// headers, values, comments and blank lines, each escaped as written.
std::string UnreadLine(const std::string& line)
{
    if (const size_t at = kvfs::FirstNoTextByte(line); at != std::string::npos)
        return kvfs::NoTextWhat(line, at);
    if (line.empty() || line[0] == ';' || line[0] == '#')
        return std::string();
    if (line[0] == '[')
        return line.rfind(']') == std::string::npos ? "its key has no closing \"]\"" : std::string();
    const size_t eq = line.find('=');
    if (eq == std::string::npos)
        return "it is no value (\"<name>=<data>\"), key (\"[<key>]\") or comment";
    std::uint32_t number = 0;
    const std::string_view data = std::string_view(line).substr(eq + 1);
    if (data.substr(0, std::string_view(kDwordMark).size()) == kDwordMark && !ParseDword(data, number))
        return kvfs::QuotedValue(data) + " is no number (\"" + kDwordMark + "\" and eight hexadecimal digits)";
    return std::string();
}

struct Store
{
    std::vector<Section> sections; // sections[0] is the preamble
    // The lines that did not read, each "<file>, line <n>: <what>".
    std::vector<std::string> unread;
    std::string stamp; // the file's when it was read (kvfs::StampOf)
    std::string kept;  // where a write kept the file that did not read

    Store() { sections.push_back({}); }

    bool Parse(const std::string& text, const std::string& file)
    {
        size_t pos = 0;
        long number = 0;
        while (pos < text.size()) {
            size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            ++number;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::string why = UnreadLine(line);
            // a line that does not read holds no value
            if (!why.empty()) {
                unread.push_back(kvfs::LineNotReadText(file, number, why));
                Line l;
                l.raw = line;
                l.unread = true;
                sections.back().lines.push_back(std::move(l));
                continue;
            }
            size_t close = line.rfind(']');
            if (!line.empty() && line[0] == '[' && close != std::string::npos && close > 0) {
                Section s;
                s.hasHeader = true;
                s.path = NormalKey(Unescape(std::string_view(line).substr(1, close - 1)));
                sections.push_back(std::move(s));
                continue;
            }
            Line l;
            size_t eq = line.find('=');
            if (line.empty() || line[0] == ';' || line[0] == '#' || eq == std::string::npos) {
                l.raw = line;
            } else {
                l.isValue = true;
                l.name = Unescape(std::string_view(line).substr(0, eq));
                const std::string_view raw = std::string_view(line).substr(eq + 1);
                if (ParseDword(raw, l.dword))
                    l.isDword = true;
                else
                    l.data = Unescape(raw);
            }
            sections.back().lines.push_back(std::move(l));
        }
        return true;
    }

    std::string Text() const
    {
        std::string out;
        for (const Section& s : sections) {
            if (s.hasHeader)
                out += "[" + EscapeKey(s.path) + "]\n";
            for (const Line& l : s.lines) {
                if (l.unread)
                    continue;
                if (l.isValue)
                    out += EscapeName(l.name) + "=" + (l.isDword ? DwordText(l.dword) : EscapeData(l.data)) + "\n";
                else
                    out += l.raw + "\n";
            }
        }
        return out;
    }

    // Sections that hold exactly this key (the preamble holds the root).
    std::vector<Section*> SectionsOf(const std::string& key)
    {
        std::vector<Section*> out;
        for (Section& s : sections)
            if (SameText(s.path, key))
                out.push_back(&s);
        return out;
    }

    bool Exists(const std::string& key) const
    {
        if (key.empty())
            return true;
        for (const Section& s : sections)
            if (s.hasHeader && IsAtOrBelow(s.path, key))
                return true;
        return false;
    }

    Line* FindValue(const std::string& key, std::string_view name)
    {
        for (Section* s : SectionsOf(key))
            for (Line& l : s->lines)
                if (l.isValue && SameText(l.name, name))
                    return &l;
        return nullptr;
    }

    // The section where new values of the key go; created when missing.
    Section& SectionFor(const std::string& key)
    {
        auto found = SectionsOf(key);
        if (!found.empty())
            return *found.front();
        Section s;
        s.hasHeader = true;
        s.path = key;
        sections.push_back(std::move(s));
        return sections.back();
    }
};

std::string CurrentFileLocked(Root root)
{
    const std::string& file = g_files[RootIndex(root)];
    return file.empty() ? DefaultFile(root) : file;
}

std::string HomeFolder()
{
    if (const char* h = std::getenv("HOME"); h && *h)
        return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return ".";
}

// Loads the file; a missing file is an empty registry.
bool Load(const std::string& file, Store& store, std::string* error)
{
    std::string text;
    store.stamp = kvfs::StampOf(file);
    // a file the system will not look at is refused as one it will not read
    int failed = store.stamp.empty() ? errno : 0;
    if (failed == ENOENT || failed == ENOTDIR)
        failed = 0;
    if (failed != 0 || !kvfs::ReadFile(file, text, &failed)) {
        // no file there (nor its folder): an empty registry
        if (failed == ENOENT || failed == ENOTDIR)
            return true;
        if (error)
            *error = "cannot read " + file + ": " + std::strerror(failed);
        return false;
    }
    return store.Parse(text, file);
}

// Says the lines of the file that did not read, once in the process while
// the file stays as it is; never with a lock of the registry held.
void SayUnread(const Store& store)
{
    if (store.unread.empty())
        return;
    static std::mutex said;
    static std::set<std::string> texts;
    std::string text = "The registry file has lines that do not read; the values they would hold keep their "
                       "defaults:";
    text += "\n" + kvfs::LinesNotReadText(store.unread);
    {
        std::lock_guard<std::mutex> lock(said);
        if (!texts.insert(store.stamp + "\n" + text).second)
            return;
    }
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
}

bool MakeFolders(const std::string& folder)
{
    if (folder.empty())
        return true;
    struct stat st;
    if (kvfs::StatOf(folder, st) == 0)
        return S_ISDIR(st.st_mode);
    size_t slash = folder.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(folder.substr(0, slash)))
        return false;
    return kvfs::MakeFolder(folder, 0700) == 0 || errno == EEXIST;
}

bool Save(Root root, const std::string& file, Store& store, std::string* error)
{
    size_t slash = file.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(file.substr(0, slash))) {
        if (error)
            *error = "cannot create the folder of " + file + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    bool isNew = kvfs::StatOf(file, st) != 0;
    // a file that cannot be looked at is no new one
    if (isNew && errno != ENOENT && errno != ENOTDIR) {
        if (error)
            *error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    // the file that did not read stays beside the one written without its lines
    std::string kept, cause;
    if (!store.unread.empty() && !kvfs::KeepDamaged(file, store.stamp, kept, cause)) {
        if (error)
            *error = "cannot write " + file + ": " + cause;
        return false;
    }
    kvfs::AtomicFile out(file, false);
    if (!out.IsOpen()) {
        if (error)
            *error = out.Error();
        return false;
    }
    if (isNew && kvfs::SetModeFd(out.Descriptor(), 0600) != 0) {
        if (error)
            *error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    std::string text = store.Text();
    if (isNew)
        text = std::string("; Tambrin registry: keys below ") +
               (root == Root::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE") + "\n" + text;
    if (!out.Write(text) || !out.Commit()) {
        if (error)
            *error = "cannot write " + file + ": " + out.Error();
        return false;
    }
    store.kept = kept;
    return true;
}

// Holds the process lock and an exclusive lock on "<file>.lock" while one
// change is read, applied and written.
class WriteLock
{
public:
    explicit WriteLock(const std::string& file)
        : m_guard(g_mutex)
    {
        size_t slash = file.rfind('/');
        if (slash != std::string::npos && slash > 0)
            MakeFolders(file.substr(0, slash));
        // a lock that cannot be had leaves the write to the rename's
        // guarantee: a reader never sees half a file
        m_fd = kvfs::OpenFd(file + ".lock", O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            kvfs::LockFd(m_fd, LOCK_EX);
    }
    ~WriteLock()
    {
        if (m_fd >= 0)
            kvfs::CloseFd(m_fd);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

private:
    std::unique_lock<std::mutex> m_guard;
    int m_fd = -1;
};

// Reads the file under the write lock, applies `change` and writes the file
// back when `change` returns true.
template <class F>
bool Modify(Root root, std::string* error, F change)
{
    std::string file;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        file = CurrentFileLocked(root);
    }
    Store store;
    bool done = false;
    {
        WriteLock lock(file);
        done = Load(file, store, error) && change(store) && Save(root, file, store, error);
    }
    SayUnread(store);
    if (!store.kept.empty())
        KvShowMessage(kvfs::DamagedKeptText(file, store.kept).c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
    return done;
}

void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// Says a registry file that is there but cannot be read: its values keep
// their defaults (its readers cannot tell them from missing ones), once for
// the same file and cause until the file reads again.
std::mutex g_refusedMutex;
std::set<std::string> g_refusedSaid;
std::atomic<bool> g_refusedAny{false};

void SayRefused(const std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(g_refusedMutex);
        if (!g_refusedSaid.insert(error).second)
            return;
        g_refusedAny = true;
    }
    const std::string text = "The registry " + error + ".\nThe settings it holds keep their defaults until it can "
                             "be read; nothing is written into it meanwhile.";
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
}

// The file read, for a reader: a file that cannot be read is said (once),
// and given in `error`.
bool Snapshot(Root root, Store& store, std::string* error = nullptr)
{
    std::string file;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        file = CurrentFileLocked(root);
    }
    std::string refused;
    const bool loaded = Load(file, store, &refused);
    if (!loaded) {
        SayRefused(refused);
        SetError(error, refused);
    } else if (g_refusedAny.exchange(false)) {
        // read again: a refusal that comes back later is said again
        std::lock_guard<std::mutex> lock(g_refusedMutex);
        g_refusedSaid.clear();
    }
    SayUnread(store);
    return loaded;
}

} // namespace

std::string DefaultFile(Root root)
{
    const char* variable = root == Root::CurrentUser ? "TAMBRIN_USER_REGISTRY" : "TAMBRIN_REGISTRY";
    if (const char* f = std::getenv(variable); f && *f)
        return f;
    std::string config;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && x[0] == '/')
        config = x;
    else
        config = HomeFolder() + "/.config";
    return config + (root == Root::CurrentUser ? "/Tambrin/user-registry.ini" : "/Tambrin/registry.ini");
}

void SetFile(Root root, std::string path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_files[RootIndex(root)] = std::move(path);
}

std::string File(Root root)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return CurrentFileLocked(root);
}

bool KeyExists(Root root, std::string_view key)
{
    Store store;
    return Snapshot(root, store) && store.Exists(NormalKey(key));
}

bool GetValue(Root root, std::string_view key, std::string_view name, std::string& data, std::string* error)
{
    Store store;
    if (!Snapshot(root, store, error))
        return false;
    if (const Line* l = store.FindValue(NormalKey(key), name); l && !l->isDword) {
        data = l->data;
        return true;
    }
    return false;
}

bool GetDword(Root root, std::string_view key, std::string_view name, std::uint32_t& value)
{
    Store store;
    if (!Snapshot(root, store))
        return false;
    if (const Line* l = store.FindValue(NormalKey(key), name); l && l->isDword) {
        value = l->dword;
        return true;
    }
    return false;
}

bool ListValues(Root root, std::string_view key, std::vector<Value>& values, std::string* error)
{
    values.clear();
    Store store;
    std::string k = NormalKey(key);
    if (!Snapshot(root, store, error) || !store.Exists(k))
        return false;
    for (Section* s : store.SectionsOf(k))
        for (const Line& l : s->lines)
            if (l.isValue)
                values.push_back({l.name, l.isDword ? std::to_string(l.dword) : l.data, l.isDword});
    return true;
}

std::vector<std::string> UnreadLines(Root root)
{
    Store store;
    if (!Snapshot(root, store))
        return {};
    return store.unread;
}

std::vector<std::string> SubKeys(Root root, std::string_view key)
{
    std::vector<std::string> out;
    Store store;
    std::string k = NormalKey(key);
    if (!Snapshot(root, store))
        return out;
    for (const Section& s : store.sections) {
        if (!s.hasHeader || s.path.size() <= k.size() || !IsAtOrBelow(s.path, k))
            continue;
        std::string rest = s.path.substr(k.empty() ? 0 : k.size() + 1);
        std::string child = rest.substr(0, rest.find('\\'));
        bool known = std::any_of(out.begin(), out.end(), [&](const std::string& c) { return SameText(c, child); });
        if (!known)
            out.push_back(child);
    }
    return out;
}

bool CreateKey(Root root, std::string_view key, std::string* error)
{
    std::string k = NormalKey(key);
    bool existed = false;
    bool written = Modify(root, error, [&](Store& store) {
        existed = store.Exists(k);
        if (!existed)
            store.SectionFor(k);
        return !existed;
    });
    return written || existed;
}

namespace {

// Replaces the value of that name, or adds it at the end of the key.
bool Put(Root root, std::string_view key, std::string_view name, std::string* error, const Line& value)
{
    std::string k = NormalKey(key);
    return Modify(root, error, [&](Store& store) {
        Line* l = store.FindValue(k, name);
        if (!l) {
            Section& section = store.SectionFor(k);
            section.lines.emplace_back();
            l = &section.lines.back();
            l->name = name;
        }
        l->isValue = true;
        l->isDword = value.isDword;
        l->dword = value.dword;
        l->data = value.data;
        return true;
    });
}

} // namespace

bool SetValue(Root root, std::string_view key, std::string_view name, std::string_view data, std::string* error)
{
    Line value;
    value.data = data;
    return Put(root, key, name, error, value);
}

bool SetDword(Root root, std::string_view key, std::string_view name, std::uint32_t value, std::string* error)
{
    Line line;
    line.isDword = true;
    line.dword = value;
    return Put(root, key, name, error, line);
}

bool SetValues(Root root, std::string_view key, const std::vector<Value>& values, std::string* error)
{
    std::vector<Line> lines(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        lines[i].isValue = true;
        lines[i].name = values[i].name;
        if (!values[i].isDword) {
            lines[i].data = values[i].data;
            continue;
        }
        const std::string& text = values[i].data;
        char* end = nullptr;
        errno = 0;
        const long long number = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || number < INT32_MIN || number > UINT32_MAX) {
            SetError(error, "value " + values[i].name + " is no 32-bit number: " + text);
            return false;
        }
        lines[i].isDword = true;
        lines[i].dword = static_cast<std::uint32_t>(number);
    }
    const std::string k = NormalKey(key);
    return Modify(root, error, [&](Store& store) {
        store.SectionFor(k);
        for (const Line& value : lines) {
            Line* l = store.FindValue(k, value.name);
            if (!l) {
                Section& section = store.SectionFor(k);
                section.lines.push_back(value);
                continue;
            }
            l->isDword = value.isDword;
            l->dword = value.dword;
            l->data = value.data;
        }
        return true;
    });
}

bool DeleteValue(Root root, std::string_view key, std::string_view name, std::string* error)
{
    std::string k = NormalKey(key);
    return Modify(root, error, [&](Store& store) {
        for (Section* s : store.SectionsOf(k)) {
            auto it = std::find_if(s->lines.begin(), s->lines.end(),
                                   [&](const Line& l) { return l.isValue && SameText(l.name, name); });
            if (it != s->lines.end()) {
                s->lines.erase(it);
                return true;
            }
        }
        SetError(error, "no value " + std::string(name) + " in " + k);
        return false;
    });
}

bool DeleteKey(Root root, std::string_view key, std::string* error)
{
    std::string k = NormalKey(key);
    if (k.empty()) {
        SetError(error, "the root key cannot be deleted");
        return false;
    }
    return Modify(root, error, [&](Store& store) {
        auto& secs = store.sections;
        auto first = std::stable_partition(secs.begin() + 1, secs.end(),
                                           [&](const Section& s) { return !IsAtOrBelow(s.path, k); });
        if (first == secs.end()) {
            SetError(error, "no key " + k);
            return false;
        }
        secs.erase(first, secs.end());
        return true;
    });
}

// The HKEY_LOCAL_MACHINE forms.
std::string DefaultFile() { return DefaultFile(Root::LocalMachine); }
void SetFile(std::string path) { SetFile(Root::LocalMachine, std::move(path)); }
std::string File() { return File(Root::LocalMachine); }
bool KeyExists(std::string_view key) { return KeyExists(Root::LocalMachine, key); }
bool GetValue(std::string_view key, std::string_view name, std::string& data, std::string* error)
{
    return GetValue(Root::LocalMachine, key, name, data, error);
}
bool ListValues(std::string_view key, std::vector<Value>& values, std::string* error)
{
    return ListValues(Root::LocalMachine, key, values, error);
}
std::vector<std::string> SubKeys(std::string_view key) { return SubKeys(Root::LocalMachine, key); }
std::vector<std::string> UnreadLines() { return UnreadLines(Root::LocalMachine); }
bool CreateKey(std::string_view key, std::string* error) { return CreateKey(Root::LocalMachine, key, error); }
bool SetValue(std::string_view key, std::string_view name, std::string_view data, std::string* error)
{
    return SetValue(Root::LocalMachine, key, name, data, error);
}
bool DeleteValue(std::string_view key, std::string_view name, std::string* error)
{
    return DeleteValue(Root::LocalMachine, key, name, error);
}
bool DeleteKey(std::string_view key, std::string* error) { return DeleteKey(Root::LocalMachine, key, error); }

} // namespace kvreg

extern "C" {

void KvRegSetFile(const char* path)
{
    kvreg::SetFile(path ? path : "");
}

int KvRegGetValue(const char* key, const char* name, char* buf, size_t size)
{
    std::string data;
    if (!kvreg::GetValue(key ? key : "", name ? name : "", data))
        return -1;
    if (buf && size > 0) {
        size_t n = std::min(data.size(), size - 1);
        std::memcpy(buf, data.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(std::min<size_t>(data.size(), 0x7fffffff));
}

int KvRegSetValue(const char* key, const char* name, const char* data)
{
    return kvreg::SetValue(key ? key : "", name ? name : "", data ? data : "") ? 1 : 0;
}

int KvRegDeleteValue(const char* key, const char* name)
{
    return kvreg::DeleteValue(key ? key : "", name ? name : "") ? 1 : 0;
}

int KvRegDeleteKey(const char* key)
{
    return kvreg::DeleteKey(key ? key : "") ? 1 : 0;
}

} // extern "C"
