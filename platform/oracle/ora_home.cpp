// Oracle home and services file (see ora_home.h).
#include "ora_home.h"

#include "ora_ident.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace kvora {

namespace {

std::mutex g_homeMutex;
std::string g_home;
std::string g_noHome; // why there is none (SetNoOracleHome)

// Deepest nesting of parameter lists read; Oracle's own files use five.
constexpr int kMaxNesting = 64;

// A small reader of the parenthesised parameter lists of the services file.
class ServicesReader
{
public:
    explicit ServicesReader(std::string_view text) : m_text(text) {}

    // Why the text is not a services file; empty when it is one.
    const std::string& Damage() const { return m_damage; }

    std::vector<ServiceEntry> Read()
    {
        std::vector<ServiceEntry> entries;
        while (SkipBlanksAndComments()) {
            if (Peek() == '(' || Peek() == ')') {
                SkipValue(); // stray list: not an alias
                continue;
            }
            ServiceEntry found;
            found.begin = m_pos;
            std::vector<std::string> aliases = ReadAliasNames();
            if (aliases.empty() || !Accept('=')) {
                SkipLine();
                continue;
            }
            ReadValue(found);
            if (!m_damage.empty())
                break;
            found.end = m_pos;
            for (std::string& alias : aliases) {
                entries.push_back(found);
                entries.back().alias = std::move(alias);
            }
        }
        return entries;
    }

private:
    char Peek() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
    bool AtEnd() const { return m_pos >= m_text.size(); }

    bool SkipBlanksAndComments()
    {
        while (!AtEnd()) {
            const char c = m_text[m_pos];
            if (c == '#')
                SkipLine();
            else if (std::isspace(static_cast<unsigned char>(c)))
                ++m_pos;
            else
                return true;
        }
        return false;
    }

    void SkipLine()
    {
        while (!AtEnd() && m_text[m_pos] != '\n')
            ++m_pos;
    }

    bool Accept(char c)
    {
        SkipBlanksAndComments();
        if (Peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    // "A.WORLD, B.WORLD =": names up to '=' separated by commas.
    std::vector<std::string> ReadAliasNames()
    {
        std::vector<std::string> names;
        std::string current;
        while (!AtEnd()) {
            const char c = m_text[m_pos];
            if (c == '=' || c == '\n' || c == '(' || c == ')')
                break;
            ++m_pos;
            if (c == ',') {
                if (!current.empty())
                    names.push_back(current);
                current.clear();
            } else if (!std::isspace(static_cast<unsigned char>(c))) {
                current += c;
            }
        }
        if (!current.empty())
            names.push_back(current);
        return names;
    }

    // The value after "alias =": a parameter list or a bare word.
    void ReadValue(ServiceEntry& entry)
    {
        SkipBlanksAndComments();
        if (Peek() != '(') {
            SkipLine();
            return;
        }
        while (SkipBlanksAndComments() && Peek() == '(' && m_damage.empty())
            ReadParameter(entry, 1);
    }

    // "(KEY = value)" or "(KEY = (..)(..))" at nesting `depth`.
    void ReadParameter(ServiceEntry& entry, int depth)
    {
        if (depth > kMaxNesting) {
            m_damage = "parameter lists nested deeper than " + std::to_string(kMaxNesting) + " at line " +
                       std::to_string(1 + std::count(m_text.begin(), m_text.begin() + m_pos, '\n'));
            m_pos = m_text.size();
            return;
        }
        ++m_pos; // '('
        SkipBlanksAndComments();
        std::string key;
        while (!AtEnd() && m_text[m_pos] != '=' && m_text[m_pos] != ')' && m_text[m_pos] != '(') {
            if (!std::isspace(static_cast<unsigned char>(m_text[m_pos])))
                key += m_text[m_pos];
            ++m_pos;
        }
        if (!Accept('=')) {
            SkipValue();
            return;
        }
        SkipBlanksAndComments();
        if (Peek() == '(') {
            while (SkipBlanksAndComments() && Peek() == '(' && m_damage.empty())
                ReadParameter(entry, depth + 1);
            Accept(')');
            return;
        }
        std::string value = ReadWord();
        Accept(')');
        const std::string upper = ToUpperAscii(key);
        std::string* slot = upper == "DIRECTORY" ? &entry.directory
                            : upper == "HOST"    ? &entry.host
                            : upper == "PORT"    ? &entry.port
                            : upper == "DATABASE" ? &entry.database
                                                  : nullptr;
        if (slot && slot->empty())
            *slot = value;
    }

    std::string ReadWord()
    {
        std::string value;
        if (Peek() == '"') {
            ++m_pos;
            while (!AtEnd() && m_text[m_pos] != '"')
                value += m_text[m_pos++];
            if (!AtEnd())
                ++m_pos;
            return value;
        }
        while (!AtEnd() && m_text[m_pos] != ')' && m_text[m_pos] != '\n')
            value += m_text[m_pos++];
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
            value.pop_back();
        return value;
    }

    // Skips to the end of the current parenthesised list.
    void SkipValue()
    {
        int depth = 0;
        while (!AtEnd()) {
            const char c = m_text[m_pos++];
            if (c == '(')
                ++depth;
            else if (c == ')' && --depth <= 0)
                return;
        }
    }

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_damage;
};

bool SameName(std::string_view a, std::string_view b)
{
    return ToUpperAscii(a) == ToUpperAscii(b);
}

} // namespace

void SetOracleHome(std::string path)
{
    std::lock_guard<std::mutex> lock(g_homeMutex);
    g_home = std::move(path);
    g_noHome.clear();
}

void SetNoOracleHome(std::string why)
{
    std::lock_guard<std::mutex> lock(g_homeMutex);
    g_home.clear();
    g_noHome = std::move(why);
}

std::string OracleHome()
{
    std::lock_guard<std::mutex> lock(g_homeMutex);
    return g_home;
}

std::string ServicesFilePath()
{
    return kvfs::NativePath(kvfs::JoinPath(OracleHome(), "NETWORK\\ADMIN\\Tnsnames.ora"));
}

std::vector<ServiceEntry> ParseServices(std::string_view text, std::string* damage)
{
    ServicesReader reader(text);
    std::vector<ServiceEntry> entries = reader.Read();
    if (damage)
        *damage = reader.Damage();
    return entries;
}

bool ResolveService(std::string_view service, ServiceLocation& location, Error& error)
{
    std::string home, noHome;
    {
        std::lock_guard<std::mutex> lock(g_homeMutex);
        home = g_home;
        noHome = g_noHome;
    }
    std::string text;
    int unread = 0;
    if (home.empty() || !kvfs::ReadFile(ServicesFilePath(), text, &unread)) {
        error = MakeError(12154);
        if (home.empty() && !noHome.empty())
            error.text += " (no Oracle home: " + noHome + ")";
        // a services file that is there but cannot be read names no service
        if (!home.empty() && unread != ENOENT && unread != ENOTDIR)
            error.text += " (the services file " + ServicesFilePath() + " cannot be read: " + std::strerror(unread) + ")";
        return false;
    }
    std::string damage;
    const std::vector<ServiceEntry> entries = ParseServices(text, &damage);
    if (!damage.empty()) {
        error = MakeError(12154);
        error.text += " (the services file " + ServicesFilePath() + " is damaged: " + damage + ")";
        return false;
    }
    const ServiceEntry* found = nullptr;
    if (service.empty()) {
        if (!entries.empty())
            found = &entries.front();
    } else {
        for (const ServiceEntry& e : entries) {
            const std::string_view alias = e.alias;
            const std::size_t dot = alias.find('.');
            if (SameName(alias, service) || (dot != std::string_view::npos && SameName(alias.substr(0, dot), service))) {
                found = &e;
                break;
            }
        }
    }
    if (!found || (found->directory.empty() && !found->IsServer())) {
        error = MakeError(12154);
        return false;
    }
    location = ServiceLocation();
    if (found->IsServer()) {
        location.host = found->host;
        location.port = found->port;
        location.database = found->database;
        return true;
    }
    const std::string& dir = found->directory;
    location.folder = (dir.front() == '/') ? kvfs::NativePath(dir) : kvfs::NativePath(kvfs::JoinPath(home, dir));
    return true;
}

bool ResolveService(std::string_view service, std::string& folder, Error& error)
{
    ServiceLocation location;
    if (!ResolveService(service, location, error))
        return false;
    if (location.IsServer()) {
        error = MakeError(12154);
        return false;
    }
    folder = location.folder;
    return true;
}

} // namespace kvora
