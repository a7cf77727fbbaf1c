"""A small synthesiser: instruments as arrays of samples, a mixing desk, and the levelling of the finished sound."""

import subprocess

import numpy as np

RATE = 44100
CEILING = 0.85
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The frequency of a note such as "A4"."""
    return 440 * 2 ** ((SEMITONES[name[0]] - 9) / 12 + int(name[1]) - 4)


def timeline(seconds):
    return np.arange(int(seconds * RATE), dtype=np.float32) / RATE


def faded(samples, attack=0.003, release=0.02):
    """Starts and ends on silence, so that nothing clicks."""
    ramp = np.arange(len(samples), dtype=np.float32) / RATE
    return samples * np.minimum(1, ramp / attack) * np.minimum(1, ramp[::-1] / release)


def decay(seconds, rate):
    return np.exp(-rate * timeline(seconds))


def glide(frequencies):
    """A sine wave that has the given frequency at each sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies, dtype=np.float64) / RATE)


def noise(seconds, low, high, seed=1):
    """Noise of unit power between two frequencies, the same on every build."""
    count = int(seconds * RATE)
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1
    spectrum = np.fft.rfft(np.random.default_rng(seed).standard_normal(count))
    samples = np.fft.irfft(spectrum / np.sqrt((1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)), count)
    return samples / samples.std()


def ringing(frequency, seconds, partials):
    """A struck or plucked body: `partials` are (multiple of the frequency, strength, rate of decay)."""
    t = timeline(seconds)
    return faded(sum(strength * np.sin(2 * np.pi * frequency * multiple * t) * np.exp(-rate * t)
                     for multiple, strength, rate in partials if frequency * multiple < 12000), 0.002, seconds / 8)


def zither(frequency, seconds=1.4):
    """A string plucked near its end; the high partials die first."""
    return ringing(frequency, seconds, [(n * (1 + 0.0002 * n * n), np.sin(0.55 * n) / n ** 1.15, 1.8 + 1.1 * n)
                                        for n in range(1, 11)])


def bass(frequency, seconds=0.6):
    return ringing(frequency, seconds, [(1, 1, 4), (2, 0.5, 7), (3, 0.2, 11)])


def bell(frequency, seconds=0.9):
    return ringing(frequency, seconds, [(1, 1, 5), (2, 0.25, 8), (3.01, 0.2, 12), (5.4, 0.08, 22)])


def woodblock(frequency=900):
    return ringing(frequency, 0.12, [(1, 1, 50), (2.3, 0.4, 80), (3.9, 0.15, 120)])


def gong(frequency=180, seconds=1.8):
    return ringing(frequency, seconds, [(1, 1, 2.2), (1.48, 0.6, 2.8), (2.05, 0.5, 3), (2.76, 0.4, 3.6),
                                        (3.61, 0.3, 4.5), (4.93, 0.2, 5.5), (6.7, 0.12, 7), (8.9, 0.08, 9)])


def drum(frequency=85, seconds=0.35):
    skin = glide(frequency * (1 + 0.9 * decay(seconds, 35))) * decay(seconds, 12)
    return faded(skin + 0.12 * noise(seconds, 300, 1800) * decay(seconds, 70))


def flute(frequency, seconds):
    """A bamboo flute: it slides up to the note, and the vibrato grows as the note is held."""
    t = timeline(seconds)
    wave = frequency * (1 - 0.025 * np.exp(-45 * t) + 0.006 * np.minimum(1, t / 0.45) * np.sin(2 * np.pi * 5.3 * t))
    tone = sum(strength * glide(wave * n) for n, strength in enumerate((1, 0.3, 0.16, 0.05), 1))
    return faded((tone + 0.02 * noise(seconds, 1500, 4500)) * (1 - 0.25 * t / seconds), 0.04, 0.09)


def mix(*parts):
    """Adds up parts of the form (start in seconds, samples)."""
    track = np.zeros(max(int(start * RATE) + len(samples) for start, samples in parts))
    for start, samples in parts:
        track[int(start * RATE):int(start * RATE) + len(samples)] += samples
    return track


def hall(samples, wet=0.2, seconds=1.0, seed=1):
    """Adds the echo of a room, which rings on for `seconds`."""
    response = noise(seconds, 200, 4500, seed) * decay(seconds, 7 / seconds)
    count = len(samples) + len(response)
    size = 1 << count.bit_length()
    echo = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response / np.linalg.norm(response), size))[:count]
    return mix((0, samples), (0.02, wet * echo))


def looped(samples, seconds):
    """Lays whatever rings on past `seconds` over the start, so that the loop has no seam."""
    count = int(seconds * RATE)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)


def _levelled(samples, loudness):
    """Sets the power of the loudest quarter second, but never lets a peak pass the ceiling."""
    window = RATE // 4
    energy = np.cumsum(np.pad((samples ** 2).mean(axis=1), window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(10 ** (loudness / 20) / loudest, CEILING / np.abs(samples).max())


def save(path, samples, loudness, loops):
    """Writes one channel of samples, or a pair of channels, in the format that the file's suffix names."""
    channels = np.atleast_2d(samples if loops else faded(samples)).T
    raw = ["-t", "f32", "-r", str(RATE), "-c", str(channels.shape[1]), "-"]
    encoding = ["-C", "4"] if path.suffix == ".ogg" else ["-b", "16"]
    subprocess.run(["sox", "-R", "-D", *raw, *encoding, path], check=True,
                   input=_levelled(channels, loudness).astype("<f4").tobytes())
