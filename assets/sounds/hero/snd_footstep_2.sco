; The hero's footstep on steel, second of three.
; loudness -33
$DRY
i "Thump"   0      0.07  -3   155 80 1.5       ; heel
i "Strike"  0      0.13  -7   352 $PLATE       ; deck plate
i "Noise"   0.025  0.06  -17  2600 1700 1 0.2  ; scuff
i "Servo"   0.02   0.09  -25  680 500 1900     ; ankle
