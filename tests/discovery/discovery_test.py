#!/usr/bin/env python3
"""zygen4 --serve announced over mDNS/DNS-SD, tested only inside a network
namespace this test makes itself, so that no multicast reaches the machine's
real interfaces.

The test re-runs itself under `unshare --net --mount --pid --fork`: a
namespace holding only a veth pair (192.0.2.1/24 and 192.0.2.2/24, multicast
on), a tmpfs over /run, its own D-Bus system bus and its own avahi-daemon,
all of which end with the namespace. Inside: a server on 192.0.2.1 is browsed
with its TXT records and is gone once it stops; a loopback server is never
announced; without the Avahi daemon the server still serves and says once that
it is not announced. Skipped, with the reason, when not root or a tool is
missing. ZYGEN4 names the executable.
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

ZYGEN4 = os.environ.get("ZYGEN4")
TOOLS = ["unshare", "ip", "mount", "dbus-daemon", "avahi-daemon", "avahi-browse"]
HOST = "zybench"
ADDRESS = "192.0.2.1"
NAME = f"ZyPanel virtual on {HOST}"

DBUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=/run/dbus/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""

AVAHI_CONFIG = f"""[server]
host-name={HOST}
use-ipv4=yes
use-ipv6=no
allow-interfaces=zyveth0,zyveth1
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
[reflector]
[rlimits]
"""


def run(*args):
    subprocess.run(args, check=True, capture_output=True, text=True)


def why_skipped():
    if not ZYGEN4:
        return "ZYGEN4 does not name zygen4"
    if os.geteuid() != 0:
        return "needs root to make a network namespace"
    missing = [t for t in TOOLS if not shutil.which(t)]
    if missing:
        return "missing: " + ", ".join(missing)
    return None


class Namespace(unittest.TestCase):
    """The outer run: starts the inner one in a namespace of its own."""

    @unittest.skipIf(why_skipped(), why_skipped())
    def test_discovery_inside_a_namespace(self):
        probe = subprocess.run(["unshare", "--net", "--mount", "--pid", "--fork", "true"],
                               capture_output=True, text=True)
        if probe.returncode != 0:
            self.skipTest("no network namespace here: " + probe.stderr.strip())
        inner = subprocess.run(
            ["unshare", "--net", "--mount", "--pid", "--fork", "--mount-proc", sys.executable,
             os.path.abspath(__file__), "--inside"],
            capture_output=True, text=True, timeout=240)
        sys.stderr.write(inner.stderr)
        self.assertEqual(inner.returncode, 0, inner.stdout + inner.stderr)


def browse():
    """The resolved _scpi-raw._tcp services: (interface, name, address, port, txt)."""
    out = subprocess.run(["avahi-browse", "--resolve", "--terminate", "--parsable",
                          "--no-db-lookup", "_scpi-raw._tcp"],
                         capture_output=True, text=True, timeout=30).stdout
    found = []
    for line in out.splitlines():
        fields = line.split(";")
        if fields[0] != "=" or len(fields) < 10:
            continue
        name = fields[3].replace("\\032", " ")
        txt = dict(t.strip('"').split("=", 1) for t in fields[9].split('" "') if "=" in t)
        found.append((fields[1], name, fields[7], int(fields[8]), txt))
    return found


def wait_for(check, seconds):
    end = time.monotonic() + seconds
    while True:
        value = check()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.3)


class Server:
    def __init__(self, address, **env):
        self.process = subprocess.Popen(
            [ZYGEN4, "--device", "sim", "--fast", "--serve", f"{address}:0"],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=dict(os.environ, **env))
        line = self.process.stdout.readline()
        assert line.startswith("Serving SCPI on "), line
        self.port = int(line.rsplit(":", 1)[1])

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        _, err = self.process.communicate(timeout=30)
        self.process.stdout.close()
        self.process.stderr.close()
        return err


class Inside(unittest.TestCase):
    """Runs inside the namespace; every daemon it starts goes with it."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        run("ip", "link", "set", "lo", "up")
        run("ip", "link", "add", "zyveth0", "type", "veth", "peer", "name", "zyveth1")
        for dev, addr in (("zyveth0", "192.0.2.1/24"), ("zyveth1", "192.0.2.2/24")):
            run("ip", "addr", "add", addr, "dev", dev)
            run("ip", "link", "set", dev, "multicast", "on", "up")
        run("mount", "-t", "tmpfs", "tmpfs", "/run")
        os.makedirs("/run/dbus")
        os.makedirs("/run/avahi-daemon")
        dbus_conf = os.path.join(cls.tmp.name, "bus.conf")
        avahi_conf = os.path.join(cls.tmp.name, "avahi.conf")
        with open(dbus_conf, "w") as f:
            f.write(DBUS_CONFIG)
        with open(avahi_conf, "w") as f:
            f.write(AVAHI_CONFIG)
        cls.dbus = subprocess.Popen(["dbus-daemon", f"--config-file={dbus_conf}", "--nofork",
                                     "--nopidfile"], stdout=subprocess.DEVNULL)
        assert wait_for(lambda: os.path.exists("/run/dbus/system_bus_socket"), 10)
        cls.avahi_conf = avahi_conf
        cls.avahi = None
        cls.start_avahi()

    @classmethod
    def start_avahi(cls):
        cls.avahi = subprocess.Popen(["avahi-daemon", "-f", cls.avahi_conf, "--no-drop-root",
                                      "--no-chroot", "--no-rlimits"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ready = wait_for(lambda: subprocess.run(
            ["avahi-browse", "--terminate", "--parsable", "_none._tcp"],
            capture_output=True).returncode == 0, 20)
        assert ready, "avahi-daemon did not start"

    @classmethod
    def stop_avahi(cls):
        if cls.avahi and cls.avahi.poll() is None:
            cls.avahi.terminate()
            cls.avahi.wait(timeout=20)
        cls.avahi = None

    @classmethod
    def tearDownClass(cls):
        cls.stop_avahi()
        cls.dbus.terminate()
        cls.dbus.wait(timeout=20)
        run("umount", "/run")
        cls.tmp.cleanup()

    def test_1_announced_with_its_records_and_withdrawn(self):
        server = Server(ADDRESS)
        ours = lambda: [s for s in browse() if s[1] == NAME]
        found = wait_for(ours, 20)
        self.assertEqual(len(found), 1, browse())
        interface, _, address, port, txt = found[0]
        self.assertEqual((interface, address, port), ("zyveth0", ADDRESS, server.port))
        self.assertEqual(txt.get("Manufacturer"), "ZyPanel")
        self.assertEqual(txt.get("Model"), "TAYRA-9")
        self.assertEqual(txt.get("SerialNumber"), "0")
        self.assertTrue(txt.get("FirmwareVersion"), txt)
        err = server.stop()
        self.assertNotIn("not announced", err)
        self.assertTrue(wait_for(lambda: not ours(), 20), "still announced after the stop")

    def test_2_a_loopback_server_is_never_announced(self):
        server = Server("127.0.0.1")
        time.sleep(2)
        self.assertEqual(browse(), [])
        self.assertNotIn("not announced", server.stop())

    def test_3_without_the_daemon_it_serves_and_says_so(self):
        self.stop_avahi()
        try:
            server = Server(ADDRESS)
            with socket.create_connection((ADDRESS, server.port), timeout=10) as s:
                s.sendall(b"*IDN?\n")
                self.assertTrue(s.makefile().readline().startswith("ZyPanel,"))
            err = server.stop()
            self.assertEqual(err.count("not announced"), 1, err)
            self.assertIn("zygen4: not announced on the network: no Avahi daemon is running", err)
        finally:
            self.start_avahi()


if __name__ == "__main__":
    if "--inside" in sys.argv:
        sys.argv.remove("--inside")
        unittest.main(defaultTest="Inside")
    else:
        unittest.main(defaultTest="Namespace")
