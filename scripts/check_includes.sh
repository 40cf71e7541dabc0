#!/usr/bin/env bash
# Fails if a room includes from one below it, or if the rules include a library of the platform's.
set -u
rooms=(platform data services vehicle world play missions menu content app playtest)
status=0

forbid() { # folder, pattern, reason
    if grep -rnE "^#include $2" "src/$1"; then
        echo "error: src/$1 $3" >&2
        status=1
    fi
}

for ((i = 0; i < ${#rooms[@]} - 1; i++)); do
    later=$(IFS='|' && echo "${rooms[*]:i+1}")
    forbid "${rooms[i]}" "[\"<](\.\.|$later)/" "may include only from the rooms above it"
done
for room in data services vehicle world play missions menu; do
    forbid "$room" '<(fmt/|[^g>][^>]*\.h>|g[^l>][^>]*\.h>)' "may use only the standard library, GLM and platform/"
done
exit $status
