; The machinery of a lift shaft, heard in its sound zone.
; loudness -33, loop 6, stereo
$STEADY
i "Drone"   0    6  -4   41 240 1.5 0.4                 ; far motors
i "Drone"   0    6  -10  61.5 330 0.5 0.6
i "Air"     0    6  -5   210 1 0.3333 0.4               ; shaft
i "Air"     0    6  -19  1250 0.1 0.1667 0.5            ; cables singing
i "Rattle"  0.4  6  -11  148 $DRUM 0.6667 0.6667 0.7 0  ; cabins passing
