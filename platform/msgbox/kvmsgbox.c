#define _GNU_SOURCE // program_invocation_short_name

#include "kvmsgbox.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <unistd.h>

#pragma weak KvMessageBoxHook
#pragma weak KvMessageBoxAnswered

// The journal's records are built in a growing buffer and written at once.
typedef struct
{
    char* data;
    size_t size;
    size_t capacity;
    int failed;
} JournalBuffer;

static void Append(JournalBuffer* b, const char* bytes, size_t n)
{
    if (b->failed)
        return;
    if (b->size + n > b->capacity) {
        size_t capacity = b->capacity ? b->capacity : 256;
        while (capacity < b->size + n)
            capacity *= 2;
        char* grown = realloc(b->data, capacity);
        if (!grown) {
            b->failed = 1;
            return;
        }
        b->data = grown;
        b->capacity = capacity;
    }
    memcpy(b->data + b->size, bytes, n);
    b->size += n;
}

static void AppendText(JournalBuffer* b, const char* text)
{
    Append(b, text, strlen(text));
}

// The length of the UTF-8 sequence at s (1-4), or 0 when it is none.
static size_t Utf8Length(const unsigned char* s)
{
    size_t n;
    unsigned min;
    unsigned cp;
    if (s[0] < 0x80)
        return 1;
    if ((s[0] & 0xE0) == 0xC0) {
        n = 2, min = 0x80, cp = s[0] & 0x1F;
    } else if ((s[0] & 0xF0) == 0xE0) {
        n = 3, min = 0x800, cp = s[0] & 0x0F;
    } else if ((s[0] & 0xF8) == 0xF0) {
        n = 4, min = 0x10000, cp = s[0] & 0x07;
    } else {
        return 0;
    }
    for (size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// A JSON string: quotes, backslashes and control characters escaped, and a
// byte that is not part of UTF-8 taken as the Latin-1 character it codes.
static void AppendString(JournalBuffer* b, const char* text)
{
    char escape[8];
    Append(b, "\"", 1);
    for (const unsigned char* s = (const unsigned char*)text; *s;) {
        size_t n = Utf8Length(s);
        if (*s == '"' || *s == '\\') {
            escape[0] = '\\';
            escape[1] = (char)*s;
            Append(b, escape, 2);
        } else if (*s == '\n') {
            Append(b, "\\n", 2);
        } else if (*s == '\t') {
            Append(b, "\\t", 2);
        } else if (*s < 0x20 || *s == 0x7F || n == 0) {
            snprintf(escape, sizeof escape, "\\u%04x", *s);
            Append(b, escape, 6);
            n = 1;
        } else {
            Append(b, (const char*)s, n);
        }
        s += n;
    }
    Append(b, "\"", 1);
}

// Appends one line to the file that TAMBRIN_MESSAGE_JOURNAL names:
//   {"pid":N,"program":"...","type":N,"caption":"...","text":"..."}
// The record is written in one call under an exclusive lock, so that the
// processes sharing the file never interleave their records.
static void Journal(const char* text, const char* caption, unsigned type)
{
    const char* path = getenv("TAMBRIN_MESSAGE_JOURNAL");
    if (!path || !*path)
        return;
    const int saved = errno;
    JournalBuffer b = {0};
    char number[32];
    snprintf(number, sizeof number, "{\"pid\":%ld,\"program\":", (long)getpid());
    AppendText(&b, number);
    AppendString(&b, program_invocation_short_name);
    snprintf(number, sizeof number, ",\"type\":%u,\"caption\":", type);
    AppendText(&b, number);
    AppendString(&b, caption);
    AppendText(&b, ",\"text\":");
    AppendString(&b, text);
    AppendText(&b, "}\n");
    const int fd = b.failed ? -1 : open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        size_t done = 0;
        while (done < b.size) {
            const ssize_t n = write(fd, b.data + done, b.size - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += (size_t)n;
        }
        close(fd);
    }
    free(b.data);
    errno = saved;
}

int KvShowMessage(const char* text, const char* caption, unsigned type)
{
    int answer = 0;
    if (KvMessageBoxAnswered && KvMessageBoxAnswered(text ? text : "", type, &answer))
        return answer;
    Journal(text ? text : "", caption ? caption : "", type);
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
