// Error values (see ora_status.h), with the messages of the catalogue of
// ora_errors.h.
#include "ora_status.h"

#include "ora_errors.h"

namespace kvora {

Error MakeError(int code, std::initializer_list<std::string_view> args)
{
    return Error{code, OracleErrorText(code, args)};
}

std::string QuotedName(std::string_view owner, std::string_view name)
{
    std::string out;
    if (!owner.empty()) {
        out += '"';
        out += owner;
        out += "\".";
    }
    out += '"';
    out += name;
    out += '"';
    return out;
}

} // namespace kvora
