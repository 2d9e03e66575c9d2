; The charge event's music. Each stage stands a minor third above the last, so that even the loop's return is a rise.
; loudness -27, loop 64, stereo
t 0 120
f 0 128
i "Hall" 0 -1 0.83 -8 0.375

#define CLIMB  #d4:2 a4 | bb4:1.5 a4:0.5 d5:2 | d5:1.5 e5:0.5 f5:2 | e5:2 g5#
#define CHORDS #$CALL_CHORDS | f3+a3+d4 | g3+bb3+d4 | bb3+d4+f4 | c4+e4+g4#

; One bar of the current: running sixteenths above, eighths on the root below. They open up as the charge grows.
#define BAR(AT'UP'ROOT'NOTES) #
i "Play" $AT 0.25 "Harp"  -22 [0.3 + $AT / 200] $UP 4 "$NOTES"
i "Play" $AT 0.5  "Pulse" -16 [0.15 + $AT / 280] [$UP + $ROOT] 1 "d2! d2 d2 d3! d2 d2 d3! d2"
#
#define STAGE(FROM'KEY) #
$BAR([$FROM + 0]'$KEY'0'd4! f4 a4 d5)
$BAR([$FROM + 4]'$KEY'-4'd4! f4 bb4 d5)
$BAR([$FROM + 8]'$KEY'-2'e4! g4 c5 e5)
$BAR([$FROM + 12]'$KEY'3'f4! a4 c5 f5)
$BAR([$FROM + 16]'$KEY'0'f4! a4 d5 f5)
$BAR([$FROM + 20]'$KEY'5'g4! bb4 d5 g5)
$BAR([$FROM + 24]'$KEY'-4'bb4! d5 f5 bb5)
$BAR([$FROM + 28]'$KEY'-2'c5! e5 g5 c6)
i "Play" $FROM        1    "Pad"   -22 [0.3 + $KEY / 18] $KEY 1 "$CHORDS"
i "Play" $FROM        1    "Drum"  -11 0.6 0 32 "a1"
i "Play" $FROM        1    "Hat"   -18 1   0 1  "a4"
i "Play" [$FROM + 24] 8    "Riser" -15 0.5 $KEY 1 "c3"
i "Play" [$FROM + 30] 0.25 "Snare" -14 0.6 0 1  "g3? g3? g3? g3 g3 g3 g3! g3!"
#

; A quarter full: the bell alone.
$STAGE(0'0)
i "Play" 0  1    "Glass" -11 0.7 12 1  "$CALL | $CLIMB"
i "Play" 0  0.5  "Hat"   -21 0.3 0  32 "r a4"

; Half: the cello, and a backbeat.
$STAGE(32'3)
i "Play" 32 1    "Cello" -12 0.9 3  1  "$CALL | $CLIMB"
i "Play" 32 1    "Glass" -17 0.7 15 1  "$CALL | $CLIMB"
i "Play" 32 0.25 "Hat"   -21 0.2 0  96 "a4? a4? a4! a4?"
i "Play" 32 1    "Snare" -13 0.5 0  47 "r g3"

; Three quarters: brass and girders.
$STAGE(64'6)
i "Play" 64 1    "Brass"  -13 0.6 6  1  "$CALL | $CLIMB"
i "Play" 64 0.5  "Girder" -18 0.9 6  8  "r:3 d4:5"

; Full: everyone.
$STAGE(96'9)
i "Play" 96 1    "Brass" -13 0.85 9  1  "$CALL | $CLIMB"
i "Play" 96 1    "Brass" -17 0.5  -3 1  "$CALL | $CLIMB"
i "Play" 96 1    "Choir" -22 0.9  9  1  "$CHORDS"
i "Play" 96 0.25 "Drum"  -16 0.5  0  8  "r:3 d3 a2:4 d3:1 a2:2 f2:1 f2 d2"
