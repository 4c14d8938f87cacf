#!/usr/bin/env python3
"""The product's file and folder calls go through the file layer
(platform/fs/kvfs.h) and nowhere else: each object file the build made of
the product (not of the tests, their support, the fuzz targets or the
benchmarks) is read with nm -u, and each call of the system's it makes
outside the layer (the C library's file calls, std::filesystem's file
operations, the file streams, Qt's file classes) is named with its object
file.  A call that truly cannot go through the layer is listed, with its
reason, in the allowance file.

    direct_file_calls.py --objects OBJECTS.tsv --source SOURCE_DIR
                         [--allowed FILE] [FOLDER ...]
    direct_file_calls.py --fixture OBJECT --source SOURCE_DIR
                         [--allowed FILE] CALL ...

OBJECTS.tsv (written by the build's configure step) holds a line per
object file: its target, the target's source folder, the object.  FOLDERs
(or TAMBRIN_DIRECT_CALLS_DIRS, blank-separated) keep the objects whose
source lies below one of them (relative to the source folder).  Exit 0: no
call; 1: calls found (or an object not built, or an allowance that no
longer meets a call); 2: the list or the tools missing.  --fixture reads
one object and exits 0 when the calls found are exactly the CALLs given
(their leading words: "fopen", "std::basic_ifstream").
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

# The C library's calls on files and folders (and their fortified forms).
C_CALLS = re.compile(
    r"^(fopen|fopen64|freopen|freopen64|open|open64|__open_2|__open64_2|openat|openat64|__openat_2|"
    r"__openat64_2|creat|creat64|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|"
    r"remove|mkdir|mkdirat|rmdir|mkstemp|mkstemp64|mkostemp|mkostemp64|mkstemps|mkdtemp|truncate|truncate64|"
    r"ftruncate|ftruncate64|fsync|fdatasync|flock|lockf|stat|stat64|lstat|lstat64|fstatat|fstatat64|"
    r"__xstat|__xstat64|__lxstat|__lxstat64|__fxstatat|__fxstatat64|statx|statfs|statfs64|statvfs|statvfs64|access|faccessat|euidaccess|"
    r"opendir|fdopendir|readdir|readdir64|readdir_r|scandir|scandir64|nftw|nftw64|ftw|chmod|fchmod|fchmodat|"
    r"chown|fchown|lchown|utime|utimes|futimens|utimensat|realpath|__realpath_chk|canonicalize_file_name|"
    r"tmpfile|tmpfile64|tmpnam|tempnam|mkfifo|fdopen|glob|glob64)$")
# std::filesystem's operations on files, the file streams, Qt's file
# classes: the demangled name's start.  Path arithmetic (path, absolute,
# current_path, relative's lexical forms) is no file call.
CXX_CALLS = re.compile(
    r"^std::filesystem::(__cxx11::)?(status|symlink_status|exists|create_director(y|ies)|create_symlink|"
    r"create_directory_symlink|create_hard_link|hard_link_count|remove|remove_all|rename|copy|copy_file|"
    r"copy_symlink|file_size|resize_file|last_write_time|is_empty|weakly_canonical|canonical|equivalent|"
    r"read_symlink|temp_directory_path|space|permissions|directory_iterator::directory_iterator|"
    r"recursive_directory_iterator::recursive_directory_iterator|directory_entry::refresh)\b"
    r"|^(vtable for |VTT for |construction vtable for )?std::(__cxx11::)?basic_(i|o|)fstream<"
    r"|^std::(__cxx11::)?basic_filebuf<[^>]*>::open\b"
    r"|^QFile::|^QFileDevice::|^QSaveFile::|^QTemporaryFile::|^QTemporaryDir::|^QDirIterator::"
    r"|^QDir::(mkpath|mkdir|remove|rename|rmdir|removeRecursively|entryList|entryInfoList|exists)\b"
    r"|^QFileInfo::(exists|isDir|isFile|size|lastModified|isReadable|isWritable)\b")


def file_call(symbol):
    return bool(C_CALLS.match(symbol) or CXX_CALLS.match(symbol))


# Source folders that are no product code, relative to the source folder:
# the file layer itself, the tests' shared code, the fuzz targets and the
# benchmarks; and every folder named "tests".
NOT_PRODUCT = re.compile(r"^(platform/fs|testing|fuzz|bench)(/|$)|(^|/)tests(/|$)")


def source_of(source_dir, target_dir, obj):
    """The source file an object was compiled from, relative to the source
    folder: CMake names it after the source, below CMakeFiles/T.dir/, with
    "__" for a ".." of the path."""
    m = re.search(r"/CMakeFiles/[^/]+\.dir/(.*)\.o$", obj)
    rel = m.group(1) if m else os.path.basename(obj)
    rel = "/".join(".." if part == "__" else part for part in rel.split("/"))
    path = os.path.normpath(os.path.join(target_dir, rel))
    return os.path.relpath(path, source_dir)


def read_allowed(path):
    """The allowance file: a line per call, "SOURCE-REGEX CALL-REGEX REASON";
    "#" starts a comment.  An entry without its reason does not read."""
    allowed = []
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            words = line.split(None, 2)
            if len(words) < 3:
                sys.exit(f"{path}:{number}: an allowance names the source, the call and its reason")
            allowed.append({"where": f"{path}:{number}", "source": re.compile(words[0]),
                            "call": re.compile(words[1]), "reason": words[2], "met": False})
    return allowed


def undefined_symbols(objects):
    """Each object's undefined symbols, demangled: {object: [symbol]}."""
    symbols = {o: [] for o in objects}
    batch = 200
    for start in range(0, len(objects), batch):
        chunk = objects[start:start + batch]
        run = subprocess.run(["nm", "-u", "-C", "-A", *chunk], capture_output=True, text=True)
        if run.returncode != 0:
            sys.exit(f"nm failed: {run.stderr.strip()}")
        for line in run.stdout.splitlines():
            # "OBJECT:                 U symbol"
            head, sep, rest = line.partition(": ")
            if not sep:
                head, sep, rest = line.partition(":")
            rest = rest.strip()
            if rest.startswith("U "):
                rest = rest[2:].strip()
            if head in symbols and rest:
                symbols[head].append(rest)
    return symbols


def calls_of(symbols):
    return sorted({s for s in symbols if file_call(s)})


def scan(entries, allowed):
    """The direct calls of the objects: [(source, object, call)], the allowed
    ones left out."""
    found = []
    symbols = undefined_symbols([e[1] for e in entries])
    for source, obj in entries:
        for call in calls_of(symbols[obj]):
            allowance = next((a for a in allowed if a["source"].search(source) and a["call"].search(call)), None)
            if allowance:
                allowance["met"] = True
                continue
            found.append((source, obj, call))
    return found


def read_objects(path, source_dir, folders):
    entries, missing, stale = [], [], []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or not parts[2]:
                continue
            _, target_dir, obj = parts
            obj = os.path.normpath(obj)
            source = source_of(source_dir, target_dir, obj)
            if NOT_PRODUCT.search(source) or NOT_PRODUCT.search(os.path.relpath(target_dir, source_dir)):
                continue
            if folders and not any(source == d or source.startswith(d.rstrip("/") + "/") for d in folders):
                continue
            if not os.path.exists(obj):
                missing.append(obj)
                continue
            src = os.path.join(source_dir, source)
            if os.path.exists(src) and os.path.getmtime(src) > os.path.getmtime(obj):
                stale.append(obj)
            entries.append((source, obj))
    return sorted(set(entries)), missing, stale


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--objects", help="the build's list of the product's objects")
    parser.add_argument("--fixture", help="one object to read, whose calls are the CALLs given")
    parser.add_argument("--source", required=True, help="the source folder")
    parser.add_argument("--allowed", help="the allowance file")
    parser.add_argument("names", nargs="*", help="FOLDERs (or, with --fixture, CALLs)")
    args = parser.parse_args()
    for tool in ("nm",):
        if not shutil.which(tool):
            print(f"{tool} is not there (binutils)")
            return 2
    source_dir = os.path.realpath(args.source)
    allowed = read_allowed(args.allowed)

    if args.fixture:
        args.fixture = os.path.normpath(args.fixture)
        if not os.path.exists(args.fixture):
            print(f"{args.fixture} is not built")
            return 1
        found = [call for _, _, call in scan([(os.path.basename(args.fixture), args.fixture)], allowed)]
        wanted = set(args.names)
        unmet = sorted(w for w in wanted if not any(c.startswith(w) for c in found))
        unwanted = sorted(c for c in found if not any(c.startswith(w) for w in wanted))
        for call in found:
            print(f"{args.fixture}: {call}")
        for w in unmet:
            print(f"not found: {w}")
        for c in unwanted:
            print(f"found, but no file call: {c}")
        for a in allowed:
            if not a["met"]:
                print(f"{a['where']}: the allowance meets no call")
        return 0 if not unmet and not unwanted and all(a["met"] for a in allowed) else 1

    if not args.objects or not os.path.exists(args.objects):
        print(f"no list of the product's objects ({args.objects}): configure the build first")
        return 2
    folders = args.names or os.environ.get("TAMBRIN_DIRECT_CALLS_DIRS", "").split()
    entries, missing, stale = read_objects(args.objects, source_dir, folders)
    status = 0
    for obj in missing:
        print(f"{os.path.relpath(obj)}: not built (build the tree first)")
    for obj in stale:
        print(f"{os.path.relpath(obj)}: older than its source (build the tree first)")
    if missing or stale:
        status = 1
    found = scan(entries, allowed)
    objects = sorted({obj for _, obj, _ in found})
    for source, obj, call in found:
        print(f"{os.path.relpath(obj)} ({source}): {call}")
    if found:
        print(f"{len(found)} direct file calls in {len(objects)} object files of the product: "
              f"each is made through platform/fs/kvfs.h")
        status = 1
    if not folders:
        for a in allowed:
            if not a["met"]:
                print(f"{a['where']}: the allowance meets no call any more: take it out")
                status = 1
    print(f"{len(entries)} object files of the product read"
          + (f" (below {', '.join(folders)})" if folders else ""))
    return status


if __name__ == "__main__":
    sys.exit(main())
