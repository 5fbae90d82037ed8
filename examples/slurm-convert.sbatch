#!/bin/bash
# A Slurm job array over a MIDI collection on a shared file system: array task K converts shard K of
# SHARDS of the songs under $SONGS into the same tree under $OUT, rendered with the SoundFont $SOUNDFONT
# (one file on the shared file system, so that every node renders with the same font), and adds a line
# per song to $REPORTS/report-K.jsonl, a folder apart from the MP3s. Submit it from a shared folder
# (the logs go there) with
#     SONGS=/shared/midi OUT=/shared/mp3 SOUNDFONT=/shared/sf2/FluidR3_GM.sf2 sbatch examples/slurm-convert.sbatch
# Options after the script's name go to quenbrook-convert:
#     SONGS=... OUT=... SOUNDFONT=... sbatch examples/slurm-convert.sbatch --vbr 2 --loudness -14
# and a summary of every report, once the whole array has ended (examples/slurm-summary.sbatch):
#     job=$(SONGS=... OUT=... SOUNDFONT=... sbatch --parsable examples/slurm-convert.sbatch)
#     OUT=... sbatch --dependency=afterany:${job%%;*} examples/slurm-summary.sbatch
#
# Finishing after failures. Every task can be requeued or resubmitted: --skip-existing leaves what an
# earlier attempt finished and converts what is missing or was cut short, and the report keeps the
# lines of every attempt. The summary lists what is not done; resubmit the tasks that did not complete,
# by their ids, with the same SONGS, OUT and SOUNDFONT:
#     sacct -X -n -j <job id> -o JobID%30,State | awk '$2 != "COMPLETED" {sub(/.*_/, "", $1); print $1}' | paste -sd,
#     SONGS=... OUT=... SOUNDFONT=... sbatch --array=3,7 examples/slurm-convert.sbatch
# Task 3 is then still shard 3 of SHARDS: the number of shards is SHARDS below, never the size of the
# array that runs (an --array=3,7 is an array of 2). Change SHARDS and the --array line together;
# to do so from the command line, give both: SHARDS=32 sbatch --array=1-32 examples/slurm-convert.sbatch
# (with 32 shards the songs are split another way: keep the same SHARDS until the collection is done).
#
# Sizing. Memory: the SoundFont's size (loaded once, shared by the jobs of a task) plus about 50 MB a
# job (-j, here the task's CPUs) for the synthesizer and the song in memory, plus lame's few MB a job:
# FluidR3_GM.sf2 (148 MB) with 2 jobs needs about 260 MB, so 1G leaves room. Longer songs than 8 MiB
# of audio (about 25 s) spill to $TMPDIR, 21 MiB a minute of music. Time: a first small run gives the CPU
# seconds a song (quenbrook-convert --summarize prints them); a task needs about
#     songs in its shard x CPU seconds a song / CPUs per task, plus a margin for the longest songs.
# Shards: choose SHARDS so that each holds a few hundred songs (songs / 300): few enough that the
# SoundFont is loaded rarely, many enough that a failed task costs little to run again.
#
# A time limit. --signal=B:TERM@300 sends SIGTERM to this script 300 s before the limit, and it is the
# converter itself (exec below): it stops within a second, writes a "cancelled" line for each song it
# did not finish, and exits with 143; resubmitting the task finishes the work. A stop is not a failure:
# an encoder killed by the same signal (scancel signals every process of the job) is reported cancelled,
# not failed. --open-mode=append keeps the log of every attempt of a requeued task.
#SBATCH --job-name=quenbrook
#SBATCH --array=1-8
#SBATCH --cpus-per-task=2
#SBATCH --mem=1G
#SBATCH --time=02:00:00
#SBATCH --requeue
#SBATCH --open-mode=append
#SBATCH --signal=B:TERM@300
#SBATCH --output=quenbrook-%A_%a.log
set -euo pipefail

# The number of shards: the same as the --array line above.
SHARDS=${SHARDS:-8}

# How the nodes get the software. Each node needs quenbrook-convert and lame (or a container that has
# both); the SoundFont comes from the shared file system. Use the line for your cluster:
convert=("${QUENBROOK_CONVERT:-quenbrook-convert}") # on every node's PATH (the Debian package)
# module load quenbrook lame                         # environment modules (Lmod)
# export PATH=/shared/opt/quenbrook/bin:$PATH        # an installed tree on the shared file system
# convert=(apptainer exec --bind /shared /shared/images/quenbrook.sif quenbrook-convert) # Apptainer/Singularity

fail() {
    echo "slurm-convert: $*" >&2
    exit 2
}
[[ -n ${SONGS:-} && -n ${OUT:-} && -n ${SOUNDFONT:-} ]] ||
    fail "set SONGS, OUT and SOUNDFONT: SONGS=/shared/midi OUT=/shared/mp3 SOUNDFONT=/shared/sf2/FluidR3_GM.sf2 sbatch examples/slurm-convert.sbatch"
REPORTS=${REPORTS:-${OUT%/}-reports}
task=${SLURM_ARRAY_TASK_ID:?not an array task: submit with sbatch, which gives the --array line}
[[ $SHARDS =~ ^[1-9][0-9]*$ ]] || fail "SHARDS must be a whole number above 0, not \"$SHARDS\""
((task >= 1 && task <= SHARDS)) ||
    fail "task $task is outside the $SHARDS shards (SHARDS=$SHARDS): task ids run from 1 to $SHARDS; to run more shards, give SHARDS with the --array line"
[[ -d $SONGS ]] || fail "no folder $SONGS (SONGS) on $(hostname)"
[[ -r $SOUNDFONT ]] || fail "cannot read the SoundFont $SOUNDFONT (SOUNDFONT) on $(hostname)"
command -v "${convert[0]}" >/dev/null ||
    fail "${convert[0]} is not found on $(hostname): load it (see \"How the nodes get the software\" in slurm-convert.sbatch)"
if [[ ${convert[0]} != apptainer && ${convert[0]} != singularity ]]; then
    [[ -x $(dirname "$(command -v "${convert[0]}")")/lame ]] || command -v lame >/dev/null ||
        fail "lame is not found on $(hostname): quenbrook-convert needs it beside itself or on the PATH"
fi
mkdir -p "$OUT" "$REPORTS"

# Exit status 1 means some song failed; the report names each one with the reason.
exec "${convert[@]}" -j "${SLURM_CPUS_PER_TASK:-2}" --soundfont "$SOUNDFONT" \
    --shard "$task/$SHARDS" --skip-existing --report "$REPORTS/report-$task.jsonl" --timeout 600 \
    -o "$OUT" "$@" -- "$SONGS"
