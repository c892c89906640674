"""A few short placeholder sound clips as WAV files (8-bit mono, 11025 Hz), the same bytes every run.

Lengths follow the sound catalogue; clips without a file play silence for their catalogue length.
"""

import math
import struct

RATE = 11025


def _noise(seed):
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield (state / 0x7FFFFFFF) * 2 - 1


def _tone(t, freq):
    return math.sin(2 * math.pi * freq * t)


def click(t, length):
    return _tone(t, 1800) * math.exp(-t * 60)


def close(t, length):
    return _tone(t, 900 - 2000 * t) * math.exp(-t * 25)


def upgrade(t, length):
    freq = 440 * 2 ** (int(t * 8) / 12 * 2)
    return 0.6 * _tone(t, freq) * (1 - t / length)


def fly(t, length):
    return 0.5 * _tone(t, 600 + 1400 * t / length) * math.sin(math.pi * t / length)


def music(t, length):
    # Four bars of a minor arpeggio over a bass, ending where it starts so the loop is seamless.
    notes = [220.0, 261.63, 329.63, 392.0, 329.63, 261.63, 220.0, 196.0]
    step = length / 32
    n = notes[int(t / step) % len(notes)]
    env = math.exp(-(t % step) * 6)
    return 0.35 * _tone(t, n) * env + 0.2 * _tone(t, 110 if int(t / (length / 4)) % 2 == 0 else 98)


def _noisy(seed, decay, tone, tone_freq):
    def f(t, length, _gen={}):
        gen = _gen.setdefault("g", _noise(seed))
        return (next(gen) * (1 - tone) + tone * _tone(t, tone_freq)) * math.exp(-t * decay)
    return f


# clip id -> (length in seconds, generator)
CLIPS = {
    "通用按钮音效": (0.15, click),
    "关闭按钮音效": (0.2, close),
    "升级和进阶音效": (1.2, upgrade),
    "结算界面钻石飞向小金猪时候": (0.9, fly),
    "weapon1": (0.12, None),      # a shot: noise burst
    "爆炸通用音效1": (0.8, None),  # an explosion: low rumble
    "失败界面背景音乐": (8.0, music),
}


def wav_bytes(length, gen):
    count = int(round(length * RATE))
    samples = bytearray()
    for i in range(count):
        t = i / RATE
        v = max(-1.0, min(1.0, gen(t, length)))
        samples.append(int(round(128 + v * 100)))
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    header += b"data" + struct.pack("<I", len(samples))
    return bytes(header + samples)


def all_wavs(catalogue):
    """Relative path under data/Resources -> WAV bytes; lengths from the sound catalogue."""
    out = {}
    for clip, (length, gen) in CLIPS.items():
        length = catalogue.get("Audio/" + clip, {"Length": length})["Length"]
        if clip == "weapon1":
            gen = _noisy(7, 40, 0.2, 180)
        elif clip == "爆炸通用音效1":
            gen = _noisy(11, 5, 0.5, 55)
        out["Audio/%s.wav" % clip] = wav_bytes(length, gen)
    return out
