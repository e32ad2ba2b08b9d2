#!/bin/sh
# Writes the manual page of a program from its own --help and --version
# (help2man), so the page says what the program says.
#
#   manseite.sh PROGRAMM BESCHREIBUNG AUSGABE.1.gz [SEITEN BEISPIELE]
#
# With SEITEN (Markdown files, separated by colons: the README and the
# reference pages in docs/), the examples in them that call the program, in
# that order, become the section EXAMPLES; the sample paths of the source tree in them are replaced
# by BEISPIELE, where the samples are installed, so they run as printed.
# A program with subcommands (usage lines "NAME COMMAND ...") gets one
# subsection per command under COMMANDS, and the options every command takes
# and the exit status get sections of their own.
set -eu
programm=$1
beschreibung=$2
ausgabe=$3
readme=${4:-}
beispiele=${5:-}
name=$(basename "$programm")
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT

{
  if [ -n "$readme" ]; then
    echo '[EXAMPLES]'
    echo '.nf'
    # An example starts at "    $ NAME" or "    $ ./build/.../NAME", takes
    # the lines continued with a backslash, then its printed output up to
    # the next blank line or command.
    alt_ifs=$IFS
    IFS=:
    # shellcheck disable=SC2086  # the list is split on the colons on purpose
    set -- $readme
    IFS=$alt_ifs
    sed -e "s#tests/batch/daten/#${beispiele}/#g" -e "s#tests/data/tsplib/#${beispiele}/tsplib/#g" "$@" |
    awk -v name="$name" '
      function roff(s) { gsub(/\\/, "\\e", s); gsub(/-/, "\\-", s); sub(/^[.'"'"']/, "\\\\\\&&", s); return s }
      /^    \$ / {
        zeile = substr($0, 7); sub(/^[^ ]*\//, "", zeile)
        # Commands on consecutive lines stay one block.
        if (index(zeile, name " ") == 1) { if (n++ && !dabei) print ""; dabei = 1; print roff(zeile); next }
        dabei = 0; next
      }
      dabei && /^    / { print roff(substr($0, 5)); next }
      { dabei = 0 }
    '
    echo '.fi'
  fi
  echo '[SEE ALSO]'
  case $name in
    tsp-batch) echo '.BR tsp\-workbench (1)' ;;
    *) echo '.BR tsp\-batch (1)' ;;
  esac
} >"$arbeit/zusatz.h2m"

help2man --no-info --no-discard-stderr --name="$beschreibung" --include="$arbeit/zusatz.h2m" \
  --output="$arbeit/roh.1" "$programm"

# The usage lines as lines, not one filled paragraph; then the commands.
NAME=$name perl -0pe '
  s/^\.SH DESCRIPTION\n((?:[^.\n][^\n]*\n)*)\.SS "Usage:"\n\.IP\n((?:[^.\n][^\n]*\n)+)/.SH SYNOPSIS\n.nf\n$2.fi\n.SH DESCRIPTION\n$1/m;
  my $n = quotemeta($ENV{NAME} =~ s/-/\\-/gr);
  my @befehle = m/^$n (\w+) /mg;
  if (@befehle) {
    my $muster = join("|", map { quotemeta } @befehle);
    my $erster = 1;
    s{^\.PP\n((?:$muster) [^\n]*)\n}{($erster-- > 0 ? ".SH COMMANDS\n" : "") . ".SS \"$1\"\n"}mge;
    s/^\.SH OPTIONS\n/.PP\nOptions:\n/m;
    s/^\.TP\n(\\fB\\-\\-help\\fR\n)/.SH "GENERAL OPTIONS"\n.TP\n$1/m;
    s/^\.PP\nExit status: /.SH "EXIT STATUS"\n.PP\n/m;
  }
' "$arbeit/roh.1" >"$arbeit/seite.1"
gzip -9n -c "$arbeit/seite.1" >"$ausgabe"
