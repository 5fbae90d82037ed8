#!/usr/bin/env bash
# Fails when a script that sets `pipefail` pipes into a reader that may stop early (grep -q or -m, head,
# read): the writer then dies of SIGPIPE now and then, and the pipeline fails although all went well.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
status=0
while IFS= read -r -d '' script; do
    [ "$script" -ef "$0" ] && continue
    grep -q 'pipefail' "$script" || continue
    if found=$(grep -nP '^(?!\s*#).*(?<!\|)\|(?!\|)\s*(grep\b[^|]*\s-[a-zA-Z]*[qm]|head\b|read\b)' "$script"); then
        echo "$script: a pipeline under pipefail ends in an early-exiting reader:"
        echo "$found"
        status=1
    fi
done < <(find "$root/scripts" "$root/bench" "$root/.ci" "$root/tests" "$root/fuzz" -type f \
    \( -name '*.sh' -o -perm -u+x \) -print0)
exit $status
