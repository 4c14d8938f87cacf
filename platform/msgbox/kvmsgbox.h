// The one way for any library of the suite, C or C++, Qt or not, to show a
// modal message box.  Libraries that must not link the user-interface layer
// (the geodesy and survey libraries, the loaders) call KvShowMessage; when
// the process has the dialog layer (platform/ui) loaded, its hook shows the
// box (or records it in tests), otherwise the text goes to standard error and
// the default button is returned.
//
// When the environment variable TAMBRIN_MESSAGE_JOURNAL names a file, each
// box is first appended to it as one line of JSON, whichever process shows
// it: {"pid":N,"program":"NAME","type":N,"caption":"...","text":"..."}
// (type as given here; bytes that are not UTF-8 read as Latin-1).
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Button sets and icons, with the values the callers' code uses.
enum {
    KV_MB_OK = 0x0,
    KV_MB_OKCANCEL = 0x1,
    KV_MB_YESNOCANCEL = 0x3,
    KV_MB_YESNO = 0x4,
    KV_MB_RETRYCANCEL = 0x5,
    KV_MB_ICONERROR = 0x10,
    KV_MB_ICONQUESTION = 0x20,
    KV_MB_ICONWARNING = 0x30,
    KV_MB_ICONINFORMATION = 0x40,
    KV_MB_DEFBUTTON2 = 0x100
};

// Answers.
enum { KV_IDOK = 1, KV_IDCANCEL = 2, KV_IDRETRY = 4, KV_IDYES = 6, KV_IDNO = 7 };

// Shows text with caption (may be null) and returns the button pressed.
int KvShowMessage(const char* text, const char* caption, unsigned type);

// Installed by the dialog layer; a weak reference here.
int KvMessageBoxHook(const char* text, const char* caption, unsigned type);
// Installed by the dialog layer too: nonzero, with the answer in *answer,
// for a box it answers unseen and unjournaled (the program stopping, a
// notice of the user's own Cancel, a box its gate keeps back); asked
// before anything else.
int KvMessageBoxAnswered(const char* text, unsigned type, int* answer);

#ifdef __cplusplus
}
#endif
