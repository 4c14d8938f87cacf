// The SQL scripts as compiled into the library (kvschema_scripts.cpp is
// generated from sql/*.sql at build time).
#pragma once

namespace kvschema::detail {

struct EmbeddedScript
{
    const char* name; // file name without extension
    const char* text;
};

extern const EmbeddedScript kEmbeddedScripts[];
extern const int kEmbeddedScriptCount;

} // namespace kvschema::detail
