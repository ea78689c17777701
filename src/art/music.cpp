// Reading the scores and playing them through the game's own instruments.
//
// Every line is rendered into a loop of its own, each note at its place in
// the loop; a note that rings past the loop's end goes on at its start, so
// the end of the loop runs on into its beginning as it would if the music
// were played twice. Echoes are a delay line round the same loop. The lines
// are then panned into one stereo loop and brought to the music's peak.
//
// The instruments: tones (an oscillator or two under an envelope, through a
// low-pass filter that may close as the note dies away) and drums (shaped
// noise and falling tones). Noise comes from a fixed generator, so the music
// is the same every run.
#include "art/music.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "art/scores.h"
#include "engine/sound_bank.h"

namespace art {

namespace {

// Held as a double so that frame counts divided by it keep their fraction when they become seconds
// or phases.
constexpr double rate = engine::SoundBank::sample_rate;
constexpr double two_pi = 2 * std::numbers::pi;
// A step is a quarter of a beat (synthesise_music divides the beat by 4), so a bar is four beats.
// Every reader below counts positions in these steps from the start of the piece.
constexpr int steps_per_bar = 16;

// ---- reading the notation -------------------------------------------------

// Words parted by spaces; a bar line is a word of its own, spaces or not.
std::vector<std::string_view> tokens_of(std::string_view text) {
    // The tokens are views into the caller's text, so that text must outlive them. "C4:8|D4" gives
    // "C4:8", "|" and "D4".
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\n') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // A bar line stays one character long; any other word runs to the next space, newline or
        // bar line.
        if (text[i] != '|')
            while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '|') ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// "F#5" -> its note number (A4 = 69).
std::optional<int> note_number(std::string_view name) {
    static constexpr int letters[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
    // The octave is added later, so a flat may go below zero here: "Cb4" starts at -1 and ends as
    // 59, the B below C4.
    int semitone = letters[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') semitone += 1, ++at;
    else if (name[at] == 'b') semitone -= 1, ++at;
    // The length test must come first. For a bare "F#", `at` is already past the end, and the
    // short circuit keeps name[at] from being read.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    // For "F#5" the letter gives 5, the sharp makes it 6, and 12 * (5 + 1) + 6 = 78.
    return 12 * (name[at] - '0' + 1) + semitone;
}

// Intervals are semitones above the root. The defaults make a plain major triad whose seventh is
// the octave, so a pattern asking for degree 7 over a chord without one still gets a note of the
// chord.
struct Chord {
    int root = 0;  // pitch class, C = 0
    int third = 4, fifth = 7, seventh = 12;
};

std::optional<Chord> chord_of(std::string_view name) {
    // The root is parsed by note_number with an octave stuck on, which the remainder by 12 takes
    // off again. An empty name becomes just "4" and is refused here, before the substr below could
    // throw for starting past the end.
    const std::optional<int> n = note_number(std::string(name.substr(0, name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1)) + "4");
    if (!n) return std::nullopt;
    Chord c;
    c.root = *n % 12;
    // What follows the root picks the intervals to change: "F#m7" has root 6 and quality "m7",
    // giving third 3 and seventh 10. An unknown quality refuses the whole chord.
    const std::string_view quality = name.substr(name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1);
    if (quality == "") {
    } else if (quality == "m") c.third = 3;
    else if (quality == "7") c.seventh = 10;
    else if (quality == "m7") c.third = 3, c.seventh = 10;
    else if (quality == "maj7") c.seventh = 11;
    else if (quality == "dim") c.third = 3, c.fifth = 6;
    else if (quality == "sus4") c.third = 5;
    else return std::nullopt;
    return c;
}

// Semitones above the chord's root. Degrees 8, 10 and 12 are the root, third and fifth an octave
// higher, so for a minor chord "10" is 12 + 3 = 15.
std::optional<int> degree_offset(const Chord& c, std::string_view degree) {
    if (degree == "1") return 0;
    if (degree == "3") return c.third;
    if (degree == "5") return c.fifth;
    if (degree == "7") return c.seventh;
    if (degree == "8") return 12;
    if (degree == "10") return 12 + c.third;
    if (degree == "12") return 12 + c.fifth;
    return std::nullopt;
}

// "NAME:LEN" -> NAME, and LEN when given.
std::string_view split_length(std::string_view token, std::optional<int>& length, bool& bad) {
    // Without a colon, `length` is left unset and the caller applies its own default. `bad` is set
    // but not cleared here, so callers start it at false for each token.
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos) return token;
    int v = 0;
    const std::string_view digits = token.substr(colon + 1);
    if (digits.empty()) bad = true;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') bad = true;
        else v = v * 10 + (ch - '0');
    }
    // A length of zero is refused along with malformed ones, since each note and chord has to move
    // the position forward.
    if (v <= 0) bad = true;
    length = v;
    return token.substr(0, colon);
}

// Beats use the same type with `pitches` empty, because a drum's sound is chosen by the
// instrument's name.
struct Note {
    int start = 0, steps = 0;  // in steps
    std::vector<int> pitches;   // note numbers; several sound together
    double velocity = 1.0;
};

// Faults are collected instead of thrown, so one pass can report everything wrong with a line.
// synthesise_music plays the notes only when the whole score gave no problems.
struct Reading {
    std::vector<Note> notes;
    std::vector<std::string> problems;
};

// A note on a beat sounds a little stronger than one between beats.
double accent(int step) { return step % 4 == 0 ? 1.0 : 0.85; }

struct ChordSpan {
    int start, steps;
    Chord chord;
};

// Lays the chords end to end. A chord without a length lasts a whole bar and lengths do not carry
// over, unlike in read_notes: "Am Dm:8 G7:8" fills 16 + 8 + 8 = 32 steps, two bars. A bar line is
// not accepted here and is reported as an unknown chord.
std::vector<ChordSpan> read_chords(const Score& s, std::vector<std::string>& problems) {
    std::vector<ChordSpan> out;
    int at = 0;
    for (std::string_view token : tokens_of(s.chords)) {
        std::optional<int> length;
        bool bad = false;
        const std::string_view name = split_length(token, length, bad);
        const std::optional<Chord> c = chord_of(name);
        if (!c || bad) {
            problems.push_back(std::string(s.theme) + ": no chord '" + std::string(token) + "'");
            // A refused chord does not move the position, so the total at the end usually comes
            // out short and is reported as well.
            continue;
        }
        const int steps = length.value_or(steps_per_bar);
        out.push_back({at, steps, *c});
        at += steps;
    }
    if (at != s.bars * steps_per_bar)
        problems.push_back(std::string(s.theme) + ": the chords last " + std::to_string(at) + " steps, not " +
                           std::to_string(s.bars * steps_per_bar));
    return out;
}

Reading read_notes(const Score& s, const ScoreLine& line) {
    Reading r;
    const std::string where = std::string(s.theme) + " " + std::string(line.instrument) + ": ";
    // A length stays in force until another is given, rests included; the first is a beat. "C4:8
    // D4 r:16" puts C4 at step 0 and D4 at step 8, each 8 steps long, and the rest brings the
    // position to 32.
    int at = 0, length = 4;
    for (std::string_view token : tokens_of(line.text)) {
        if (token == "|") {
            // Bar lines take no time; they only check that the lengths before them add up to whole
            // bars, which places a miscounted length near where it was written.
            if (at % steps_per_bar != 0)
                r.problems.push_back(where + "a bar line " + std::to_string(at % steps_per_bar) + " steps into bar " +
                                     std::to_string(at / steps_per_bar + 1));
            continue;
        }
        std::optional<int> given;
        bool bad = false;
        const std::string_view name = split_length(token, given, bad);
        if (given) length = *given;
        if (bad) r.problems.push_back(where + "no length in '" + std::string(token) + "'");
        if (name != "r") {
            const std::optional<int> n = note_number(name);
            if (!n) r.problems.push_back(where + "no note '" + std::string(token) + "'");
            else r.notes.push_back({at, length, {*n}, accent(at)});
        }
        // The position advances even when the name was refused, so one misspelt note does not also
        // make every later bar line look wrong.
        at += length;
    }
    if (at != s.bars * steps_per_bar)
        r.problems.push_back(where + "the notes last " + std::to_string(at) + " steps, not " +
                             std::to_string(s.bars * steps_per_bar));
    return r;
}

// The pattern's bars, each a list of tokens.
std::vector<std::vector<std::string_view>> pattern_bars(std::string_view text) {
    // Starts with one open bar, and each bar line opens another. Leading, trailing and doubled bar
    // lines leave empty bars, which are erased so that they do not count when the pattern repeats.
    std::vector<std::vector<std::string_view>> bars(1);
    for (std::string_view token : tokens_of(text)) {
        if (token == "|") bars.emplace_back();
        else bars.back().push_back(token);
    }
    std::erase_if(bars, [](const auto& b) { return b.empty(); });
    return bars;
}

// Turns a pattern of chord degrees into notes by repeating its bars over the whole piece and
// looking up the chord in force at each note's start. A note held across a chord change keeps the
// pitches it began with.
Reading read_chord_tones(const Score& s, const ScoreLine& line, const std::vector<ChordSpan>& chords) {
    Reading r;
    const std::string where = std::string(s.theme) + " " + std::string(line.instrument) + ": ";
    const auto bars = pattern_bars(line.text);
    // Both lists must hold something: the bar index below is taken modulo bars.size(), and
    // chord_at falls back on chords.back().
    if (bars.empty() || chords.empty()) {
        r.problems.push_back(where + "nothing to play");
        return r;
    }
    const auto chord_at = [&](int step) {
        for (const ChordSpan& c : chords)
            if (step >= c.start && step < c.start + c.steps) return c.chord;
        return chords.back().chord;
    };
    for (int bar = 0; bar < s.bars; ++bar) {
        // Position and length start afresh in every bar, so a repeated bar sounds the same
        // wherever it falls, whatever length the bar before it ended on.
        int at = bar * steps_per_bar, length = 4;
        for (std::string_view token : bars[static_cast<std::size_t>(bar) % bars.size()]) {
            std::optional<int> given;
            bool bad = false;
            const std::string_view name = split_length(token, given, bad);
            if (given) length = *given;
            if (bad) r.problems.push_back(where + "no length in '" + std::string(token) + "'");
            if (name != "r") {
                const Chord c = chord_at(at);
                Note n{at, length, {}, accent(at)};
                // Degrees joined by '+' sound together as one note with several pitches, so "1+5"
                // gives the root and the fifth.
                std::string_view rest = name;
                while (!rest.empty()) {
                    const std::size_t plus = rest.find('+');
                    const std::string_view degree = rest.substr(0, plus);
                    // The root is placed in the line's octave, then raised by the degree. With
                    // octave 3 over Am, "10" gives 12 * 4 + 9 + 15 = 72, which is C5.
                    if (const std::optional<int> off = degree_offset(c, degree))
                        n.pitches.push_back(12 * (line.octave + 1) + c.root + *off);
                    else
                        r.problems.push_back(where + "no chord tone '" + std::string(degree) + "'");
                    rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
                }
                r.notes.push_back(std::move(n));
            }
            at += length;
        }
        if (at != (bar + 1) * steps_per_bar) {
            r.problems.push_back(where + "a bar of the pattern lasts " + std::to_string(at - bar * steps_per_bar) +
                                 " steps");
            // The pattern repeats, so going on would report the same miscounted bar again each
            // time it comes round.
            break;
        }
    }
    return r;
}

// Reads drum patterns with one character per step: 'x' a full hit, 'o' a softer one, '.' nothing.
// The bars repeat over the piece as in read_chord_tones.
Reading read_beats(const Score& s, const ScoreLine& line) {
    Reading r;
    const std::string where = std::string(s.theme) + " " + std::string(line.instrument) + ": ";
    std::vector<std::string_view> bars;
    for (std::string_view b : tokens_of(line.text)) {
        // Bars are parted by "|" inside one token.
        std::size_t i = 0;
        while (i <= b.size()) {
            const std::size_t j = std::min(b.find('|', i), b.size());
            // tokens_of already hands over each "|" as a token of its own. Such a token yields
            // only empty pieces, which this test drops.
            if (j > i) bars.push_back(b.substr(i, j - i));
            i = j + 1;
        }
    }
    if (bars.empty()) r.problems.push_back(where + "no beats");
    for (std::string_view b : bars) {
        if (b.size() != steps_per_bar) r.problems.push_back(where + "a bar of " + std::to_string(b.size()) + " steps");
        for (char ch : b)
            if (ch != 'x' && ch != 'o' && ch != '.') r.problems.push_back(where + "no hit '" + std::string(1, ch) + "'");
    }
    // The loop below indexes sixteen characters in every bar and takes a remainder by bars.size(),
    // so it may run only once the checks above have passed.
    if (!r.problems.empty()) return r;
    for (int bar = 0; bar < s.bars; ++bar) {
        const std::string_view b = bars[static_cast<std::size_t>(bar) % bars.size()];
        for (int i = 0; i < steps_per_bar; ++i)
            if (b[static_cast<std::size_t>(i)] != '.')
                r.notes.push_back({bar * steps_per_bar + i, 1, {}, b[static_cast<std::size_t>(i)] == 'x' ? 1.0 : 0.55});
    }
    return r;
}

// ---- the loop the lines are rendered into -----------------------------------

// One line's samples round the loop: writing past the end goes on at the start.
struct Loop {
    std::vector<double> s;
    // Adds to what is there, so overlapping notes mix. The remainder is worked out only past the
    // end, as this runs for every sample of every note, and it also brings back a note that goes
    // round more than once.
    void add(std::size_t at, double v) { s[at < s.size() ? at : at % s.size()] += v; }
};

// Deterministic noise in -1..1.
struct Noise {
    std::uint32_t state;
    double next() {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on. The low bits of
        // such a generator repeat after short runs, so next() drops eight of them and scales the
        // other 24 to -1 up to just below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }
};

// The low-pass half of a state-variable filter (stable at any cutoff).
struct LowPass {
    // ic1 and ic2 carry the filter's state between samples; the rest are coefficients made by
    // set(). Until set() has been called they are zero and run() returns silence. Calling set() in
    // mid-note keeps the state, so the cutoff can move without a break in the sound.
    double ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0, k = 1;
    void set(double cutoff, double resonance) {
        // The tangent grows without bound toward half the sample rate, so the cutoff is held at
        // 0.45 of the rate.
        const double g = std::tan(std::numbers::pi * std::min(cutoff, rate * 0.45) / rate);
        k = 1.0 / std::max(0.5, resonance);
        a1 = 1 / (1 + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }
    double run(double v0) {
        const double v3 = v0 - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        return v2;
    }
};

// A wave's step smoothed over one sample, so that bright waves do not alias.
double blep(double t, double dt) {
    // `t` is the phase since the step and `dt` the phase one sample covers. The correction runs
    // from -1 just after the step to 0 one sample later, and from 0 to 1 over the sample before
    // it. At phase 0 a saw is thus -1 - (-1) = 0, halfway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

enum class Wave { sine, triangle, saw, pulse };

// `phase` must lie in [0, 1), which play_tone keeps by taking off the floor after each step. Sine
// and triangle have no jump and need no correction, so they ignore `dt`.
double wave_at(Wave w, double phase, double dt, double duty) {
    switch (w) {
        case Wave::sine: return std::sin(two_pi * phase);
        case Wave::triangle: return 4 * std::abs(phase - 0.5) - 1;
        case Wave::saw: return 2 * phase - 1 - blep(phase, dt);
        case Wave::pulse: {
            double v = phase < duty ? 1 : -1;
            v += blep(phase, dt);
            // The phase counted from the falling edge, wrapped into [0, 1), so that the same
            // correction serves there with the opposite sign.
            double shifted = phase + 1 - duty;
            shifted -= std::floor(shifted);
            // A narrow pulse sits off the middle; taking its mean off keeps
            // each note from starting and stopping with a thump.
            return v - blep(shifted, dt) - (2 * duty - 1);
        }
    }
    return 0;
}

// cutoff_lift is added to the cutoff at the note's start and dies away at the rate cutoff_fall, so
// a note begins bright and darkens. `echo` is the level of the echoes, and echo_steps their
// spacing in score steps.
struct Tone {
    Wave wave = Wave::triangle;
    double duty = 0.5;
    double detune = 0;  // cents of a second oscillator beside the first; 0: none
    double sub = 0;     // a sine an octave down, at this level
    double attack = 0.01, decay = 0.3, sustain = 0.6, release = 0.1;  // seconds, level
    double cutoff = 4000, cutoff_lift = 0, cutoff_fall = 8, resonance = 0.7;
    double vibrato = 0, vibrato_rate = 5.5, vibrato_delay = 0.25;  // semitones, Hz, seconds
    double legato = 0.9;  // the part of its length a note is held
    double gain = 1, pan = 0;
    double echo = 0, echo_steps = 3, echo_feedback = 0.3;
    bool struck = false;  // a bell: partials of its own, each dying at its own pace
};

// Each instrument states what differs from Tone's defaults. An empty result means no such tone,
// which read_score uses to check names.
std::optional<Tone> tone_of(std::string_view name) {
    Tone t;
    if (name == "flute") {
        t.wave = Wave::triangle;
        t.sub = 0.15;
        t.attack = 0.035, t.decay = 0.6, t.sustain = 0.75, t.release = 0.18;
        t.cutoff = 2600, t.cutoff_lift = 1200, t.cutoff_fall = 4;
        t.vibrato = 0.12, t.vibrato_rate = 5.2, t.vibrato_delay = 0.22;
        t.legato = 0.92, t.gain = 0.9, t.pan = 0.15;
        t.echo = 0.3, t.echo_steps = 3, t.echo_feedback = 0.35;
    } else if (name == "bell") {
        // play_bell has its own partials and envelope and takes only the release from here; pan,
        // gain and echo are applied by synthesise_music.
        t.struck = true;
        t.release = 0.6;
        t.gain = 0.8, t.pan = -0.35;
        t.echo = 0.2, t.echo_steps = 4, t.echo_feedback = 0.3;
    } else if (name == "round_bass") {
        t.wave = Wave::triangle;
        t.sub = 0.5;
        t.attack = 0.006, t.decay = 0.5, t.sustain = 0.55, t.release = 0.08;
        t.cutoff = 700, t.cutoff_lift = 500, t.cutoff_fall = 10;
        t.legato = 0.85, t.gain = 1.1;
    } else if (name == "chip_lead") {
        t.wave = Wave::pulse, t.duty = 0.25;
        t.attack = 0.004, t.decay = 0.25, t.sustain = 0.6, t.release = 0.06;
        t.cutoff = 3200, t.cutoff_lift = 2500, t.cutoff_fall = 12;
        t.vibrato = 0.1, t.vibrato_rate = 6, t.vibrato_delay = 0.15;
        t.legato = 0.8, t.gain = 0.55, t.pan = 0.1;
        t.echo = 0.22, t.echo_steps = 3, t.echo_feedback = 0.25;
    } else if (name == "chop") {
        t.wave = Wave::pulse, t.duty = 0.15;
        t.attack = 0.002, t.decay = 0.06, t.sustain = 0.2, t.release = 0.04;
        t.cutoff = 2200, t.cutoff_lift = 1800, t.cutoff_fall = 25;
        t.legato = 0.5, t.gain = 0.35, t.pan = -0.3;
    } else if (name == "pluck_bass") {
        t.wave = Wave::pulse, t.duty = 0.5;
        t.sub = 0.4;
        t.attack = 0.003, t.decay = 0.15, t.sustain = 0.35, t.release = 0.04;
        t.cutoff = 450, t.cutoff_lift = 1400, t.cutoff_fall = 18, t.resonance = 1.1;
        t.legato = 0.7, t.gain = 0.8;
    } else if (name == "reed") {
        t.wave = Wave::saw;
        t.detune = 7;
        t.attack = 0.05, t.decay = 0.8, t.sustain = 0.7, t.release = 0.25;
        t.cutoff = 1300, t.cutoff_lift = 600, t.cutoff_fall = 3, t.resonance = 1.2;
        t.vibrato = 0.18, t.vibrato_rate = 4.6, t.vibrato_delay = 0.3;
        t.legato = 0.95, t.gain = 0.5, t.pan = 0.2;
        t.echo = 0.4, t.echo_steps = 6, t.echo_feedback = 0.45;
    } else if (name == "pad") {
        t.wave = Wave::saw;
        t.detune = 11;
        t.attack = 0.6, t.decay = 2.0, t.sustain = 0.8, t.release = 0.9;
        t.cutoff = 700, t.cutoff_lift = 0;
        t.legato = 1.0, t.gain = 0.3, t.pan = -0.2;
    } else if (name == "dark_bass") {
        t.wave = Wave::pulse, t.duty = 0.4;
        t.sub = 0.6;
        t.attack = 0.004, t.decay = 0.12, t.sustain = 0.3, t.release = 0.05;
        t.cutoff = 380, t.cutoff_lift = 700, t.cutoff_fall = 20, t.resonance = 1.3;
        t.legato = 0.6, t.gain = 0.9;
    } else if (name == "brass_lead") {
        t.wave = Wave::saw;
        t.detune = 5;
        t.attack = 0.02, t.decay = 0.3, t.sustain = 0.65, t.release = 0.08;
        t.cutoff = 1800, t.cutoff_lift = 2200, t.cutoff_fall = 9, t.resonance = 0.9;
        t.vibrato = 0.08, t.vibrato_rate = 5.8, t.vibrato_delay = 0.2;
        t.legato = 0.82, t.gain = 0.5, t.pan = 0.15;
        t.echo = 0.2, t.echo_steps = 3, t.echo_feedback = 0.3;
    } else if (name == "arp") {
        t.wave = Wave::pulse, t.duty = 0.3;
        t.attack = 0.002, t.decay = 0.09, t.sustain = 0.15, t.release = 0.03;
        t.cutoff = 1600, t.cutoff_lift = 2400, t.cutoff_fall = 20;
        t.legato = 0.8, t.gain = 0.4, t.pan = -0.35;
        t.echo = 0.25, t.echo_steps = 3, t.echo_feedback = 0.35;
    } else if (name == "saw_bass") {
        t.wave = Wave::saw;
        t.sub = 0.5;
        t.attack = 0.003, t.decay = 0.14, t.sustain = 0.45, t.release = 0.04;
        t.cutoff = 500, t.cutoff_lift = 1300, t.cutoff_fall = 16, t.resonance = 1.2;
        t.legato = 0.75, t.gain = 0.75;
    } else {
        return std::nullopt;
    }
    return t;
}

// These names must match the branches of play_drum, which adds nothing to the loop for a name it
// does not know.
bool is_drum(std::string_view name) {
    for (std::string_view d : {"kick", "snare", "hat", "rim", "shaker", "clank"})
        if (name == d) return true;
    return false;
}

double drum_pan(std::string_view name) {
    if (name == "hat") return 0.35;
    if (name == "shaker") return 0.3;
    if (name == "rim") return -0.3;
    if (name == "clank") return -0.35;
    if (name == "snare") return -0.08;
    return 0;
}

// Equal temperament from A4, note 69, at 440 Hz. Twelve notes up double the frequency, so 81 gives
// 880.
double hz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// One note of a tone into the loop.
// sin(2 pi p) for p in [0, 1), to about a thousandth: a parabola refined
// once. For the sub-octave and the vibrato, where no ear tells the difference.
double quick_sine(double p) {
    const double x = p < 0.5 ? 4 * p - 1 : 3 - 4 * p;  // a triangle, -1..1, rising first
    const double y = 1 - x * x;                          // a parabola through the peaks
    const double s = p < 0.5 ? y : -y;
    // The refinement pulls the parabola toward the sine while leaving zeros and peaks alone. At p
    // = 1/12, a twelfth of a turn, the parabola gives 5/9 and this line brings it to 0.5.
    return 0.225 * (s * std::abs(s) - s) + s;
}

// One note of a tone into the loop. Decays are kept as running products,
// which is what makes the music quick enough to synthesise at start.
void play_tone(const Tone& t, Loop& out, std::size_t start, double held, double pitch, double velocity) {
    // The note sounds for its held time plus the release, so it may ring on under the next note or
    // past the loop's end, where Loop::add wraps it.
    const auto n = static_cast<std::size_t>((held + t.release) * rate);
    const auto held_frames = static_cast<std::size_t>(held * rate);
    const auto attack_frames = std::max<std::size_t>(1, static_cast<std::size_t>(t.attack * rate));
    // The inner min keeps the unsigned subtraction from wrapping, and the outer max keeps the
    // release's division from being by zero.
    const auto release_frames = std::max<std::size_t>(1, n - std::min(n, held_frames));
    const auto vibrato_from = static_cast<std::size_t>(t.vibrato_delay * rate);
    const double f = hz(pitch);
    const double spread = t.detune != 0 ? std::pow(2.0, t.detune / 1200) : 0;
    // Multiplied in once per sample, this leaves e^-3, about a twentieth, after `decay` seconds. A
    // flute then stands near 0.75 + 0.25 * 0.05 = 0.76, almost at its sustain.
    const double decay_step = std::exp(-3.0 / (std::max(0.001, t.decay) * rate));
    // The lift is updated once in 16 samples, as the filter's tangent is costly, so its factor
    // covers 16 samples at a time. Changing the interval in the loop means changing it here too.
    const double lift_step = std::exp(-t.cutoff_fall * 16 / rate);
    // The second oscillator starts at another point of its cycle, so the two waves do not begin
    // every note in step with each other.
    double phase = 0, phase2 = 0.37, phase_sub = 0, vib = 0;
    double decaying = 1, lift = t.cutoff_lift, level = 0, released_at = 1;
    LowPass filter;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 16 == 0) {
            filter.set(t.cutoff + lift, t.resonance);
            lift *= lift_step;
        }
        // The envelope: up over the attack, then down toward the sustain,
        // and after the note is let go, down to nothing.
        if (i < attack_frames) level = static_cast<double>(i) / static_cast<double>(attack_frames);
        else {
            level = t.sustain + (1 - t.sustain) * decaying;
            decaying *= decay_step;
        }
        // Remembers the last level before the note is let go. The release falls from there, so a
        // note let go during its attack does not jump to full strength first.
        if (i < held_frames) released_at = level;
        else {
            const double left = 1 - static_cast<double>(i - held_frames) / static_cast<double>(release_frames);
            // Squaring makes the fall quick at first and gentle at the end: halfway through the
            // release a quarter of the level is left.
            level = released_at * left * left;
        }
        double bend = 1;
        if (t.vibrato > 0 && i > vibrato_from) {
            vib += t.vibrato_rate / rate;
            vib -= std::floor(vib);
            // The vibrato grows to its full depth over 0.3 seconds after its delay, so the pitch
            // does not start to waver abruptly.
            const double depth = t.vibrato * std::min(1.0, static_cast<double>(i - vibrato_from) / (0.3 * rate));
            bend = 1 + depth * quick_sine(vib) * (std::numbers::ln2 / 12);
        }
        const double dt = f * bend / rate;
        double v = wave_at(t.wave, phase, dt, t.duty);
        phase += dt;
        phase -= std::floor(phase);
        if (spread > 0) {
            const double dt2 = dt * spread;
            // Halving the sum keeps a detuned pair at about the level of a single wave.
            v = 0.5 * (v + wave_at(t.wave, phase2, dt2, t.duty));
            phase2 += dt2;
            phase2 -= std::floor(phase2);
        }
        if (t.sub > 0) {
            v += t.sub * quick_sine(phase_sub);
            phase_sub += dt / 2;
            phase_sub -= std::floor(phase_sub);
        }
        out.add(start + i, filter.run(v) * level * velocity);
    }
}

// A sine turned round by a fixed step each sample.
struct Phasor {
    // The point (re, im) starts at (1, 0) and turns by one sample's angle per call. Returning im
    // gives a sine that starts at zero, with the costly sin and cos taken once per note.
    double re = 1, im = 0, c, s;
    explicit Phasor(double frequency) : c(std::cos(two_pi * frequency / rate)), s(std::sin(two_pi * frequency / rate)) {}
    double next() {
        const double value = im;
        const double r = re * c - im * s;
        im = re * s + im * c;
        re = r;
        return value;
    }
};

// The bell: a struck sine with brighter partials that die first.
void play_bell(const Tone& t, Loop& out, std::size_t start, double held, double pitch, double velocity) {
    const double f = hz(pitch);
    // `held` is the note's full written length here, since the caller does not shorten bells by
    // `legato`.
    const auto n = static_cast<std::size_t>((held + t.release) * rate);
    const auto attack = static_cast<double>(0.002 * rate), fade = 0.01 * rate;
    Phasor p1(f), p2(2 * f), p3(3.01 * f);
    // Decay per second is 4.5, 9 and 16 for the three partials. After a quarter of a second the
    // lowest has about a third of its strength left and the highest about a fiftieth.
    const double d1 = std::exp(-4.5 / rate), d2 = std::exp(-9 / rate), d3 = std::exp(-16 / rate);
    double e1 = 1, e2 = 0.35, e3 = 0.12;
    for (std::size_t i = 0; i < n; ++i) {
        const double rise = std::min(1.0, static_cast<double>(i) / attack);
        // Fades the last hundredth of a second to nothing, because the partials may still be
        // sounding when the note's time is up.
        const double tail = std::min(1.0, static_cast<double>(n - i) / fade);
        const double v = p1.next() * e1 + p2.next() * e2 + p3.next() * e3;
        e1 *= d1;
        e2 *= d2;
        e3 *= d3;
        out.add(start + i, v * rise * tail * velocity);
    }
}

// Each hit has its own fixed length, whatever the note's steps. The noise generator is shared by
// all hits of a track, so adding, removing or reordering noisy hits changes the noise in those
// after them.
void play_drum(std::string_view name, Loop& out, std::size_t start, double velocity, Noise& noise) {
    auto length = [](double seconds) { return static_cast<std::size_t>(seconds * rate); };
    // A short fade at the end of every hit, so that none stops with a click.
    auto tail = [](std::size_t i, std::size_t n) { return std::min(1.0, static_cast<double>(n - i) / (0.004 * rate)); };
    if (name == "kick") {
        const std::size_t n = length(0.4);
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            // The pitch drops from 140 Hz toward 45. It is summed into a phase because the
            // frequency changes: multiplying it by the time would bend the pitch wrongly.
            phase += (45 + 95 * std::exp(-t * 28)) / rate;
            const double click = t < 0.003 ? noise.next() * (1 - t / 0.003) * 0.3 : 0;
            out.add(start + i, (std::sin(two_pi * phase) * std::exp(-t * 7) * std::min(1.0, t / 0.001) + click) *
                                   tail(i, n) * velocity);
        }
    } else if (name == "snare") {
        const std::size_t n = length(0.25);
        double low = 0, phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double white = noise.next();
            // A smoothed copy of the noise; subtracting it from the white noise below leaves the
            // bright part.
            low += 0.25 * (white - low);
            phase += 190 / rate;
            const double v = (white - low) * 0.8 * std::exp(-t * 16) + std::sin(two_pi * phase) * 0.5 * std::exp(-t * 25);
            out.add(start + i, v * tail(i, n) * velocity);
        }
    } else if (name == "hat" || name == "shaker") {
        const bool shaker = name == "shaker";
        const std::size_t n = length(shaker ? 0.11 : 0.07);
        double low = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double white = noise.next();
            // Follows the noise more closely than the snare's copy does, so the difference left is
            // thinner and brighter.
            low += 0.55 * (white - low);
            const double rise = shaker ? std::min(1.0, t / 0.015) : 1.0;
            out.add(start + i, (white - low) * rise * std::exp(-t * (shaker ? 30 : 55)) * tail(i, n) * velocity * 0.7);
        }
    } else if (name == "rim") {
        const std::size_t n = length(0.06);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            const double v = std::sin(two_pi * 1750 * t) * 0.6 + std::sin(two_pi * 820 * t) * 0.5;
            out.add(start + i, v * std::exp(-t * 70) * tail(i, n) * velocity);
        }
    } else if (name == "clank") {
        const std::size_t n = length(0.22);
        static constexpr double partials[] = {540, 803, 1131, 1467, 2011};
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            double v = 0;
            // Using the frequency as a starting phase spreads the partials out, so they do not all
            // rise together at the start of the hit.
            for (double p : partials) v += std::sin(two_pi * p * t + p);
            out.add(start + i, v * 0.25 * std::exp(-t * 22) * std::min(1.0, t / 0.0015) * tail(i, n) * velocity);
        }
    }
}

// Echoes round the loop: each comes `delay` later and `feedback` quieter.
// Two turns round the loop settle the echoes that cross its end.
std::vector<double> echoes_of(const std::vector<double>& dry, std::size_t delay, double feedback) {
    const std::size_t n = dry.size();
    std::vector<double> wet(n, 0.0);
    // With no delay there is nothing to tell apart from the dry sound, and a delay of a whole loop
    // or more has no place in it; both give silence.
    if (delay == 0 || delay >= n) return wet;
    for (int turn = 0; turn < 3; ++turn)
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = (i + n - delay) % n;
            // Taking in wet[from] makes echoes of echoes. With 8 samples, delay 3, feedback 0.5
            // and a single 1 at index 6, the first turn sets index 1 to 0.5, index 4 to 0.25 and
            // index 7 to 0.125. Index 2 follows index 7 round the end, so it gets its 0.0625 on
            // the next turn.
            wet[i] = feedback * (dry[from] + wet[from]);
        }
    return wet;
}

// Returns a pointer to an element, so scores() must refer to storage that outlasts this call.
const Score* score_of(std::string_view theme) {
    for (const Score& s : scores())
        if (s.theme == theme) return &s;
    return nullptr;
}

// The result has one Reading per line, in the order of s.lines, even for lines with faults;
// synthesise_music pairs the two by index. The chords are read first because chord_tones lines
// need them.
std::vector<Reading> read_score(const Score& s, std::vector<std::string>& problems) {
    const std::vector<ChordSpan> chords = read_chords(s, problems);
    std::vector<Reading> out;
    for (const ScoreLine& line : s.lines) {
        if (!tone_of(line.instrument) && !is_drum(line.instrument))
            problems.push_back(std::string(s.theme) + ": no instrument '" + std::string(line.instrument) + "'");
        Reading r;
        switch (line.kind) {
            case LineKind::notes: r = read_notes(s, line); break;
            case LineKind::chord_tones: r = read_chord_tones(s, line, chords); break;
            case LineKind::beats: r = read_beats(s, line); break;
        }
        // Beats carry no pitches, so a tone given them would play nothing at all.
        if (line.kind == LineKind::beats && !is_drum(line.instrument))
            r.problems.push_back(std::string(s.theme) + ": beats for '" + std::string(line.instrument) + "', no drum");
        problems.insert(problems.end(), r.problems.begin(), r.problems.end());
        out.push_back(std::move(r));
    }
    return out;
}

void pan_into(std::vector<double>& stereo, const std::vector<double>& mono, double pan, double gain) {
    // Maps -1..1 to a quarter turn, so the squares of the two sides' gains have the same sum at
    // every position. In the middle both cosine and sine times the root of two are 1, and the
    // sound passes unchanged.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double l = std::cos(angle) * std::numbers::sqrt2 * gain, r = std::sin(angle) * std::numbers::sqrt2 * gain;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] += mono[i] * l;
        stereo[2 * i + 1] += mono[i] * r;
    }
}

}  // namespace

std::vector<std::string> music_themes() {
    std::vector<std::string> out;
    for (const Score& s : scores()) out.emplace_back(s.theme);
    return out;
}

// Checks scores without rendering any sound, by the same reading synthesise_music does.
std::vector<std::string> score_problems(std::span<const Score> written) {
    std::vector<std::string> problems;
    for (const Score& s : written) read_score(s, problems);
    return problems;
}

// Renders one theme from start to finish. An unknown theme or any problem in the score gives an
// empty track, so a faulty score is silent as a whole instead of playing with lines missing.
engine::MusicTrack synthesise_music(std::string_view theme) {
    const Score* s = score_of(theme);
    if (!s) return {};
    std::vector<std::string> problems;
    const std::vector<Reading> lines = read_score(*s, problems);
    if (!problems.empty()) return {};
    // Samples per step, kept as a fraction. At 120 beats a minute a step is an eighth of a second.
    const double step = rate * 60.0 / s->bpm / 4;
    const auto frames = static_cast<std::size_t>(std::llround(step * s->bars * steps_per_bar));
    // Each position is rounded from the start of the piece, not from the note before, so rounding
    // errors do not add up and lines stay together to the sample.
    const auto at = [&](int st) { return static_cast<std::size_t>(std::llround(step * st)); };
    std::vector<double> stereo(2 * frames, 0.0);
    // Made anew with a fixed seed on each call, so a theme does not depend on which others were
    // synthesised before it.
    Noise noise{0x5eed1234u};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const ScoreLine& line = s->lines[li];
        Loop loop{std::vector<double>(frames, 0.0)};
        // Empty for a drum. Reading without problems has shown that every instrument is a tone or
        // a drum, so the branches after is_drum may use `tone` unchecked.
        const std::optional<Tone> tone = tone_of(line.instrument);
        for (const Note& n : lines[li].notes) {
            const double seconds = n.steps * step / rate;
            if (is_drum(line.instrument)) {
                play_drum(line.instrument, loop, at(n.start), n.velocity, noise);
            } else if (tone->struck) {
                for (int p : n.pitches) play_bell(*tone, loop, at(n.start), seconds, p, n.velocity);
            } else {
                for (int p : n.pitches) play_tone(*tone, loop, at(n.start), seconds * tone->legato, p, n.velocity);
            }
        }
        const double pan = tone ? tone->pan : drum_pan(line.instrument);
        const double gain = line.gain * (tone ? tone->gain : 1.0);
        pan_into(stereo, loop.s, pan, gain);
        if (tone && tone->echo > 0) {
            // The echoes answer from the other side.
            pan_into(stereo, echoes_of(loop.s, at(static_cast<int>(tone->echo_steps)), tone->echo_feedback), -pan * 1.5,
                     gain * tone->echo);
        }
    }
    double peak = 0;
    for (double v : stereo) peak = std::max(peak, std::abs(v));
    // One gain for both channels keeps the balance between them, and a silent track gets 0 instead
    // of a division by zero.
    const double gain = peak > 0 ? music_peak * 32767.0 / peak : 0;
    engine::MusicTrack track;
    track.samples.resize(stereo.size());
    // Samples alternate left and right, as pan_into laid them out. The clamp comes before rounding
    // so that the value fits 16 bits.
    for (std::size_t i = 0; i < stereo.size(); ++i)
        track.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(stereo[i] * gain, -32767.0, 32767.0)));
    return track;
}

}  // namespace art
