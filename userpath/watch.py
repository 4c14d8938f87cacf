"""What a program touches: the folders of a session watched with inotify
(each folder below them, also one made meanwhile), the events kept in
order, so that a road reads what happened between two moments: a file
read or written in the work folder, the database's folder, the settings
folder, the cache folder or elsewhere in the home folder."""

import ctypes
import ctypes.util
import errno
import os
import struct

IN_ACCESS, IN_MODIFY, IN_ATTRIB, IN_CLOSE_WRITE = 0x1, 0x2, 0x4, 0x8
IN_OPEN, IN_MOVED_FROM, IN_MOVED_TO, IN_CREATE, IN_DELETE = 0x20, 0x40, 0x80, 0x100, 0x200
IN_Q_OVERFLOW, IN_IGNORED, IN_ISDIR = 0x4000, 0x8000, 0x40000000
IN_NONBLOCK, IN_CLOEXEC = 0o4000, 0o2000000
WRITES = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE | IN_DELETE
READS = IN_ACCESS | IN_OPEN
HEADER = struct.Struct("iIII")

_libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)


class Watch:
    """The folders of `places` ({kind: folder}, the more particular first:
    a path counts for the first kind whose folder holds it) and every
    folder below them, watched; `events` lists (kind, path, "read" or
    "write") as they came, read by poll()."""

    def __init__(self, places):
        self.places = [(kind, os.path.realpath(folder)) for kind, folder in places.items()]
        self.fd = _libc.inotify_init1(IN_NONBLOCK | IN_CLOEXEC)
        if self.fd < 0:
            raise OSError(ctypes.get_errno(), "inotify_init1")
        self.folders = {}
        self.events = []
        self.overflowed = False
        for _, folder in self.places:
            self.add_tree(folder)

    def add(self, folder):
        wd = _libc.inotify_add_watch(self.fd, os.fsencode(folder), READS | WRITES)
        if wd >= 0:
            self.folders[wd] = folder

    def add_tree(self, folder, made=False):
        """Watches `folder` and the folders below it; with `made` (a folder
        made since the watch began) the files already in it count as
        written, as their events came before the watch."""
        if not os.path.isdir(folder):
            return
        self.add(folder)
        for top, dirs, files in os.walk(folder):
            for name in dirs:
                self.add(os.path.join(top, name))
            if made:
                for name in files:
                    path = os.path.join(top, name)
                    kind = self.kind(path)
                    if kind is not None:
                        self.events.append((kind, path, "write"))

    def kind(self, path):
        for kind, folder in self.places:
            if path == folder or path.startswith(folder + "/"):
                return kind
        return None

    def poll(self):
        """Reads the events that came since the last poll."""
        while True:
            try:
                data = os.read(self.fd, 1 << 16)
            except BlockingIOError:
                return
            except OSError as e:
                if e.errno == errno.EINTR:
                    continue
                raise
            at = 0
            while at + HEADER.size <= len(data):
                wd, mask, _, length = HEADER.unpack_from(data, at)
                name = data[at + HEADER.size:at + HEADER.size + length].rstrip(b"\0")
                at += HEADER.size + length
                if mask & IN_Q_OVERFLOW:
                    self.overflowed = True
                    continue
                folder = self.folders.get(wd)
                if folder is None or mask & IN_IGNORED:
                    continue
                path = os.path.join(folder, os.fsdecode(name)) if name else folder
                if mask & IN_ISDIR and mask & (IN_CREATE | IN_MOVED_TO):
                    self.add_tree(path, made=True)
                kind = self.kind(path)
                if kind is not None:
                    self.events.append((kind, path, "write" if mask & WRITES else "read"))

    def mark(self):
        """A moment: the number of events so far."""
        self.poll()
        return len(self.events)

    def since(self, mark):
        """The events since the moment `mark`."""
        self.poll()
        return self.events[mark:]

    def close(self):
        if self.fd >= 0:
            os.close(self.fd)
            self.fd = -1
