#include "kvmsgbox.h"

#include <stdio.h>

#pragma weak KvMessageBoxHook

int KvShowMessage(const char* text, const char* caption, unsigned type)
{
    if (KvMessageBoxHook)
        return KvMessageBoxHook(text ? text : "", caption ? caption : "", type);
    fprintf(stderr, "%s%s%s\n", caption ? caption : "", caption && *caption ? ": " : "", text ? text : "");
    switch (type & 0xF) {
    case KV_MB_YESNO:
    case KV_MB_YESNOCANCEL:
        return (type & KV_MB_DEFBUTTON2) ? KV_IDNO : KV_IDYES;
    case KV_MB_RETRYCANCEL:
        return KV_IDCANCEL;
    default:
        return KV_IDOK;
    }
}
