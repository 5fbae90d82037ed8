#!/bin/bash
# A Slurm job array over a MIDI collection: array task K of N converts shard K of N of the songs under
# $SONGS into the same tree under $OUT. Submit it with
#     sbatch examples/slurm-convert.sbatch
# Every task can be requeued or resubmitted: --skip-existing leaves what it finished before and converts
# what is missing or was cut short, and its report file keeps the lines of every attempt.
#SBATCH --job-name=quenbrook
#SBATCH --array=1-16
#SBATCH --cpus-per-task=2
#SBATCH --mem=2G
#SBATCH --time=04:00:00
#SBATCH --requeue
#SBATCH --output=quenbrook-%A_%a.log
set -euo pipefail

SONGS=${SONGS:-/shared/midi}
OUT=${OUT:-/shared/mp3}
mkdir -p "$OUT"

# Task IDs run from 1 (--array=1-16), as --shard counts them; exit status 1 means some song failed, and
# the report names each one with the reason.
exec quenbrook-convert -j "${SLURM_CPUS_PER_TASK:-2}" \
    --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
    --skip-existing --report "$OUT/report-$SLURM_ARRAY_TASK_ID.jsonl" --timeout 600 \
    -o "$OUT" "$SONGS"
