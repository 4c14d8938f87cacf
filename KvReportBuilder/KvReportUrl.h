// The text work of report-server addresses, apart from the builders so
// that it can be tested and fuzzed alone: the clean-up of a parameter text,
// the address itself, and the form in which an address is opened (the
// clause parameter split off, the other parameters' blanks made "&").
#pragma once

#include <string>

namespace kvrpturl {

// Every double quote removed.  Doubled single quotes stay: they are the
// escaping of the SQL literals inside the clause.
std::string CleanParams(const std::string& params);

// "%", "+", "#" and bytes outside printable ASCII as %XX, so that the server
// reads back the text as written; everything else as it stands.
std::string Encode(const std::string& text);
// %XX sequences decoded, everything else as it stands.
std::string Decode(const std::string& text);

// True when the text names P_CONNECT, in any case.
bool NamesConnect(const std::string& params);

struct Request
{
    std::string server;  // host, with ":port" when needed
    std::string report;  // report name, without ".jsp"
    std::string logon;   // user@service
    bool pdf = false;
    bool paramForm = false;
    bool recursiveLoad = true; // the "recursive_load=no" part
    std::string params;  // cleaned parameter text
};

// "http://" server "/reports/rwservlet?report=" report ".jsp" and the fixed
// parameters, then the parameter text, joined by "&".
std::string Address(const Request& request);

// Splits at the first P_CLAUSE (else P_WCLAUSE), in any case: `head` is the
// text before it less the one separating character, `clause` the rest.
// False (head the whole text, clause empty) when there is neither.
bool SplitClause(const std::string& address, std::string& head, std::string& clause);

// The address as it is opened: the head with every blank made "&", then
// "&" and the clause part.
std::string OpenedAddress(const std::string& address);

} // namespace kvrpturl
