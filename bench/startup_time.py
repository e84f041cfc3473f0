#!/usr/bin/env python3
"""Start-up time of the ten programs beside a bare Qt window.

Each program is started with SOIL_STARTUP_PROBE set: the first time its main
window has been painted it prints "first-window <CLOCK_MONOTONIC ns>" and
ends at once (bench/bare_window.cpp has the same probe and exit; it runs
once plain and once with a label, which brings in Qt's font set-up as every
program's window does). The time from just before the program is started to
that moment is its start-up time. The programs run one after another in
rounds (so a change of load touches all alike) on one core, after one
warm-up run each that is not counted; the medians are printed with the load
average before and after.

  bench/startup_time.py [--build build] [--runs 11] [--core 7]
                        [--platform offscreen|xcb|both] [--only Name,...]
                        [--baseline other-build]

With --baseline the programs of another build tree (an earlier version, with
the same probe) run in the same rounds, and each program's change of median
is printed.

The xcb platform runs on an Xvfb server the script starts (1024 x 768) and
stops again.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROGRAMS = ["Tavrel", "Kestrun", "Ostrem", "Ombrasel", "Virad", "Dromvel", "Fennic", "Vendrisk", "Quillarn",
            "Voruze"]


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def run_once(command, env, core):
    path = command[0]
    t0 = time.monotonic_ns()
    p = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL,
                         preexec_fn=lambda: os.sched_setaffinity(0, {core}))
    try:
        out, _ = p.communicate(timeout=10)
    except subprocess.TimeoutExpired:
        p.kill()
        p.communicate()
        raise RuntimeError(f"{path}: no first window within 10 s")
    for line in out.decode().splitlines():
        if line.startswith("first-window "):
            return (int(line.split()[1]) - t0) / 1e6
    raise RuntimeError(f"{path}: no first-window line (exit status {p.returncode})")


def start_xvfb():
    for n in range(90, 140):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            break
    else:
        raise RuntimeError("no free display number")
    server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(200):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return server, f":{n}"
        time.sleep(0.05)
    server.terminate()
    raise RuntimeError("Xvfb did not start")


def measure(programs, platform, runs, core, display):
    env = dict(os.environ)
    env.update(SOIL_STARTUP_PROBE="1", QT_QPA_PLATFORM=platform)
    env.pop("SOIL_SNAPSHOT_DIR", None)
    runtime = tempfile.mkdtemp(prefix="startup-runtime-")
    os.chmod(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    if display:
        env["DISPLAY"] = display
    try:
        for _, command in programs:
            run_once(command, env, core)  # warm-up: caches, fonts, pages
        times = {name: [] for name, _ in programs}
        for _ in range(runs):
            for name, command in programs:
                times[name].append(run_once(command, env, core))
        return times
    finally:
        shutil.rmtree(runtime, ignore_errors=True)


def report(platform, times, names, baseline):
    bare = statistics.median(times["bare Qt"])
    label = statistics.median(times["Qt + label"])
    print(f"\n{platform}: ms from start to the first window painted (median, min, max; median minus bare Qt,"
          " minus bare Qt with a label)")
    for name, t in times.items():
        if name.endswith(" (baseline)"):
            continue
        m = statistics.median(t)
        extra = "" if name == "bare Qt" else f"  {m - bare:+7.1f}"
        if name not in ("bare Qt", "Qt + label"):
            extra += f"  {m - label:+7.1f}"
        print(f"  {name:10s} {m:7.1f} {min(t):7.1f} {max(t):7.1f}{extra}")
    if baseline:
        print(f"{platform}: median of the baseline build, of this build, and the change (ms)")
        for n in names:
            b, m = statistics.median(times[n + " (baseline)"]), statistics.median(times[n])
            print(f"  {n:10s} {b:7.1f} {m:7.1f} {m - b:+7.1f}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--core", type=int, default=os.cpu_count() - 1)
    ap.add_argument("--platform", choices=["offscreen", "xcb", "both"], default="both")
    ap.add_argument("--only", default="", help="comma-separated program names")
    ap.add_argument("--baseline", default="", help="another build tree whose programs run alongside")
    a = ap.parse_args()
    names = [n for n in PROGRAMS if not a.only or n in a.only.split(",")]
    bare = os.path.join(a.build, "bench", "bare_window")
    programs = [("bare Qt", [bare]), ("Qt + label", [bare, "label"])]
    programs += [(n, [os.path.join(a.build, "src", n.lower(), n)]) for n in names]
    if a.baseline:
        programs += [(n + " (baseline)", [os.path.join(a.baseline, "src", n.lower(), n)]) for n in names]
    for _, (path, *_) in programs:
        if not os.access(path, os.X_OK):
            sys.exit(f"{path} is missing: build it first")
    platforms = ["offscreen", "xcb"] if a.platform == "both" else [a.platform]
    if "xcb" in platforms and not shutil.which("Xvfb"):
        sys.exit("Xvfb is missing (the xcb platform runs on it): install it with scripts/setup.sh,"
                 " or measure with --platform offscreen")
    print(f"core {a.core}, {a.runs} runs each; load average before: {load()}")
    for platform in platforms:
        server, display = (None, None)
        if platform == "xcb":
            server, display = start_xvfb()
        try:
            times = measure(programs, platform, a.runs, a.core, display)
        finally:
            if server:
                server.terminate()
                server.wait()
        report(platform, times, names, a.baseline)
    print(f"\nload average after: {load()}")


if __name__ == "__main__":
    main()
