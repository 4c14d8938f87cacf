// The address sanitizer's start-up options of the report windows' test
// programs: the browser engine's own allocator frees with sizes that the
// sanitizer's delete does not expect, so that one check is left out.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
