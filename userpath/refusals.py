"""The machine saying no, made real for the user-path roads, and the
programs started under it.

A refusal is what the session's programs meet: the work folder not set, the
work folder on a full file system, the work folder read-only.  CI runs as
root, for whom a chmod refuses nothing, so each is made for root too: a
tmpfs of its own that is filled, a read-only bind mount.  Each refusal proves
that it refuses (proven(): a case whose refusal did not happen fails), says
what the programs' boxes must hold (`said`: the cause, and where the
refusal is a folder's, the folder), and is undone when the session closes.

A program is started as a user starts it, under a standing expectation of
the refusal's boxes, which are answered as they come; any other box fails
the road.  PROGRAMS lists them: a program added there is started by every
road that walks the list.

Outside(s) lists what lies outside the user's folders (the top of the file
system, the account's own home when the session has another, the folder the
programs start in, the top of the session's home but for the work folder
and the dot folders) so that a road can check that nothing was written
there.

The database's refusals work on the folder of its files instead: prepare()
readies it, command() gives the command line that runs a program under the
refusal, restore() undoes what prepare() did.  The command first makes sure
that the refusal happened, as the program will meet it: where it did not, it
ends with NOT_MADE and says why, before the program starts.

    refusal = refusals.ReadOnly()
    refusal.prepare(folder)
    try:
        app = s.start(*refusal.command(folder, [harness.bin_path("TambrinNT")]), name="TambrinNT")
        ...
    finally:
        refusal.restore(folder)
"""

import errno
import os
import pwd
import re
import shutil
import subprocess

import harness
import tambrin
from harness import Failure, wait_until

WORK_KEYS = ("SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT")


def work_folder(s):
    """The work folder the first start records: ~/Tambrin."""
    return os.path.join(s.home, "Tambrin")


def user_folder(s):
    """The program's own folder in the work folder: the login name's."""
    return os.path.join(work_folder(s), pwd.getpwuid(os.getuid()).pw_name)


def probe(folder):
    """The errno a write of a new file into `folder` meets; 0 when it works
    (the file is removed again)."""
    path = os.path.join(folder, ".refusal-probe")
    try:
        with open(path, "wb") as f:
            f.write(b"x" * 4096)
            f.flush()
            os.fsync(f.fileno())
    except OSError as e:
        try:
            os.remove(path)
        except OSError:
            pass
        return e.errno
    os.remove(path)
    return 0


def room_left(s):
    """The bytes free in the work folder."""
    st = os.statvfs(work_folder(s))
    return st.f_bavail * st.f_frsize


def mount(s, *args):
    """A mount of the session's, undone when it closes."""
    target = args[-1]
    r = subprocess.run(["mount", *args], capture_output=True, text=True)
    if r.returncode != 0:
        raise Failure(f"mount {' '.join(args)}: {r.stderr.strip()} (the road makes its refusal with a mount: "
                      f"it runs as root, as CI does)")
    s.at_close(lambda: subprocess.run(["umount", "-l", target], check=True))


class Refusal:
    """A refusal has prepare(s), which makes it, and proven(s), which fails
    the road when it does not refuse."""
    name = ""
    said = ""  # a pattern the programs' boxes of this refusal match

    def names_cause(self, s, text):
        """True when a box names what refuses (and why)."""
        return re.search(self.said, text) is not None


class WorkFolderUnset(Refusal):
    """WORK_DIR empty under the map program's key and the report programs'
    (the first start records a missing one, never an empty one)."""
    name = "work folder unset"
    said = r"The work folder is not set"

    def prepare(self, s):
        for key in WORK_KEYS:
            s.registry_set(key, "WORK_DIR", "")

    def proven(self, s):
        for key in WORK_KEYS:
            r = subprocess.run([harness.bin_path("kvreg"), "get", key, "WORK_DIR"], env=s.env, capture_output=True,
                               text=True)
            s.check(r.returncode == 0 and r.stdout.strip() == "", f"{key} WORK_DIR is {r.stdout.strip()!r}")


class WorkFolderFull(Refusal):
    """The work folder on a small tmpfs: prepare() gives it `room` KiB for
    a road that first works in it, fill() takes the room."""
    name = "work folder full"
    said = r"No space left on device"

    def __init__(self, room=1024):
        self.room = room

    def prepare(self, s):
        os.makedirs(work_folder(s), exist_ok=True)
        mount(s, "-t", "tmpfs", "-o", f"size={self.room}k,mode=0700", "tmpfs", work_folder(s))
        os.makedirs(user_folder(s), exist_ok=True)

    def fill(self, s):
        """Takes the room left (again: files removed since give room)."""
        with open(os.path.join(work_folder(s), f"filler{len(os.listdir(work_folder(s)))}"), "wb") as f:
            try:
                while True:
                    f.write(b"\0" * 65536)
                    f.flush()
            except OSError as e:
                if e.errno != errno.ENOSPC:
                    raise

    def leave(self, s, kib):
        """Takes the room but for `kib` KiB."""
        folder = work_folder(s)
        st = os.statvfs(folder)
        take = st.f_bavail * st.f_frsize - kib * 1024
        if take > 0:
            with open(os.path.join(folder, f"filler{len(os.listdir(folder))}"), "wb") as f:
                f.write(b"\0" * take)
        print(f"room left in the work folder: {room_left(s) // 1024} KiB")

    def proven(self, s):
        got = probe(user_folder(s))
        s.check(got == errno.ENOSPC, f"a write into the full work folder met {errno.errorcode.get(got, got)}")

    def names_cause(self, s, text):
        return super().names_cause(s, text) and work_folder(s) in text


class WorkFolderReadOnly(Refusal):
    """The work folder mounted read-only over itself."""
    name = "work folder read-only"
    said = r"Read-only file system"

    def prepare(self, s):
        os.makedirs(user_folder(s), exist_ok=True)
        mount(s, "--bind", work_folder(s), work_folder(s))
        subprocess.run(["mount", "-o", "remount,bind,ro", work_folder(s)], check=True)

    def proven(self, s):
        got = probe(user_folder(s))
        s.check(got == errno.EROFS, f"a write into the read-only work folder met {errno.errorcode.get(got, got)}")

    def names_cause(self, s, text):
        return super().names_cause(s, text) and work_folder(s) in text


def answer(s, standing):
    """OK to each box of the refusal not answered yet."""
    for box in standing.boxes:
        if not box.get("answered"):
            box["answered"] = True
            s.answer_box(box, "OK")


class Started:
    """A program started under a refusal: its App, the boxes it showed.
    A command has ended (without a signal); a window program is up."""

    def __init__(self, app, standing, command=False):
        self.app = app
        self.standing = standing
        self.command = command

    def boxes(self):
        return [b for b in self.standing.boxes if b["pid"] == self.app.pid]

    def check_up(self, s):
        """A window program still runs; a command ended on its own terms."""
        if not self.command:
            s.check_running(self.app)

    def end(self, s):
        """The program ended (a window program by the session) and left the
        session's programs."""
        harness.end(self.app.proc)
        s.apps.remove(self.app)


class Program:
    """A program's start(s, standing): it is started as a user starts it,
    the refusal's boxes answered, until it is up (a command: until it
    ended); a Started."""
    name = ""


class MapProgram(Program):
    """TambrinNT as ./run.sh starts it, logged on through its dialog."""
    name = "TambrinNT"

    def start(self, s, standing):
        tnt = s.start("TambrinNT", "--logon", "TAMBRIN@DEMO")
        tnt.main_title = re.compile(r"^TAMBRIN PC( - |$)")
        typed = []

        def up():
            answer(s, standing)
            for w in tnt.windows():
                if w.role == "dialog" and not typed:
                    password = w.find_now("password text")
                    if password is not None:
                        password.type("tambrin")
                        w.find("push button", "OK").click()
                        typed.append(True)
                if w.role == "frame" and tnt.main_title.search(w.name) and w.find_now("list") is not None:
                    return w
            return None
        wait_until(up, "TambrinNT up, its boxes answered", session=s)
        return Started(tnt, standing)


class ZVHost(Program):
    """The ZV host as ./run.sh ZVHost starts it."""
    name = "ZVHost"

    def start(self, s, standing):
        zv = s.start("ZVHost", "--logon", "TAMBRIN@DEMO", env={"TAMBRIN_LOGIN": tambrin.LOGIN})
        zv.main_title = re.compile(r"^ZV\b")

        def up():
            answer(s, standing)
            return next((w for w in zv.windows() if w.role == "frame" and zv.main_title.search(w.name)), None)
        wait_until(up, "ZVHost up, its boxes answered", session=s)
        return Started(zv, standing)


class LeaseColorMapMaker(Program):
    """The lease colour map maker, a command: it runs to its end, and its
    boxes are printed (and journaled)."""
    name = "tambrin_leasecolormap"

    def start(self, s, standing):
        out = os.path.join(s.root, "leasecolormap")
        os.makedirs(out, exist_ok=True)
        maker = s.start("tambrin_leasecolormap", "--folder", out, env={"TAMBRIN_LOGIN": tambrin.LOGIN})
        wait_until(lambda: maker.proc.poll() is not None or None, "tambrin_leasecolormap to end", session=s)
        s.check(maker.proc.returncode >= 0,
                f"tambrin_leasecolormap ended by signal {-maker.proc.returncode}:\n{maker.output()[-2000:]}")
        started = Started(maker, standing, command=True)
        # a command's boxes are printed, not shown: none waits for an answer
        for box in started.boxes():
            box["answered"] = True
        return started


PROGRAMS = [MapProgram(), ZVHost(), LeaseColorMapMaker()]


def start_each(s, refusal, boxes, again=None):
    """Each program of PROGRAMS started under `refusal` (`again` makes it
    anew before each, where the one before undid it), its boxes answered:
    each names the cause (and the folder), none is an "Unhandled
    Exception", and the program is up (a command ended without a signal),
    then ended.  Returns each program's box texts by name."""
    said = {}
    for program in PROGRAMS:
        if again:
            again()
        refusal.proven(s)
        first = len(boxes.boxes)
        started = program.start(s, boxes)
        texts = [b["text"] for b in boxes.boxes[first:] if b["pid"] == started.app.pid]
        print(f"{program.name} under {refusal.name}: {texts}")
        for text in texts:
            s.check(refusal.names_cause(s, text), f"{program.name} does not name the cause: {text!r}")
            s.check(not text.startswith("Unhandled Exception"), f"{program.name}: {text!r}")
        started.check_up(s)
        started.end(s)
        said[program.name] = texts
    return said


class Outside:
    """What lies outside the user's folders, listed when made; check() fails
    the road on what appeared since."""

    def __init__(self, s):
        self.s = s
        self.account = pwd.getpwuid(os.getuid()).pw_dir
        self.before = self.listing()

    def listing(self):
        s = self.s
        seen = set()

        def top(folder, dots=True):
            try:
                for name in os.listdir(folder):
                    if dots or not name.startswith("."):
                        seen.add(os.path.join(folder, name))
            except OSError:
                pass
        top("/")
        if os.path.realpath(self.account) != os.path.realpath(s.home):
            # files of others (a shell's history) are dot files
            top(self.account, dots=False)
        top(s.home, dots=False)
        seen.discard(work_folder(s))
        for folder, dirs, files in os.walk(s.cwd):
            seen.update(os.path.join(folder, n) for n in dirs + files)
        return seen

    def check(self):
        new = sorted(self.listing() - self.before)
        self.s.check(not new, f"written outside the user's folders: {new}")


def login_files(s):
    """The login files below the session's home and the programs' folder."""
    found = []
    for top in (s.home, s.cwd):
        for folder, _, files in os.walk(top):
            found += [os.path.join(folder, f) for f in files if f == "kvLogin.ini"]
    return found


def file_hashes(folder):
    """Each file below `folder` and its content's hash: what a road keeps."""
    import hashlib
    hashes = {}
    for top, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                hashes[path] = hashlib.sha256(f.read()).hexdigest()
    return hashes


def map_files(path):
    """The saved map's files (its .map, .mpi and the others of its name)
    and their content's hashes."""
    name = os.path.splitext(os.path.basename(path))[0]
    return {k: v for k, v in file_hashes(os.path.dirname(path)).items()
            if os.path.basename(k).startswith(name + ".")}


def first_map_under(s, refusal):
    """The refusal prepared and what lies outside the user's folders listed,
    then the README's first map built and saved: the Outside, the program,
    its frame, the saved map's path and its files' hashes."""
    refusal.prepare(s)
    outside = Outside(s)
    tnt = s.start_tambrin()
    frame, _, start = tambrin.build_first_map(s, tnt)
    path = tambrin.saved_map(s, frame, start)
    return outside, tnt, frame, path, map_files(path)


# ---- the database files' folder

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
    folder's files (room for them and 2 MiB more), filled up; `free` KiB
    left free again where the disk is to be nearly full."""

    name = "full"

    def __init__(self, free=0):
        self.free = free

    def prepare(self, folder):
        pass

    def command(self, folder, argv):
        script = ('kept=$(mktemp -d) && cp -a "$1/." "$kept/" && size=$(( $(du -sk "$kept" | cut -f1) + 2048 )) && '
                  'mount -t tmpfs -o size=${size}k tmpfs "$1" && cp -a "$kept/." "$1/" && rm -rf "$kept" || '
                  f'{{ echo "the refusal was not made: no tmpfs over $1" >&2; exit {NOT_MADE}; }}; '
                  'dd if=/dev/zero of="$1/.fill" bs=65536 2>/dev/null; ')
        if self.free:
            script += (f'truncate -s -{self.free}K "$1/.fill"; free=$(df -k --output=avail "$1" | tail -1); '
                       f'if [ "$free" -lt {self.free} ] || [ "$free" -gt {self.free + 64} ]; then '
                       f'echo "the refusal was not made: $free KiB free in $1, not {self.free}" >&2; exit {NOT_MADE}; '
                       'fi; ')
            return _own_mounts(_shell(script, folder, argv))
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


class Damaged:
    """The folder's TAMBRIN schema file damaged where a disk's bad sectors
    would lie under the data: every eighth leaf page of each table and
    index overwritten with bytes of no page's (the pages sqlite3's dbstat
    names), the schema's own pages and the other files whole, so that the
    logon works and a query that reads more than a few pages of a table
    meets the damage.  restore() puts the bytes back."""

    name = "damaged"

    def prepare(self, folder):
        self.path = os.path.join(folder, "tambrin.db")
        r = subprocess.run(["sqlite3", "-readonly", self.path, "PRAGMA page_size",
                            "SELECT pageno FROM dbstat WHERE name NOT LIKE 'sqlite_%' AND pagetype = 'leaf' "
                            "ORDER BY name, pageno"],
                           capture_output=True, text=True, check=True, timeout=120)
        size, *pages = (int(v) for v in r.stdout.split())
        self._kept = []
        with open(self.path, "r+b") as f:
            for page in pages[4::8]:
                at = (page - 1) * size
                f.seek(at)
                self._kept.append((at, f.read(size)))
                f.seek(at)
                f.write(bytes((i * 37 + page) % 251 for i in range(size)))

    def command(self, folder, argv):
        check = (f'if sqlite3 -readonly "$1/tambrin.db" "PRAGMA quick_check" 2>/dev/null | grep -qx ok; then '
                 f'echo "the refusal did not happen: $1/tambrin.db reads whole" >&2; exit {NOT_MADE}; fi; ')
        return _shell(check, folder, argv)

    def restore(self, folder):
        with open(self.path, "r+b") as f:
            for at, data in self._kept:
                f.seek(at)
                f.write(data)


class FileInPlace:
    """A file where the folder stands: the folder moved aside (restore()
    puts it back), a file of that name in its place."""

    name = "a file in its place"

    def prepare(self, folder):
        self.kept = folder + ".kept-aside"
        os.rename(folder, self.kept)
        with open(folder, "w") as f:
            f.write("a file where the folder was\n")

    def command(self, folder, argv):
        check = (f'if [ ! -f "$1" ]; then echo "the refusal was not made: $1 is no file" >&2; '
                 f'exit {NOT_MADE}; fi; ')
        return _shell(check, folder, argv)

    def restore(self, folder):
        if os.path.isfile(folder):
            os.remove(folder)
        if os.path.isdir(self.kept) and not os.path.exists(folder):
            os.rename(self.kept, folder)


ALL = (NotTheUsers, ReadOnly, Full, Locked, Damaged, FileInPlace)
