#!/usr/bin/python3
"""Usage: with_server.py PBCTL. A phonebook set up with a server: onto it, and into a second one; what is refused, what
waits, and what stays the user's own. A real server on loopback and the real vdirsyncer; once a stand-in that fails."""

import json
import os
import stat
import subprocess
import sys
import time

sys.dont_write_bytecode = True
from server import Server

PBCTL = sys.argv[1]
HOME = os.environ["HOME"]
failures = []


def check(what, text):
    if not what:
        failures.append(text)
        print("FAIL: " + text, file=sys.stderr)


class Phonebook:
    def __init__(self, name):
        self.data = HOME + "/" + name

    def run(self, code, *arguments, path=None):
        environment = dict(os.environ, **({"PATH": path + ":" + os.environ["PATH"]} if path else {}))
        done = subprocess.run([PBCTL, "--data-dir", self.data, *arguments], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True, env=environment)
        check(done.returncode == code, "%s: code %d, expected %d: %s %s"
              % (" ".join(arguments), done.returncode, code, done.stdout, done.stderr))
        return done.stdout + done.stderr

    def names(self):
        return sorted(one["Name"] for one in json.loads(self.run(0, "list", "--json")))

    def of(self, name):
        """A contact's identifier."""
        return next(str(one["id"]) for one in json.loads(self.run(0, "list", "--json")) if one["Name"] == name)

    def next_minutes(self):
        with open(self.data + "/sync/next") as file:
            return int(file.read().split()[1])


def refused(one):
    for url in ("http://contacts.example.org/book/", "ftp://127.0.0.1/", "https://user:secret@example.org/", "book",
                "http://127.0.0.1.example.org/", 'https://example.org/"quoted"', "https://example.org:port/"):
        one.run(2, "sync", "--setup", url, "--user", "user")
    one.run(2, "sync", "--setup", "https://example.org/")
    check("no server is set up" in one.run(1, "sync", "--run"), "a run without a server")
    check(one.run(0, "sync", "--run", "--timer") == "", "a timer without a server says something")
    check(not os.path.exists(one.data + "/sync"), "something is there before the setup")


def private(one):
    for folder, _, files in os.walk(one.data + "/sync"):
        check(stat.S_IMODE(os.lstat(folder).st_mode) == 0o700, "others may look into " + folder)
        if "/status" in folder:
            continue  # vdirsyncer's own, inside a folder that is closed
        for name in files:
            mode = stat.S_IMODE(os.lstat(folder + "/" + name).st_mode)
            check(mode == 0o600 or folder.endswith(("cards", "before")), "%s has mode %o" % (name, mode))
    with open(one.data + "/sync/config") as config:
        check("secret word" not in config.read(), "the password is in the configuration")
    for path in (".config/vdirsyncer", ".vdirsyncer", ".local/share/vdirsyncer"):
        check(not os.path.exists(HOME + "/" + path), path + " was made")


def waits(one, server):
    server.stop()
    one.run(0, "edit", one.of("Anna"), "Mobile=+4917100001")
    check("cannot be reached" in one.run(0, "sync", "--run"), "a server that is away is not told of")
    check(one.next_minutes() == 30, "the pause after one failure")
    check(one.run(0, "sync", "--run", "--timer") == "", "the timer does not wait")
    # Each failure doubles the pause, to four hours.
    pauses = []
    for _ in range(5):
        one.run(0, "sync", "--run")
        pauses.append(one.next_minutes())
    check(pauses == [60, 120, 240, 240, 240], "pauses %s" % pauses)
    with open(one.data + "/sync/next", "w") as file:
        file.write("%d 240" % (time.time() - 1))
    check("cannot be reached" in one.run(0, "sync", "--run", "--timer"), "the timer never comes")


def fails(one):
    """A vdirsyncer that tells what it was asked, and fails."""
    folder = HOME + "/stand-in"
    os.makedirs(folder)
    with open(folder + "/vdirsyncer", "w") as program:
        program.write('#!/bin/sh\necho "$@" >>%s/asked\necho "no such address book"\nexit 1\n' % folder)
    os.chmod(folder + "/vdirsyncer", 0o755)
    text = one.run(1, "sync", "--run", path=folder)
    check("vdirsyncer failed: no such address book" in text, "what vdirsyncer says: " + text)
    with open(folder + "/asked") as asked:
        words = asked.read()
    check("force" not in words and one.data + "/sync/config" in words, "vdirsyncer was asked " + words)


def main():
    one = Phonebook("one")
    other = Phonebook("other")
    refused(one)
    with open(HOME + "/password", "w") as password:
        password.write("secret word\n")
    server = Server(HOME)
    try:
        one.run(0, "add", "--group", "Friends/Choir", "Name=Anna", "Mobile=+491710000")
        one.run(0, "add", "Name=Bert", "email=bert@example.org")
        for book in (one, other):
            text = book.run(0, "sync", "--setup", server.url, "--user", "user", "--password-command",
                            "cat '%s/password'" % HOME)
            check("secret-tool" not in text, "the keyring is named though a command is given")
            check("0 deleted" in book.run(0, "sync", "--run"), "what a run says")
        check(other.names() == ["Anna", "Bert"], "the second phonebook has %s" % other.names())
        check("Friends/Choir" in other.run(0, "show", other.of("Anna")), "the group stayed behind")
        private(one)
        # Both change the same contact, each another field, and neither knows of the other.
        one.run(0, "edit", one.of("Anna"), "officePhone=5")
        other.run(0, "edit", other.of("Anna"), "remark=of the other")
        for book in (one, other, one):
            book.run(0, "sync", "--run")
        for book in (one, other):
            text = book.run(0, "show", book.of("Anna"))
            check("officePhone\t5" in text and "remark\tof the other" in text, "not merged: " + text)
        waits(one, server)
        # Back again, at the same place, all that waited goes through.
        server.start()
        fails(one)
        one.run(0, "sync", "--run")
        check(not os.path.exists(one.data + "/sync/next"), "a pause after a success")
        other.run(0, "sync", "--run")
        check("+4917100001" in other.run(0, "list"), "what waited has not come")
        # Another server knows nothing, and that is no deletion.
        check("secret-tool store" in one.run(0, "sync", "--setup", "https://example.org/book/", "--user", "user"),
              "how the password gets into the keyring")
        check(not os.path.exists(one.data + "/sync/before/x") and os.listdir(one.data + "/sync/status") == [],
              "what was known of the first server is left")
        check(one.names() == ["Anna", "Bert"], "the first phonebook has %s" % one.names())
    finally:
        server.stop()
    sys.exit(1 if failures else 0)


main()
