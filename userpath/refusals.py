"""Refusals of the file system made real for a program a road starts, for
root too (CI runs the roads as root, whom a file's modes refuse nothing).
Each refusal works on a folder: prepare() readies it, command() gives the
command line that runs the program under the refusal, restore() undoes
what prepare() did.  The command first makes sure that the refusal
happened, as the program will meet it: where it did not, it ends with
NOT_MADE and says why, before the program starts.

    refusal = refusals.ReadOnly()
    refusal.prepare(folder)
    try:
        app = s.start(*refusal.command(folder, [harness.bin_path("TambrinNT")]), name="TambrinNT")
        ...
    finally:
        refusal.restore(folder)
"""

import os
import shutil

import tambrin

NOT_MADE = 3
OTHER_USER = 65534  # nobody

# Run by /bin/sh with the folder as $1 and the program's command after it:
# what refuses, then a check that it does, then the program.
_CHECK_READ = ('if cat "$1"/*.db >/dev/null 2>&1; then echo "the refusal did not happen: $1 is readable" >&2; '
               f'exit {NOT_MADE}; fi; ')
_CHECK_WRITE = ('if touch "$1/.refusal-probe" 2>/dev/null; then rm -f "$1/.refusal-probe"; '
                f'echo "the refusal did not happen: $1 takes new files" >&2; exit {NOT_MADE}; fi; ')
_CHECK_FULL = ('if dd if=/dev/zero of="$1/.refusal-probe" bs=4096 count=1 2>/dev/null; then '
               f'rm -f "$1/.refusal-probe"; echo "the refusal did not happen: room left in $1" >&2; exit {NOT_MADE}; '
               'fi; rm -f "$1/.refusal-probe"; ')


def _is_root():
    return os.geteuid() == 0


def _shell(script, folder, argv):
    return ["/bin/sh", "-c", script + 'shift; exec "$@"', "refused", folder, *argv]


def _program(name):
    return shutil.which(name) or name


def _own_mounts(argv):
    """The command in a mount namespace of its own (and for another user
    than root a user namespace that lets it mount), so that its mounts go
    with it."""
    users = [] if _is_root() else ["--user", "--map-root-user"]
    return [_program("unshare"), "--mount", "--propagation", "private", *users, *argv]


class NotTheUsers:
    """The folder's database files belong to another user, who alone may
    read and write them.  Root runs the program without the rights that
    pass over files' owners and modes; another user's own files are made
    unreadable to it by their modes."""

    name = "not the user's"

    def prepare(self, folder):
        self._modes = {}
        for entry in os.scandir(folder):
            st = entry.stat(follow_symlinks=False)
            self._modes[entry.path] = (st.st_mode & 0o7777, st.st_uid, st.st_gid)
            if _is_root():
                os.chown(entry.path, OTHER_USER, OTHER_USER)
                os.chmod(entry.path, 0o600)
            else:
                os.chmod(entry.path, 0)

    def command(self, folder, argv):
        checked = _shell(_CHECK_READ, folder, argv)
        if not _is_root():
            return checked
        return [_program("setpriv"), "--bounding-set=-dac_override,-dac_read_search,-fowner", "--", *checked]

    def restore(self, folder):
        for path, (mode, uid, gid) in self._modes.items():
            if _is_root():
                os.chown(path, uid, gid)
            os.chmod(path, mode)


class ReadOnly:
    """The folder on a read-only medium: a read-only bind mount of it."""

    name = "read-only"

    def prepare(self, folder):
        pass

    def command(self, folder, argv):
        script = ('mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" || '
                  f'{{ echo "the refusal was not made: no read-only mount of $1" >&2; exit {NOT_MADE}; }}; ')
        return _own_mounts(_shell(script + _CHECK_WRITE, folder, argv))

    def restore(self, folder):
        pass


class Full:
    """The folder on a full disk: a tmpfs of its own over it with the
    folder's files, filled up."""

    name = "full"

    def prepare(self, folder):
        pass

    def command(self, folder, argv):
        script = ('kept=$(mktemp -d) && cp -a "$1/." "$kept/" && mount -t tmpfs -o size=256m tmpfs "$1" && '
                  'cp -a "$kept/." "$1/" && rm -rf "$kept" || '
                  f'{{ echo "the refusal was not made: no tmpfs over $1" >&2; exit {NOT_MADE}; }}; '
                  'dd if=/dev/zero of="$1/.fill" bs=65536 2>/dev/null; ')
        return _own_mounts(_shell(script + _CHECK_FULL, folder, argv))

    def restore(self, folder):
        pass


class Locked:
    """The folder's TAMBRIN schema file held by another program (sqlite3)
    in an exclusive transaction, which keeps readers out too."""

    name = "locked"

    def prepare(self, folder):
        self._lock = tambrin.lock_database_file(os.path.join(folder, "tambrin.db"))

    def command(self, folder, argv):
        return list(argv)

    def restore(self, folder):
        self._lock.release()


ALL = (NotTheUsers, ReadOnly, Full, Locked)
