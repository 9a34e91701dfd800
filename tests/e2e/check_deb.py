#!/usr/bin/env python3
"""Builds the Debian package with CPack and checks it: lintian finds no error and no warning in it; its
dependencies are the runtime packages the game needs and nothing from the build; its files are the installed
layout under /usr. As root (in CI, or with --install), it also installs the package with apt into a throwaway
root, an overlay of this machine's root in private mount and network namespaces, and starts the installed
/usr/games/marvoke there under its own Xvfb."""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_install  # noqa: E402

NEEDED = ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libfluidsynth3", "libsdl2-2.0-0", "libstdc++6", "libc6")
SOUNDFONT = "timgm6mb-soundfont"


def run(*args, **kwargs):
    result = subprocess.run(list(args), capture_output=True, text=True, timeout=kwargs.pop("timeout", 240), **kwargs)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(args)} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def dependency_problems(depends):
    names = {re.split(r"[\s(]", alternative.strip())[0] for clause in depends.split(",")
             for alternative in clause.split("|") if alternative.strip()}
    found = [f"it does not depend on {name}" for name in NEEDED if name not in names]
    if not any(SOUNDFONT in clause for clause in depends.split(",")):
        found.append(f"it does not depend on a SoundFont ({SOUNDFONT})")
    found += [f"it depends on the build-only package {name}" for name in sorted(names)
              if name.endswith("-dev") or name.startswith(("cmake", "g++", "gcc"))]
    return found


def lintian_problems(deb, out):
    """lintian as a distribution runs it: an error or a warning fails; the pedantic, info and experimental tags
    it also prints are shown and kept in lintian.txt."""
    result = subprocess.run(["lintian", "--pedantic", "--display-info", "--display-experimental",
                             "--tag-display-limit", "0", "--fail-on", "error,warning", deb],
                            capture_output=True, text=True, timeout=240)
    with open(os.path.join(out, "lintian.txt"), "w") as log:
        log.write(result.stdout)
    for line in result.stdout.splitlines():
        print(f"     lintian: {line}")
    found = [f"lintian: {line}" for line in result.stdout.splitlines() if re.match(r"[EW]: ", line)]
    if result.returncode != 0 and not found:
        found.append(f"lintian failed ({result.returncode}): {result.stderr.strip()[-2000:]}")
    return found


def smoke(out):
    """Runs inside the throwaway root: the installed game under a private Xvfb shows its window."""
    from xsession import Failure, Rejected, Sound, XSession, poll
    with XSession(os.path.join(out, "x")) as session:
        sound = Sound(session)
        game = session.start(["/usr/games/marvoke"], "marvoke.log", dict(sound.env, QT_QPA_PLATFORM="xcb"))

        def window():
            if game.poll() is not None:
                raise Failure(f"/usr/games/marvoke exited with status {game.returncode}")
            return session.windows(game.pid) or Rejected("no window")
        wid, _, _, width, height = poll("the installed game's window", window, 60, 0.2)[0]
        session.screenshot(wid).save(os.path.join(out, "installed-game.png"))
        if (width, height) != (793, 454):
            raise Failure(f"the installed game's window is {width} x {height}")
        peak = sound.peak(4)
        others = session.windows(game.pid)[1:]
        session.end(game)
        sound.close()
        if others:
            raise Failure(f"the installed game opened a further window at start-up: {others}")
        if peak <= 1000:
            raise Failure(f"the installed game played no tune (loudest sample {peak})")
    print("ok   the installed /usr/games/marvoke opens its 793 x 454 window and plays its tune")


# Tools the installed game is watched with inside a clean root; the game's own dependencies come from the package.
WATCHERS = "python3,xvfb,xdotool,x11-utils,imagemagick,pulseaudio,pulseaudio-utils"


def throwaway_install(deb, out, clean):
    """apt-get install of the package into a root that vanishes with its mount namespace, then the installed
    game started there. The root is an overlay of this machine's / (no network: every dependency must already
    be known to apt), or with `clean` a fresh minimal Debian 12 made by mmdebstrap, which fetches the game's
    dependencies from the Debian archive as a new machine would."""
    scratch = tempfile.mkdtemp(prefix="marvoke-deb-root-")
    try:
        inner = os.path.join(scratch, "root")
        os.makedirs(inner)
        if clean:
            made = subprocess.run(["mmdebstrap", "--variant=apt", f"--include={WATCHERS}", "bookworm", inner],
                                  capture_output=True, text=True, timeout=900)
            if made.returncode != 0:
                return [f"mmdebstrap failed ({made.returncode}): {made.stderr[-2000:]}"]
            shutil.copy("/etc/resolv.conf", os.path.join(inner, "etc", "resolv.conf"))
            prepare, isolate = f"chroot {inner} apt-get update -qq", []
        else:
            for d in ("upper", "work"):
                os.makedirs(os.path.join(scratch, d))
            prepare = (f"mount -t overlay overlay -o lowerdir=/,upperdir={scratch}/upper,workdir={scratch}/work "
                       f"{inner}")
            isolate = ["--net"]
        script = f"""
set -eu
mount --make-rprivate /
{prepare}
mount -t proc proc {inner}/proc
mount --rbind /dev {inner}/dev
mount -t tmpfs tmpfs {inner}/tmp
mkdir -p {inner}/tmp/e2e {inner}/tmp/out
cp {deb} {inner}/tmp/
cp {HERE}/*.py {inner}/tmp/e2e/
if chroot {inner} dpkg-query -W marvoke >/dev/null 2>&1; then chroot {inner} dpkg --purge marvoke; fi
chroot {inner} env DEBIAN_FRONTEND=noninteractive apt-get install -y /tmp/{os.path.basename(deb)}
chroot {inner} dpkg -L marvoke
status=0
chroot {inner} /usr/bin/python3 /tmp/e2e/check_deb.py --smoke /tmp/out || status=$?
cp -r {inner}/tmp/out/. {out}/
exit $status
"""
        # Within the test's own time limit for the overlay; a clean root downloads its packages first.
        result = subprocess.run(["unshare", "--mount", *isolate, "--fork", "sh", "-c", script],
                                capture_output=True, text=True, timeout=600 if clean else 200)
        name = "clean-root.log" if clean else "throwaway-root.log"
        with open(os.path.join(out, name), "w") as log:
            log.write(result.stdout + result.stderr)
        if result.returncode != 0:
            tail = "\n".join((result.stdout + result.stderr).splitlines()[-25:])
            return [f"installing and starting the package in a {'clean' if clean else 'throwaway'} root failed "
                    f"({result.returncode}), see {name}:\n{tail}"]
        installed = re.search(r"(\d+) newly installed", result.stdout)
        print(f"     apt installed {installed.group(1) if installed else '?'} packages with it")
        print(result.stdout.splitlines()[-1] if result.stdout else "")
        return []
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build-dir")
    parser.add_argument("--out")
    parser.add_argument("--install", action="store_true",
                        help="also install it into a throwaway root (needs root; the default in CI)")
    parser.add_argument("--clean-root", action="store_true",
                        help="install it into a fresh minimal Debian 12 instead (needs root, mmdebstrap and the "
                             "Debian archive)")
    parser.add_argument("--smoke", metavar="OUT", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.smoke:
        smoke(args.smoke)
        return 0
    if not (args.build_dir and args.out):
        parser.error("--build-dir and --out are needed")

    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    run("cpack", "-G", "DEB", "-B", out, "--config", os.path.join(args.build_dir, "CPackConfig.cmake"))
    debs = glob.glob(os.path.join(out, "marvoke_*.deb"))
    if len(debs) != 1:
        print(f"FAIL cpack made {debs or 'no package'} in {out}")
        return 1
    deb = debs[0]
    print(f"     built {deb}")

    found = lintian_problems(deb, out)
    depends = run("dpkg-deb", "-f", deb, "Depends").strip()
    print(f"     Depends: {depends}")
    found += dependency_problems(depends)
    root = os.path.join(out, "contents")
    run("dpkg-deb", "-x", deb, root)
    found += check_install.problems(os.path.join(root, "usr"))
    listed = [line.split()[-1] for line in run("dpkg-deb", "-c", deb).splitlines()]
    found += [f"the package holds {path} outside /usr" for path in listed if path not in ("./", "./usr/")
              and not path.startswith("./usr/")]

    wanted = args.install or args.clean_root or os.environ.get("CI") == "true"
    if wanted and os.geteuid() == 0 and shutil.which("unshare"):
        found += throwaway_install(deb, out, args.clean_root)
    elif wanted:
        found.append("installing into a throwaway root needs root and unshare")
    else:
        print("     not installed into a throwaway root: that runs as root in CI or with --install")

    for problem in found:
        print(f"FAIL {problem}")
    if not found:
        print("ok   the package depends on the game's runtime libraries and a SoundFont and installs /usr")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
