; A wall turret of type 1 fires.
; loudness -22
$CORRIDOR
i "Noise"   0     0.035  -2   2000 1200 1.6 0  ; crack
i "Thump"   0     0.12   0    190 70 3.5       ; kick
i "Zap"     0     0.13   -5   760 210 3.5 3 0  ; coil
i "Strike"  0.05  0.12   -13  330 $PLATE       ; mount
