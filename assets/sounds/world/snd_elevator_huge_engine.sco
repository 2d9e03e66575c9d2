; The huge lift's motor.
; loudness -27, loop 4
$STEADY
i "Drone"   0  4  0    36.5 330 3 0.45          ; motor
i "Drone"   0  4  -8   73.5 520 0.25 0.5
i "Air"     0  4  -7   170 1.2 0.5 0.3          ; rumble
i "Rattle"  0  4  -6   92 $DRUM 1.5 1.5 0.55 0  ; rack
i "Rattle"  0  4  -19  640 $PLATE 9 9 0.09 0    ; chain
