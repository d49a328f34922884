#!/usr/bin/env python3
"""zygen4 --serve driven by a real VISA client: PyVISA with the pyvisa-py backend.

Each mode family gets its own server on the virtual instrument. The client
sets the family's set-up, reads every value back and finds the error queue
empty; the server, stopped with SIGTERM, prints the instrument's state, which
must equal the state zygen4 reaches with the same set-up given as steps.
Garbage lines and a link failure leave errors that PyVISA reads with its
default encoding, ASCII; a lost link reads as down until the server takes
the instrument back by itself. ZYGEN4 names the executable; ZY_USBEMU_PRELOAD, when
set, the emulated USB bus for LD_PRELOAD, on which the link fails.
"""

import os
import random
import signal
import socket
import subprocess
import time
import unittest

import pyvisa

ZYGEN4 = os.environ["ZYGEN4"]
SIM = ["--device", "sim", "--fast"]


def db_to_percent(db):
    """The generator's own conversion of a level in dB to its amplitude in %."""
    return 100.0 * 1.12201845430196 ** db


# family: (SCPI lines, queries with the answers expected, the same set-up as zygen4 steps)
FAMILIES = {
    "generation": (
        ["OUTP1 ON;OUTP2 ON;:SOUR1:FREQ 10 MHZ;POW -3 DB;PHAS 45 DEG",
         "SOUR2:FREQ 12.5 MHZ;POW -6;PHAS 90"],
        {"OUTP1?": "1", "OUTP2?": "1", "SOUR1:FREQ?": 10e6, "SOUR1:POW?": -3.0,
         "SOUR1:PHAS?": 45.0, "SOUR2:FREQ?": 12.5e6, "SOUR2:POW?": -6.0, "SOUR2:PHAS?": 90.0},
        ["ChA.Mode=ZGMdC_gen", "ChB.Mode=ZGMdC_gen", "ChA.Frequency=10000",
         f"ChA.Amplitude={db_to_percent(-3)!r}", "ChA.Phase=45", "ChB.Frequency=12500",
         f"ChB.Amplitude={db_to_percent(-6)!r}", "ChB.Phase=90"],
    ),
    "tuning": (
        ["OUTP ON;TUN ON;TUN:TYPE PHAS;SCAL 3;:FREQ 5 MHZ"],
        {"TUN?": "1", "TUN:TYPE?": "PHAS", "TUN:SCAL?": 3.0, "FREQ?": 5e6},
        ["ChA.Mode=ZGMdC_tuning", "ChA.Tuner.Type=ZGAFPms_phase", "ChA.Tuner.Scale=3",
         "ChA.Frequency=5000"],
    ),
    "internal modulation": (
        ["OUTP1 ON;OUTP2 ON;:SOUR1:POW -6;AM:DEPT 40;INT:FREQ 1 KHZ;FUNC SIN;:SOUR1:AM ON",
         "SOUR2:FM:DEV 5 KHZ;INT:FREQ 500;FUNC TRI;:SOUR2:FM ON"],
        {"SOUR1:AM?": "1", "SOUR1:AM:SOUR?": "INT", "SOUR1:AM:DEPT?": 40.0,
         "SOUR1:AM:INT:FREQ?": 1000.0, "SOUR1:AM:INT:FUNC?": "SIN", "SOUR2:FM?": "1",
         "SOUR2:FM:DEV?": 5000.0, "SOUR2:FM:INT:FREQ?": 500.0, "SOUR2:FM:INT:FUNC?": "TRI"},
        ["ChA.Amplitude=" + repr(db_to_percent(-6)), "ChA.IntModulation.dA=40",
         "ChA.IntModulation.Fm=1000", "ChA.IntModulation.MathFuncType=ZMFT_sin",
         "ChA.IntModulation.Type=ZGAFPms_ampl", "ChA.Mode=ZGMdC_IntModulation",
         "ChB.IntModulation.dF=5000", "ChB.IntModulation.Fm=500",
         "ChB.IntModulation.MathFuncType=ZMFT_triangle", "ChB.IntModulation.Type=ZGAFPms_freq",
         "ChB.Mode=ZGMdC_IntModulation"],
    ),
    "external modulation": (
        ["OUTP1 ON;OUTP2 ON;:SOUR1:PM:SOUR EXT;:SOUR1:PM ON;:SOUR2:POW -6;AM:SOUR EXT;:SOUR2:AM ON"],
        {"SOUR1:PM?": "1", "SOUR1:PM:SOUR?": "EXT", "SOUR2:AM?": "1", "SOUR2:AM:SOUR?": "EXT",
         "SOUR2:POW?": -6.0},
        ["ChA.ExtModulation.Type=ZGAFPms_phase", "ChA.Mode=ZGMdC_ExtModulation",
         "ChB.Amplitude=" + repr(db_to_percent(-6)), "ChB.ExtModulation.Type=ZGAFPms_ampl",
         "ChB.Mode=ZGMdC_ExtModulation"],
    ),
    "sweep": (
        ["OUTP ON;FREQ:STAR 1 MHZ;STOP 2 MHZ;:SWE:TIME:RISE 1 MS;HIGH 2 MS;FALL 3 MS;LOW 4 MS",
         "SWE ON"],
        {"SWE?": "1", "FREQ:STAR?": 1e6, "FREQ:STOP?": 2e6, "SWE:TIME:RISE?": 0.001,
         "SWE:TIME:HIGH?": 0.002, "SWE:TIME:FALL?": 0.003, "SWE:TIME:LOW?": 0.004},
        ["ChA.Frequency=1000", "ChA.LFM.FreqTop=2000", "ChA.LFM.Tinc0=1000",
         "ChA.LFM.Tinc1=2000", "ChA.LFM.Tdec0=3000", "ChA.LFM.Tdec1=4000", "ChA.Mode=ZGMdC_LFM"],
    ),
    "keying": (
        ["OUTP ON;FSK:MODE QUAT;FREQ1 1 MHZ;FREQ2 2 MHZ;FREQ3 3 MHZ;FREQ4 4 MHZ",
         "FSK:TIME1 1 US;TIME2 2 US;TIME3 3 US;TIME4 4 US;:FSK ON"],
        {"FSK?": "1", "PSK?": "0", "FSK:MODE?": "QUAT", "FSK:FREQ1?": 1e6, "FSK:FREQ4?": 4e6,
         "FSK:TIME1?": 1e-6, "FSK:TIME4?": 4e-6},
        ["ChA.DDSMod.Mode=ZGTMs_QxSK", "ChA.DDSMod.F1=1000", "ChA.DDSMod.F2=2000",
         "ChA.DDSMod.F3=3000", "ChA.DDSMod.F4=4000", "ChA.DDSMod.T1=1000",
         "ChA.DDSMod.T2=2000", "ChA.DDSMod.T3=3000", "ChA.DDSMod.T4=4000",
         "ChA.DDSMod.Type=ZGAFPms_freq", "ChA.Mode=ZGMdC_DDSMod"],
    ),
}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """zygen4 --serve on the virtual instrument, printing its state when stopped;
    or, given `env`, on the FTDI bridge that environment provides."""

    def __init__(self, env=None):
        self.port = free_port()
        device = SIM if env is None else []
        steps = ["state"] if env is None else []
        self.process = subprocess.Popen(
            [ZYGEN4, *device, "--serve", f"127.0.0.1:{self.port}", *steps],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        # Connect only once it listens.
        line = self.process.stdout.readline()
        if not line.startswith("Serving SCPI on"):
            self.process.kill()
            raise RuntimeError("zygen4 did not serve: " + line + self.process.stderr.read())

    def stop(self):
        """SIGTERM; the state lines zygen4 prints after serving."""
        self.process.send_signal(signal.SIGTERM)
        out, err = self.process.communicate(timeout=30)
        if self.process.returncode != 0:
            raise RuntimeError(f"zygen4 ended with {self.process.returncode}: {err}")
        return out.splitlines()


class Zygen4ServeTest(unittest.TestCase):
    def setUp(self):
        self.rm = pyvisa.ResourceManager("@py")
        self.servers = []

    def tearDown(self):
        for server in self.servers:
            if server.process.poll() is None:
                server.process.kill()
                server.process.communicate()
        self.rm.close()

    def serve(self, env=None):
        """A new server on the constructor's values, and a client connected to it."""
        server = Server(env)
        self.servers.append(server)
        inst = self.rm.open_resource(f"TCPIP0::127.0.0.1::{server.port}::SOCKET",
                                     read_termination="\n", write_termination="\n",
                                     timeout=20000)
        return server, inst

    def test_identifies_itself(self):
        server, inst = self.serve()
        fields = inst.query("*IDN?").split(",")
        self.assertEqual(len(fields), 4)
        self.assertEqual(fields[:3], ["ZyPanel", "TAYRA-9", "0"])
        self.assertEqual(inst.query("SYST:ERR?"), '0,"No error"')
        inst.close()
        server.stop()

    def test_every_mode_family_matches_the_same_set_up_as_steps(self):
        for family, (lines, checks, steps) in FAMILIES.items():
            with self.subTest(family=family):
                server, inst = self.serve()
                inst.write("SYST:CONN ON")
                for line in lines:
                    inst.write(line)
                self.assertEqual(inst.query("*OPC?"), "1")
                for query, expected in checks.items():
                    answer = inst.query(query)
                    if isinstance(expected, float):
                        self.assertAlmostEqual(float(answer), expected, places=9, msg=query)
                    else:
                        self.assertEqual(answer, expected, query)
                self.assertEqual(inst.query("SYST:ERR?"), '0,"No error"')
                inst.close()
                served = server.stop()
                stepped = subprocess.run(
                    [ZYGEN4, *SIM, "Active=1", "AutoUpdate=0", *steps, "AutoUpdate=1", "state"],
                    capture_output=True, text=True, timeout=60)
                self.assertEqual(stepped.returncode, 0, stepped.stderr)
                self.assertEqual(served, stepped.stdout.splitlines())

    def test_lists_play_to_their_end_and_leave_the_last_row(self):
        # Both channels step through three rows up and down twice (rows 0 1 2
        # 1 0 1 2 1 0), by the full cycle and by the short carrier path;
        # *OPC? answers once the list has played, queries meanwhile at once.
        last_row = ["ChA.Mode=ZGMdC_gen", "ChB.Mode=ZGMdC_gen", "ChA.Frequency=1000",
                    f"ChA.Amplitude={db_to_percent(-1)!r}", "ChA.Phase=10",
                    "ChB.Frequency=4000"]
        for carrier_path in ("OFF", "ON"):
            with self.subTest(carrier_path=carrier_path):
                server, inst = self.serve()
                inst.write(f"SYST:CONN ON;UPD:CARR {carrier_path};:OUTP1 ON;:OUTP2 ON")
                inst.write("LIST:FREQ 1 MHZ,2 MHZ,3 MHZ;POW -1,-2,-3;PHAS 10,20,30;DWEL 50 MS")
                inst.write("SOUR2:LIST:FREQ 4 MHZ,5 MHZ,6 MHZ;:LIST:COUN 2;DIR UPD")
                self.assertEqual(inst.query("LIST:POIN?"), "3")
                start = time.monotonic()
                self.assertEqual(inst.query("FREQ:MODE LIST;MODE?;:SOUR2:FREQ:MODE?"),
                                 "LIST;LIST")
                self.assertEqual(inst.query("*OPC?"), "1")
                # Nine rows of 50 ms at least: the updates take no time with --fast.
                self.assertGreaterEqual(time.monotonic() - start, 0.4)
                self.assertEqual(inst.query("FREQ:MODE?;:FREQ?;:SOUR2:FREQ?"),
                                 "CW;1000000;4000000")
                self.assertEqual(inst.query("SYST:ERR?"), '0,"No error"')
                inst.close()
                served = server.stop()
                stepped = subprocess.run(
                    [ZYGEN4, *SIM, "Active=1", "AutoUpdate=0", *last_row, "AutoUpdate=1",
                     "state"], capture_output=True, text=True, timeout=60)
                self.assertEqual(stepped.returncode, 0, stepped.stderr)
                self.assertEqual(served, stepped.stdout.splitlines())

    def test_a_list_until_stopped_answers_queries_and_stops_at_cw(self):
        # Rows without a dwell follow each other as fast as the link allows
        # (with --fast, as fast as the server turns); the client is served
        # between them.
        server, inst = self.serve()
        inst.write("SYST:CONN ON;:OUTP ON;:LIST:FREQ 1 MHZ,2 MHZ;DWEL 0;COUN INF")
        inst.write("FREQ:MODE LIST")
        seen = set()
        deadline = time.monotonic() + 10
        while len(seen) < 2 and time.monotonic() < deadline:
            seen.add(inst.query("FREQ?"))
        self.assertEqual(seen, {"1000000", "2000000"})
        self.assertEqual(inst.query("*OPC?"), "1")
        inst.write("FREQ:MODE CW")
        stopped = inst.query("FREQ?")
        time.sleep(0.1)
        self.assertEqual(inst.query("FREQ:MODE?;:FREQ?"), "CW;" + stopped)
        self.assertEqual(inst.query("SYST:ERR?"), '0,"No error"')
        inst.close()
        server.stop()

    def read_errors(self, inst):
        """Every entry of the error queue, read as PyVISA reads text: ASCII."""
        errors = []
        while True:
            entry = inst.query("SYST:ERR?")
            self.assertTrue(all(0x20 <= ord(c) < 0x7F for c in entry), entry)
            if entry.startswith("0,"):
                return errors
            errors.append(entry)

    def test_garbage_lines_leave_errors_read_in_ascii(self):
        server, inst = self.serve()
        rng = random.Random(26)
        # Bytes of every value but the line end; no ';' or '?', so that no
        # query can hide in them and every line leaves errors only.
        alphabet = [b for b in range(256) if b not in b"\n;?"]
        codes = set()
        for batch in range(250):
            for _ in range(8):
                line = bytes(rng.choice(alphabet) for _ in range(rng.randint(1, 80)))
                inst.write_raw(line + b"\n")
            for entry in self.read_errors(inst):
                codes.add(int(entry.split(",")[0]))
        self.assertTrue(codes)
        inst.write_raw(b'SYST:PROP "\xd0\xa7\x00\xff",1\n')
        self.assertEqual(self.read_errors(inst),
                         ['-224,"Illegal parameter value;no property \\xD0\\xA7\\x00\\xFF"'])
        inst.close()
        server.stop()

    @unittest.skipUnless(os.environ.get("ZY_USBEMU_PRELOAD"), "needs the emulated USB bus")
    def test_a_lost_link_is_read_in_ascii_and_taken_back_with_the_set_up(self):
        # The cable is pulled at bulk transfer 40 and plugged in again; the
        # server finds the device back by itself, about a second later.
        env = dict(os.environ, LD_PRELOAD=os.environ["ZY_USBEMU_PRELOAD"], ZY_USBEMU="replug=40")
        server, inst = self.serve(env)
        set_up = "OUTP1 ON;:SOUR1:FREQ 2 MHZ;POW -6;:OUTP2 ON;:SOUR2:FSK ON"
        inst.write("SYST:CONN ON;:" + set_up)
        errors = []
        for step in range(40):
            inst.write(f"SOUR1:PHAS {step}")
            errors = self.read_errors(inst)
            if errors:
                break
        self.assertEqual(len(errors), 1, errors)
        self.assertRegex(errors[0], r'^-240,"Hardware error;link failed writing a (command|data '
                                    r'block) \(FT_\w+\), link closed"$')
        lost = time.monotonic()
        self.assertEqual(inst.query("SYST:CONN?"), "0")
        # Queries keep working during the loss, and the link comes back
        # within two seconds, with the whole set-up.
        while inst.query("SYST:CONN?") != "1":
            self.assertLess(time.monotonic() - lost, 2.0)
            self.assertEqual(inst.query("SOUR1:FREQ?"), "2000000")
            time.sleep(0.05)
        self.assertEqual(inst.query("OUTP1?;OUTP2?;:SOUR2:FSK?;:SOUR1:FREQ?"), "1;1;1;2000000")
        self.assertEqual(self.read_errors(inst), [])
        inst.close()
        server.stop()


if __name__ == "__main__":
    unittest.main()
