; A panel of gears turns.
; loudness -35, loop 3
$STEADY
i "Drone"   0     3  -8   58 300 2 0.4              ; shaft
i "Rattle"  0     3  -4   285 $PLATE 3 3 0.18 0     ; large wheel
i "Rattle"  0.08  3  -10  760 $PLATE 7 7 0.07 0     ; middle wheel
i "Rattle"  0.03  3  -17  1900 $SHELL 14 14 0.03 0  ; pinion
