// QUORVANE_SANITIZED is defined in a build with AddressSanitizer, under
// g++ (__SANITIZE_ADDRESS__) or clang (__has_feature).
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_SANITIZED 1
#endif
#endif
