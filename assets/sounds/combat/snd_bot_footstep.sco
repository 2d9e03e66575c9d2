; The remote robot's footstep on steel.
; loudness -35
$DRY
i "Strike"  0     0.05  -2   1020 $PLATE    ; one foot
i "Strike"  0.07  0.04  -7   1240 $PLATE    ; the other
i "Servo"   0     0.11  -15  900 1150 2900  ; clockwork
