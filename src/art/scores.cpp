// The game's music, written for it: a theme for the level maps and one for
// each kind of level (digging, creatures, machines). Each is sixteen bars in
// two halves of eight, the second answering the first, and its last bar
// leads back into its first, so that the loop has no end.
#include "art/scores.h"

namespace art {

namespace {

// ---- the level maps: "Lantern Walk", F major, unhurried -------------------
// A warm tune over a bell's broken chords, a round bass and a soft pulse:
// the place to sit and choose.
constexpr ScoreLine lantern_walk[] = {
    {"flute", LineKind::notes,
     "A4:4 C5:2 F5:2 E5:4 C5:4 | D5:6 C5:2 A4:4 F4:4 | Bb4:4 D5:2 F5:2 G5:4 F5:2 D5:2 | E5:8 r:4 C5:2 D5:2 |"
     "F5:4 A5:2 G5:2 F5:4 C5:4 | E5:6 D5:2 C5:4 A4:4 | D5:4 Bb4:4 C5:4 E5:4 | F5:12 r:4 |"
     "A5:4 F5:2 D5:2 A5:4 G5:2 F5:2 | G5:4 F5:2 D5:2 Bb4:8 | C5:2 F5:2 A5:4 G5:2 F5:2 C5:4 | E5:8 D5:4 C5:4 |"
     "Bb4:4 D5:2 G5:2 F5:4 D5:4 | D5:6 C5:2 Bb4:4 D5:4 | C5:4 E5:2 G5:2 Bb5:4 A5:2 G5:2 | G5:4 E5:4 C5:4 G4:4 |",
     4, 1.0},
    {"bell", LineKind::chord_tones, "1:2 5:2 8:2 10:2 12:2 10:2 8:2 5:2", 3, 0.42},
    {"round_bass", LineKind::chord_tones, "1:6 1:2 5:4 8:4 | 1:6 1:2 5:4 3:4", 2, 0.7},
    {"kick", LineKind::beats, "x.......x.......", 0, 0.55},
    {"hat", LineKind::beats, "..o...o...o...o.", 0, 0.8},
    {"rim", LineKind::beats, "............o...|............o...|............o...|........o...o.o.", 0, 0.6},
};

// ---- digging: "Pick and Shovel", G major, bouncing ------------------------
// A chirpy lead over an octave-hopping bass and off-beat chord chops.
constexpr ScoreLine pick_and_shovel[] = {
    {"chip_lead", LineKind::notes,
     "G4:2 B4:2 D5:3 B4:1 D5:2 G5:2 F#5:2 D5:2 | F5:3 E5:1 C5:2 A4:2 C5:4 r:2 A4:2 |"
     "G4:2 C5:2 E5:2 G5:2 E5:2 C5:2 E5:2 G5:2 | D5:6 B4:2 G4:4 r:4 |"
     "G4:2 B4:2 D5:3 B4:1 D5:2 G5:2 A5:2 G5:2 | A5:3 G5:1 F5:2 C5:2 F5:4 E5:2 D5:2 |"
     "E5:2 G5:2 E5:2 C5:2 G4:4 C5:4 | D5:4 F#5:2 A5:2 F#5:4 D5:4 |"
     "B5:4 G5:2 E5:2 G5:2 B5:2 A5:2 G5:2 | E5:4 C5:2 E5:2 G5:4 E5:4 | D5:2 G5:2 B5:4 A5:2 G5:2 D5:4 |"
     "F#5:6 E5:2 D5:4 A4:4 | G5:2 E5:2 B4:2 E5:2 G5:2 A5:2 B5:4 | C6:4 B5:2 A5:2 G5:4 E5:4 |"
     "F#5:2 A5:2 D6:4 C6:2 A5:2 F#5:4 | A5:6 G5:2 F#5:2 E5:2 D5:4 |",
     4, 1.0},
    {"chop", LineKind::chord_tones, "r:2 1+3+5:2 r:2 1+3+5:2 r:2 1+3+5:2 r:2 1+3+5:2", 4, 0.6},
    {"pluck_bass", LineKind::chord_tones, "1:2 8:2 1:2 8:2 5:2 8:2 1:2 8:2 | 1:2 8:2 1:2 8:2 5:2 8:2 3:2 5:2", 2, 0.85},
    {"kick", LineKind::beats, "x.....x.x.......|x.....x.x.....x.", 0, 0.8},
    {"snare", LineKind::beats,
     "....x.......x...|....x.......x...|....x.......x...|....x.......x...|"
     "....x.......x...|....x.......x...|....x.......x...|....x.......x.oo",
     0, 0.8},
    {"hat", LineKind::beats, "x.o.x.o.x.o.x.o.", 0, 0.55},
};

// ---- creatures: "Something Moves", E minor, creeping ----------------------
// A reedy tune with long echoes, a pulsing bass, a dark pad and a heartbeat.
constexpr ScoreLine something_moves[] = {
    {"reed", LineKind::notes,
     "E4:3 G4:1 B4:4 r:4 A4:2 G4:2 | F#4:4 E4:4 r:4 B3:4 | C5:3 B4:1 G4:4 r:2 E4:2 G4:2 A4:2 |"
     "B4:6 A4:2 F#4:4 D#4:4 | E4:3 G4:1 B4:4 E5:4 D5:2 B4:2 | C5:4 A4:2 E4:2 A4:4 C5:4 |"
     "B4:3 A4:1 F#4:2 D#4:2 F#4:4 A4:4 | G4:4 E4:8 r:4 |"
     "A4:2 C5:2 E5:4 D5:2 C5:2 B4:4 | G4:2 B4:2 E5:4 D5:2 B4:2 G4:4 | E5:3 D5:1 C5:2 G4:2 E4:4 G4:4 |"
     "F#4:2 A4:2 B4:4 D#5:4 B4:4 | C5:4 B4:2 A4:2 E5:6 C5:2 | B4:6 G4:2 E4:8 |"
     "G4:2 A4:2 B4:2 C5:2 D5:2 C5:2 B4:2 A4:2 | B4:4 D#5:4 F#5:4 D#5:2 B4:2 |",
     4, 1.6},
    {"pad", LineKind::chord_tones, "1+3+5:16", 3, 0.38},
    {"dark_bass", LineKind::chord_tones, "1:2 1:2 8:2 1:2 1:2 5:2 8:2 5:2", 2, 0.65},
    {"kick", LineKind::beats, "x..x.......x..x.", 0, 0.7},
    {"rim", LineKind::beats, "....o.......o...|....o.......o.o.", 0, 0.5},
    {"shaker", LineKind::beats, "..o...o...o...o.", 0, 0.6},
};

// ---- machines: "Gears and Levers", A minor, driving -----------------------
// Repeated notes like a machine's beat, a running arpeggio and a clank on
// the off-beats.
constexpr ScoreLine gears_and_levers[] = {
    {"brass_lead", LineKind::notes,
     "A4:2 A4:2 C5:2 A4:2 E5:4 D5:2 C5:2 | B4:2 C5:2 B4:2 A4:2 G4:4 A4:4 |"
     "A4:2 A4:2 C5:2 A4:2 F5:4 E5:2 C5:2 | D5:4 B4:2 G4:2 D5:4 B4:4 |"
     "A4:2 A4:2 C5:2 A4:2 E5:4 G5:2 E5:2 | A5:4 G5:2 E5:2 C5:4 A4:4 |"
     "F5:2 E5:2 C5:2 A4:2 F5:2 E5:2 C5:2 F5:2 | E5:6 D5:2 B4:2 G#4:2 E4:4 |"
     "D5:2 F5:2 A5:2 F5:2 D5:4 C5:2 D5:2 | F5:4 E5:2 D5:2 A4:8 | C5:2 E5:2 A5:2 E5:2 C5:4 B4:2 C5:2 |"
     "E5:4 D5:2 C5:2 A4:8 | A4:2 C5:2 F5:2 C5:2 A5:4 G5:2 F5:2 | G5:4 F5:2 D5:2 B4:4 D5:4 |"
     "E5:2 G#5:2 B5:2 G#5:2 E5:2 D5:2 B4:2 G#4:2 | B4:8 E5:2 D5:2 C5:2 B4:2 |",
     4, 1.8},
    {"arp", LineKind::chord_tones, "1:1 5:1 8:1 5:1 3:1 5:1 8:1 5:1 1:1 5:1 8:1 5:1 3:1 5:1 8:1 10:1", 3, 0.4},
    {"saw_bass", LineKind::chord_tones, "1:2 1:2 8:2 1:2 r:2 1:2 8:2 5:2", 2, 0.8},
    {"kick", LineKind::beats, "x...x...x...x...", 0, 0.75},
    {"snare", LineKind::beats, "....x.......x...|....x.......x...|....x.......x...|....x.......x.xx", 0, 0.7},
    {"hat", LineKind::beats, "xoxoxoxoxoxoxoxo", 0, 0.3},
    {"clank", LineKind::beats, "..o.....o.o.....|..o.....o.o...o.", 0, 0.4},
};

constexpr Score all_scores[] = {
    {"map", 96, 16, "F Dm Bb C F Am Bb:8 C:8 F Dm Bb F C Gm Bb C C7", lantern_walk},
    {"digging", 120, 16, "G F C G G F C D Em C G D Em C D D", pick_and_shovel},
    {"creatures", 108, 16, "Em Em C B7 Em Am B7 Em Am Em C B7 Am Em C B7", something_moves},
    {"machines", 126, 16, "Am Am F G Am Am F E Dm Dm Am Am F G E E", gears_and_levers},
};

}  // namespace

std::span<const Score> scores() { return all_scores; }

}  // namespace art
