#!/bin/sh
# PROGRAM --version prints "NAME VERSION" as its only line and exits 0.
#   version_test.sh PROGRAM NAME VERSION
set -u
ausgabe=$("$1" --version)
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: $2 --version exit status $status"; exit 1; }
[ "$ausgabe" = "$2 $3" ] || { echo "FAIL: $2 --version printed '$ausgabe', expected '$2 $3'"; exit 1; }
echo "ok: $ausgabe"
