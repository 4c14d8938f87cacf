// The embedded-SQL run time of the stand-in: what the loader programs did
// with EXEC SQL statements, as C++ calls on a Context.  Each call maps one
// embedded statement:
//
//   EXEC SQL CONNECT :u IDENTIFIED BY :p USING :s   ctx.Connect(u, p, s)
//   EXEC SQL EXECUTE IMMEDIATE :text                ctx.ExecuteImmediate(text)
//   EXEC SQL PREPARE S FROM :text                   ctx.Prepare("S", text)
//   EXEC SQL [FOR :n] EXECUTE S USING :a, :b        ctx.Execute("S", {a, b}, n)
//   EXEC SQL DECLARE C CURSOR FOR S                 ctx.DeclareCursor("C", "S")
//   EXEC SQL OPEN C USING :a                        ctx.Open("C", {a})
//   EXEC SQL [FOR :n] FETCH C INTO :x, :y           ctx.Fetch("C", {x, y}, n)
//   EXEC SQL CLOSE C                                ctx.Close("C")
//   EXEC SQL SELECT ... INTO :x FROM ... WHERE :a   ctx.SelectInto(text, {a}, {x})
//   EXEC SQL COMMIT WORK [RELEASE]                  ctx.Commit(release)
//   EXEC SQL ROLLBACK WORK [RELEASE]                ctx.Rollback(release)
//
// After every call sqlca() holds the status, as the precompiler's SQLCA:
// sqlcode 0 for success, 1403 when no row was found (a fetch past the last
// row, a single-row select finding nothing, an UPDATE or DELETE changing no
// row), or the negative Oracle error number; sqlerrm the first 70
// characters of the message; sqlerrd[2] the rows processed (after a fetch:
// all rows fetched since OPEN, so one array fetch adds its batch).  An array
// fetch that reaches the end returns its last, partial batch together with
// 1403.  ErrorMessage() gives the whole message, LastStatement() the text
// executed last and LastLine()/LastUnit() where in the program it ran.
//
// Host variables (HostVar) are bound by position to the placeholders :c1,
// :b1, : c1 ... in order of appearance; their names do not matter.  A host
// array of n elements serves FOR n: element i of every variable makes row
// i.  Text variables have a width w and occupy w + 1 bytes: on input the
// characters before the first NUL are the value (trailing blanks kept; an
// empty text is NULL); on output the value is blank-padded to w and
// terminated by a NUL, a longer value being cut (its indicator then holds
// its full length).  Numbers are fetched into 2- and 4-byte integers (the
// fraction dropped) and 4- and 8-byte reals.  An indicator of -1 makes an
// input NULL and marks a fetched NULL; fetching a NULL into a variable
// without indicator fails with -1405.
//
// Work stays open until Commit or Rollback; DDL commits by itself.  After a
// RELEASE the connection is gone and every call fails with -1012.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <version>
#if defined(__cpp_lib_source_location)
#include <source_location>
#endif
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvora {
class Session;
class Cursor;
struct Error;
} // namespace kvora

namespace kvora::esql {

enum class HostType { Text, Int16, Int32, Float, Double };

// The hash of a text key, for maps of std::string keys looked up by
// std::string_view without making a string.
struct TextHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// One host variable, or a host array whose elements lie `size` bytes apart.
struct HostVar
{
    HostType type = HostType::Int32;
    bool utf8 = false;          // input text known to be well-formed UTF-8
    void* data = nullptr;
    std::size_t size = 0;       // bytes of one element (text: width + 1)
    short* indicator = nullptr; // one per element, or null

    static HostVar Text(char* buffer, std::size_t size, short* indicator = nullptr)
    {
        return {HostType::Text, false, buffer, size, indicator};
    }
    // An input text that its maker keeps well-formed UTF-8: bound without
    // being checked again.
    static HostVar Utf8Text(char* buffer, std::size_t size, short* indicator = nullptr)
    {
        return {HostType::Text, true, buffer, size, indicator};
    }
    static HostVar Int16(short* value, short* indicator = nullptr)
    {
        return {HostType::Int16, false, value, sizeof(short), indicator};
    }
    static HostVar Int32(int* value, short* indicator = nullptr)
    {
        return {HostType::Int32, false, value, sizeof(int), indicator};
    }
    static HostVar Float(float* value, short* indicator = nullptr)
    {
        return {HostType::Float, false, value, sizeof(float), indicator};
    }
    static HostVar Double(double* value, short* indicator = nullptr)
    {
        return {HostType::Double, false, value, sizeof(double), indicator};
    }
};

using HostVars = std::vector<HostVar>;

struct Sqlca
{
    long sqlcode = 0;
    struct
    {
        unsigned short sqlerrml = 0; // length of sqlerrmc
        char sqlerrmc[71] = {};      // message, at most 70 characters
    } sqlerrm;
    long sqlerrd[6] = {};            // [2]: rows processed
};

#if defined(__cpp_lib_source_location)
using SourceWhere = std::source_location;
#else
// The caller's position where the library lacks std::source_location
// (clang with older libstdc++, as in the fuzz build).
struct SourceWhere
{
    static constexpr SourceWhere current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return SourceWhere{file, line};
    }
    constexpr const char* file_name() const { return m_file; }
    constexpr unsigned line() const { return m_line; }
    const char* m_file = "";
    unsigned m_line = 0;
};
#endif

class Context
{
public:
    using Where = SourceWhere;

    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void Connect(std::string_view user, std::string_view password, std::string_view service = {},
                 Where where = Where::current());
    bool IsConnected() const;

    void ExecuteImmediate(std::string_view text, Where where = Where::current());
    void Prepare(std::string_view statement, std::string_view text, Where where = Where::current());
    void Execute(std::string_view statement, const HostVars& in = {}, int rows = 1, Where where = Where::current());
    void DeclareCursor(std::string_view cursor, std::string_view statement, Where where = Where::current());
    void Open(std::string_view cursor, const HostVars& in = {}, Where where = Where::current());
    void Fetch(std::string_view cursor, const HostVars& out, int rows = 1, Where where = Where::current());
    void Close(std::string_view cursor, Where where = Where::current());
    void SelectInto(std::string_view text, const HostVars& in, const HostVars& out, Where where = Where::current());
    void Commit(bool release = false, Where where = Where::current());
    void Rollback(bool release = false, Where where = Where::current());

    const Sqlca& sqlca() const { return m_sqlca; }
    // The whole message of the last error, cut to `max` characters.
    std::string ErrorMessage(std::size_t max = 1000) const;
    // The message for a console line of `width` characters: when it is
    // longer, its first line ends at the last blank between words within
    // the width (a first word longer than the line is cut there), and a line
    // end and one blank lead the rest, whole, so that a file and a cause
    // past the first line are said whole, and no word twice.
    std::string ErrorLines(std::size_t width) const;
    const std::string& LastStatement() const;
    int LastLine() const { return m_line; }
    const std::string& LastUnit() const { return m_unit; }

    // The connection, for code that also speaks through Cursor directly.
    Session* session() { return m_session.get(); }

private:
    struct CursorState;

    // The status cleared and the statement noted: `text`, or a prepared
    // one's, which is copied only when asked for or when a later call
    // without a text could drop its cursor.
    void Begin(std::string_view text, const Where& where, const std::string* prepared = nullptr);
    void SetError(const Error& e);
    void SetStatus(long code);
    bool RequireConnection();
    void BindInputs(Cursor& c, const HostVars& in, int row);
    void StoreRow(Cursor& c, const HostVars& out, int row);
    // COMMIT or ROLLBACK [RELEASE].
    void EndWork(bool commit, bool release, const Where& where);
    void End();

    std::unique_ptr<Session> m_session;
    std::map<std::string, std::string, std::less<>> m_statements; // prepared name -> text
    // Prepared statements by name (hashed: one is looked up for every
    // Execute).
    std::unordered_map<std::string, std::unique_ptr<Cursor>, TextHash, std::equal_to<>> m_prepared;
    // The statements Execute found last, by their entries in m_prepared
    // (a loader runs a few in turn): found again without hashing the name.
    using PreparedEntry = std::pair<const std::string, std::unique_ptr<Cursor>>;
    PreparedEntry* m_recentPrepared[4] = {};
    unsigned m_recentNext = 0;
    PreparedEntry* FindPrepared(std::string_view statement);
    void ForgetRecentPrepared();
    std::map<std::string, std::unique_ptr<CursorState>, std::less<>> m_cursors;
    Sqlca m_sqlca;
    std::string m_scratch; // texts made for fetched values
    std::string m_message;
    mutable std::string m_statement;
    mutable const std::string* m_preparedText = nullptr; // stands for m_statement (see Begin)
    int m_line = 0;
    std::string m_unit;
    const char* m_unitFile = nullptr; // the file name m_unit was made from
};

// The one implicit connection of the process, shared by all its embedded
// SQL.  Like the precompiler's, it is not for use by several threads.
Context& DefaultContext();

} // namespace kvora::esql
