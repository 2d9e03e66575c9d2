; The theme, for the menus and the credits.
; loudness -27, loop 96, stereo
t 0 80
f 0 128
i "Hall" 0 -1 0.87 -7 0.5625

; A light in the snow: the first notes, alone over the harp.
i "Play" 0   1   "Pad"     -22 0.2  0   1 "d3+a3+e4:8 | d3+f3+bb3:4 | e3+a3+cs4"
i "Play" 0   1   "Bass"    -18 0.2  0   1 "d2:8 | bb1:4 | a1"
i "Play" 0   0.5 "Harp"    -19 0.3  0   2 "d3! a3 d4 e4 f4 d4 a3 d4"
i "Play" 8   0.5 "Harp"    -19 0.3  0   1 "bb2! f3 bb3 c4 d4 bb3 f3 bb3 | a2! e3 a3 cs4 e4 cs4 a3 e3"
i "Play" 0   1   "Glass"   -15 0.3  12  1 "d4:2 a4:6 | bb4:4 | a4"
i "Play" 0   1   "Girder"  -15 0.1  0   1 "d3"

; The theme.
i "Play" 16  1   "Glass"   -9  0.5  12  1 "$CALL | $ANSWER"
i "Play" 32  1   "Cello"   -17 0.4  -12 1 "$ANSWER"
i "Play" 16  1   "Pad"     -22 0.3  0   1 "$CALL_CHORDS | $ANSWER_CHORDS"
i "Play" 16  1   "Bass"    -17 0.3  0   1 "$CALL_BASS | $ANSWER_BASS"
i "Play" 16  1   "Harp"    -20 0.35 0   1 "$CALL_RIPPLE | $ANSWER_RIPPLE"

; Hope, on the flute.
i "Play" 48  1   "Flute"   -14 0.5  0   1 "$HOPE"
i "Play" 48  1   "Pad"     -21 0.4  0   1 "$HOPE_CHORDS"
i "Play" 48  1   "Bass"    -16 0.4  0   1 "$HOPE_BASS"
i "Play" 48  0.5 "Harp"    -20 0.45 0   1 "bb2! f3 d4 f4 r d4 bb3 f3 | c3! g3 e4 g4 r e4 c4 g3 | a2! e3 c4 e4 r c4 a3 e3 | d3! a3 d4 f4 r d4 a3 f3"
i "Play" 64  0.5 "Harp"    -19 0.5  0   1 "g2! d3 bb3 d4 r bb3 g3 d3 | eb3! bb3 eb4 g4 r eb4 bb3 g3 | a2! e3 a3 d4 e4 d4 a3 e3 | a2! e3 a3 cs4 e4 a4 cs5 e5"
i "Play" 48  1   "Drum"    -18 0.1  0   7 "a1:2.5 a1?:0.5 a1:1"
i "Play" 76  0.5 "Drum"    -16 0.3  0   1 "a2? a2? a2 a2? e2 e2 a1! a1!"
i "Play" 76  4   "Riser"   -19 0.2  0   1 "a3"

; The theme again, with everyone.
i "Play" 80  1   "Brass"   -15 0.35 0   1 "$CALL | $CLOSE"
i "Play" 80  1   "Glass"   -13 0.6  12  1 "$CALL | $CLOSE"
i "Play" 80  1   "Cello"   -16 0.6  0   1 "$COUNTER"
i "Play" 80  1   "Choir"   -24 0.7  12  1 "$CALL_CHORDS | $CLOSE_CHORDS"
i "Play" 80  1   "Pad"     -23 0.5  0   1 "$CALL_CHORDS | $CLOSE_CHORDS"
i "Play" 80  1   "Bass"    -15 0.5  0   1 "$CALL_BASS | $CLOSE_BASS"
i "Play" 80  1   "Harp"    -22 0.5  12  1 "$CALL_RIPPLE | $CLOSE_RIPPLE"
i "Play" 80  0.5 "Drum"    -15 0.3  0   7 "a1!:3 a1:1 d2:2 a2?:1 a2?"
i "Play" 80  1   "Hat"     -22 1    0   1 "a4:16 a4:12 a4"
i "Play" 108 1   "Drum"    -12 0.2  0   1 "a1"

; Back out into the cold.
i "Play" 112 1   "Pad"     -22 0.2  0   1 "f3+a3+d4:4 | g3+bb3+d4 | f3+a3+d4 | e3+a3+cs4"
i "Play" 112 1   "Bass"    -18 0.2  0   1 "bb1:4 | g1 | a1 | a1"
i "Play" 112 1   "Glass"   -13 0.3  12  1 "bb4:1.5 a4:0.5 f4:2 | g4:1.5 f4:0.5 d4:2 | f4:4 | e4"
i "Play" 110 18  "Draught" -27 0.4  0   1 "a4"
