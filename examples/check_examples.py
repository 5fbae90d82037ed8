#!/usr/bin/env python3
"""Checks the scheduler examples, which cannot run here as they would on a cluster: the shell scripts
with bash -n, the Slurm script's own logic run without Slurm (the shard it picks, its guards, the options
it passes on), and the Kubernetes manifest as YAML (PyYAML where installed, else the text it needs).
scripts/check-slurm-recipe runs the Slurm script on a real one-node Slurm.

    examples/check_examples.py
"""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def check_shell(name):
    subprocess.run(["bash", "-n", os.path.join(HERE, name)], check=True)


def run_slurm_task(environment, *args):
    """The Slurm script as one array task would run it, with echo in place of the converter."""
    env = {"PATH": os.environ["PATH"], "QUENBROOK_CONVERT": "echo"}
    env.update(environment)
    return subprocess.run(["bash", os.path.join(HERE, "slurm-convert.sbatch"), *args], env=env,
                          capture_output=True, text=True)


def check_slurm():
    text = open(os.path.join(HERE, "slurm-convert.sbatch"), encoding="utf-8").read()
    array = re.search(r"^#SBATCH --array=1-(\d+)$", text, re.M)
    shards = re.search(r"^SHARDS=\$\{SHARDS:-(\d+)\}$", text, re.M)
    assert array and shards and array.group(1) == shards.group(1), \
        "slurm-convert.sbatch: SHARDS and the --array line must give the same number"
    count = int(shards.group(1))
    with tempfile.TemporaryDirectory() as folder:
        songs, out = os.path.join(folder, "midi"), os.path.join(folder, "mp3")
        os.mkdir(songs)
        font = os.path.join(folder, "gm.sf2")
        open(font, "wb").close()
        cluster = {"SONGS": songs, "OUT": out, "SOUNDFONT": font, "SLURM_CPUS_PER_TASK": "2"}

        # A resubmitted task (--array=2: an array of one) is still shard 2 of the file's count.
        ran = run_slurm_task(dict(cluster, SLURM_ARRAY_TASK_ID="2", SLURM_ARRAY_TASK_COUNT="1"),
                             "--vbr", "2")
        assert ran.returncode == 0, ran.stderr
        expected = (f"-j 2 --soundfont {font} --shard 2/{count} --skip-existing --report "
                    f"{out}-reports/report-2.jsonl --timeout 600 -o {out} --vbr 2 -- {songs}")
        assert ran.stdout.strip() == expected, ran.stdout
        assert os.path.isdir(out) and os.path.isdir(out + "-reports")

        for environment, message in [
            (dict(cluster, SLURM_ARRAY_TASK_ID=str(count + 1)), f"task {count + 1} is outside the {count} shards"),
            (dict(cluster, SLURM_ARRAY_TASK_ID="0"), f"task 0 is outside the {count} shards"),
            ({"SLURM_ARRAY_TASK_ID": "1"}, "set SONGS, OUT and SOUNDFONT"),
            (dict(cluster, SLURM_ARRAY_TASK_ID="1", SOUNDFONT=font + ".missing"), "cannot read the SoundFont"),
            (dict(cluster, SLURM_ARRAY_TASK_ID="1", QUENBROOK_CONVERT="no-such-converter"), "is not found on"),
        ]:
            ran = run_slurm_task(environment)
            assert ran.returncode == 2 and message in ran.stderr, (message, ran.returncode, ran.stderr)


def check_job(name):
    text = open(os.path.join(HERE, name), encoding="utf-8").read()
    try:
        import yaml
    except ImportError:
        for needed in ("kind: Job", "completionMode: Indexed", "JOB_COMPLETION_INDEX", "--skip-existing",
                       "--report", "--soundfont", "mkdir -p", "podFailurePolicy", "DisruptionTarget"):
            if needed not in text:
                sys.exit(f"{name}: no {needed!r}")
        if "\t" in text:
            sys.exit(f"{name}: a tab, which YAML does not allow for indentation")
        return
    # Kubernetes keeps what an object should be under a key of its own API, named below.
    def desired_state(obj):
        return obj["spec"]

    job = yaml.safe_load(text)
    job_body = desired_state(job)
    assert job["kind"] == "Job" and job_body["completionMode"] == "Indexed", name
    pod = desired_state(job_body["template"])
    # A pod failure policy needs pods that are not restarted in place.
    assert pod["restartPolicy"] == "Never", name
    command = " ".join(pod["containers"][0]["args"])
    for needed in ("JOB_COMPLETION_INDEX", "--skip-existing", "--report", "--soundfont",
                   f"/{job_body['completions']}"):
        assert needed in command, f"{name}: the command has no {needed}"
    output = re.search(r" -o (\S+)", command).group(1)
    report = re.search(r'--report "?(\S+)/', command).group(1)
    assert command.startswith(f"mkdir -p {output} {report} && exec "), \
        f"{name}: the output and report folders are not made first"
    rules = job_body["podFailurePolicy"]["rules"]
    actions = {rule["action"]: rule for rule in rules}
    assert actions["FailJob"]["onExitCodes"]["values"] == [2], name
    assert actions["FailIndex"]["onExitCodes"]["values"] == [1], name
    assert actions["Ignore"]["onPodConditions"] == [{"type": "DisruptionTarget"}], name


check_shell("slurm-convert.sbatch")
check_shell("slurm-summary.sbatch")
check_shell("parallel-shards.sh")
check_slurm()
check_job("k8s-convert-job.yaml")
print("examples: ok")
