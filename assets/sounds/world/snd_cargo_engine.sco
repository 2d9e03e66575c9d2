; The small carrier's motor.
; loudness -29, loop 4
$STEADY
i "Drone"   0     4  -3   82 700 11 0.5             ; motor
i "Drone"   0     4  -17  492 1900 0.75 0.5         ; whine
i "Air"     0     4  -11  900 0.7 2 0.25            ; wheels
i "Rattle"  0     4  -10  520 $PLATE 1.5 1.5 0.1 0  ; rail joints
i "Rattle"  0.14  4  -12  440 $PLATE 1.5 1.5 0.1 0
