#!/usr/bin/env bash
# Makes the normal account that tests run their checks for a normal user as,
# when the tests themselves run as root (tests/support/normalaccount.h,
# tests/journeys/journey/account.py). Run as root; safe to run again.
set -euo pipefail
name=${PENWHIRL_TEST_ACCOUNT:-penwhirl-child}
if ! getent passwd "$name" >/dev/null; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$name"
fi
