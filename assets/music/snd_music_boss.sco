; The boss fights' music.
; loudness -26.5, loop 80, stereo
t 0 144
f 0 192
i "Hall" 0 -1 0.8 -9 0.3125

; Two bars of sixteenths that gnaw at the flat second, and one bar that gallops on a single root.
#define RIFF   #d2! d2 r d2! d2 r eb2! d2 r d2 d3! d2 c3! d2 a2 d2 | d2! d2 r d2! d2 r eb2! d2 r d2 f2! d2 ab2! g2 f2 eb2#
#define GALLOP(AT'UP) #i "Play" $AT 0.25 "Pulse" -16 0.45 $UP 2 "d2!:2 d2:1 d2 d3!:2 d2:1 d2"#
#define BEAT(AT'BARS) #
i "Play" $AT 0.25 "Drum"  -12 0.7  0 $BARS "a1!:3 a1 a1:2 a1! a1:4 a1?:2"
i "Play" $AT 0.25 "Snare" -12 0.6  0 $BARS "r:4 g3!:5 g3?:3 g3!:4"
i "Play" $AT 0.25 "Hat"   -21 0.2  0 [$BARS * 4] "a4!:2 a4:1 a4?"
#
#define FILL(AT) #
i "Play" $AT 0.25 "Drum"  -14 0.6  0 1 "d3! d3 d3? d3 a2! a2 a2? a2 f2! f2 f2? f2 d2! d2 d2! d2"
i "Play" $AT 1    "Hat"   -17 1    0 1 "r:4 a4"
#

; The doors lock. The riff alone, then the brass snaps the theme's first notes at it.
i "Play" 0   0.25 "Pulse"  -15 0.45 0   6 "$RIFF"
i "Play" 0   8    "Bass"   -18 0.3  0   6 "d2"
i "Play" 0   1    "Girder" -13 0.4  0   3 "d3:16"
i "Play" 0   0.25 "Brass"  -19 0.7  0   2 "d3+a3+d4:2 r:1 d3+a3+d4:2 r:1 eb3+bb3+eb4:2 r:24"
i "Play" 16  0.5  "Brass"  -12 0.7  0   1 "d4:3 a4 bb4:1 a4 | f4:3 eb4 d4:2 | r:16 | d4:3 a4 bb4:1 a4 | d5:3 c5 ab4:2 | a4:8"
i "Play" 24  0.25 "Harp"   -17 0.8  0   2 "d5! a4 bb4 a4 eb5! a4 d5 a4 f5! a4 eb5 a4 d5! c5 bb4 a4"
i "Play" 16  1    "Choir"  -23 0.8  0   1 "d4+a4:16 | d4+a4+d5:16"
$BEAT(0'3)
$FILL(12)
$BEAT(16'7)
$FILL(44)

; The theme at a gallop.
i "Play" 48  1    "Brass"  -12 0.8  0   1 "$CALL | $ANSWER"
i "Play" 48  1    "Glass"  -17 0.9  12  1 "$CALL | $ANSWER"
i "Play" 48  1    "Pad"    -21 0.7  0   1 "$CALL_CHORDS | $ANSWER_CHORDS"
i "Play" 48  1    "Bass"   -18 0.4  0   1 "$CALL_BASS | $ANSWER_BASS"
$GALLOP(48'0)
$GALLOP(52'-4)
$GALLOP(56'-2)
$GALLOP(60'3)
$GALLOP(64'0)
$GALLOP(68'5)
$GALLOP(72'-2)
$GALLOP(76'-5)
$BEAT(48'7)
$FILL(76)

; It stalks: half time, climbing by minor thirds.
{ 4 STEP
i "Play" [80 + $STEP * 8] 1    "Cello"  -12 0.9 [$STEP * 3] 1 "d3:2 a3 | bb3:1.5 a3:0.5 f3:2"
i "Play" [80 + $STEP * 8] 8    "Choir"  -21 0.9 [$STEP * 3] 1 "a3+d4+f4"
i "Play" [80 + $STEP * 8] 0.25 "Pulse"  -18 [0.1 + $STEP * 0.12] [$STEP * 3] 4 "d2! d2? d2 d2! d2? d2 d2! d2?"
i "Play" [80 + $STEP * 8] 1    "Girder" -13 0.5 [$STEP * 3] 1 "d3:6 a3?"
}
i "Play" 80  0.25 "Drum"   -13 0.4  0   7 "a1!:3 a1 d2?:2 r f2:1 f2? d2:2 a1"
i "Play" 80  1    "Snare"  -10 0.3  0   7 "r:2 e3"
i "Play" 104 8    "Riser"  -14 0.6  0   1 "d3"
$FILL(108)

; The riff comes back a fourth higher, and the two trade blows.
i "Play" 112 0.25 "Pulse"  -15 0.6  5   4 "$RIFF"
i "Play" 112 8    "Bass"   -18 0.3  0   4 "g1"
i "Play" 112 0.5  "Brass"  -12 0.85 5   1 "d4:3 a4 bb4:1 a4 | f4:3 eb4 d4:2 | r:16 | d4:3 a4 bb4:1 a4 | d5:3 c5 ab4:2 | a4:8 | c5:4 d5"
i "Play" 120 0.25 "Harp"   -17 0.9  5   2 "d5! a4 bb4 a4 eb5! a4 d5 a4 f5! a4 eb5 a4 d5! c5 bb4 a4"
i "Play" 112 16   "Choir"  -23 0.9  0   2 "g3+d4+g4"
i "Play" 112 0.5  "Hat"    -24 0.5  0   28 "r a4"
$BEAT(112'7)
$FILL(140)

; The hero gains the upper hand.
i "Play" 144 1    "Brass"  -13 0.8  0   1 "$HOPE"
i "Play" 144 1    "Brass"  -17 0.5  -12 1 "$HOPE"
i "Play" 144 1    "Choir"  -23 0.9  12  1 "$HOPE_CHORDS"
i "Play" 144 1    "Pad"    -22 0.7  0   1 "$HOPE_CHORDS"
i "Play" 144 1    "Bass"   -18 0.4  0   1 "$HOPE_BASS"
$GALLOP(144'-4)
$GALLOP(148'-2)
$GALLOP(152'-5)
$GALLOP(156'0)
$GALLOP(160'5)
$GALLOP(164'1)
$GALLOP(168'-5)
$GALLOP(172'-5)
$BEAT(144'7)
$FILL(172)

; Not yet: everything crawls up by semitones into the riff again.
{ 4 STEP
i "Play" [176 + $STEP * 4] 0.25 "Brass" -18 [0.5 + $STEP * 0.12] [1 + $STEP] 1 "a2+e3+a3:2 r:1 a2+e3+a3:2 r:1 a2+e3+a3:2 r:8"
$GALLOP([176 + $STEP * 4]'[$STEP - 4])
i "Play" [176 + $STEP * 4] 0.25 "Snare" [-22 + $STEP * 2.5] 0.7 0 4 "g3! g3? g3 g3?"
}
i "Play" 176 0.25 "Drum"   -12 0.7  0   3 "a1!:3 a1 a1:10"
i "Play" 184 8    "Riser"  -14 0.6  0   1 "a3"
$FILL(188)
