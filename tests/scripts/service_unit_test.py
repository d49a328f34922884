#!/usr/bin/env python3
"""The package's systemd unit template zygen4-scpi@.service: systemd-analyze
verify accepts an instance of it, and it serves the instance's bridge on port
5025 as an unprivileged user with a network service's hardening.

An argument names the unit file to check (the one unpacked from the package);
without one, packaging/zygen4-scpi@.service. ZYGEN4, when set, stands in for
/usr/bin/zygen4, which verify wants to find executable.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

UNIT = pathlib.Path(__file__).resolve().parents[2] / "packaging" / "zygen4-scpi@.service"


def read_unit(text):
    """The unit's sections as dicts; a key given more than once keeps every value."""
    sections = {}
    current = None
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith(("#", ";")):
            continue
        if line.startswith("["):
            current = sections.setdefault(line.strip("[]"), {})
            continue
        key, _, value = line.partition("=")
        current.setdefault(key.strip(), []).append(value.strip())
    return sections


class ServiceUnit(unittest.TestCase):
    def setUp(self):
        self.text = UNIT.read_text()
        self.unit = read_unit(self.text)

    def test_serves_the_instances_bridge_on_5025(self):
        service = self.unit["Service"]
        self.assertEqual(service["ExecStart"],
                         ["/usr/bin/zygen4 --device ftdi:%i --serve ${ZYGEN4_ADDRESS}:5025"])
        self.assertIn("ZYGEN4_ADDRESS=127.0.0.1", service["Environment"])
        self.assertEqual(self.unit["Install"]["WantedBy"], ["multi-user.target"])

    def test_runs_unprivileged_and_hardened(self):
        service = self.unit["Service"]
        expected = {
            "DynamicUser": "yes", "SupplementaryGroups": "plugdev", "NoNewPrivileges": "yes",
            "ProtectSystem": "strict", "ProtectHome": "yes", "PrivateTmp": "yes",
            "DevicePolicy": "closed", "DeviceAllow": "char-usb_device rw",
            "CapabilityBoundingSet": "",
        }
        for key, value in expected.items():
            self.assertEqual(service.get(key), [value], key)
        self.assertNotIn("User", service)

    @unittest.skipUnless(shutil.which("systemd-analyze"), "systemd-analyze is not installed")
    def test_systemd_analyze_verifies_an_instance(self):
        with tempfile.TemporaryDirectory() as tmp:
            text = self.text
            if os.environ.get("ZYGEN4"):
                text = text.replace("/usr/bin/zygen4", os.environ["ZYGEN4"])
            template = pathlib.Path(tmp) / "zygen4-scpi@.service"
            template.write_text(text)
            instance = pathlib.Path(tmp) / "zygen4-scpi@A50285BI.service"
            instance.symlink_to(template.name)
            run = subprocess.run(["systemd-analyze", "verify", "--man=no", str(instance)],
                                 capture_output=True, text=True, cwd=tmp,
                                 env=dict(os.environ, SYSTEMD_LOG_LEVEL="notice"))
            # A machine not booted with systemd lacks the targets the unit
            # orders itself after; those lines are not the unit's fault.
            faults = [line for line in (run.stderr + run.stdout).splitlines()
                      if line.strip() and "network-online.target" not in line
                      and "avahi-daemon.service" not in line]
            self.assertEqual(faults, [], run.stderr)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        UNIT = pathlib.Path(sys.argv.pop(1))
    unittest.main()
