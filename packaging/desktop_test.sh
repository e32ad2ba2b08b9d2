#!/bin/sh
# The menu entry passes desktop-file-validate without errors or warnings.
# Hints stay allowed: two main categories (Education and Science) are wanted,
# and the validator hints that the entry may then appear in both menus.
#   desktop_test.sh DESKTOP-FILE-VALIDATE FILE.desktop
set -u
ausgabe=$("$1" "$2" 2>&1)
status=$?
printf '%s\n' "$ausgabe"
[ "$status" -eq 0 ] || { echo "FAIL: desktop-file-validate exit status $status"; exit 1; }
if printf '%s\n' "$ausgabe" | grep -E ': (error|warning): ' >/dev/null; then
  echo "FAIL: errors or warnings above"
  exit 1
fi
# What the menu needs of it: the program, the icon, German and English texts.
for zeile in 'Exec=tsp-workbench' 'Icon=tsp-workbench' 'Name=' 'Name\[de\]=' 'Comment=' 'Comment\[de\]=' \
             'Categories=Education;Science;'; do
  grep -q "^$zeile" "$2" || { echo "FAIL: no line $zeile"; exit 1; }
done
echo "ok"
