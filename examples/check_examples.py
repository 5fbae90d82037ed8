#!/usr/bin/env python3
"""Checks the syntax of the scheduler examples, which cannot run here: the shell scripts with bash -n,
the Kubernetes manifest as YAML (PyYAML where installed, else the shape an Indexed Job needs).

    examples/check_examples.py
"""

import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def check_shell(name):
    subprocess.run(["bash", "-n", os.path.join(HERE, name)], check=True)


def check_job(name):
    text = open(os.path.join(HERE, name), encoding="utf-8").read()
    try:
        import yaml
    except ImportError:
        for needed in ("kind: Job", "completionMode: Indexed", "JOB_COMPLETION_INDEX", "--skip-existing",
                       "--report"):
            if needed not in text:
                sys.exit(f"{name}: no {needed!r}")
        if "\t" in text:
            sys.exit(f"{name}: a tab, which YAML does not allow for indentation")
        return
    job = yaml.safe_load(text)
    job_body = job["spec"]
    assert job["kind"] == "Job" and job_body["completionMode"] == "Indexed", name
    command = " ".join(job_body["template"]["spec"]["containers"][0]["args"])
    for needed in ("JOB_COMPLETION_INDEX", "--skip-existing", "--report", f"/{job_body['completions']}"):
        assert needed in command, f"{name}: the command has no {needed}"


check_shell("slurm-convert.sbatch")
check_shell("parallel-shards.sh")
check_job("k8s-convert-job.yaml")
print("examples: syntax ok")
