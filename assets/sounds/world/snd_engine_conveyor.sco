; A conveyor, heard in its sound zone.
; loudness -32, loop 4, stereo
$STEADY
i "Drone"   0     4     -5   49 380 6 0.35             ; motor
i "Air"     0     4     -9   750 1.2 1.5 0.2           ; belt
i "Rattle"  0     4     -9   360 $WOOD 8 8 0.07 0      ; slats
i "Rattle"  0.06  4     -19  1350 $PLATE 12 12 0.05 0  ; rollers
i "Servo"   1.3   0.22  -24  880 960 2500              ; a dry bearing
