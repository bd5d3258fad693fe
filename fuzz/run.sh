#!/bin/sh
# run.sh FOLDER SECONDS NAME: runs one of the fuzzers built in FOLDER, where its log, corpus and findings stay too.
set -eu

program="$1/$3"
mkdir -p "$program-corpus"
if "$program" -max_total_time="$2" -timeout=10 -len_control=0 -close_fd_mask=3 -artifact_prefix="$program-" \
    "$program-corpus" "$(dirname "$0")/seeds/$3" >"$program.log" 2>&1; then
    echo "$3: $(tail -n 1 "$program.log")"
else
    tail -n 60 "$program.log"
    echo "$3 failed: see $program.log"
    exit 1
fi
