#!/usr/bin/env python3
"""zygen4 as a process of its own on the libftdi1 driver, with the emulated
USB bus preloaded (ZY_USBEMU_PRELOAD, the value for LD_PRELOAD) and its
bridges and faults set by the variable ZY_USBEMU."""

import os
import subprocess
import unittest

ZYGEN4 = os.environ["ZYGEN4"]
PRELOAD = os.environ["ZY_USBEMU_PRELOAD"]

PERMISSION = ("zygen4: Active=1: cannot connect to the instrument (FT_DEVICE_NOT_OPENED)\n"
              "zygen4: permission denied: install the zypanel package (or its udev rule) "
              "and plug the device in again\n")
BUSY = ("zygen4: Active=1: cannot connect to the instrument (FT_DEVICE_NOT_OPENED)\n"
        "zygen4: the device is busy: another program has it open\n")


def zygen4(args, bridges=None, preload=True):
    env = dict(os.environ)
    env.pop("ZY_USBEMU", None)
    if preload:
        env["LD_PRELOAD"] = PRELOAD
    if bridges is not None:
        env["ZY_USBEMU"] = bridges
    return subprocess.run([ZYGEN4, *args], env=env, capture_output=True, text=True, timeout=60)


class PreloadedBus(unittest.TestCase):
    def test_bridges_are_listed_as_described(self):
        run = zygen4(["--list-devices"], "serial=A1;serial=B2,description=Other,at=3-1.4,access")
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout,
                         '1-2 0403:6001 manufacturer="FTDI" description="FT232R USB UART" '
                         'serial="A1" access=yes\n'
                         '3-1.4 0403:6001 manufacturer="" description="" serial="" access=no\n')

    def test_the_chip_carries_the_virtual_instrument(self):
        # Commands, table blocks and an ADC read, as on --device sim.
        steps = ["--trace", "-", "AutoUpdate=0", "Active=1", "ChA.Mode=ZGMdC_LFM",
                 "ChA.LFM.FreqTop=5000", "ChB.Mode=ZGMdC_DDSMod", "AutoUpdate=1", "adc", "A"]
        chip = zygen4(steps)
        sim = zygen4(["--device", "sim", "--fast", *steps], preload=False)
        self.assertEqual(chip.returncode, 0, chip.stderr)
        self.assertEqual(chip.stdout, sim.stdout)
        self.assertIn("\nD ", chip.stdout)
        self.assertIn("\nADC A ", chip.stdout)

    def test_each_fault_ends_the_run_with_its_error(self):
        cases = [
            ("access", ["Active=1"], PERMISSION, None),
            ("busy", ["Active=1"], BUSY, None),
            ("pull=4", ["--trace", "-", "Active=1", "ChA.Mode=ZGMdC_gen"],
             "zygen4: ChA.Mode=ZGMdC_gen: Ошибка при записи команды в FTPort\n", 4),
            ("short=5", ["--trace", "-", "Active=1", "ChA.Mode=ZGMdC_gen"],
             "zygen4: ChA.Mode=ZGMdC_gen: Ошибка при записи команды в FTPort\n", 5),
            ("mute", ["Active=1", "adc", "A"],
             "zygen4: adc A: Ошибка при чтении данных из FTPort\n", None),
        ]
        for bridges, args, err, last_line in cases:
            with self.subTest(bridges):
                run = zygen4(args, bridges)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr, err)
                if last_line:
                    trace = run.stdout.splitlines()
                    self.assertEqual(len(trace), last_line, run.stdout)
                    self.assertTrue(trace[-1].endswith(" !"), run.stdout)

    def test_a_wrong_description_is_named(self):
        for bridges, why in [("serial=A;turbo", 'unknown field "turbo"'),
                             ("pull=0", "pull takes a transfer number from 1"),
                             ("id=403:6001", "id is four hex digits"),
                             ("at=1-", "at is BUS-PORT")]:
            with self.subTest(bridges):
                run = zygen4(["--list-devices"], bridges)
                self.assertEqual(run.returncode, 2)
                self.assertIn(f'zy_usbemu: ZY_USBEMU: bridge "{bridges.split(";")[-1]}": {why}',
                              run.stderr)


if __name__ == "__main__":
    unittest.main()
