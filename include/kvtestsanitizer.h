// TAMBRIN_TEST_ASAN is 1 in a build with AddressSanitizer, whichever
// compiler made it (GCC says so with __SANITIZE_ADDRESS__, clang 14 only
// through __has_feature).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define TAMBRIN_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMBRIN_TEST_ASAN 1
#endif
#endif
#ifndef TAMBRIN_TEST_ASAN
#define TAMBRIN_TEST_ASAN 0
#endif
