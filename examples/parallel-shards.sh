#!/usr/bin/env bash
# Converts every MIDI file under SONGS into the same tree of folders under OUT with N quenbrook-convert
# processes side by side, one shard each, run by GNU parallel. Run it again after a crash or a kill and
# it converts only what is missing; each shard adds what happened to its files to OUT/report-K.jsonl.
#
#   examples/parallel-shards.sh SONGS OUT [N [more quenbrook-convert options...]]
#
# Across machines that share the folders, give parallel the machines instead, and a SoundFont on the
# shared folders so that every machine renders with the same one, for example
#   PARALLEL="--sshlogin 2/node1,2/node2 --workdir ." examples/parallel-shards.sh songs out 4 \
#       --soundfont /shared/sf2/FluidR3_GM.sf2
# (GNU parallel reads options from $PARALLEL; each machine needs quenbrook-convert and lame on its PATH).
set -euo pipefail

songs=${1:?usage: parallel-shards.sh SONGS OUT [N [options...]]}
out=${2:?usage: parallel-shards.sh SONGS OUT [N [options...]]}
shards=${3:-$(nproc)}
shift $(($# < 3 ? $# : 3))
convert=${QUENBROOK_CONVERT:-quenbrook-convert}

mkdir -p "$out"
# -q passes every argument as it is, spaces and all; --halt never lets the other shards finish when one
# reports a failed file (quenbrook-convert exits with 1 then, and has gone on to the end).
parallel -q --halt never -j "$shards" \
    "$convert" -j 1 --shard "{}/$shards" --skip-existing --report "$out/report-{}.jsonl" \
    -o "$out" "$@" "$songs" ::: $(seq "$shards")
