// The error value of the Oracle stand-in: an Oracle error number with its
// complete "ORA-nnnnn: ..." message.  Inside the library errors travel as
// OraException and are turned into return codes at the public interfaces
// (OCI calls, embedded-SQL context), which never throw.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kvora {

struct Error
{
    int code = 0;     // Oracle error number, positive; 0 = no error
    std::string text; // "ORA-00942: table or view does not exist"

    explicit operator bool() const { return code != 0; }
};

// The catalogue message of `code`, its details filled from `args`.
Error MakeError(int code, std::initializer_list<std::string_view> args = {});

class OraException : public std::exception
{
public:
    explicit OraException(Error error) : m_error(std::move(error)) {}
    explicit OraException(int code, std::initializer_list<std::string_view> args = {})
        : m_error(MakeError(code, args))
    {
    }
    const char* what() const noexcept override { return m_error.text.c_str(); }
    const Error& error() const { return m_error; }

private:
    Error m_error;
};

// Oracle's wording for identifiers in messages: "OWNER"."NAME".
std::string QuotedName(std::string_view owner, std::string_view name);

} // namespace kvora
