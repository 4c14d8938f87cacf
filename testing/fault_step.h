// A step of a walk over failing calls, run: what it let out.
#pragma once

#include "KvException.h"
#include "KvUvException.h"

#include <exception>
#include <functional>
#include <string>

namespace tambrintest {

// The message of the exception that left the step; "" when none did.
inline std::string LetOut(const std::function<void()>& step)
{
    try {
        step();
    } catch (const CKvUvException& e) {
        return e.GetErrorMessage(false, false);
    } catch (const CKvException& e) {
        return e.GetErrorMessage(false, false);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception";
    }
    return std::string();
}

} // namespace tambrintest
