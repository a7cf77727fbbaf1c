"""Runs benchmark programs and prints their figures as one table. Usage: report.py FILTER PROGRAM..."""
import json
import subprocess
import sys
import tempfile

NANOSECONDS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}
# Any other key of a result is a counter of the benchmark's own.
STANDARD_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                 "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "label"}


def results(program, pattern):
    """Each benchmark runs in a process of its own, since the core has process-wide state."""
    listed = subprocess.run([program, "--benchmark_list_tests", f"--benchmark_filter={pattern}"],
                            capture_output=True, text=True, check=True)
    for name in listed.stdout.splitlines():
        with tempfile.NamedTemporaryFile("r") as out:
            subprocess.run([program, f"--benchmark_filter=^{name}$", f"--benchmark_out={out.name}"],
                           capture_output=True, check=True)
            yield from json.load(out)["benchmarks"]


def duration(result):
    nanoseconds = result["real_time"] * NANOSECONDS[result["time_unit"]]
    unit = max((unit for unit, size in NANOSECONDS.items() if size <= max(nanoseconds, 1)), key=NANOSECONDS.get)
    return f"{nanoseconds / NANOSECONDS[unit]:.3g} {unit}"


def main(pattern, *programs):
    row = "{:<34} {:>9}  {:<40} {}".format
    print(row("Benchmark", "Time", "Target", "Other figures"))
    for program in programs:
        for result in results(program, pattern):
            if result.get("error_occurred"):
                sys.exit(f"{result['name']}: {result['error_message']}")
            counters = ", ".join(f"{key} {value:.4g}" for key, value in result.items() if key not in STANDARD_KEYS)
            target = result.get("label", "").removeprefix("target ")
            print(row(result["name"].split("/iterations")[0], duration(result), target, counters), flush=True)


main(*sys.argv[1:])
