; The hero sets a turret down.
; loudness -23
$NEAR
i "Thump"   0     0.12  -3   150 65 2                 ; base
i "Rattle"  0     0.2   -7   460 $PLATE 15 15 0.1 -2  ; three legs
i "Servo"   0.16  0.28  -9   150 380 1200             ; barrel rising
i "Strike"  0.43  0.09  -6   1050 $SHELL              ; bolt
i "Chime"   0.47  0.22  -15  81 1.5                   ; ready
