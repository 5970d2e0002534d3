#!/usr/bin/env python3
"""The Windows packages, tried under Wine as a player would.

The zip: unpacked anywhere, whirlwood.exe imports only Windows' own DLLs, plays on the
content beside it, quits, and a second start finds the progress in %APPDATA%\\whirlwood;
its window opens on a virtual display, the bot plays, and closing it quits the game.
The installer: installs silently, the installed game starts from its folder with a
Start-menu entry, and the uninstaller removes the game and its entry but not the progress.
All of it in a new Wine prefix of its own, as on a machine that never had the game.
Usage: package_test.py ZIP SETUP_EXE WINE OBJDUMP
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

SYSTEM_DLLS = {"advapi32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
               "oleaut32.dll", "setupapi.dll", "shell32.dll", "user32.dll", "version.dll", "winmm.dll",
               "cfgmgr32.dll", "dinput8.dll", "xinput1_4.dll", "hid.dll"}


def fail(message):
    sys.exit("FAIL: " + message)


def wine(*args, check=True):
    done = subprocess.run([WINE] + list(args), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
    if check and done.returncode != 0:
        fail("%s exited with %d:\n%s" % (" ".join(args), done.returncode, done.stdout[-2000:].decode(errors="replace")))
    return done


def stop_wine():
    """Ends every process of this test's Wine prefix and waits until they are gone."""
    server = shutil.which("wineserver") or "/usr/lib/wine/wineserver"
    subprocess.run([server, "-k"], stderr=subprocess.DEVNULL)
    subprocess.run([server, "-w"], stderr=subprocess.DEVNULL)


def unix_path(windows_path):
    done = subprocess.run([WINE, "winepath", "-u", windows_path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True)
    return done.stdout.strip()


def play(exe, trace, *extra):
    """A headless run with no --data-dir: the game's own default folder."""
    wine(exe, "--headless", "--trace", trace, *extra)
    with open(trace) as f:
        return [json.loads(line) for line in f if line.strip()]


def imports(exe):
    out = subprocess.run([OBJDUMP, "-p", exe], stdout=subprocess.PIPE, text=True, check=True).stdout
    return {line.split(":", 1)[1].strip().lower() for line in out.splitlines() if "DLL Name:" in line}


def main():
    global WINE, OBJDUMP
    zip_path, setup, WINE, OBJDUMP = sys.argv[1:5]
    work = tempfile.mkdtemp(prefix="whirlwood-package-")
    # NOTE: a prefix of its own also keeps the window away from a Wine session that other
    # tests started without a display (its desktop would have none either).
    os.environ.update(WINEPREFIX=os.path.join(work, "wine"), WINEDEBUG="-all")
    os.environ.pop("DISPLAY", None)
    try:
        wine("wineboot", "-i")
        appdata = unix_path(wine("cmd", "/c", "echo %APPDATA%").stdout.decode().strip())
        if not appdata:
            fail("Wine names no %APPDATA%")
        progress = os.path.join(appdata, "whirlwood")
        with zipfile.ZipFile(zip_path) as z:
            z.extractall(work)
        game = os.path.join(work, "Whirlwood")
        exe = os.path.join(game, "whirlwood.exe")
        foreign = imports(exe) - SYSTEM_DLLS
        if foreign:
            fail("whirlwood.exe imports DLLs Windows does not have: %s" % ", ".join(sorted(foreign)))
        for needed in ("whirlwood-content.exe", "content/Level.csv", "fonts/DejaVuSans.ttf",
                       "fonts/DejaVuSans-Bold.ttf", "fonts/LICENSE.txt"):
            if not os.path.isfile(os.path.join(game, needed)):
                fail("the zip lacks Whirlwood/%s" % needed)
        wine(os.path.join(game, "whirlwood-content.exe"), "check")

        # Play a few stages, then quit the way the game's own quit does.
        presses = ",".join(str(t) for t in range(60, 1800, 14))
        first = play(exe, os.path.join(work, "first.jsonl"), "--ticks", "1900", "--seed", "3", "--tap", "30:btnPlay",
                     "--press", presses, "--app", "1850:quit")
        reached = max(j["highStage"] for j in first)
        if reached < 2 or not os.path.isfile(os.path.join(progress, "prefs.txt")):
            fail("the first run reached stage %d and left %s" % (reached, os.listdir(appdata)))
        again = play(exe, os.path.join(work, "again.jsonl"), "--ticks", "30")
        if again[0]["highStage"] != reached:
            fail("started again, the game shows stage %s, not the %d reached before" % (again[0]["highStage"], reached))

        # The window, on a display of its own: the bot plays, then the window is closed
        # (taskkill sends WM_CLOSE, as the close button does) and the game quits the
        # ordinary way.
        if shutil.which("xvfb-run"):
            # NOTE: the Wine session of the runs above has a desktop without a display;
            # the window needs one started on the virtual display.
            stop_wine()
            window_log = os.path.join(work, "window.txt")
            # --verbose: the lines of the window's opening and closing are the log's info,
            # which a terminal hears only then.
            script = ('"$0" "$1" --autoplay --seed 4 --verbose >"$2" 2>&1 & game=$!; sleep 8; '
                      '"$0" taskkill /im whirlwood.exe >/dev/null 2>&1; wait $game')
            done = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 800x1400x24", "sh", "-c", script, WINE, exe,
                                   window_log], timeout=120)
            with open(window_log, errors="replace") as f:
                shown = f.read()
            if done.returncode != 0 or "window: renderer" not in shown or "window closed" not in shown:
                fail("the window did not open, play and close (exit %d):\n%s" % (done.returncode, shown[-2000:]))
            print("window: opened, played by the bot, closed the ordinary way")
        else:
            print("window: not tried (no xvfb-run; bash tools/setup.sh windows installs it)")

        # The content beside the executable is what plays: damaged there, the game refuses it.
        with open(os.path.join(game, "content", "Level.csv"), "w") as f:
            f.write("level,expNextLevel\n")
        if wine(exe, "--headless", "--ticks", "5", check=False).returncode == 0:
            fail("the game did not play the content beside it")
        print("zip: unpacked, played to stage %d, quit, started again with the progress kept" % reached)

        # The installer, silently, into a folder of the test's own.
        target = "C:\\whirlwood-package-test"
        installed = unix_path(target)
        shutil.rmtree(installed, ignore_errors=True)
        wine(setup, "/S", "/D=" + target)
        menu = os.path.join(appdata, "Microsoft", "Windows", "Start Menu", "Programs", "Whirlwood.lnk")
        for needed in ("whirlwood.exe", "uninstall.exe", "content/Level.csv", "fonts/DejaVuSans.ttf"):
            if not os.path.isfile(os.path.join(installed, needed)):
                fail("the installer left no %s in %s" % (needed, target))
        if not os.path.isfile(menu):
            fail("the installer made no Start-menu entry")
        opens = wine("reg", "query", "HKCU\\Software\\Classes\\Whirlwood.Run\\shell\\open\\command",
                     check=False).stdout.decode(errors="replace")
        kind = wine("reg", "query", "HKCU\\Software\\Classes\\.wwrun", check=False).stdout.decode(errors="replace")
        if "whirlwood.exe" not in opens.lower() or "Whirlwood.Run" not in kind:
            fail("the installer did not make .wwrun files open in the game: %s" % opens)
        from_install = play(os.path.join(installed, "whirlwood.exe"), os.path.join(work, "installed.jsonl"),
                            "--ticks", "30")
        if from_install[0]["highStage"] != reached:
            fail("the installed game does not find the progress")
        # The uninstaller copies itself away and returns at once; its copy does the work.
        wine(os.path.join(installed, "uninstall.exe"), "/S")
        deadline = time.time() + 60
        while os.path.exists(installed) and time.time() < deadline:
            time.sleep(0.2)
        if os.path.exists(installed) or os.path.exists(menu):
            fail("the uninstaller left %s" % ", ".join(p for p in (installed, menu) if os.path.exists(p)))
        if wine("reg", "query", "HKCU\\Software\\Classes\\Whirlwood.Run", check=False).returncode == 0:
            fail("the uninstaller left the .wwrun file type behind")
        if not os.path.isfile(os.path.join(progress, "prefs.txt")):
            fail("the uninstaller removed the player's progress")
        print("installer: installed silently, played from its folder, uninstalled; the progress stays")
    finally:
        stop_wine()  # nothing of the prefix may outlive its folder
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
