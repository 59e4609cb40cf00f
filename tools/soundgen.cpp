// Writes the game's four sound effects into a folder as 16-bit PCM mono 22050 Hz wave
// files: "1dice.wav", "3dice.wav", "5dice.wav" (dice rattling on a table) and
// "Quinrol.wav" (a short fanfare). Everything is synthesised from fixed seeds, so every
// build writes the same bytes.
//
// Usage: quinrol_soundgen OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr int SampleRate = 22050;
constexpr double Pi = std::numbers::pi;

using Buffer = std::vector<double>;

// splitmix64: small, fast and the same on every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [lo, hi).
    double Uniform(double lo, double hi)
    {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

std::size_t Samples(double seconds)
{
    return static_cast<std::size_t>(seconds * SampleRate);
}

// One impact of a small hard die: a few quickly damped resonances of the die's body,
// a short breath of noise for the contact and a soft low knock of the table.
// Starts with a 0.4 ms ramp so that no impact begins with a step.
void AddClick(Buffer& out, double start, double amplitude, Random& rng)
{
    struct Mode {
        double freq, decay, amp, phase;
    };
    Mode modes[4];
    for (Mode& m : modes) {
        m.freq = rng.Uniform(1700.0, 4600.0);
        m.decay = rng.Uniform(0.0025, 0.0065);
        m.amp = rng.Uniform(0.35, 1.0);
        m.phase = rng.Uniform(0.0, 2.0 * Pi);
    }
    const double knockFreq = rng.Uniform(260.0, 420.0);
    const double knockDecay = rng.Uniform(0.006, 0.012);
    const double noiseDecay = 0.0009;

    const std::size_t first = Samples(start);
    const std::size_t length = Samples(0.045);
    double noiseLow = 0.0;
    for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double v = 0.0;
        for (const Mode& m : modes)
            v += m.amp * std::sin(2.0 * Pi * m.freq * t + m.phase) * std::exp(-t / m.decay);
        v *= 0.32;
        v += 0.45 * std::sin(2.0 * Pi * knockFreq * t) * std::exp(-t / knockDecay);
        noiseLow += 0.35 * (rng.Uniform(-1.0, 1.0) - noiseLow);
        v += 0.5 * noiseLow * std::exp(-t / noiseDecay);
        const double ramp = std::min(1.0, t / 0.0004);
        out[first + i] += amplitude * ramp * v;
    }
}

// One die falling on the table: it bounces with ever shorter gaps and ever softer
// knocks, then rocks to rest with a few faint ticks. Returns the time of its last tick.
double AddBouncingDie(Buffer& out, double start, double loudness, Random& rng)
{
    double t = start;
    double gap = rng.Uniform(0.065, 0.095);
    double amp = loudness;
    const int bounces = 4 + static_cast<int>(rng.Uniform(0.0, 2.0));
    for (int b = 0; b < bounces; ++b) {
        AddClick(out, t, amp * rng.Uniform(0.85, 1.0), rng);
        t += gap * rng.Uniform(0.9, 1.1);
        gap *= rng.Uniform(0.62, 0.72);
        amp *= rng.Uniform(0.55, 0.68);
    }
    for (int k = 0; k < 2; ++k) {
        AddClick(out, t, amp * 0.5, rng);
        t += rng.Uniform(0.012, 0.02);
    }
    return t;
}

// Gentle one-pole low-pass: takes the glassy top off the clicks.
void LowPass(Buffer& buf, double cutoff)
{
    const double a = 1.0 - std::exp(-2.0 * Pi * cutoff / SampleRate);
    double y = 0.0;
    for (double& x : buf) {
        y += a * (x - y);
        x = y;
    }
}

// Removes any offset, scales the loudest sample to `peak` (of full scale) and fades the
// ends in and out with raised-cosine ramps so that the file starts and ends in silence.
void Finish(Buffer& buf, double peak, double fadeIn, double fadeOut)
{
    double mean = 0.0;
    for (double x : buf)
        mean += x;
    mean /= static_cast<double>(buf.size());
    for (double& x : buf)
        x -= mean;

    const std::size_t in = Samples(fadeIn);
    const std::size_t out = Samples(fadeOut);
    for (std::size_t i = 0; i < in && i < buf.size(); ++i)
        buf[i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out && i < buf.size(); ++i)
        buf[buf.size() - 1 - i] *= 0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / static_cast<double>(out));

    double loudest = 0.0;
    for (double x : buf)
        loudest = std::max(loudest, std::abs(x));
    if (loudest > 0.0)
        for (double& x : buf)
            x *= peak / loudest;
}

// `dice` dice thrown together: each bounces on its own, they start a little apart, and
// now and then two of them knock into each other.
Buffer DiceRattle(int dice, double seconds, std::uint64_t seed)
{
    Random rng(seed);
    Buffer buf(Samples(seconds), 0.0);
    const double tail = 0.06;   // room for the last ticks to die away before the fade
    // The dice land one after another over the whole length, the last one with time
    // left to bounce and come to rest.
    const double spread = dice == 1 ? 0.0 : seconds - 0.33;
    for (int d = 0; d < dice; ++d) {
        const double start = 0.004 + (dice == 1 ? 0.0 : spread * d / (dice - 1)) + rng.Uniform(0.0, 0.01);
        const double loudness = d == 0 ? 1.0 : rng.Uniform(0.7, 0.95);
        AddBouncingDie(buf, start, loudness, rng);
    }
    const int knocks = 2 * (dice - 1);
    const double lastStart = seconds - tail - 0.12;
    for (int k = 0; k < knocks; ++k)
        AddClick(buf, rng.Uniform(0.02, std::max(0.03, lastStart)), rng.Uniform(0.25, 0.5), rng);
    LowPass(buf, 6500.0);
    Finish(buf, 0.55, 0.0005, 0.04);
    return buf;
}

double NoteFrequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A bright brass-like voice: harmonics falling off gently, two voices a few cents
// apart, a little delayed vibrato, soft attack and release.
void AddNote(Buffer& out, int midi, double start, double length, double release, double amplitude)
{
    const double f = NoteFrequency(midi);
    const double attack = 0.014;
    const double decay = 0.07;
    const double sustain = 0.72;
    const std::size_t first = Samples(start);
    const std::size_t count = Samples(length + release);
    double cycles = 0.0;   // of the fundamental, so that the vibrato bends the pitch, not the time
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double env;
        if (t < attack)
            env = t / attack;
        else if (t < attack + decay)
            env = 1.0 - (1.0 - sustain) * (t - attack) / decay;
        else
            env = sustain;
        if (t > length)
            env *= std::exp(-(t - length) / (release / 4.0));
        const double vibrato = t > 0.12 ? 0.0025 * std::sin(2.0 * Pi * 5.5 * (t - 0.12)) : 0.0;
        cycles += f * (1.0 + vibrato) / SampleRate;
        // The upper harmonics open up during the attack, as in a horn.
        const double brightness = std::min(1.0, 0.4 + t / 0.05);
        double v = 0.0;
        for (int n = 1; n <= 9 && n * f < 9500.0; ++n) {
            const double a = std::pow(static_cast<double>(n), -1.25) * (n == 1 ? 1.0 : brightness);
            const double phase = 2.0 * Pi * n * cycles;
            v += a * (0.6 * std::sin(phase) + 0.4 * std::sin(phase * 1.0023));
        }
        out[first + i] += amplitude * env * v;
    }
}

// A soft bell on top of the last chord, for sparkle.
void AddBell(Buffer& out, int midi, double start, double amplitude)
{
    const double f = NoteFrequency(midi);
    const std::size_t first = Samples(start);
    for (std::size_t i = 0; first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.18);
        out[first + i] += amplitude * env * (std::sin(2.0 * Pi * f * t) + 0.3 * std::sin(2.0 * Pi * 2.76 * f * t) * std::exp(-t / 0.05));
    }
}

// Rising arpeggio G4 C5 E5 G5, a quick E5, and a held C major chord topped with C6.
Buffer Fanfare()
{
    Buffer buf(Samples(1.2), 0.0);
    constexpr int G4 = 67, C5 = 72, E5 = 76, G5 = 79, C6 = 84, E6 = 88;
    const double beat = 0.11;
    AddNote(buf, G4, 0.00, beat * 0.9, 0.05, 0.8);
    AddNote(buf, C5, beat, beat * 0.9, 0.05, 0.8);
    AddNote(buf, E5, 2 * beat, beat * 0.9, 0.05, 0.8);
    AddNote(buf, G5, 3 * beat, 2 * beat * 0.92, 0.05, 0.9);
    AddNote(buf, E5, 5 * beat, beat * 0.85, 0.05, 0.7);
    const double chord = 6 * beat;
    const double hold = 1.2 - chord - 0.2;
    AddNote(buf, C5, chord, hold, 0.2, 0.45);
    AddNote(buf, E5, chord, hold, 0.2, 0.45);
    AddNote(buf, G5, chord, hold, 0.2, 0.5);
    AddNote(buf, C6, chord, hold, 0.2, 0.7);
    AddBell(buf, E6, chord, 0.25);
    LowPass(buf, 7000.0);
    Finish(buf, 0.6, 0.002, 0.05);
    return buf;
}

void Put16(std::string& s, std::uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& s, std::uint32_t v)
{
    Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(s, static_cast<std::uint16_t>(v >> 16));
}

std::string WaveBytes(const Buffer& buf)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(buf.size() * 2);
    std::string s;
    s.reserve(44 + dataBytes);
    s += "RIFF";
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);                  // PCM
    Put16(s, 1);                  // mono
    Put32(s, SampleRate);
    Put32(s, SampleRate * 2);     // bytes per second
    Put16(s, 2);                  // bytes per frame
    Put16(s, 16);                 // bits per sample
    s += "data";
    Put32(s, dataBytes);
    for (double x : buf) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        Put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return s;
}

// Writes beside the target first and renames, so a build never leaves half a file.
bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::path temp = path;
    temp += ".part";
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        f.close();
        if (!f) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: quinrol_soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);

    struct Sound {
        const char* name;
        Buffer samples;
    };
    const Sound sounds[] = {
        {"1dice.wav", DiceRattle(1, 0.3, 0x51D1CE01)},
        {"3dice.wav", DiceRattle(3, 0.5, 0x51D1CE03)},
        {"5dice.wav", DiceRattle(5, 0.7, 0x51D1CE05)},
        {"Quinrol.wav", Fanfare()},
    };
    for (const Sound& s : sounds) {
        const std::filesystem::path path = folder / s.name;
        if (!WriteFile(path, WaveBytes(s.samples))) {
            std::cerr << "quinrol_soundgen: unable to write to " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
