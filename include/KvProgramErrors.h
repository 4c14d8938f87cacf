// The text of the exception being handled when it is one of the libraries'
// own kinds, "" for another: what a program's guard (kvprogram::Guarded)
// says of it.
#pragma once

#include "KvException.h"
#include "KvUvException.h"

#include <string>

inline std::string KvOwnExceptionText()
{
    try {
        throw;
    } catch (const CKvException& e) {
        return e.GetErrorMessage(false, false);
    } catch (const CKvUvException& e) {
        return e.GetErrorMessage(false, false);
    } catch (...) {
        return "";
    }
}
