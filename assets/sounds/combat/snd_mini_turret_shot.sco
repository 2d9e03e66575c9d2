; The placed turret fires.
; loudness -23
$CORRIDOR
i "Noise"  0     0.03  -2   3800 2400 1.4 0    ; crack
i "Thump"  0     0.08  -2   300 105 3          ; kick
i "Zap"    0     0.1   -7   1500 420 2.01 2 0  ; coil
i "Servo"  0.05  0.08  -18  800 500 2200       ; barrel returning
