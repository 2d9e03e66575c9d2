; The rest rooms' music: the theme in F major, by the stove.
; loudness -29, loop 80, stereo
t 0 72
f 0 96
i "Hall" 0 -1 0.82 -9 0.625

#define FIRST_CHORDS #f3+a3+c4:1.5 a3?+c4+g4:2.5 | f3+a3+d4:1.5 a3?+d4+f4:2.5 | f3+bb3+d4:1.5 g3?+bb3+f4:2.5 | e3+g3+c4:1.5 g3?+c4+e4:2.5#
#define FIRST_BASS   #f2:3 c2:1 | bb1:3 a1:1 | g1:3 d2:1 | a1:3 c2:1#
#define FIRST_TUNE   #f4:2 c5 | d5:1.5 c5:0.5 a4:2 | g4:3 a4:0.5 bb4 | c5:4#

; The piano plays to itself.
i "Play" 0  1   "Keys"  -12 0.45 0  1 "$FIRST_TUNE | f4:2 c5 | d5:1.5 c5:0.5 f5:2 | f5:1 d5 c5 bb4 | g4:4"
i "Play" 0  1   "Keys"  -21 0.25 0  1 "$FIRST_CHORDS"
i "Play" 16 1   "Keys"  -21 0.25 0  1 "f3+a3+c4:1.5 a3?+c4+g4:2.5 | f3+a3+c4:1.5 a3?+d4+f4:2.5 | f3+bb3+d4:1.5 g3?+bb3+f4:2.5 | f3+bb3+c4:2 e3+bb3+c4"
i "Play" 0  1   "Bass"  -18 0.15 0  1 "$FIRST_BASS | f2:3 e2:1 | d2:3 a1:1 | g1:3 bb1:1 | c2:4"
i "Play" 16 4   "Pad"   -29 0.12 0  1 "a3+f4 | a3+f4 | bb3+f4 | g3+c4"

; The cello remembers something, and the harmony clouds over for a bar.
i "Play" 32 1   "Cello" -17 0.35 0  1 "d4:2 f4:1 d4 | c4:3 a3:1 | bb3:1.5 c4:0.5 d4:1 bb3 | a3:4 | d4:2 f4:1 a4 | g4:2 f4:1 db4 | c4:2 d4:1 c4 | bb3:2 g3"
i "Play" 32 0.5 "Harp"  -20 0.25 0  1 "bb2 f3 a3 d4 f4 d4 a3 f3 | a2 e3 g3 c4 e4 c4 g3 e3 | g2 d3 f3 bb3 d4 bb3 f3 d3 | f2 c3 f3 a3 e4 c4 a3 f3"
i "Play" 48 0.5 "Harp"  -20 0.3  0  1 "bb2 f3 a3 d4 f4 d4 a3 f3 | bb2 f3 bb3 db4 g4 db4 bb3 f3 | a2 e3 g3 c4 d3 fs3 a3 d4 | g2 d3 f3 bb3 c3 e3 bb3 c4"
i "Play" 32 1   "Pad"   -27 0.15 12 1 "f3+a3:4 | e3+g3 | d3+f3 | c3+f3 | d3+f3 | db3+f3 | c3+a3 | d3+bb3:2 c3+g3"
i "Play" 32 1   "Bass"  -18 0.15 0  1 "bb1:4 | a1 | g1 | f2 | bb1 | bb1 | a1:2 d2 | g1 c2"
i "Play" 45 1   "Glass" -17 0.2  0  1 "c6:1 a5 f5:14 | g5:1 a5 bb5"

; The flute joins the piano and brings the tune home.
i "Play" 64 1   "Flute" -17 0.3  0  1 "$FIRST_TUNE | f5:2 e5:1 c5 | d5:1.5 c5:0.5 a4:2 | bb4:1.5 a4:0.5 g4:1 e4 | f4:3"
i "Play" 64 1   "Keys"  -20 0.3  0  1 "$FIRST_CHORDS"
i "Play" 80 1   "Keys"  -20 0.3  0  1 "f3+a3+c4:1.5 a3?+d4+f4:2.5 | f3+a3+d4:1.5 a3?+d4+f4:2.5 | f3+bb3+d4:2 e3+bb3+c4 | f3+a3+c4:4"
i "Play" 64 1   "Bass"  -18 0.15 0  1 "$FIRST_BASS | d2:3 c2:1 | bb1:3 a1:1 | g1:2 c2 | f2:3 c2:1"
i "Play" 64 4   "Pad"   -28 0.15 0  1 "a3+f4 | a3+f4 | bb3+f4 | c4+e4 | a3+f4 | a3+f4 | bb3+g4 | a3+f4"
i "Play" 77 0.5 "Glass" -18 0.2  0  1 "e5 g5 a5 c6 e6:28 | c6:1 a5 g5 f5"
i "Play" 64 0.5 "Hat"   -31 0.25 0  14 "r:2 a4:1 a4?"
