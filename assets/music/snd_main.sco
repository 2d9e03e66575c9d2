; The level music: four slow minutes in eight scenes.
; loudness -29, loop 240, stereo
t 0 64
f 0 256
i "Hall" 0 -1 0.9 -7 0.703

; Cold. Chords shift over a held D, and the theme cannot get past its third note.
i "Play" 0   8    "Pad"     -21 0.12 0   1  "d3+a3+e4 | d3+bb3+f4 | d3+g3+bb3 | d3+a3+e4"
i "Play" 0   8    "Bass"    -19 0.1  0   4  "d2"
i "Play" 2   1    "Glass"   -12 0.2  0   1  "d5:2 a5:6 | d5:2 a5:1 bb5:5 | r:2 bb5:1.5 a5:0.5 g5:4 | e5"
i "Play" 0   1    "Girder"  -14 0.1  0   1  "d3:13 a2?:9 d2"
i "Play" 0   16   "Draught" -28 0.3  0   1  "a4 d4"

; Something still runs down here. The cello has the call, at half speed.
i "Play" 32  2    "Cello"   -16 0.35 -12 1  "$CALL"
i "Play" 32  2    "Pad"     -24 0.2  12  1  "$CALL_CHORDS"
i "Play" 32  2    "Bass"    -19 0.2  0   1  "$CALL_BASS"
i "Play" 32  0.5  "Pulse"   -23 0.05 0   2  "d3! d3? d3 d3! d3? d3 a2 c3"
i "Play" 40  0.5  "Pulse"   -22 0.08 0   2  "bb2! bb2? bb2 bb2! bb2? bb2 f2 a2"
i "Play" 48  0.5  "Pulse"   -21 0.1  0   2  "c3! c3? c3 c3! c3? c3 g2 c3"
i "Play" 56  0.5  "Pulse"   -21 0.12 0   1  "f2! f2? f2 f2! f2? f2 c3 f3 | f2! f2? f2 f2! e2? e2 e2 e2"
i "Play" 58  1    "Glass"   -15 0.2  0   1  "c6:1 a5 g5:2 e5"

; The nest. A heartbeat, and a flute that leans on the flat second.
i "Play" 64  1    "Flute"   -17 0.3  0   1  "r:1 a4:2 f4:1 | d4:4 | r:1 bb4:2 g4:1 | eb4:2 d4:1 eb4 | g4:3 c5:1 | eb5:2 d5:1 c5 | d5:2 bb4 | a4:2 fs4"
i "Play" 64  1    "Pad"     -22 0.15 0   1  "d3+f3+a3:8 | eb3+g3+bb3 | eb3+g3+c4 | d3+g3+bb3:4 | d3+fs3+a3"
i "Play" 64  1    "Bass"    -18 0.2  0   1  "d2:8 | eb2 | c2 | bb1:4 | d2"
i "Play" 64  0.25 "Drum"    -14 0    0   16 "a1:1.3 g1?:6.7"
i "Play" 70  1    "Girder"  -17 0.2  0   1  "a3:8 bb3 g3"

; A great hall, in G minor. The whole theme at last, high and far off.
i "Play" 96  1    "Glass"   -11 0.35 17  1  "$CALL | $ANSWER"
i "Play" 96  1    "Harp"    -19 0.25 5   1  "$CALL_RIPPLE | $ANSWER_RIPPLE"
i "Play" 96  1    "Choir"   -25 0.15 5   1  "$CALL_CHORDS | $ANSWER_CHORDS"
i "Play" 96  1    "Bass"    -18 0.2  5   1  "$CALL_BASS | $ANSWER_BASS"

; The hollow. The harmony sinks by thirds while the piano turns the theme upside down.
i "Play" 128 1    "Pad"     -24 0.1  0   1  "g3+bb3+d4:8 | g3+c4+eb4 | ab3+c4+eb4 | a3+d4+e4:4 | a3+cs4+e4"
i "Play" 128 8    "Bass"    -20 0.1  0   1  "eb2 | c2 | ab1 | a1"
i "Play" 129 1    "Keys"    -16 0.25 0   1  "g5:2 c5 bb4:1.5 c5:0.5 d5:2 | eb5:2 g4 f4:1.5 g4:0.5 d5:2 | c5:2 f4 eb4:1.5 f4:0.5 g4:2 | e4:4 cs5:3"
i "Play" 126 18   "Draught" -27 0.1  0   1  "bb4 eb5"
i "Play" 135 1    "Girder"  -15 0    0   1  "c3:11 ab2:9 a2"
i "Play" 156 4    "Riser"   -28 0.2  0   1  "a2"

; The machine wakes, over a bass that keeps walking down.
i "Play" 160 0.25 "Pulse"   -22 0.14 0   2  "d3! d3? a3 d3? d3 d4 d3? a3"
i "Play" 164 0.25 "Pulse"   -22 0.16 0   2  "c3! c3? a3 c3? c3 f4 c3? a3"
i "Play" 168 0.25 "Pulse"   -22 0.18 0   2  "bb2! bb2? f3 bb2? bb2 d4 bb2? f3"
i "Play" 172 0.25 "Pulse"   -22 0.2  0   2  "a2! a2? e3 a2? a2 cs4 a2? e3"
i "Play" 176 0.25 "Pulse"   -21 0.22 0   2  "d3! d3? a3 d3? f4 d4 d3? a3"
i "Play" 180 0.25 "Pulse"   -21 0.25 0   2  "c3! c3? g3 c3? e4 c4 c3? g3"
i "Play" 184 0.25 "Pulse"   -21 0.28 0   2  "bb2! bb2? g3 bb2? g4 d4 bb2? g3"
i "Play" 188 0.25 "Pulse"   -21 0.32 0   2  "a2! a2? e3 a2? e4 cs4 a3 g3"
i "Play" 160 4    "Bass"    -17 0.35 0   2  "d2 | c2 | bb1 | a1"
i "Play" 160 4    "Pad"     -25 0.25 0   1  "f3+a3+d4 | f3+a3+c4 | f3+bb3+d4 | e3+a3+cs4 | f3+a3+d4 | g3+c4+e4 | g3+bb3+d4 | g3+cs4+e4"
i "Play" 160 1    "Cello"   -17 0.5  0   1  "r:2 d3:1 e3 | f3:3 a3:1 | bb3:1.5 a3:0.5 f3:2 | e3:4 | r:1 f3 a3 d4 | e4:3 c4:1 | d4:1.5 e4:0.5 g4:1 f4 | e4:4"
i "Play" 160 0.25 "Drum"    -15 0.15 0   15 "a1:6 a1?:4 a1:3 a1?"
i "Play" 176 0.25 "Hat"     -23 0.15 0   22 "r:2 a4:1 a4? r:2 a4"
i "Play" 161 2    "Girder"  -20 0.8  0   7  "a4 a4?"

; The theme, sung out once.
i "Play" 192 1    "Flute"   -17 0.5  12  1  "$CALL | $CLOSE"
i "Play" 192 1    "Cello"   -18 0.5  0   1  "$COUNTER"
i "Play" 192 1    "Choir"   -27 0.5  12  1  "$CALL_CHORDS | $CLOSE_CHORDS"
i "Play" 192 1    "Pad"     -25 0.35 0   1  "$CALL_CHORDS | $CLOSE_CHORDS"
i "Play" 192 1    "Bass"    -17 0.35 0   1  "$CALL_BASS | $CLOSE_BASS"
i "Play" 192 1    "Pulse"   -24 0.15 0   1  "$CALL_RIPPLE | $CLOSE_RIPPLE"
i "Play" 192 1    "Hat"     -23 1    0   1  "a4:28 a4"

; The lights go out again, one by one.
i "Play" 224 1    "Pad"     -22 0.12 0   1  "f3+a3+d4:8 | g3+bb3+e4 | g3+bb3+eb4 | e3+a3+d4:4 | e3+a3+cs4"
i "Play" 224 8    "Bass"    -19 0.1  0   1  "bb1 | g1 | eb2 | a1"
i "Play" 224 1    "Harp"    -15 0.25 0   1  "bb4:1.5 a4:0.5 f4:6 | bb4:1.5 a4:0.5 e4:6 | bb4?:1.5 g4?:0.5 eb4?:6 | a4?:4 e4?"
i "Play" 224 1    "Girder"  -15 0.1  0   1  "bb2:19 eb3?"
i "Play" 232 24   "Draught" -27 0.35 0   1  "e4"
