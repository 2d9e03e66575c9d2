; The hero's footstep on steel, first of three.
; loudness -33
$DRY
i "Thump"   0      0.07  -3   170 85 1.5    ; heel
i "Strike"  0      0.11  -6   410 $PLATE    ; deck plate
i "Strike"  0.035  0.04  -15  1450 $SHELL   ; toe
i "Servo"   0.02   0.09  -25  520 700 1900  ; ankle
