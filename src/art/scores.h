// The written music: one score per theme, as note data that music.cpp reads
// and plays through its instruments.
//
// Time is counted in steps of a sixteenth note, sixteen to a bar. A score
// gives its tempo, its chords (one token per chord, "F", "Dm", "Bb:8",
// "C7:8"; a chord lasts a bar unless a length in steps follows the colon)
// and its lines, each played by one instrument in one of three ways:
//
// - notes: the line's own notes, "A4:4 C5:2 F5" (a note name with its
//   octave, a length in steps; a token without a length keeps the one
//   before; "r" rests). The notes fill the score's bars exactly.
// - chord tones: a bar's pattern of tones of the chord in force, "1:2 8:2
//   5:4", where 1, 3, 5 and 7 are the chord's root, third, fifth and
//   seventh (the octave for a chord without one), 8, 10 and 12 the root,
//   third and fifth an octave up, "1+3+5" sounds them together and "r"
//   rests. The chord's root lies in the line's octave. Several bars may be
//   given, parted by "|"; the pattern is played round and round.
// - beats: a drum's hits, one character a step ("x" a full hit, "o" a soft
//   one, "." none), a bar or several, parted by "|" and played round and
//   round.
//
// Bar lines "|" in notes are checked: each must fall at the end of a bar.
#pragma once

#include <span>
#include <string_view>

namespace art {

enum class LineKind { notes, chord_tones, beats };

struct ScoreLine {
    std::string_view instrument;
    LineKind kind;
    std::string_view text;
    int octave = 4;      // chord tones: the octave the chord's root lies in
    double gain = 1.0;   // the line's level in the mix
};

struct Score {
    std::string_view theme;
    double bpm;
    int bars;
    std::string_view chords;
    std::span<const ScoreLine> lines;
};

std::span<const Score> scores();

}  // namespace art
