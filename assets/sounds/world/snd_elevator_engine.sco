; A lift's motor. Long, since the small lift plays it only once.
; loudness -29, loop 8
$STEADY
i "Drone"   0     8  -2   55 420 4 0.25          ; motor
i "Drone"   0     8  -16  330 1300 0.5 0.4       ; gearbox
i "Air"     0     8  -10  520 1 0.5 0.2          ; cable
i "Rattle"  0     8  -13  310 $PLATE 2 2 0.16 0  ; rail joints
i "Rattle"  0.11  8  -18  270 $PLATE 2 2 0.12 0
