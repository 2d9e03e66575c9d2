; A television murmurs through static.
; loudness -35, loop 4
$STEADY
i "Air"    0     4     -13  3400 1.2 0.75 0.3               ; static
i "Drone"  0     4     -14  60 900 0.5 0.2                  ; mains
i "Voice"  0.1   0.28  -5   150 175 140 $EH $OH 1.15 0.1 0  ; an announcer
i "Voice"  0.42  0.2   -6   160 190 180 $AH $EE 1.15 0.1 0
i "Voice"  0.66  0.45  -5   170 150 115 $OO $AH 1.15 0.1 6
i "Voice"  1.45  0.22  -6   140 165 170 $EE $EH 1.15 0.1 0
i "Voice"  1.7   0.3   -5   185 200 150 $AH $OO 1.15 0.1 0
i "Voice"  2.05  0.5   -5   150 160 205 $OH $EE 1.15 0.1 5
i "Chime"  2.9   0.3   -11  72 3                            ; his jingle
i "Chime"  3.1   0.3   -11  76 3
i "Chime"  3.3   0.5   -11  79 3
