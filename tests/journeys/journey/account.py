"""The normal account a journey's desktop and program run as when the harness
runs as root (as CI does): root reads and writes every file, a child never
does. The same account as the widget tests' (tests/support/normalaccount.h):
PENWHIRL_TEST_ACCOUNT when set, else penwhirl-child
(tests/support/make-test-account.sh makes it), else nobody."""

import os
import pwd

DEDICATED = "penwhirl-child"


class Account:
    def __init__(self, entry):
        self.name = entry.pw_name
        self.uid = entry.pw_uid
        self.gid = entry.pw_gid
        self.groups = os.getgrouplist(entry.pw_name, entry.pw_gid)

    def __repr__(self):
        return f"Account({self.name}, uid {self.uid})"

    def popen_options(self):
        """What subprocess.Popen needs to start a program as this account."""
        return {"user": self.uid, "group": self.gid, "extra_groups": self.groups}

    def give(self, path):
        """Makes path, and everything under it, this account's own."""
        os.chown(path, self.uid, self.gid, follow_symlinks=False)
        for top, folders, files in os.walk(path):
            for name in folders + files:
                os.chown(os.path.join(top, name), self.uid, self.gid, follow_symlinks=False)


def normal_account():
    """The account to run as, or None when this process is no root (it is a
    normal account itself). Raises when root has no account to use."""
    if os.geteuid() != 0:
        return None
    asked = os.environ.get("PENWHIRL_TEST_ACCOUNT")
    for name in ([asked] if asked else [DEDICATED, "nobody"]):
        try:
            entry = pwd.getpwnam(name)
        except KeyError:
            continue
        if entry.pw_uid == 0:
            raise RuntimeError(f"the test account {name} is root")
        return Account(entry)
    raise RuntimeError(f"there is no account {asked or DEDICATED + ' or nobody'} on this machine "
                       "(tests/support/make-test-account.sh makes it)")
