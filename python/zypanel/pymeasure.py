"""PyMeasure driver of the two-channel DDS generator as ZyPanel serves it.

The generator is reached through ZyPanel's SCPI server: the window's remote
control, ``zygen4 --serve [ADDR:]PORT`` or the ``zygen4-scpi@SERIAL`` service.
Each channel (``ch_1``, ``ch_2``) has its carrier (frequency in Hz, level in
dB of full scale, phase in degrees), its output and every mode family with its
parameters: AM, FM and PM from the internal source or the external input, the
linear sweep, frequency and phase keying and manual tuning. Values outside
the program's own ranges are refused before anything is sent.

Example::

    from zypanel.pymeasure import ZyGen4

    gen = ZyGen4("TCPIP0::127.0.0.1::5025::SOCKET")
    gen.connected = True                     # open the USB link
    gen.ch_1.frequency = 10e6                # Hz
    gen.ch_1.amplitude = -3                  # dB of full scale
    gen.ch_1.fm_deviation = 5e3
    gen.ch_1.fm_enabled = True
    gen.ch_1.output_enabled = True
    print(gen.ch_1.frequency, gen.check_errors())
    gen.shutdown()                           # both outputs off

Works with Debian 12's PyMeasure 0.9, which has no channel classes yet, and
with later versions: the channels here are small objects of their own that
put their number into each command.
"""

import logging
import math

from pymeasure.instruments import Instrument
from pymeasure.instruments.validators import strict_discrete_set, strict_range

log = logging.getLogger(__name__)
log.addHandler(logging.NullHandler())

# The ranges the program's setters accept, in the SCPI server's units.
FREQUENCY_RANGE = (0.0, 200e6)                     # Hz
LEVEL_RANGE = (-84.28839882149214, 0.0)            # dB: one amplitude step … full scale
PHASE_RANGE = (0.0, math.nextafter(360.0, 0.0))    # degrees, below one turn
AM_DEPTH_RANGE = (0.0, 100.0)                      # %
FM_DEVIATION_RANGE = (0.0, 2e6)                    # Hz
PM_DEVIATION_RANGE = (0.0, 180.0)                  # degrees
MODULATION_FREQUENCY_RANGE = (1.0, 20000.0)        # Hz
SWEEP_TIME_RANGE = (1e-5, 10.0)                    # s
KEYING_TIME_RANGE = (2e-8, 1.3e-3)                 # s
TUNING_SCALE_RANGE = (0, 255)

_BOOL = {True: 1, False: 0}


def _number(command, docs, limits):
    """A numeric setting and its query; the value is sent in full precision."""
    return Instrument.control(command + "?", command + " %.17g", docs,
                              validator=strict_range, values=limits)


def _switch(command, docs):
    return Instrument.control(command + "?", command + " %d", docs,
                              validator=strict_discrete_set, values=_BOOL, map_values=True)


def _choice(command, docs, choices):
    return Instrument.control(command + "?", command + " %s", docs,
                              validator=strict_discrete_set, values=choices)


def _integer(command, docs, limits):
    return Instrument.control(command + "?", command + " %d", docs,
                              validator=strict_range, values=limits,
                              set_process=lambda v: int(round(v)), get_process=int)


class ZyGen4Channel:
    """One output channel; ``{ch}`` in each command becomes its number."""

    def __init__(self, parent, id):
        self.parent = parent
        self.id = id

    def insert_id(self, command):
        return command.format(ch=self.id)

    def write(self, command):
        self.parent.write(self.insert_id(command))

    def ask(self, command):
        return self.parent.ask(self.insert_id(command))

    def values(self, command, **kwargs):
        return self.parent.values(self.insert_id(command), **kwargs)

    # Later PyMeasure versions call these after a setting or query.
    def check_errors(self):
        return self.parent.check_errors()

    def check_set_errors(self):
        return []

    def check_get_errors(self):
        return []

    output_enabled = _switch("OUTP{ch}", """Whether the output is on (bool). On, it starts the
        mode chosen with the ``*_enabled`` settings; it goes on only while the instrument is
        connected.""")

    # --- Carrier -------------------------------------------------------------
    frequency = _number("SOUR{ch}:FREQ", "Carrier frequency in Hz (0 … 200 MHz).",
                        FREQUENCY_RANGE)
    amplitude = _number("SOUR{ch}:POW", "Level in dB of full scale (−84.29 … 0).", LEVEL_RANGE)
    phase = _number("SOUR{ch}:PHAS", "Start phase in degrees (0 … <360).", PHASE_RANGE)

    # --- AM, FM and PM -------------------------------------------------------
    am_enabled = _switch("SOUR{ch}:AM", "Amplitude modulation on (bool); off: plain carrier.")
    am_source = _choice("SOUR{ch}:AM:SOUR", "AM source: 'INT' (DDS memory) or 'EXT' (input).",
                        ("INT", "EXT"))
    am_depth = _number("SOUR{ch}:AM:DEPT", "AM depth in % (0 … 100).", AM_DEPTH_RANGE)
    fm_enabled = _switch("SOUR{ch}:FM", "Frequency modulation on (bool).")
    fm_source = _choice("SOUR{ch}:FM:SOUR", "FM source: 'INT' or 'EXT'.", ("INT", "EXT"))
    fm_deviation = _number("SOUR{ch}:FM:DEV", "FM deviation in Hz (0 … 2 MHz).",
                           FM_DEVIATION_RANGE)
    pm_enabled = _switch("SOUR{ch}:PM", "Phase modulation on (bool).")
    pm_source = _choice("SOUR{ch}:PM:SOUR", "PM source: 'INT' or 'EXT'.", ("INT", "EXT"))
    pm_deviation = _number("SOUR{ch}:PM:DEV", "PM deviation in degrees (0 … 180).",
                           PM_DEVIATION_RANGE)
    modulation_function = _choice(
        "SOUR{ch}:AM:INT:FUNC",
        "Waveform of the internal modulation, one for AM, FM and PM: 'SIN', 'TRI' or 'SQU'.",
        ("SIN", "TRI", "SQU"))
    modulation_frequency = _number(
        "SOUR{ch}:AM:INT:FREQ",
        "Frequency of the internal modulation in Hz (1 … 20000), one for AM, FM and PM.",
        MODULATION_FREQUENCY_RANGE)

    # --- Sweep ---------------------------------------------------------------
    sweep_enabled = _switch("SOUR{ch}:SWE", "Linear frequency sweep on (bool).")
    sweep_start = _number("SOUR{ch}:FREQ:STAR", "Sweep bottom in Hz (the carrier).",
                          FREQUENCY_RANGE)
    sweep_stop = _number("SOUR{ch}:FREQ:STOP", "Sweep top in Hz.", FREQUENCY_RANGE)
    sweep_rise_time = _number("SOUR{ch}:SWE:TIME:RISE", "Rise time in s (10 µs … 10 s).",
                              SWEEP_TIME_RANGE)
    sweep_high_time = _number("SOUR{ch}:SWE:TIME:HIGH", "Time at the top in s.",
                              SWEEP_TIME_RANGE)
    sweep_fall_time = _number("SOUR{ch}:SWE:TIME:FALL", "Fall time in s.", SWEEP_TIME_RANGE)
    sweep_low_time = _number("SOUR{ch}:SWE:TIME:LOW", "Time at the bottom in s.",
                             SWEEP_TIME_RANGE)

    # --- Keying --------------------------------------------------------------
    fsk_enabled = _switch("SOUR{ch}:FSK", "Frequency keying on (bool).")
    fsk_mode = _choice("SOUR{ch}:FSK:MODE",
                       "Keying mode: 'BIN' (binary), 'QUAT' (quaternary) or 'USER'.",
                       ("BIN", "QUAT", "USER"))
    psk_enabled = _switch("SOUR{ch}:PSK", "Phase keying on (bool).")
    psk_mode = _choice("SOUR{ch}:PSK:MODE", "Keying mode: 'BIN', 'QUAT' or 'USER'.",
                       ("BIN", "QUAT", "USER"))

    # --- Tuning --------------------------------------------------------------
    tuning_enabled = _switch("SOUR{ch}:TUN", "Manual tuning from the tuning input on (bool).")
    tuning_type = _choice("SOUR{ch}:TUN:TYPE", "Tuned parameter: 'FREQ', 'POW' or 'PHAS'.",
                          ("FREQ", "POW", "PHAS"))
    tuning_scale = _integer("SOUR{ch}:TUN:SCAL", "Range code of the tuning (0 … 255).",
                            TUNING_SCALE_RANGE)

    @property
    def tuning_adc(self):
        """The tuning input, read once (needs the link)."""
        return int(self.values("SOUR{ch}:TUN:ADC?")[0])


# The four keying steps: fsk_frequency1 … 4, psk_phase1 … 4, keying_time1 … 4.
for _k in range(1, 5):
    setattr(ZyGen4Channel, f"fsk_frequency{_k}",
            _number(f"SOUR{{ch}}:FSK:FREQ{_k}", f"Keying frequency {_k} in Hz.",
                    FREQUENCY_RANGE))
    setattr(ZyGen4Channel, f"psk_phase{_k}",
            _number(f"SOUR{{ch}}:PSK:PHAS{_k}", f"Keying phase {_k} in degrees.", PHASE_RANGE))
    setattr(ZyGen4Channel, f"keying_time{_k}",
            _number(f"SOUR{{ch}}:FSK:TIME{_k}",
                    f"Hold time {_k} of frequency and phase keying in s (20 ns … 1.3 ms).",
                    KEYING_TIME_RANGE))
del _k


class ZyGen4(Instrument):
    """The two-channel DDS generator behind ZyPanel's SCPI server.

    ``adapter`` is a PyMeasure adapter or a VISA resource name such as
    ``"TCPIP0::127.0.0.1::5025::SOCKET"`` (opened with the pyvisa-py backend,
    lines ended by ``\\n``).
    """

    def __init__(self, adapter, name="ZyPanel generator", **kwargs):
        if isinstance(adapter, str):
            kwargs.setdefault("visa_library", "@py")
            kwargs.setdefault("read_termination", "\n")
            kwargs.setdefault("write_termination", "\n")
        super().__init__(adapter, name, includeSCPI=False, **kwargs)
        self.ch_1 = ZyGen4Channel(self, 1)
        self.ch_2 = ZyGen4Channel(self, 2)
        self.channels = (self.ch_1, self.ch_2)

    @property
    def id(self):
        """The ``*IDN?`` answer: maker, model, serial, version."""
        return self.ask("*IDN?").strip()

    connected = _switch("SYST:CONN", """Whether the USB link to the instrument is open (bool).
        Closing it resets the instrument.""")
    external_reference = _switch("SYST:REF:EXT", "External reference clock in use (bool).")

    def reset(self):
        """Constructor values, outputs off; the link stays."""
        self.write("*RST")

    def clear(self):
        self.write("*CLS")

    def save_setup(self, cell):
        """Keeps the whole set-up in cell 0 … 9 (``*SAV``)."""
        self.write("*SAV %d" % strict_range(cell, (0, 9)))

    def recall_setup(self, cell):
        """Restores the set-up of cell 0 … 9, outputs included (``*RCL``)."""
        self.write("*RCL %d" % strict_range(cell, (0, 9)))

    def check_errors(self):
        """Reads the error queue empty; returns its entries as (code, text)."""
        errors = []
        for _ in range(17):  # the queue holds 16 entries at most
            reply = self.ask("SYST:ERR?").strip()
            code, _, text = reply.partition(",")
            if int(code) == 0:
                break
            errors.append((int(code), text.strip('"')))
            log.error("%s: %s", self.name, reply)
        return errors

    def check_set_errors(self):
        return []

    def check_get_errors(self):
        return []

    def shutdown(self):
        """Switches both outputs off."""
        self.write("OUTP1 OFF;:OUTP2 OFF")
        super().shutdown()
