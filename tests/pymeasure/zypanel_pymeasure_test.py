#!/usr/bin/env python3
"""The PyMeasure driver zypanel.pymeasure.

Protocol tests: every property of the instrument and of both channels sets
and reads through the exact SCPI lines, and a value outside the program's
range is refused before anything is sent. PyMeasure's own protocol tester is
used where the installed version has it; Debian 12's PyMeasure 0.9 has none,
so a tester with the same interface stands in.

Live test: the driver against zygen4 --serve on the virtual instrument, over
PyVISA's pyvisa-py backend: the values set read back, the ranges equal the
server's MIN and MAX, *SAV/*RCL through the driver, and shutdown() leaves both
outputs off in the instrument's decoded state. ZYGEN4 names the executable.
"""

import contextlib
import math
import os
import signal
import subprocess
import tempfile
import unittest

from pymeasure.adapters import Adapter

from zypanel.pymeasure import ZyGen4, ZyGen4Channel
import zypanel.pymeasure as driver

try:
    from pymeasure.test import expected_protocol
except ImportError:  # PyMeasure before 0.10

    class _ProtocolAdapter(Adapter):
        """Checks each line written against the next expected pair and
        answers reads with that pair's response."""

        def __init__(self, pairs):
            super().__init__()
            self.pairs = list(pairs)
            self.index = 0
            self.pending = None

        def write(self, command):
            assert self.pending is None, f"wrote {command!r} with {self.pending!r} unread"
            assert self.index < len(self.pairs), f"unexpected write {command!r}"
            sent, reply = self.pairs[self.index]
            assert command == sent, f"wrote {command!r}, expected {sent!r}"
            self.index += 1
            self.pending = reply

        def read(self):
            assert self.pending is not None, "read without a reply waiting"
            reply, self.pending = self.pending, None
            return reply

    @contextlib.contextmanager
    def expected_protocol(instrument_cls, comm_pairs, **kwargs):
        adapter = _ProtocolAdapter(comm_pairs)
        yield instrument_cls(adapter, **kwargs)
        assert adapter.index == len(adapter.pairs), (
            f"only {adapter.index} of {len(adapter.pairs)} exchanges took place")
        assert adapter.pending is None, f"reply {adapter.pending!r} was not read"


def channel_properties():
    return sorted(name for name, value in vars(ZyGen4Channel).items()
                  if isinstance(value, property) and name != "tuning_adc")


# Per channel property: the command (without its channel number), a value to
# set, the text it is sent as, and a reply with the value it reads as.
NUMBER = "number"
CASES = {
    "output_enabled": ("OUTP{ch}", True, "1", ("0", False)),
    "frequency": ("SOUR{ch}:FREQ", 10e6, "10000000", ("1000000", 1e6)),
    "amplitude": ("SOUR{ch}:POW", -3.5, "-3.5", ("-6.02", -6.02)),
    "phase": ("SOUR{ch}:PHAS", 45, "45", ("359.5", 359.5)),
    "am_enabled": ("SOUR{ch}:AM", False, "0", ("1", True)),
    "am_source": ("SOUR{ch}:AM:SOUR", "EXT", "EXT", ("INT", "INT")),
    "am_depth": ("SOUR{ch}:AM:DEPT", 30, "30", ("50", 50)),
    "fm_enabled": ("SOUR{ch}:FM", True, "1", ("0", False)),
    "fm_source": ("SOUR{ch}:FM:SOUR", "INT", "INT", ("EXT", "EXT")),
    "fm_deviation": ("SOUR{ch}:FM:DEV", 5000, "5000", ("100", 100)),
    "pm_enabled": ("SOUR{ch}:PM", True, "1", ("1", True)),
    "pm_source": ("SOUR{ch}:PM:SOUR", "EXT", "EXT", ("INT", "INT")),
    "pm_deviation": ("SOUR{ch}:PM:DEV", 90, "90", ("12.5", 12.5)),
    "modulation_function": ("SOUR{ch}:AM:INT:FUNC", "TRI", "TRI", ("SQU", "SQU")),
    "modulation_frequency": ("SOUR{ch}:AM:INT:FREQ", 2500, "2500", ("1000", 1000)),
    "sweep_enabled": ("SOUR{ch}:SWE", True, "1", ("0", False)),
    "sweep_start": ("SOUR{ch}:FREQ:STAR", 1e6, "1000000", ("2000000", 2e6)),
    "sweep_stop": ("SOUR{ch}:FREQ:STOP", 2e6, "2000000", ("0", 0)),
    "sweep_rise_time": ("SOUR{ch}:SWE:TIME:RISE", 0.001, "0.001", ("1e-05", 1e-5)),
    "sweep_high_time": ("SOUR{ch}:SWE:TIME:HIGH", 2, "2", ("0", 0)),
    "sweep_fall_time": ("SOUR{ch}:SWE:TIME:FALL", 0.003, "0.0030000000000000001", ("3", 3)),
    "sweep_low_time": ("SOUR{ch}:SWE:TIME:LOW", 10, "10", ("0.5", 0.5)),
    "fsk_enabled": ("SOUR{ch}:FSK", True, "1", ("1", True)),
    "fsk_mode": ("SOUR{ch}:FSK:MODE", "QUAT", "QUAT", ("BIN", "BIN")),
    "psk_enabled": ("SOUR{ch}:PSK", False, "0", ("0", False)),
    "psk_mode": ("SOUR{ch}:PSK:MODE", "USER", "USER", ("QUAT", "QUAT")),
    "tuning_enabled": ("SOUR{ch}:TUN", True, "1", ("0", False)),
    "tuning_type": ("SOUR{ch}:TUN:TYPE", "PHAS", "PHAS", ("POW", "POW")),
    "tuning_scale": ("SOUR{ch}:TUN:SCAL", 3, "3", ("7", 7)),
}
for k in range(1, 5):
    CASES[f"fsk_frequency{k}"] = (f"SOUR{{ch}}:FSK:FREQ{k}", 2000, "2000", ("1000000", 1e6))
    CASES[f"psk_phase{k}"] = (f"SOUR{{ch}}:PSK:PHAS{k}", 180, "180", ("90", 90))
    CASES[f"keying_time{k}"] = (f"SOUR{{ch}}:FSK:TIME{k}", 1e-6, "9.9999999999999995e-07",
                                ("2e-08", 2e-8))

# A value outside each range, and one that is no choice.
OUTSIDE = {
    "frequency": 200.1e6, "amplitude": 0.5, "phase": 360, "am_depth": 101,
    "fm_deviation": 2.1e6, "pm_deviation": 181, "modulation_frequency": 0.5,
    "sweep_rise_time": 5e-6, "sweep_low_time": 11, "keying_time1": 1.4e-3,
    "fsk_frequency4": -1, "psk_phase2": 360, "tuning_scale": 256, "am_source": "EXTERNAL",
    "fsk_mode": "BINARY", "modulation_function": "SINE", "tuning_type": "AMPL",
}


class Protocol(unittest.TestCase):
    def test_every_channel_property_has_a_case(self):
        self.assertEqual(channel_properties(), sorted(CASES))

    def test_every_channel_property_sets_and_reads(self):
        for ch in (1, 2):
            for name, (command, value, sent, (reply, read)) in CASES.items():
                with self.subTest(ch=ch, name=name):
                    command = command.format(ch=ch)
                    with expected_protocol(ZyGen4, [(f"{command} {sent}", None),
                                                    (f"{command}?", reply)]) as gen:
                        channel = getattr(gen, f"ch_{ch}")
                        setattr(channel, name, value)
                        got = getattr(channel, name)
                        if not isinstance(read, (bool, str)):
                            self.assertNotIsInstance(got, (bool, str))
                            self.assertTrue(math.isclose(got, read, rel_tol=1e-15), got)
                        else:
                            self.assertEqual(got, read)
                            self.assertIs(type(got), type(read))

    def test_a_value_outside_the_range_sends_nothing(self):
        for name, value in OUTSIDE.items():
            with self.subTest(name=name):
                with expected_protocol(ZyGen4, []) as gen:
                    with self.assertRaises(ValueError):
                        setattr(gen.ch_2, name, value)

    def test_instrument_settings_and_calls(self):
        cases = [
            (lambda g: setattr(g, "connected", True), [("SYST:CONN 1", None)]),
            (lambda g: self.assertIs(g.connected, False), [("SYST:CONN?", "0")]),
            (lambda g: setattr(g, "external_reference", False), [("SYST:REF:EXT 0", None)]),
            (lambda g: self.assertIs(g.external_reference, True), [("SYST:REF:EXT?", "1")]),
            (lambda g: self.assertEqual(g.id, "ZyPanel,TAYRA-9,0,1.2"),
             [("*IDN?", "ZyPanel,TAYRA-9,0,1.2")]),
            (lambda g: self.assertEqual(g.ch_1.tuning_adc, 4660), [("SOUR1:TUN:ADC?", "4660")]),
            (lambda g: g.save_setup(3), [("*SAV 3", None)]),
            (lambda g: g.recall_setup(9), [("*RCL 9", None)]),
            (lambda g: self.assertRaises(ValueError, g.recall_setup, 10), []),
            (lambda g: g.reset(), [("*RST", None)]),
            (lambda g: g.clear(), [("*CLS", None)]),
            (lambda g: self.assertEqual(g.check_errors(), [(-222, "Data out of range;x")]),
             [("SYST:ERR?", '-222,"Data out of range;x"'), ("SYST:ERR?", '0,"No error"')]),
            (lambda g: g.shutdown(), [("OUTP1 OFF;:OUTP2 OFF", None)]),
        ]
        for run, pairs in cases:
            with self.subTest(pairs=pairs):
                with expected_protocol(ZyGen4, pairs) as gen:
                    run(gen)


ZYGEN4 = os.environ.get("ZYGEN4")


@unittest.skipUnless(ZYGEN4, "ZYGEN4 does not name zygen4")
class Live(unittest.TestCase):
    def setUp(self):
        self.config = tempfile.TemporaryDirectory()
        self.server = subprocess.Popen(
            [ZYGEN4, "--device", "sim", "--fast", "--serve", "127.0.0.1:0", "state"],
            stdout=subprocess.PIPE, text=True,
            env=dict(os.environ, XDG_CONFIG_HOME=self.config.name))
        line = self.server.stdout.readline()
        self.assertTrue(line.startswith("Serving SCPI on "), line)
        port = int(line.rsplit(":", 1)[1])
        self.gen = ZyGen4(f"TCPIP0::127.0.0.1::{port}::SOCKET", timeout=10000)

    def tearDown(self):
        self.gen.adapter.connection.close()
        if self.server.poll() is None:
            self.server.kill()
            self.server.wait()
        self.server.stdout.close()
        self.config.cleanup()

    def stop(self):
        """Ends the server; the instrument's decoded state as key=value."""
        self.gen.adapter.connection.close()
        self.server.send_signal(signal.SIGTERM)
        out, _ = self.server.communicate(timeout=30)
        return dict(line.split("=", 1) for line in out.splitlines() if "=" in line)

    def test_ranges_are_the_servers(self):
        for name, (command, *_rest) in CASES.items():
            limits = getattr(driver, {
                "frequency": "FREQUENCY_RANGE", "amplitude": "LEVEL_RANGE",
                "phase": "PHASE_RANGE", "am_depth": "AM_DEPTH_RANGE",
                "fm_deviation": "FM_DEVIATION_RANGE", "pm_deviation": "PM_DEVIATION_RANGE",
                "modulation_frequency": "MODULATION_FREQUENCY_RANGE",
                "sweep_start": "FREQUENCY_RANGE", "sweep_stop": "FREQUENCY_RANGE",
                "tuning_scale": "TUNING_SCALE_RANGE",
            }.get(name, "SWEEP_TIME_RANGE" if name.startswith("sweep_") and "time" in name
                  else "KEYING_TIME_RANGE" if name.startswith("keying_time")
                  else "FREQUENCY_RANGE" if name.startswith("fsk_frequency")
                  else "PHASE_RANGE" if name.startswith("psk_phase") else ""), None)
            if limits is None:
                continue
            with self.subTest(name=name):
                command = command.format(ch=2)
                low = float(self.gen.ask(f"{command}? MIN"))
                high = float(self.gen.ask(f"{command}? MAX"))
                self.assertEqual((low, high), tuple(float(x) for x in limits))

    def test_a_set_up_through_the_driver(self):
        gen = self.gen
        gen.connected = True
        a, b = gen.ch_1, gen.ch_2
        a.frequency = 10e6
        a.amplitude = -3
        a.phase = 45
        a.fm_deviation = 5000
        a.modulation_function = "TRI"
        a.modulation_frequency = 2500
        a.fm_enabled = True
        a.output_enabled = True
        b.frequency = 12.5e6
        b.phase = 90
        b.output_enabled = True
        self.assertEqual(gen.check_errors(), [])
        self.assertEqual((a.frequency, a.phase, a.fm_deviation, a.modulation_function),
                         (10e6, 45, 5000, "TRI"))
        self.assertAlmostEqual(a.amplitude, -3, delta=0.001)
        self.assertEqual((a.fm_enabled, a.am_enabled, a.output_enabled), (True, False, True))
        self.assertEqual((b.frequency, b.phase, b.output_enabled), (12.5e6, 90, True))

        gen.save_setup(4)
        a.fm_enabled = False
        b.output_enabled = False
        gen.recall_setup(4)
        self.assertEqual((a.fm_enabled, b.output_enabled), (True, True))
        self.assertEqual(gen.check_errors(), [])

        gen.shutdown()
        self.assertEqual((a.output_enabled, b.output_enabled), (False, False))
        state = self.stop()
        self.assertTrue(state, "zygen4 printed no state")
        self.assertEqual(self.server.returncode, 0)
        self.assertEqual((state.get("A.output"), state.get("B.output")), ("0", "0"), state)


if __name__ == "__main__":
    unittest.main()
