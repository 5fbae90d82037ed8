#!/bin/bash
# The summary of a converting array (examples/slurm-convert.sbatch), run once the array has ended,
# however it ended:
#     job=$(SONGS=... OUT=/shared/mp3 SOUNDFONT=... sbatch --parsable examples/slurm-convert.sbatch)
#     OUT=/shared/mp3 sbatch --dependency=afterany:${job%%;*} examples/slurm-summary.sbatch
# It reads every report of $REPORTS (default: $OUT-reports, as the array writes them) and prints each
# song's final state, the counts (done = converted + skipped), the songs a stop left unfinished, and the
# CPU seconds a song took, into its log; the same as JSON goes to $REPORTS/summary.json. It ends FAILED
# when some song is not done: resubmit the array's tasks that did not complete (see slurm-convert.sbatch).
#SBATCH --job-name=quenbrook-summary
#SBATCH --cpus-per-task=1
#SBATCH --mem=512M
#SBATCH --time=00:20:00
#SBATCH --output=quenbrook-summary-%j.log
set -euo pipefail

convert=("${QUENBROOK_CONVERT:-quenbrook-convert}") # as in slurm-convert.sbatch
# module load quenbrook
# convert=(apptainer exec --bind /shared /shared/images/quenbrook.sif quenbrook-convert)

[[ -n ${OUT:-${REPORTS:-}} ]] || {
    echo "slurm-summary: set OUT (or REPORTS) as for the array" >&2
    exit 2
}
REPORTS=${REPORTS:-${OUT%/}-reports}
shopt -s nullglob
reports=("$REPORTS"/report-*.jsonl)
((${#reports[@]} > 0)) || {
    echo "slurm-summary: no reports in $REPORTS" >&2
    exit 2
}
status=0
"${convert[@]}" --summarize --json "${reports[@]}" >"$REPORTS/summary.json" || status=$?
((status <= 1)) || exit "$status"
exec "${convert[@]}" --summarize "${reports[@]}"
