// The sanitizer build checks leaks too. The suppressions name only system
// libraries that leak on their own. ASAN_OPTIONS and LSAN_OPTIONS in the
// environment take precedence over these defaults.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=1";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" ZV_LSAN_SUPPRESSIONS;
}
